#include "value_lengths.h"

#include "core/logging/log.h"
#include "extract/extracted_product.h"

#include <QSet>

namespace value_lengths {

namespace {

// Cuts text to `most` characters, never between the halves of one; notes the field.
void cutText(QString& text, qsizetype most, const QString& field, QSet<QString>& cut) {
    if (text.size() <= most)
        return;
    qsizetype end = most;
    if (text.at(end - 1).isHighSurrogate())
        --end;
    text.truncate(end);
    text.squeeze();
    cut.insert(field);
}

void cutText(std::optional<QString>& text, const QString& field, QSet<QString>& cut) {
    if (text)
        cutText(*text, limitFor(field), field, cut);
}

// Every text of a raw value, by the key it stands under; values read from outside nest
// at most 64 levels (parseJson).
void cutJson(Json& value, const QString& key, QSet<QString>& cut) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // A character takes a byte at least: within the limit either way. A picture's
        // data address is no text.
        if (qsizetype(text.size()) <= limitFor(key) || text.starts_with("data:"))
            return;
        QString shortened = QString::fromStdString(text);
        cutText(shortened, limitFor(key), key, cut);
        value = shortened.toStdString();
    } else if (value.is_array()) {
        for (Json& item : value)
            cutJson(item, key, cut);
    } else if (value.is_object()) {
        for (auto& [name, member] : value.items())
            cutJson(member, QString::fromStdString(name), cut);
    }
}

} // namespace

qsizetype limitFor(QStringView field) {
    return field.contains(u"description", Qt::CaseInsensitive) ||
                   field.compare(u"body_html", Qt::CaseInsensitive) == 0
               ? description
               : shortValue;
}

void cut(ExtractedProduct& product) {
    QSet<QString> cut;
    cutText(product.name, QStringLiteral("name"), cut);
    cutText(product.description, QStringLiteral("description"), cut);
    cutText(product.sku, QStringLiteral("sku"), cut);
    cutText(product.price, QStringLiteral("price"), cut);
    cutText(product.currency, QStringLiteral("currency"), cut);
    cutText(product.brand, QStringLiteral("brand"), cut);
    cutText(product.category, QStringLiteral("category"), cut);
    if (product.specifications) {
        TextMap specifications;
        for (auto [name, value] : *product.specifications) {
            cutText(name, shortValue, QStringLiteral("specifications"), cut);
            cutText(value, shortValue, QStringLiteral("specifications"), cut);
            specifications.set(name, value);
        }
        product.specifications = std::move(specifications);
    }
    for (FoundValue& found : product.found)
        cutText(found.value, limitFor(found.field), found.field, cut);
    for (ProductVariant& variant : product.variants) {
        TextMap options;
        for (auto [name, value] : variant.optionValues) {
            cutText(name, shortValue, QStringLiteral("variants"), cut);
            cutText(value, shortValue, QStringLiteral("variants"), cut);
            options.set(name, value);
        }
        variant.optionValues = std::move(options);
        cutText(variant.sku, QStringLiteral("variants"), cut);
        cutText(variant.price, QStringLiteral("variants"), cut);
    }
    for (auto& [name, values] : product.options) {
        cutText(name, shortValue, QStringLiteral("options"), cut);
        for (QString& value : values)
            cutText(value, shortValue, QStringLiteral("options"), cut);
    }
    for (auto& [key, value] : product.rawData.items())
        cutJson(value, QString::fromStdString(key), cut);
    if (!cut.isEmpty()) {
        QStringList fields(cut.begin(), cut.end());
        fields.sort();
        qCInfo(logExtraction).noquote()
            << "Values longer than a form shows were cut:" << fields.join(QStringLiteral(", "));
    }
}

} // namespace value_lengths
