/*
 * Keeps one account's saved products in memory and mirrors them to a JSON file. load reads the
 * file through readFile, which checks it as a whole and then record by record; add appends in
 * memory and queues a rewrite of the whole file; find works on memory alone. File work runs on a
 * pool of one thread, so reads and writes happen in the order they were queued, and products_ is
 * touched outside that pool only. Newest last is the order that trimming and searching both depend
 * on.
 */
#include "saved_products.h"

#include "account_files.h"
#include "core/api/backend_api_client.h"
#include "core/errors/failure.h"
#include "core/logging/log.h"
#include "extract/json_parsing.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// Written into the file and demanded back by readFile: after a change of this number, files with
// the earlier one are refused whole and count as empty.
constexpr int formatVersion = 1;
constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// A folder needs the execute bit too, or its owner could not reach the files inside.
constexpr QFileDevice::Permissions ownerFolder = ownerOnly | QFileDevice::ExeOwner;

// The only destinations accepted on reading; productOf drops a record that names another, so a new
// kind of destination has to be added here as well.
const QStringList destinations = {QStringLiteral("service"), QStringLiteral("odoo"),
                                  QStringLiteral("shopify")};

std::string utf8(const QString& text) {
    return text.toStdString();
}

// A record's text member: a string, cut to `limit`; an empty text when missing.
std::optional<QString> textMember(const Json& record, const char* key, qsizetype limit) {
    if (!record.contains(key))
        return QString();
    // A member that is present but no string, null included, gives nullopt instead of an empty
    // text, and productOf then drops the record.
    if (!record[key].is_string())
        return std::nullopt;
    return QString::fromStdString(record[key].get<std::string>()).left(limit);
}

// A missing name, SKU or address is allowed and stays empty. A missing destination or time also
// arrives as an empty text, but fails further down: the empty text is not among the destinations
// and does not parse as a date.
std::optional<SavedProduct> productOf(const Json& record) {
    if (!record.is_object())
        return std::nullopt;
    const auto name = textMember(record, "name", SavedProducts::maxTextLength);
    const auto sku = textMember(record, "sku", SavedProducts::maxTextLength);
    const auto address = textMember(record, "address", SavedProducts::maxAddressLength);
    const auto destination = textMember(record, "destination", 16);
    const auto at = textMember(record, "at", 64);
    if (!name || !sku || !address || !destination || !at || !destinations.contains(*destination))
        return std::nullopt;
    const QDateTime savedAt = QDateTime::fromString(*at, Qt::ISODateWithMs);
    if (!savedAt.isValid())
        return std::nullopt;
    return SavedProduct{*name, *sku, *address, *destination, savedAt};
}

// The records of the file; none when it is missing or cannot be read as written here.
std::vector<SavedProduct> readFile(const QString& path) {
    const QFileInfo info(path);
    // exists() follows links, so a link to a missing target looks like no file at all; asking
    // isSymLink as well sends it to the refusal below, which logs it.
    if (!info.exists() && !info.isSymLink())
        return {};
    const auto refuse = [&path](const char* why) {
        qCWarning(logMain).noquote()
            << "The record of saved products" << path << "is not read:" << why;
        return std::vector<SavedProduct>();
    };
    // Never through a link, never a FIFO or a device, never more than the limit.
    if (info.isSymLink() || !info.isFile())
        return refuse("not a plain file");
    if (info.size() > SavedProducts::maxFileBytes)
        return refuse("too large");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse("it cannot be opened");
    // The file may have grown since its size was asked. Reading one byte past the limit shows
    // this: 1048577 bytes back means too large, and memory use stays bounded either way.
    const QByteArray bytes = file.read(SavedProducts::maxFileBytes + 1);
    if (bytes.size() > SavedProducts::maxFileBytes)
        return refuse("too large");
    const Json json =
        parseJsonOrDiscarded(std::string_view(bytes.constData(), size_t(bytes.size())));
    // The object check comes first because value() throws on anything else; a missing version
    // reads as null and so differs from the number.
    if (!json.is_object() || json.value("version", Json()) != formatVersion ||
        !json.contains("saved") || !json["saved"].is_array())
        return refuse("not in its form");
    std::vector<SavedProduct> products;
    // A record that fails its checks is left out alone; the others still count.
    for (const Json& record : json["saved"]) {
        if (const auto product = productOf(record))
            products.push_back(*product);
    }
    // The newest stand last, so the surplus goes from the front: of 1003 records the first 3 are
    // erased.
    if (products.size() > size_t(SavedProducts::maxRecords))
        products.erase(products.begin(), products.end() - SavedProducts::maxRecords);
    return products;
}

// Runs on the pool's thread with copies of everything it needs. Failures are only logged: the list
// in memory stays complete, and the next add writes all of it again.
void writeFile(const QString& folder, const QString& path,
               const std::vector<SavedProduct>& products) {
    QDir dir(folder);
    if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
        qCWarning(logMain).noquote() << "Could not make the folder" << folder;
    // Set before the file is written, so that the folder is already closed to other users when the
    // file appears in it.
    QFile::setPermissions(folder, ownerFolder);
    Json saved = Json::array();
    for (const SavedProduct& product : products)
        saved.push_back({{"name", utf8(product.name)},
                         {"sku", utf8(product.sku)},
                         {"address", utf8(product.sourceAddress)},
                         {"destination", utf8(product.destination)},
                         {"at", utf8(product.savedAt.toUTC().toString(Qt::ISODateWithMs))}});
    const QByteArray bytes =
        QByteArray::fromStdString(Json{{"version", formatVersion}, {"saved", saved}}.dump());
    QSaveFile file(path);
    // QSaveFile writes to a temporary file that takes the real one's place only in commit, so a
    // failure at any of the three steps leaves the previous record intact.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(logMain).noquote() << "Could not write" << path << "-" << file.errorString();
        return;
    }
    QFile::setPermissions(path, ownerOnly);
}

// Blank texts never match, or two products without a SKU would count as the same. Outer spaces are
// ignored but case is not: " AB-1 " equals "AB-1", "ab-1" does not.
bool sameText(const QString& first, const QString& second) {
    return !first.trimmed().isEmpty() && first.trimmed() == second.trimmed();
}

} // namespace

SavedProducts::SavedProducts(const QString& folder, const QString& companyId, const QString& userId)
    : folder_(folder)
    , path_(QDir(folder).filePath(accountFileBase(companyId, userId) +
                                  QStringLiteral(".saved.json"))) {
    // A single thread makes jobs run in the order they were queued; with more, an older list could
    // land on top of a newer one.
    files_.setMaxThreadCount(1);
}

// Queued jobs read newestWrite_ through this, so they have to finish while the object still
// exists.
SavedProducts::~SavedProducts() {
    files_.waitForDone();
}

QString SavedProducts::filePath() const {
    return path_;
}

QCoro::Task<std::shared_ptr<SavedProducts>> SavedProducts::forAccount(BackendApiClient& client,
                                                                      QString folder) {
    std::pair<QString, QString> account;
    try {
        // Without the account's ids there is no file name to use. The failure ends here as a null
        // pointer, which callers have to expect, and does not reach them as an exception.
        account = co_await client.currentAccount();
    } catch (...) {
        qCWarning(logMain).noquote() << "Saved products are not looked up on this visit:"
                                     << errorText(std::current_exception());
        co_return std::shared_ptr<SavedProducts>();
    }
    auto saved = std::make_shared<SavedProducts>(folder, account.first, account.second);
    co_await saved->load();
    co_return saved;
}

// Only the reading happens on the pool; products_ is changed after the wait, so the object has to
// live until the task is done.
QCoro::Task<> SavedProducts::load() {
    // Not awaited where it is made: g++ 12 destroys such a lambda twice.
    QFuture<std::vector<SavedProduct>> reading =
        QtConcurrent::run(&files_, [path = path_] { return readFile(path); });
    std::vector<SavedProduct> read = co_await reading;
    // Saves noted meanwhile come after what the file held.
    read.insert(read.end(), products_.begin(), products_.end());
    products_ = std::move(read);
}

std::optional<FoundSaved> SavedProducts::find(const QString& sku, const QString& sourceAddress,
                                              const QString& name) const {
    const auto newest = [this](auto matches) -> std::optional<SavedProduct> {
        // Searching from the back gives the newest of several matches.
        const auto found = std::find_if(products_.rbegin(), products_.rend(), matches);
        if (found == products_.rend())
            return std::nullopt;
        return *found;
    };
    // The order of the rows is the order of preference: an old record with the same SKU wins over
    // a newer one that shares only the name.
    const struct {
        SavedMatch match;
        const QString& wanted;
        QString SavedProduct::*member;
    } ways[] = {
        {SavedMatch::sku, sku, &SavedProduct::sku},
        {SavedMatch::sourceAddress, sourceAddress, &SavedProduct::sourceAddress},
        {SavedMatch::name, name, &SavedProduct::name},
    };
    for (const auto& way : ways) {
        const auto found = newest([&way](const SavedProduct& product) {
            return sameText(way.wanted, product.*way.member);
        });
        if (found)
            return FoundSaved{*found, way.match};
    }
    return std::nullopt;
}

// Cuts the texts to the same lengths as productOf does, so a record reads back as it was kept.
void SavedProducts::add(SavedProduct product) {
    product.name = product.name.left(maxTextLength);
    product.sku = product.sku.left(maxTextLength);
    product.sourceAddress = product.sourceAddress.left(maxAddressLength);
    products_.push_back(std::move(product));
    if (products_.size() > size_t(maxRecords))
        products_.erase(products_.begin(), products_.end() - maxRecords);
    // Each write gets the next number, and its job takes a copy of the list, so later adds cannot
    // change what it writes.
    const quint64 write = ++newestWrite_;
    // The pool ends before this record does: the job may read the counter.
    files_.start([this, write, folder = folder_, path = path_, products = products_] {
        // A job that a newer one follows does nothing, as the newer list contains its product too.
        // With writes 1, 2 and 3 queued before the first starts, only 3 touches the file.
        if (write == newestWrite_)
            writeFile(folder, path, products);
    });
}
