#include "extracted_product.h"

#include "rules/pictures.h"
#include "text/text_rules.h"

#include <cmath>

namespace {

const QString currencySigns = QStringLiteral("€$£¥₹");

std::optional<double> readDecimal(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?$"));
    const QString candidate = trimmed(text);
    if (!number.match(candidate).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = candidate.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

template <class T>
std::optional<T> firstPresent(const std::optional<T>& primary, const std::optional<T>& secondary) {
    return primary ? primary : secondary;
}

ExtractedProduct merged(const ExtractedProduct& primary, const ExtractedProduct& secondary) {
    ExtractedProduct result;
    QStringList pictures = primary.imageUrls;
    for (const QString& picture : secondary.imageUrls) {
        if (!pictures.contains(picture))
            pictures.append(picture);
    }
    result.imageUrls = deduplicateImages(pictures);

    if (primary.specifications || secondary.specifications) {
        TextMap specifications;
        for (const auto* source : {&secondary.specifications, &primary.specifications}) {
            if (*source) {
                for (const auto& [label, value] : **source)
                    specifications.set(label, value);
            }
        }
        result.specifications = specifications;
    }

    result.name = firstPresent(primary.name, secondary.name);
    result.description = firstPresent(primary.description, secondary.description);
    result.sku = firstPresent(primary.sku, secondary.sku);
    result.price = firstPresent(primary.price, secondary.price);
    result.currency = firstPresent(primary.currency, secondary.currency);
    result.brand = firstPresent(primary.brand, secondary.brand);
    result.category = firstPresent(primary.category, secondary.category);

    result.rawData = secondary.rawData.is_object() ? secondary.rawData : Json::object();
    if (primary.rawData.is_object()) {
        for (const auto& [key, value] : primary.rawData.items())
            result.rawData[key] = value;
    }
    const ExtractedProduct& withVariants =
        primary.variants.empty() && primary.options.empty() ? secondary : primary;
    result.variants = withVariants.variants;
    result.options = withVariants.options;
    result.variantsCut = withVariants.variantsCut;
    result.found = primary.found;
    result.found.insert(result.found.end(), secondary.found.begin(), secondary.found.end());
    return result;
}

} // namespace

bool ExtractedProduct::hasData() const {
    return name || description || sku || price || !imageUrls.isEmpty();
}

std::optional<double> ExtractedProduct::numericPrice() const {
    if (!price)
        return std::nullopt;
    static const QRegularExpression codes =
        ruleRegex(QStringLiteral("\\s*(EUR|USD|GBP|JPY|INR)\\s*"), true);
    QString text;
    text.reserve(price->size());
    for (QChar c : *price) {
        if (!currencySigns.contains(c))
            text.append(c);
    }
    text = trimmed(text.remove(codes));
    if (text.isEmpty())
        return std::nullopt;

    const qsizetype dots = text.count(QLatin1Char('.'));
    const qsizetype commas = text.count(QLatin1Char(','));
    if (commas == 1 && dots == 0) {
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (commas == 1 && dots == 1) {
        // One of each: the separator written last is the decimal one.
        if (text.lastIndexOf(QLatin1Char(',')) > text.lastIndexOf(QLatin1Char('.')))
            text.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
        else
            text.remove(QLatin1Char(','));
    } else if (dots == 1 && commas > 1) {
        text.remove(QLatin1Char(','));
    } else if (commas == 1 && dots > 1) {
        text.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    }
    return readDecimal(text);
}

std::optional<QString> ExtractedProduct::cleanPrice() const {
    if (!price)
        return std::nullopt;
    const auto value = numericPrice();
    if (!value)
        return price;
    if (*value == std::trunc(*value))
        return *value == 0 ? QStringLiteral("0") : QString::number(*value, 'f', 0);
    return QString::number(*value, 'f', 2);
}

QString ExtractedProduct::toString() const {
    auto text = [](const std::optional<QString>& value) {
        return value ? *value : QStringLiteral("null");
    };
    return QStringLiteral("ExtractedProduct(name: %1, price: %2, sku: %3, brand: %4, imageUrls: %5 "
                          "images, specs: %6)")
        .arg(text(name), text(price), text(sku), text(brand))
        .arg(imageUrls.size())
        .arg(specifications ? specifications->size() : 0);
}

ExtractedProduct mergeProducts(const ExtractedProduct& primary,
                               const std::optional<ExtractedProduct>& secondary) {
    if (!secondary)
        return primary;
    ExtractedProduct result = merged(primary, *secondary);
    result.url = firstPresent(primary.url, secondary->url);
    return result;
}

std::optional<ExtractedProduct>
mergeMethodResults(const std::optional<ExtractedProduct>& primary,
                   const std::optional<ExtractedProduct>& secondary) {
    if (!primary)
        return secondary;
    if (!secondary)
        return primary;
    return merged(*primary, *secondary);
}
