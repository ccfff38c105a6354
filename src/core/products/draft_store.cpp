#include "draft_store.h"

#include "account_files.h"
#include "core/logging/log.h"
#include "extract/structured/json_text.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <array>

namespace {

constexpr int formatVersion = 1;
constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions ownerFolder = ownerOnly | QFileDevice::ExeOwner;

QString hashOf(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Written whole or not at all: a crash or a kill meanwhile leaves the last file.
bool writeWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(logMain).noquote() << "Could not write" << path << "-" << file.errorString();
        return false;
    }
    QFile::setPermissions(path, ownerOnly);
    return true;
}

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

QString text(const Json& json, const char* key) {
    return jsonMemberText(json, key).value_or(QString());
}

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
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    return hex.match(name).hasMatch();
}

Json optionalText(const std::optional<QString>& text) {
    return text ? Json(utf8(*text)) : Json();
}

Json variantsJson(const std::vector<ProductVariant>& variants) {
    Json list = Json::array();
    for (const ProductVariant& variant : variants) {
        Json options = Json::array();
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
    const char* why;
};

const Json& member(const Json& json, const char* key, bool (Json::*is)() const noexcept) {
    if (!json.is_object() || !json.contains(key) || !(json[key].*is)())
        throw Unreadable{key};
    return json[key];
}

} // namespace

DraftStore::DraftStore(const QString& folder, const QString& companyId, const QString& userId)
    : folder_(folder)
    , owner_(accountFileBase(companyId, userId)) {}

QString DraftStore::filePath() const {
    return folder_.filePath(owner_ + QStringLiteral(".json"));
}

QDir DraftStore::valuesFolder() const {
    return QDir(folder_.filePath(owner_ + QStringLiteral(".values")));
}

DraftStore::Written DraftStore::recordOf(const Product& product) {
    Written written;
    Json values = Json::object();
    Json large = Json::object();
    for (const auto& [key, value] : product.values.items()) {
        if (!value.is_string() ||
            qsizetype(value.get_ref<const std::string&>().size()) <= largeValueSize) {
            values[key] = value;
            continue;
        }
        const std::string& content = value.get_ref<const std::string&>();
        const QByteArray bytes = QByteArray::fromRawData(content.data(), qsizetype(content.size()));
        const QString name = hashOf(bytes);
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

void DraftStore::adopt(const std::vector<quint64>& ids) {
    for (size_t index = 0; index < ids.size() && index < read_.size(); ++index)
        written_[ids[index]] = std::move(read_[index]);
    read_.clear();
}

void DraftStore::write(const DraftsChange& change) {
    if (!folder_.exists() && !folder_.mkpath(QStringLiteral(".")))
        qCWarning(logMain).noquote() << "Could not make the drafts folder" << folder_.path();
    QFile::setPermissions(folder_.path(), ownerFolder);
    if (!valuesFolder().exists())
        folder_.mkdir(valuesFolder().dirName());
    for (const Product& product : change.changed)
        written_[product.id] = recordOf(product);
    Json products = Json::array();
    std::map<quint64, Written> kept;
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
    if (writeWhole(filePath(), QByteArray::fromStdString(file.dump())))
        removeUnusedValues();
}

void DraftStore::removeUnusedValues() {
    std::set<QString> used;
    for (const auto& [id, written] : written_)
        used.insert(written.valueNames.begin(), written.valueNames.end());
    QDir values = valuesFolder();
    for (const QString& name : values.entryList(QDir::Files)) {
        if (!used.contains(name)) {
            values.remove(name);
            storedValues_.erase(name);
        }
    }
}

std::optional<Drafts> DraftStore::read() {
    QFile file(filePath());
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        setAside(file.errorString());
        return std::nullopt;
    }
    const Json json = Json::parse(file.readAll().toStdString(), nullptr, false);
    file.close();
    try {
        if (member(json, "version", &Json::is_number_integer) != formatVersion)
            throw Unreadable{"version"};
        Drafts drafts;
        std::vector<Written> read;
        for (const Json& record : member(json, "products", &Json::is_array)) {
            Written written{record, {}};
            Product product;
            product.values = member(record, "values", &Json::is_object);
            // Written since the page addresses were kept; none in older files.
            product.sourceAddress = text(record, "source").left(maxAddressLength);
            for (const auto& [key, name] :
                 member(record, "largeValues", &Json::is_object).items()) {
                const QString valueName =
                    name.is_string() ? QString::fromStdString(name) : QString();
                QFile value(valuesFolder().filePath(valueName));
                if (!isValueName(valueName) || !value.open(QIODevice::ReadOnly)) {
                    qCWarning(logMain).noquote() << "A draft's value is gone:" << key.c_str();
                    continue;
                }
                product.values[key] = value.readAll().toStdString();
                storedValues_.insert(valueName);
                written.valueNames.insert(valueName);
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
        drafts.current =
            std::clamp(current.get<int>(), 0, std::max(0, int(drafts.products.size()) - 1));
        if (drafts.products.empty())
            return std::nullopt;
        read_ = std::move(read);
        return drafts;
    } catch (const Unreadable& unreadable) {
        setAside(json.is_discarded() ? QStringLiteral("not JSON")
                                     : QStringLiteral("no valid \"%1\"").arg(unreadable.why));
        return std::nullopt;
    }
}

// Kept for whoever can still read it: the workspace opens empty, and the next write
// does not take its place.
void DraftStore::setAside(const QString& why) {
    const QString aside =
        filePath() + QStringLiteral(".unreadable-") +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const bool moved = QFile::rename(filePath(), aside);
    qCWarning(logMain).noquote() << "The drafts" << filePath() << "cannot be read (" + why + "):"
                                 << (moved ? "set aside as " + aside : QStringLiteral("left"));
}

void DraftStore::discard() {
    QFile::remove(filePath());
    valuesFolder().removeRecursively();
    written_.clear();
    storedValues_.clear();
}
