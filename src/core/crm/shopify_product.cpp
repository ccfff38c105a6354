/*
 * Builds the store's product JSON from loosely keyed values: variant-prefixed keys are first
 * copied to plain names, each field then takes the first of its keys that has text, and the
 * attributes' values are multiplied into variants. buildProductInput and skusOf share the option
 * filter, the combination order and the numbering, so the SKUs looked up are those the product
 * would carry. combinationsOf holds every combination in memory and buildProductInput does not
 * count them, so limitProblem belongs before it. Nothing is kept between calls; addPicture alone
 * changes its argument.
 */
#include "shopify_product.h"

#include "extract/prices/currency_amount.h"
#include "extract/structured/json_text.h"
#include "extract/text/text_rules.h"

#include <QRegularExpression>

namespace shopify_product {

namespace {

// The order matters: indexing a const Json by an absent key is undefined, so contains has to come
// first. A value that is not an object contains no key and reads as having none of the fields.
bool present(const Json& values, const char* key) {
    return values.contains(key) && !values[key].is_null();
}

// The first of the keys whose value has a non-empty text.
std::optional<Json> firstFilled(const Json& values, std::initializer_list<const char*> keys) {
    // A null or empty value does not end the search: {"title": null, "name": "Mug"} gives "Mug"
    // for the keys title, name.
    for (const char* key : keys) {
        if (present(values, key) && !textOrJson(values[key]).isEmpty())
            return values[key];
    }
    return std::nullopt;
}

std::optional<QString> firstText(const Json& values, std::initializer_list<const char*> keys) {
    const auto found = firstFilled(values, keys);
    return found ? std::optional(textOrJson(*found)) : std::nullopt;
}

// QString::number ignores the user's locale, so the decimal separator is a point everywhere:
// 19.999 gives "20.00".
QString twoDecimals(double value) {
    return QString::number(value, 'f', 2);
}

// The attributes that make options: those with values.
Attributes optionAttributes(const Attributes& attributes) {
    // The order of the attributes is kept, since combinations refer to them by position.
    Attributes kept;
    for (const auto& attribute : attributes) {
        if (!attribute.second.isEmpty())
            kept.push_back(attribute);
    }
    return kept;
}

// Every combination of the attributes' values, the first attribute varying slowest.
std::vector<QStringList> combinationsOf(const Attributes& attributes) {
    // The single empty combination is the seed that the first attribute extends; an empty list
    // would stay empty. Sizes S, M and colours red, blue grow from [] to [S], [M] and then to [S,
    // red], [S, blue], [M, red], [M, blue]. An attribute without values would wipe out the whole
    // list, which is why callers pass the result of optionAttributes.
    std::vector<QStringList> combinations = {QStringList()};
    for (const auto& [name, values] : attributes) {
        std::vector<QStringList> next;
        next.reserve(combinations.size() * size_t(values.size()));
        for (const QStringList& combination : combinations) {
            for (const QString& value : values)
                next.push_back(combination + QStringList{value});
        }
        combinations = std::move(next);
    }
    return combinations;
}

// The stated variant whose values are the combination's (values of attributes the
// product no longer has aside).
const ProductVariant* statedVariant(const std::vector<ProductVariant>& stated,
                                    const Attributes& attributes, const QStringList& combination) {
    for (const ProductVariant& variant : stated) {
        bool matches = true;
        // Value i of the combination belongs to attribute i, so both must come from the same
        // filtered list. A variant that lacks one of the options does not match, and the first
        // match wins when several would.
        for (size_t i = 0; i < attributes.size() && matches; ++i) {
            const QString* value = variant.optionValues.find(attributes[i].first);
            matches = value && *value == combination[qsizetype(i)];
        }
        if (matches)
            return &variant;
    }
    return nullptr;
}

// The SKU of the k-th variant (from 1): the page's own, else the base numbered.
QString variantSku(const ProductVariant* page, const QString& base, size_t number) {
    // The number is the variant's place among all combinations, not among those without a SKU.
    // With base "MUG" and a page SKU "X9" for the second, three variants get MUG-1, X9 and MUG-3.
    if (page && page->sku && !page->sku->isEmpty())
        return *page->sku;
    return base.isEmpty() ? QString() : QStringLiteral("%1-%2").arg(base).arg(number);
}

Json inventoryItem(const QString& sku) {
    Json item{{"tracked", true}};
    // A blank SKU leaves the member out instead of sending an empty text; this is how a variant
    // with neither a page SKU nor a base goes through.
    if (!sku.trimmed().isEmpty())
        item["sku"] = sku.toStdString();
    return item;
}

Json optionValue(const QString& option, const QString& value) {
    return Json{{"optionName", option.toStdString()}, {"name", value.toStdString()}};
}

Json tagsOf(const Json& tags) {
    QStringList words;
    // A list keeps commas inside its entries, while any other value is split at them: "mug,
    // blue,," gives ["mug", "blue"]. Tags that are all blank give an empty array, which
    // productFields still writes.
    if (tags.is_array()) {
        for (const Json& tag : tags)
            words << textOrJson(tag).trimmed();
    } else {
        for (const QString& tag : textOrJson(tags).split(QLatin1Char(',')))
            words << tag.trimmed();
    }
    Json list = Json::array();
    for (const QString& word : words) {
        if (!word.isEmpty())
            list.push_back(word.toStdString());
    }
    return list;
}

// "active", "draft", "archived" or "unlisted" in any case, else the form's flag.
std::optional<std::string> statusOf(const Json& values) {
    // An unknown status is not an error: it falls through to the "active" flag below.
    if (const auto status = firstText(values, {"status"})) {
        const QString upper = status->trimmed().toUpper();
        for (const char* known : {"ACTIVE", "DRAFT", "ARCHIVED", "UNLISTED"}) {
            if (upper == QLatin1String(known))
                return known;
        }
    }
    // Only the boolean true means ACTIVE; the number 1 or the text "true" gives DRAFT. With
    // neither key usable, no status is written at all.
    if (present(values, "active"))
        return values["active"] == true ? "ACTIVE" : "DRAFT";
    return std::nullopt;
}

// Title, description, vendor, product type, tags and status, by the store's field names
// or the generic ones; nothing else of the values.
Json productFields(const Json& values) {
    // A field without a value is left out of the object, not written empty.
    Json input = Json::object();
    if (const auto title = firstText(values, {"title", "name"}))
        input["title"] = title->toStdString();
    if (const auto description = firstText(values, {"body_html", "description"}))
        input["descriptionHtml"] = description->toStdString();
    if (const auto vendor = firstText(values, {"vendor"})) {
        input["vendor"] = vendor->toStdString();
    } else if (present(values, "seller_ids")) {
        // Reached only when "vendor" has no text. The first entry of a list counts, or a plain
        // text; any other type leaves the vendor out.
        const Json& sellers = values["seller_ids"];
        if (sellers.is_array() && !sellers.empty())
            input["vendor"] = textOrJson(sellers[0]).toStdString();
        else if (sellers.is_string())
            input["vendor"] = sellers;
    }
    if (const auto type = firstText(values, {"product_type", "categ_id"}))
        input["productType"] = type->toStdString();
    if (present(values, "tags"))
        input["tags"] = tagsOf(values["tags"]);
    if (const auto status = statusOf(values))
        input["status"] = *status;
    return input;
}

QString priceOf(const Json& values) {
    // The list price steps in only when "price" is missing or null; a price that is present but
    // unreadable does not fall back to it.
    return formatPrice(present(values, "price") ? values["price"]
                                                : values.value("list_price", Json()));
}

// The picture's bytes from Base64, bare or in a data address.
QByteArray pastedBytes(const QString& value) {
    // The marker is 8 characters long, so "data:image/png;base64,iVBO" leaves "iVBO". Without the
    // marker the whole text is taken as Base64.
    const qsizetype marker = value.indexOf(QLatin1String(";base64,"));
    const QString base64 = (marker >= 0 ? value.mid(marker + 8) : value).trimmed();
    // Aborting on errors makes a stray character fail the decoding instead of being skipped. The
    // empty bytes that result match no picture type, so buildProductInput refuses them.
    const auto decoded =
        QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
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

bool isStoreDomain(const QString& normalizedDomain) {
    // Each label starts and ends with a letter or digit. Capitals do not match, so the domain has
    // to be normalised first; 253 is the longest a DNS host name may be.
    static const QRegularExpression host(QStringLiteral(
        R"(^[a-z0-9]([a-z0-9-]*[a-z0-9])?(\.[a-z0-9]([a-z0-9-]*[a-z0-9])?)*\.myshopify\.com$)"));
    return normalizedDomain.size() <= 253 && host.match(normalizedDomain).hasMatch();
}

QString formatPrice(const Json& value) {
    // A number is formatted directly; only other values go through the reading of amounts as text.
    if (value.is_number())
        return twoDecimals(value.get<double>());
    const auto amount = value.is_null() ? std::nullopt : readAmount(textOrJson(value));
    return twoDecimals(amount ? amount->value : 0.0);
}

Json normalizeVariantFields(const Json& values) {
    Json result = values;
    for (const char* field :
         {"price", "compare_at_price", "sku", "barcode", "weight", "weight_unit"}) {
        // The brackets are part of one flat key such as "variants[0].price", not a path into an
        // array. A plain name that already exists is kept, even when its value is null.
        const std::string variantKey = std::string("variants[0].") + field;
        if (result.contains(variantKey) && !result.contains(field))
            result[field] = result[variantKey];
    }
    return result;
}

std::optional<ShopifyApiException::Problem> limitProblem(const Attributes& attributes) {
    const Attributes options = optionAttributes(attributes);
    if (options.size() > size_t(mostShopifyOptions))
        return ShopifyApiException::Problem::tooManyOptions;
    // Counted as they multiply, and left as soon as past the limit.
    qint64 variants = 1;
    for (const auto& option : options) {
        // Stopping at the limit also keeps the product from overflowing: before each step it is at
        // most the limit. Three options of 20 values run 20, 400, 8000, and the last is past
        // 2,048.
        variants *= option.second.size();
        if (variants > mostShopifyVariants)
            return ShopifyApiException::Problem::tooManyVariants;
    }
    return std::nullopt;
}

ProductInput buildProductInput(const Json& productData, const Attributes& attributes,
                               const std::vector<ProductVariant>& stated) {
    const Json values = normalizeVariantFields(productData);
    // The fields come first because addPicture, further down, takes the picture's alternative text
    // from the title already in the input.
    ProductInput built{productFields(values), std::nullopt};
    Json& input = built.input;
    const QString price = priceOf(values);
    const auto compareAt = firstFilled(values, {"compare_at_price"});
    // The same keys in the same order as in skusOf; changing one without the other would make the
    // SKUs looked up differ from those sent.
    const QString skuBase = firstText(values, {"default_code", "sku"}).value_or(QString());
    const Attributes options = optionAttributes(attributes);
    Json productOptions = Json::array();
    Json variants = Json::array();
    if (options.empty()) {
        // One variant of Shopify's default option.
        const QString option = QStringLiteral("Title");
        const QString value = QStringLiteral("Default Title");
        productOptions.push_back({{"name", option.toStdString()},
                                  {"values", Json::array({{{"name", value.toStdString()}}})}});
        variants.push_back({{"optionValues", Json::array({optionValue(option, value)})},
                            {"price", price.toStdString()},
                            {"inventoryItem", inventoryItem(skuBase)}});
    } else {
        int position = 0;
        for (const auto& [name, optionValues] : options) {
            Json list = Json::array();
            for (const QString& value : optionValues)
                list.push_back({{"name", value.toStdString()}});
            productOptions.push_back(
                {{"name", name.toStdString()}, {"position", ++position}, {"values", list}});
        }
        size_t number = 0;
        for (const QStringList& combination : combinationsOf(options)) {
            // Null for a combination the page did not state, which then takes the product's price
            // and a numbered SKU.
            const ProductVariant* page = statedVariant(stated, options, combination);
            Json chosen = Json::array();
            for (size_t i = 0; i < options.size(); ++i)
                chosen.push_back(optionValue(options[i].first, combination[qsizetype(i)]));
            const QString variantPrice =
                page && page->price ? formatPrice(page->price->toStdString()) : price;
            variants.push_back(
                {{"optionValues", chosen},
                 {"price", variantPrice.toStdString()},
                 {"inventoryItem", inventoryItem(variantSku(page, skuBase, ++number))}});
        }
    }
    // Done after both branches so that the default variant gets it too; one compare-at price
    // serves all variants.
    for (Json& variant : variants) {
        if (compareAt)
            variant["compareAtPrice"] = formatPrice(*compareAt).toStdString();
    }
    // A barcode names one article: the product's own only when it is one variant.
    if (const auto barcode = firstText(values, {"barcode"}); barcode && variants.size() == 1)
        variants[0]["barcode"] = barcode->toStdString();
    // Both arrays are moved from here on, so everything that edits the variants, the barcode
    // included, has to happen above.
    input["productOptions"] = std::move(productOptions);
    input["variants"] = std::move(variants);

    if (auto picture = firstFilled(values, {"images", "image_1920"})) {
        // Only the first picture of a list is used.
        if (picture->is_array() && !picture->empty())
            picture = (*picture)[0];
        const QString value = textOrJson(*picture).trimmed();
        if (value.startsWith(QLatin1String("http://")) ||
            value.startsWith(QLatin1String("https://"))) {
            addPicture(input, value);
        } else {
            // The bytes are judged by their content, not by the type a data address claims, and
            // before they are handed out, so a pastedPicture that is set has a recognised type.
            const QByteArray bytes = pastedBytes(value);
            if (pictureType(bytes).isEmpty())
                throw ShopifyApiException(
                    ShopifyApiException::Problem::pictureRefused,
                    QStringLiteral("The picture is neither an address nor a PNG, JPEG, GIF or "
                                   "WebP picture"));
            built.pastedPicture = bytes;
        }
    }
    return built;
}

void addPicture(Json& input, const QString& source) {
    Json file{{"originalSource", source.toStdString()}, {"contentType", "IMAGE"}};
    // The alternative text is copied at the time of the call, so a title set later would not reach
    // it.
    if (input.contains("title"))
        file["alt"] = input["title"];
    // The array is made on the first call, and later calls append to it.
    if (!input.contains("files"))
        input["files"] = Json::array();
    input["files"].push_back(std::move(file));
}

QString pictureType(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return QStringLiteral("image/png");
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("image/jpeg");
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return QStringLiteral("image/gif");
    // In a RIFF file bytes 4 to 7 hold a length that varies, so the format name is compared
    // separately at offset 8, and 12 bytes are the least that can hold it.
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return QStringLiteral("image/webp");
    return {};
}

QStringList skusOf(const Json& productData, const Attributes& attributes,
                   const std::vector<ProductVariant>& stated) {
    const Json values = normalizeVariantFields(productData);
    const QString base = firstText(values, {"default_code", "sku"}).value_or(QString());
    QStringList skus;
    const auto add = [&skus](const QString& sku) {
        // Blank texts, exact duplicates and whatever exceeds the cap are dropped here, so callers
        // need no checks of their own. Base "MUG" with sizes S and M gives MUG, MUG-1, MUG-2.
        if (!sku.trimmed().isEmpty() && !skus.contains(sku) && skus.size() < mostLookedUp)
            skus << sku;
    };
    add(base);
    const Attributes options = optionAttributes(attributes);
    // The limit has to be checked before combinationsOf, which would build every combination in
    // memory; past the limit only the base SKU is returned.
    if (options.empty() || limitProblem(attributes))
        return skus;
    // The variants' SKUs in their order, counted up to the most looked up.
    size_t number = 0;
    for (const QStringList& combination : combinationsOf(options)) {
        if (skus.size() >= mostLookedUp)
            break;
        // The number advances even when the SKU is a duplicate or the page's own, which keeps it
        // in step with buildProductInput.
        add(variantSku(statedVariant(stated, options, combination), base, ++number));
    }
    return skus;
}

QString titleOf(const Json& productData) {
    // The raw values are enough: the title is not among the names that normalizeVariantFields
    // copies.
    return firstText(productData, {"title", "name"}).value_or(QString());
}

} // namespace shopify_product
