#include "shopify_product.h"

#include "extract/prices/currency_amount.h"
#include "extract/structured/json_text.h"

namespace shopify_product {

namespace {

bool present(const Json& values, const char* key) {
    return values.contains(key) && !values[key].is_null();
}

// The first of the keys whose value has a non-empty text.
std::optional<Json> firstFilled(const Json& values, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (present(values, key) && !textOrJson(values[key]).isEmpty())
            return values[key];
    }
    return std::nullopt;
}

QString twoDecimals(double value) {
    return QString::number(value, 'f', 2);
}

// The stated variant whose values are the combination's ("option1"... in the
// attributes' order), values of attributes the product no longer has aside.
const ProductVariant* statedVariant(const std::vector<ProductVariant>& stated,
                                    const Attributes& attributes, const Json& combination) {
    for (const ProductVariant& variant : stated) {
        bool matches = true;
        for (size_t i = 0; i < attributes.size() && matches; ++i) {
            const QString* value = variant.optionValues.find(attributes[i].first);
            const std::string key = "option" + std::to_string(i + 1);
            matches = value && combination.value(key, std::string()) == value->toStdString();
        }
        if (matches)
            return &variant;
    }
    return nullptr;
}

} // namespace

QString normalizeShopDomain(const QString& shopDomain) {
    QString domain = shopDomain.trimmed();
    for (const char* scheme : {"http://", "https://"}) {
        if (domain.startsWith(QLatin1String(scheme), Qt::CaseInsensitive)) {
            domain.remove(0, qsizetype(strlen(scheme)));
            break;
        }
    }
    if (domain.endsWith(QLatin1Char('/')))
        domain.chop(1);
    if (!domain.contains(QLatin1String(storeDomainSuffix), Qt::CaseInsensitive))
        domain += QLatin1String(storeDomainSuffix);
    return domain.toLower();
}

QString formatPrice(const Json& value) {
    if (value.is_number())
        return twoDecimals(value.get<double>());
    const auto amount = value.is_null() ? std::nullopt : readAmount(textOrJson(value));
    return twoDecimals(amount ? amount->value : 0.0);
}

Json normalizeVariantFields(const Json& values) {
    Json result = values;
    for (const char* field :
         {"price", "compare_at_price", "sku", "barcode", "weight", "weight_unit"}) {
        const std::string variantKey = std::string("variants[0].") + field;
        if (result.contains(variantKey) && !result.contains(field))
            result[field] = result[variantKey];
    }
    return result;
}

Json convertToShopifyProduct(const Json& values) {
    Json product = Json::object();
    if (const auto title = firstFilled(values, {"title", "name"}))
        product["title"] = *title;
    if (const auto description = firstFilled(values, {"body_html", "description"}))
        product["body_html"] = *description;
    if (present(values, "categ_id"))
        product["product_type"] = values["categ_id"].is_string()
                                      ? values["categ_id"]
                                      : Json(textOrJson(values["categ_id"]).toStdString());
    if (present(values, "seller_ids")) {
        const Json& sellers = values["seller_ids"];
        if (sellers.is_array() && !sellers.empty())
            product["vendor"] = textOrJson(sellers[0]).toStdString();
        else if (sellers.is_string())
            product["vendor"] = sellers;
    }
    if (present(values, "active"))
        product["status"] = values["active"] == true ? "active" : "draft";
    if (present(values, "tags"))
        product["tags"] = values["tags"];
    return product;
}

Json generateVariantsFromAttributes(const Json& values, const Attributes& attributes,
                                    const std::vector<ProductVariant>& stated) {
    const QString price = formatPrice(
        present(values, "price") ? values["price"] : values.value("list_price", Json()));
    const auto sku = firstFilled(values, {"default_code", "sku"});
    const QString skuBase = sku ? textOrJson(*sku) : QString();
    std::vector<Json> combinations = {Json::object()};
    for (size_t i = 0; i < attributes.size(); ++i) {
        std::vector<Json> next;
        for (const Json& combination : combinations) {
            for (const QString& value : attributes[i].second) {
                Json extended = combination;
                extended["option" + std::to_string(i + 1)] = value.toStdString();
                next.push_back(std::move(extended));
            }
        }
        combinations = std::move(next);
    }
    Json variants = Json::array();
    int number = 0;
    for (Json& variant : combinations) {
        ++number;
        const ProductVariant* page = statedVariant(stated, attributes, variant);
        variant["price"] = page && page->price
                               ? formatPrice(page->price->toStdString()).toStdString()
                               : price.toStdString();
        if (page && page->sku && !page->sku->isEmpty())
            variant["sku"] = page->sku->toStdString();
        else
            variant["sku"] = skuBase.isEmpty()
                                 ? std::string()
                                 : QStringLiteral("%1-%2").arg(skuBase).arg(number).toStdString();
        variant["inventory_management"] = "shopify";
        variants.push_back(std::move(variant));
    }
    return variants;
}

Json buildProduct(const Json& productData, const Attributes& attributes,
                  const std::vector<ProductVariant>& stated) {
    const Json values = normalizeVariantFields(productData);
    Json product = convertToShopifyProduct(values);
    if (attributes.empty()) {
        const auto sku = firstFilled(values, {"default_code", "sku"});
        const auto barcode = firstFilled(values, {"barcode"});
        Json variant = {
            {"price", formatPrice(present(values, "price") ? values["price"]
                                                           : values.value("list_price", Json()))
                          .toStdString()},
            {"sku", sku ? textOrJson(*sku).toStdString() : std::string()},
            {"barcode", barcode ? textOrJson(*barcode).toStdString() : std::string()},
            {"inventory_management", "shopify"}};
        // A weight the page stated, in kilograms unless the form names its unit.
        if (const auto weight = firstFilled(values, {"weight"})) {
            if (const auto amount = readAmount(textOrJson(*weight))) {
                variant["weight"] = amount->value;
                const auto unit = firstFilled(values, {"weight_unit"});
                variant["weight_unit"] = unit ? textOrJson(*unit).toStdString() : "kg";
            }
        }
        product["variants"] = Json::array({std::move(variant)});
    } else {
        Json options = Json::array();
        for (const auto& [name, optionValues] : attributes) {
            Json list = Json::array();
            for (const QString& value : optionValues)
                list.push_back(value.toStdString());
            options.push_back({{"name", name.toStdString()}, {"values", std::move(list)}});
        }
        product["options"] = std::move(options);
        product["variants"] = generateVariantsFromAttributes(values, attributes, stated);
    }
    if (present(values, "image_1920")) {
        const QString picture = textOrJson(values["image_1920"]);
        Json image = Json::object();
        if (picture.startsWith(QLatin1String("http://")) ||
            picture.startsWith(QLatin1String("https://"))) {
            image["src"] = picture.toStdString();
        } else {
            const qsizetype marker = picture.indexOf(QLatin1String(";base64,"));
            image["attachment"] = (marker >= 0 ? picture.mid(marker + 8) : picture).toStdString();
        }
        product["images"] = Json::array({image});
    }
    return product;
}

} // namespace shopify_product
