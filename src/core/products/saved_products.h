#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class BackendApiClient;

// One product saved from this computer: how it was named, its SKU and the page it was
// fetched from (each empty when it had none), where it went and when.
struct SavedProduct {
    QString name;
    QString sku;
    QString sourceAddress;
    QString destination; // "service", "odoo" or "shopify"
    QDateTime savedAt;

    bool operator==(const SavedProduct&) const = default;
};

// How a product was found among those saved before.
enum class SavedMatch { sku, sourceAddress, name };

struct FoundSaved {
    SavedProduct product;
    SavedMatch match;
};

// What one user of one company saved from this computer, newest last, kept beside the
// drafts in a file of the user's alone, so that a save to a destination that cannot
// look its products up (the Trovique service) can ask before it sends a product again.
// The file is read back like outside input: a plain file within a size and a depth,
// each record checked; an unreadable one counts as empty. The last `maxRecords` are
// kept. Reads and writes run on a thread of their own; the rest on the caller's.
class SavedProducts {
public:
    static constexpr int maxRecords = 1000;
    static constexpr qint64 maxFileBytes = 1024 * 1024;
    // A record's texts are kept up to these lengths; longer ones are cut.
    static constexpr qsizetype maxTextLength = 1000;
    static constexpr qsizetype maxAddressLength = 8 * 1024;

    // The file of the user of the company (the service's ids) in `folder`; nothing read yet.
    SavedProducts(const QString& folder, const QString& companyId, const QString& userId);
    // Waits for the writes under way.
    ~SavedProducts();

    // The record of the signed-in user of the company in `folder`, read; nothing
    // without the account's ids (a log line says so).
    static QCoro::Task<std::shared_ptr<SavedProducts>> forAccount(BackendApiClient& client,
                                                                  QString folder);

    QCoro::Task<> load();
    // The newest product saved before with the same SKU, else from the same page, else
    // with the same name; empty texts match nothing.
    std::optional<FoundSaved> find(const QString& sku, const QString& sourceAddress,
                                   const QString& name) const;
    // Notes a save and writes the record in the background.
    void add(SavedProduct product);

    const std::vector<SavedProduct>& products() const { return products_; }
    QString filePath() const;

private:
    QString folder_;
    QString path_;
    std::vector<SavedProduct> products_;
    // The newest write asked for: one that a newer one follows leaves the file to it.
    std::atomic<quint64> newestWrite_ = 0;
    QThreadPool files_; // one thread: the writes land in their order
};
