/*
 * Keeps the open products of one user on disk as a JSON index plus one file for each large text,
 * named by the hash of its content. read() rebuilds the products and parks their records, adopt()
 * ties those records to product ids, and write() records only the changed products anew and reuses
 * the rest. Value files are written before the index that names them, and unused ones go only
 * after the new index is saved, so a failed save leaves the last index its values. Reading,
 * writing and discarding all depend on the lock that holdsDrafts() takes.
 */
#include "draft_store.h"

#include "account_files.h"
#include "core/logging/log.h"
#include "core/pictures/raster_picture.h"
#include "core/storage/private_files.h"
#include "extract/json_parsing.h"
#include "extract/structured/json_text.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <array>

namespace {

// read() sets aside a file with any other number, so raising this gives up the drafts already on
// disk unless read() learns the older form as well.
constexpr int formatVersion = 1;
constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// On a folder the execute right is the right to enter it; without it the owner could not open the
// files inside.
constexpr QFileDevice::Permissions ownerFolder = ownerOnly | QFileDevice::ExeOwner;

QString hashOf(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Written whole or not at all: a crash or a kill meanwhile leaves the last file.
bool writeWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Only commit() puts the new file at `path`. Returning earlier drops the temporary file that
    // QSaveFile writes to until then.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(logMain).noquote() << "Could not write" << path << "-" << file.errorString();
        return false;
    }
    QFile::setPermissions(path, ownerOnly);
    return true;
}

// A source missing from this list could still be written by its name, but read() would not find it
// again and would set the whole file aside.
const std::array<ValueSource, 8> allSources = {ValueSource::retailSite,    ValueSource::microdata,
                                               ValueSource::pageSelectors, ValueSource::jsonLd,
                                               ValueSource::openGraph,     ValueSource::pageText,
                                               ValueSource::webView,       ValueSource::ai};

std::optional<ValueSource> sourceNamed(const QString& name) {
    for (const ValueSource source : allSources) {
        if (sourceName(source) == name)
            return source;
    }
    return std::nullopt;
}

// A plain price has no name: the empty text stands for it.
PriceKind priceKindNamed(const QString& name) {
    // An unknown name reads as a plain price too, unlike an unknown source, which makes the file
    // unreadable.
    for (const PriceKind kind :
         {PriceKind::sale, PriceKind::regular, PriceKind::from, PriceKind::to}) {
        if (priceKindName(kind) == name)
            return kind;
    }
    return PriceKind::plain;
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

// A missing text becomes an empty one here, so that members which older files lack do not make
// them unreadable. Members that must be there go through member() instead.
QString text(const Json& json, const char* key) {
    return jsonMemberText(json, key).value_or(QString());
}

// Flattens the map into one list: a key with two values gives two entries that both name the key.
// read() groups them by key again, in the same order.
Json foundJson(const std::map<QString, std::vector<FoundValue>>& found) {
    Json list = Json::array();
    for (const auto& [key, values] : found) {
        for (const FoundValue& value : values)
            list.push_back({{"key", utf8(key)},
                            {"field", utf8(value.field)},
                            {"value", utf8(value.value)},
                            {"source", utf8(sourceName(value.source))},
                            {"provider", utf8(value.provider)},
                            {"priceKind", utf8(priceKindName(value.priceKind))}});
    }
    return list;
}

// A name this store gives: a hash in hexadecimal, never a path.
bool isValueName(const QString& name) {
    // 64 digits are the 256 bits of hashOf at 4 bits a digit, and toHex writes them in lower case.
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    return hex.match(name).hasMatch();
}

// Null stands for no value, which keeps it apart from an empty text, written as "".
Json optionalText(const std::optional<QString>& text) {
    return text ? Json(utf8(*text)) : Json();
}

Json variantsJson(const std::vector<ProductVariant>& variants) {
    Json list = Json::array();
    for (const ProductVariant& variant : variants) {
        Json options = Json::array();
        // Pairs in an array keep the order of the options, whatever order a JSON object would give
        // its keys.
        for (const auto& [name, value] : variant.optionValues)
            options.push_back(Json::array({utf8(name), utf8(value)}));
        list.push_back({{"options", std::move(options)},
                        {"sku", optionalText(variant.sku)},
                        {"price", optionalText(variant.price)},
                        {"picture", optionalText(variant.picture)}});
    }
    return list;
}

// Thrown for a file whose form is not the one written here.
struct Unreadable {
    // Only the pointer is kept, so it has to be a literal or something else that outlives the
    // throw.
    const char* why;
};

// Gives a required member after checking its type with the predicate passed in, such as
// &Json::is_array. The presence check has to come first, as operator[] on a constant object must
// not be given an absent key. The key thrown here ends up in the log message of read().
const Json& member(const Json& json, const char* key, bool (Json::*is)() const noexcept) {
    if (!json.is_object() || !json.contains(key) || !(json[key].*is)())
        throw Unreadable{key};
    return json[key];
}

// A picture value holding a vector picture: drawing it would read the files it names.
bool holdsVectorPicture(const Json& value) {
    if (!value.is_string())
        return false;
    const std::string& text = value.get_ref<const std::string&>();
    // Strict decoding tells pictures from ordinary texts: a product name with a space in it fails
    // to decode and so counts as no picture. The raw data is not copied, and `text` outlives its
    // use.
    const auto bytes =
        QByteArray::fromBase64Encoding(QByteArray::fromRawData(text.data(), qsizetype(text.size())),
                                       QByteArray::AbortOnBase64DecodingErrors);
    return bytes && raster::isVectorPicture(*bytes);
}

// The time down to the millisecond gives each file set aside a name of its own, so that an earlier
// one does not stand in the way: QFile::rename does not overwrite.
QString asideName(const QString& path) {
    return path + QStringLiteral(".unreadable-") +
           QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
}

} // namespace

// Only works out names; the folders and the lock wait for the first holdsDrafts().
DraftStore::DraftStore(const QString& folder, const QString& companyId, const QString& userId)
    : folder_(folder)
    , owner_(accountFileBase(companyId, userId)) {}

QString DraftStore::filePath() const {
    return folder_.filePath(owner_ + QStringLiteral(".json"));
}

QDir DraftStore::valuesFolder() const {
    return QDir(folder_.filePath(owner_ + QStringLiteral(".values")));
}

bool DraftStore::holdsDrafts() {
    // The lock is tried once and the answer stands for the life of this store: a program that was
    // refused does not start writing later, when the other one has closed. The folders are made
    // first because the lock file lies in them.
    if (!lockTried_) {
        lockTried_ = true;
        prepareFolders();
        QString why;
        lock_ = FileLock::tryTake(folder_.filePath(owner_ + QStringLiteral(".lock")), &why);
        if (!lock_)
            qCWarning(logMain).noquote()
                << "The unsaved products of this user are not kept by this program: their "
                   "drafts are"
                << why;
    }
    return lock_.has_value();
}

// Runs before every write too, not just before the lock, since the folders may have been removed
// or replaced meanwhile.
void DraftStore::prepareFolders() {
    if (!folder_.exists() && !folder_.mkpath(QStringLiteral(".")))
        qCWarning(logMain).noquote() << "Could not make the drafts folder" << folder_.path();
    QFile::setPermissions(folder_.path(), ownerFolder);
    const QString values = valuesFolder().path();
    // The link test comes first because exists() follows links and is false for one whose target
    // is gone.
    if (QFileInfo(values).isSymLink() ||
        (QFileInfo::exists(values) && !private_files::isRealFolder(values))) {
        const QString aside = asideName(values);
        const bool moved = QFile::rename(values, aside);
        qCWarning(logMain).noquote()
            << "The drafts' values" << values << "are no folder of their own:"
            << (moved ? "set aside as " + aside : QStringLiteral("left"));
    }
    if (!QFileInfo::exists(values))
        folder_.mkdir(valuesFolder().dirName());
}

// Splits a product into the record for the index and the files of its large texts. The names of
// those files are returned beside the record, since removeUnusedValues() spares only the files
// named there.
DraftStore::Written DraftStore::recordOf(const Product& product) {
    Written written;
    Json values = Json::object();
    Json large = Json::object();
    for (const auto& [key, value] : product.values.items()) {
        // The size counts UTF-8 bytes, and a text of exactly largeValueSize still stays in the
        // index. Values that are no texts stay there at any size.
        if (!value.is_string() ||
            qsizetype(value.get_ref<const std::string&>().size()) <= largeValueSize) {
            values[key] = value;
            continue;
        }
        const std::string& content = value.get_ref<const std::string&>();
        const QByteArray bytes = QByteArray::fromRawData(content.data(), qsizetype(content.size()));
        const QString name = hashOf(bytes);
        // Content already stored is not written again, so a picture that stays the same costs
        // nothing at the next save, and two products with the same picture share one file. A
        // failed write is not noted as stored, so recording that content again tries again.
        if (!storedValues_.contains(name) &&
            writeWhole(valuesFolder().filePath(name), QByteArray(bytes.data(), bytes.size())))
            storedValues_.insert(name);
        large[key] = utf8(name);
        written.valueNames.insert(name);
    }
    Json attributes = Json::array();
    for (const auto& [name, list] : product.attributes) {
        Json names = Json::array();
        for (const QString& value : list)
            names.push_back(utf8(value));
        attributes.push_back(Json::array({utf8(name), std::move(names)}));
    }
    written.record = {{"values", std::move(values)},
                      {"largeValues", std::move(large)},
                      {"attributes", std::move(attributes)},
                      {"found", foundJson(product.foundValues)},
                      {"variants", variantsJson(product.variants)},
                      {"source", utf8(product.sourceAddress)}};
    return written;
}

// Matches by position: ids[0] belongs to the first product that read() returned, and so on, so the
// ids must come in that order. Without this call write() has no record for a restored product that
// was not changed, and leaves it out of the file.
void DraftStore::adopt(const std::vector<quint64>& ids) {
    for (size_t index = 0; index < ids.size() && index < read_.size(); ++index)
        written_[ids[index]] = std::move(read_[index]);
    read_.clear();
}

void DraftStore::write(const DraftsChange& change) {
    if (!holdsDrafts())
        return;
    prepareFolders();
    // Products not named as changed keep the record from an earlier write or from adopt(), so
    // their large values are not hashed again.
    for (const Product& product : change.changed)
        written_[product.id] = recordOf(product);
    Json products = Json::array();
    std::map<quint64, Written> kept;
    // The order decides both the sequence in the file and what stays: with records for 1, 2 and 3
    // and the order 3, 1, the file holds 3 then 1, and the record of 2 is dropped. An id that
    // comes twice is written once, as its record has moved to `kept` by then.
    for (const quint64 id : change.order) {
        auto found = written_.find(id);
        if (found == written_.end())
            continue; // never handed over: nothing to keep of it
        products.push_back(found->second.record);
        kept.insert(written_.extract(found));
    }
    written_ = std::move(kept);
    const Json file = {
        {"version", formatVersion}, {"current", change.current}, {"products", std::move(products)}};
    // When the index could not be saved, the last one still stands and may name values that no
    // record here uses any more, so nothing is deleted.
    if (writeWhole(filePath(), QByteArray::fromStdString(file.dump())))
        removeUnusedValues();
}

void DraftStore::removeUnusedValues() {
    // Collected over all products first, because one file may serve several of them.
    std::set<QString> used;
    for (const auto& [id, written] : written_)
        used.insert(written.valueNames.begin(), written.valueNames.end());
    removeValues(used);
}

// Only the store's own names, only plain files, only in a folder of its own: a link
// planted there takes nobody's files with it.
void DraftStore::removeValues(const std::set<QString>& kept) {
    const QString values = valuesFolder().path();
    if (!private_files::isRealFolder(values))
        return;
    for (const QString& name : QDir(values).entryList(QDir::Files | QDir::System)) {
        // The name is forgotten together with its file; otherwise recordOf() would take the
        // content for stored when it comes back, and would not write it.
        if (isValueName(name) && !kept.contains(name) &&
            private_files::removePlainFile(values, name))
            storedValues_.erase(name);
    }
}

// Puts the large texts back among the product's values. A text that cannot be read costs only
// itself: it is logged and skipped, and the rest of the draft is still restored.
void DraftStore::readLargeValues(const Json& names, Product& product, Written& written) {
    const QString values = valuesFolder().path();
    const bool real = private_files::isRealFolder(values);
    for (const auto& [key, name] : names.items()) {
        // The name comes from the index file, so it must have the form of a hash before it becomes
        // part of a path. Anything but a text turns into an empty name, which fails that test.
        const QString valueName = name.is_string() ? QString::fromStdString(name) : QString();
        const private_files::Read value =
            real && isValueName(valueName)
                ? private_files::readAtMost(QDir(values).filePath(valueName), maxValueBytes)
                : private_files::Read{std::nullopt, false, QStringLiteral("no value of its own")};
        if (!value.bytes) {
            qCWarning(logMain).noquote()
                << "A draft's value is gone:" << key.c_str() << "(" + value.why + ")";
            continue;
        }
        product.values[key] = value.bytes->toStdString();
        // Noting the file as stored spares recordOf() from writing it again after the next change.
        storedValues_.insert(valueName);
        written.valueNames.insert(valueName);
    }
}

// Answers nothing when the lock is not held, when there is no file or no product in it, or when
// the file cannot be understood, in which case it is set aside. The records reach read_ only at
// the very end, so a file that fails halfway leaves none of its records for adopt().
std::optional<Drafts> DraftStore::read() {
    if (!holdsDrafts())
        return std::nullopt;
    const private_files::Read file = private_files::readAtMost(filePath(), maxFileBytes);
    // No file is the ordinary state of a user without drafts, so nothing is logged.
    if (file.missing)
        return std::nullopt;
    if (!file.bytes) {
        setAside(filePath(), file.why);
        return std::nullopt;
    }
    // Within the depth the rest of the program walks values to (a deeper one would
    // overflow the parser's stack).
    const Json json = parseJsonOrDiscarded(file.bytes->toStdString());
    try {
        // Text that did not parse is no object, so it already fails at this first member; the
        // handler below then tells the two cases apart for the log.
        if (member(json, "version", &Json::is_number_integer) != formatVersion)
            throw Unreadable{"version"};
        Drafts drafts;
        std::vector<Written> read;
        for (const Json& record : member(json, "products", &Json::is_array)) {
            // The record is kept as it was parsed, so a product that nobody changes goes back into
            // the file with the same record.
            Written written{record, {}};
            Product product;
            product.values = member(record, "values", &Json::is_object);
            // Written since the page addresses were kept; none in older files.
            product.sourceAddress = text(record, "source").left(maxAddressLength);
            readLargeValues(member(record, "largeValues", &Json::is_object), product, written);
            // Runs after the large values are back, so that it sees them as well as those in the
            // index. erase() gives the next position, hence the step forward only for a value that
            // stays.
            for (auto value = product.values.begin(); value != product.values.end();) {
                if (!holdsVectorPicture(*value)) {
                    ++value;
                    continue;
                }
                qCWarning(logMain).noquote()
                    << "A draft's picture is no raster picture: restored without it"
                    << "(" + QString::fromStdString(value.key()) + ")";
                value = product.values.erase(value);
            }
            for (const Json& attribute : member(record, "attributes", &Json::is_array)) {
                if (!attribute.is_array() || attribute.size() != 2 || !attribute[0].is_string() ||
                    !attribute[1].is_array())
                    throw Unreadable{"attributes"};
                QStringList values;
                for (const Json& value : attribute[1])
                    values.append(value.is_string() ? QString::fromStdString(value) : QString());
                product.attributes.emplace_back(QString::fromStdString(attribute[0]), values);
            }
            for (const Json& found : member(record, "found", &Json::is_array)) {
                const auto source = sourceNamed(text(found, "source"));
                if (!source)
                    throw Unreadable{"found"};
                FoundValue value{text(found, "field"), text(found, "value"), *source,
                                 text(found, "provider")};
                value.priceKind = priceKindNamed(text(found, "priceKind"));
                product.foundValues[text(found, "key")].push_back(std::move(value));
            }
            for (const Json& variant : member(record, "variants", &Json::is_array)) {
                ProductVariant back{{},
                                    jsonMemberText(variant, "sku"),
                                    jsonMemberText(variant, "price"),
                                    jsonMemberText(variant, "picture")};
                for (const Json& option : member(variant, "options", &Json::is_array)) {
                    if (!option.is_array() || option.size() != 2 || !option[0].is_string() ||
                        !option[1].is_string())
                        throw Unreadable{"variants"};
                    back.optionValues.set(QString::fromStdString(option[0]),
                                          QString::fromStdString(option[1]));
                }
                product.variants.push_back(std::move(back));
            }
            drafts.products.push_back(std::move(product));
            read.push_back(std::move(written));
        }
        const Json& current = member(json, "current", &Json::is_number_integer);
        // With three products a stored 7 becomes 2 and a stored -1 becomes 0. The inner max keeps
        // the upper bound at 0 for an empty list, since std::clamp needs bounds in order.
        drafts.current =
            std::clamp(current.get<int>(), 0, std::max(0, int(drafts.products.size()) - 1));
        if (drafts.products.empty())
            return std::nullopt;
        read_ = std::move(read);
        return drafts;
    } catch (const Unreadable& unreadable) {
        setAside(filePath(), json.is_discarded()
                                 ? QStringLiteral("not JSON, or nested too deeply")
                                 : QStringLiteral("no valid \"%1\"").arg(unreadable.why));
        return std::nullopt;
    }
}

// Kept for whoever can still read it: the workspace opens empty, and the next write
// does not take its place.
void DraftStore::setAside(const QString& path, const QString& why) {
    const QString aside = asideName(path);
    const bool moved = QFile::rename(path, aside);
    qCWarning(logMain).noquote() << "The drafts" << path << "cannot be read (" + why + "):"
                                 << (moved ? "set aside as " + aside : QStringLiteral("left"));
}

// The index goes first: if the program ends midway, value files without an index remain, not an
// index that names missing ones. Clearing the records means a later write() keeps only products
// handed over as changed after this. The lock stays held.
void DraftStore::discard() {
    if (!holdsDrafts())
        return;
    QFile::remove(filePath());
    removeValues({});
    folder_.rmdir(valuesFolder().dirName()); // only when nothing else lies there
    written_.clear();
    storedValues_.clear();
}
