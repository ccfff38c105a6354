#include "json_ld.h"

#include "extract/rules/pictures.h"
#include "extract/text/text_rules.h"
#include "json_text.h"

#include <QRegularExpression>

namespace {

const Json* member(const Json& object, const char* key) {
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::optional<QString> textOf(const Json& object, const char* key) {
    const Json* value = member(object, key);
    return value ? jsonText(*value) : std::nullopt;
}

bool isProductType(const Json& object) {
    const Json* type = member(object, "@type");
    if (!type)
        return false;
    if (type->is_string())
        return type->get_ref<const std::string&>() == "Product";
    if (type->is_array()) {
        for (const Json& entry : *type) {
            if (entry.is_string() && entry.get_ref<const std::string&>() == "Product")
                return true;
        }
    }
    return false;
}

void readOffer(const Json& object, ExtractedProduct& product) {
    const Json* offers = member(object, "offers");
    const Json* source = nullptr;
    if (!offers) {
        source = &object;
    } else if (offers->is_object()) {
        source = offers;
    } else if (offers->is_array() && !offers->empty()) {
        if (!offers->front().is_object())
            throw JsonLdBlockError{};
        source = &offers->front();
    }
    if (source) {
        product.price = textOf(*source, "price");
        product.currency = textOf(*source, "priceCurrency");
    }
}

std::optional<QString> pictureOf(const Json& object) {
    if (auto url = textOf(object, "url"))
        return url;
    return textOf(object, "contentUrl");
}

QStringList readPictures(const Json& object) {
    const Json* image = member(object, "image");
    QStringList pictures;
    if (!image)
        return pictures;
    auto add = [&](std::optional<QString> picture) {
        if (picture && !picture->isEmpty())
            pictures.append(*picture);
    };
    if (image->is_string()) {
        add(jsonText(*image));
    } else if (image->is_array()) {
        for (const Json& entry : *image) {
            if (entry.is_string())
                add(jsonText(entry));
            else if (entry.is_object())
                add(pictureOf(entry));
        }
    } else if (image->is_object()) {
        add(pictureOf(*image));
    }
    return deduplicateImages(pictures);
}

std::optional<TextMap> readProperties(const Json& object) {
    const Json* properties = member(object, "additionalProperty");
    if (!properties || !properties->is_array())
        return std::nullopt;
    TextMap specifications;
    for (const Json& entry : *properties) {
        const auto name = textOf(entry, "name");
        const auto value = textOf(entry, "value");
        if (name && value)
            specifications.set(*name, *value);
    }
    if (specifications.isEmpty())
        return std::nullopt;
    return specifications;
}

ExtractedProduct readProduct(const Json& object) {
    ExtractedProduct product;
    product.name = textOf(object, "name");
    product.description = textOf(object, "description");
    product.category = textOf(object, "category");
    product.sku = textOf(object, "sku");
    if (!product.sku)
        product.sku = textOf(object, "productID");
    readOffer(object, product);
    if (const Json* brand = member(object, "brand")) {
        if (brand->is_string()) {
            const auto& text = brand->get_ref<const std::string&>();
            product.brand = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        } else if (brand->is_object()) {
            product.brand = textOf(*brand, "name");
        }
    }
    product.imageUrls = readPictures(object);
    product.specifications = readProperties(object);
    product.rawData = object;
    return product;
}

std::optional<ExtractedProduct> firstWithData(const Json& list) {
    for (const Json& entry : list) {
        auto product = findJsonLdProduct(entry);
        if (product && product->hasData())
            return product;
    }
    return std::nullopt;
}

} // namespace

std::optional<ExtractedProduct> findJsonLdProduct(const Json& value) {
    if (value.is_array())
        return firstWithData(value);
    if (!value.is_object())
        return std::nullopt;
    if (const Json* graph = member(value, "@graph"); graph && graph->is_array()) {
        if (auto product = firstWithData(*graph))
            return product;
    }
    if (!isProductType(value))
        return std::nullopt;
    return readProduct(value);
}

std::optional<ExtractedProduct> extractJsonLd(const QString& html) {
    static const QRegularExpression block(
        QStringLiteral("<script[^>]*type=[\"']application/ld\\+json[\"'][^>]*>(.*?)</script>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    for (auto it = block.globalMatch(html); it.hasNext();) {
        const QString text = trimmed(it.next().capturedView(1));
        if (text.isEmpty())
            continue;
        const Json parsed = Json::parse(text.toStdString(), nullptr, false);
        if (parsed.is_discarded())
            continue;
        try {
            auto product = findJsonLdProduct(parsed);
            if (product && product->hasData())
                return product;
        } catch (const JsonLdBlockError&) {
            continue;
        }
    }
    return std::nullopt;
}
