#pragma once

#include "core/products/product.h"
#include "core/storage/file_lock.h"

#include <QDir>
#include <QString>

#include <map>
#include <optional>
#include <set>
#include <vector>

// Where the drafts of every user of this computer's account go; registered by the
// program, not by the tests that do not ask for it.
struct DraftsFolder {
    QString path;
};

// The products one user of one company was editing, as they come back.
struct Drafts {
    std::vector<Product> products;
    int current = 0;
};

// What the workspace holds now: the products in their order, by id, and copies of
// those that changed since the last write. Unchanged ones are written as they were.
struct DraftsChange {
    std::vector<quint64> order;
    std::vector<Product> changed;
    int current = 0;
};

// The drafts file of one user of one company in a folder of the user's alone: the
// products as JSON, written through a temporary file and a rename, with each large
// value (a picture) in a file of its own beside it, named by its content, so that
// typing into a form does not write its pictures again. Not thread-safe: one thread
// at a time, off the UI thread.
//
// One store at a time keeps a user's drafts: the first to use them holds their lock
// for its life, and a second (another start of the program) reads, writes and deletes
// nothing. What is read back is read like outside input: within a size and a depth,
// never through a link, without a vector picture; and only the names this store gives
// its value files are ever deleted.
class DraftStore {
public:
    // The owner's ids from the service; any text, they only name the file through a hash.
    DraftStore(const QString& folder, const QString& companyId, const QString& userId);

    // The products of the last write. Nothing when there are none, or when another
    // store holds them; a file that cannot be read is set aside beside it, with a log
    // line, and reads as none.
    std::optional<Drafts> read();
    // The products of the last `read` go by these ids now, in their order: they are
    // written again only when they change.
    void adopt(const std::vector<quint64>& ids);
    void write(const DraftsChange& change);
    // Removes the drafts and their values.
    void discard();

    QString filePath() const;

    // A text value longer than this goes to a file of its own.
    static constexpr qsizetype largeValueSize = 64 * 1024;
    // The drafts file and each value file are read up to these sizes.
    static constexpr qint64 maxFileBytes = 32 * 1024 * 1024;
    static constexpr qint64 maxValueBytes = 64 * 1024 * 1024;
    // A product's page address is read back up to this length.
    static constexpr qsizetype maxAddressLength = 8 * 1024;

private:
    struct Written {
        Json record;                  // the product with its large values as names
        std::set<QString> valueNames; // the files of its large values
    };

    // Whether this store holds the drafts' lock (taken at the first use).
    bool holdsDrafts();
    // Makes the folders when missing; a link in the values folder's place is set aside.
    void prepareFolders();
    Written recordOf(const Product& product);
    void readLargeValues(const Json& names, Product& product, Written& written);
    void removeUnusedValues();
    void removeValues(const std::set<QString>& kept);
    void setAside(const QString& path, const QString& why);
    QDir valuesFolder() const;

    QDir folder_;
    QString owner_;
    std::optional<FileLock> lock_;
    bool lockTried_ = false;
    std::map<quint64, Written> written_;
    std::vector<Written> read_;      // the last read's products, until adopted
    std::set<QString> storedValues_; // on disk, as far as this store knows
};
