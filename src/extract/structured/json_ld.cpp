/*
 * Finds the JSON-LD scripts in a page's HTML, parses them and turns the first product that has
 * data into an ExtractedProduct. nextJsonLdBlock cuts out a script, nextJsonLdValue parses it and
 * moves the position on, and jsonLdValues collects the results up to a limit. extractJsonLd then
 * tries the values in order through findJsonLdProduct, which goes down into lists and "@graph"
 * until readProduct can read an object. A malformed offer list raises JsonLdBlockError, which
 * costs only the block it stands in. jsonLdProductObject walks the same parsed values by its own,
 * wider rules and returns the JSON object itself.
 */
#include "json_ld.h"

#include "extract/json_parsing.h"
#include "extract/rules/pictures.h"
#include "extract/text/text_rules.h"
#include "json_text.h"

#include <QDate>

#include <algorithm>

namespace {

// "Product", also written in small letters, as some shops write it.
bool isProductName(const Json& name) {
    return name.is_string() && QString::fromStdString(name.get<std::string>())
                                       .compare(QLatin1String("Product"), Qt::CaseInsensitive) == 0;
}

// "@type" may be one name or a list of names, where one match is enough. "ProductGroup" does not
// match here, so findJsonLdProduct does not read a group as a product.
bool isProductType(const Json& object) {
    const Json* type = jsonMember(object, "@type");
    if (!type)
        return false;
    if (type->is_array())
        return std::any_of(type->begin(), type->end(), isProductName);
    return isProductName(*type);
}

// A type that names a product in any case: "Product", "product", "ProductGroup".
bool isAnyProductType(const Json& object) {
    // Hides the function of the same name above, because this one must also accept "ProductGroup".
    const auto isProductName = [](const Json& name) {
        if (!name.is_string())
            return false;
        const QString text = QString::fromStdString(name.get<std::string>());
        return text.compare(QLatin1String("Product"), Qt::CaseInsensitive) == 0 ||
               text.compare(QLatin1String("ProductGroup"), Qt::CaseInsensitive) == 0;
    };
    const Json* type = jsonMember(object, "@type");
    if (!type)
        return false;
    if (type->is_array())
        return std::any_of(type->begin(), type->end(), isProductName);
    return isProductName(*type);
}

// An offer whose "priceValidUntil" date has passed.
bool expired(const Json& offer) {
    const auto until = jsonMemberText(offer, "priceValidUntil");
    // The first ten characters are the date part of an ISO date with a time. A missing or
    // unreadable date stays invalid, which counts as not expired.
    const QDate date = until ? QDate::fromString(until->left(10), Qt::ISODate) : QDate();
    // The comparison is strict, so an offer is still current on its last day.
    return date.isValid() && date < QDate::currentDate();
}

// The offer's price and currency: its own, else an aggregate offer's lowest price,
// else the first of its separate price statements.
void readAmount(const Json& offer, ExtractedProduct& product) {
    product.price = jsonMemberText(offer, "price");
    product.currency = jsonMemberText(offer, "priceCurrency");
    if (!product.price)
        product.price = jsonMemberText(offer, "lowPrice");
    const Json* stated = jsonMember(offer, "priceSpecification");
    // An empty list becomes null, so that the step below passes over it.
    if (stated && stated->is_array())
        stated = stated->empty() ? nullptr : &stated->front();
    if (!product.price && stated) {
        product.price = jsonMemberText(*stated, "price");
        // A currency stated by the offer itself is kept; the price statement only fills a gap.
        if (!product.currency)
            product.currency = jsonMemberText(*stated, "priceCurrency");
    }
}

void readOffer(const Json& object, ExtractedProduct& product) {
    const Json* offers = jsonMember(object, "offers");
    const Json* source = nullptr;
    if (!offers) {
        // Without "offers" the product object itself is read, which catches a price written
        // directly on it.
        source = &object;
    } else if (offers->is_object()) {
        source = offers;
    } else if (offers->is_array() && !offers->empty()) {
        // A list whose first entry is not an object gives up the whole block; extractJsonLd
        // catches this and goes on with the next one. Later entries that are not objects are
        // merely passed over.
        if (!offers->front().is_object())
            throw JsonLdBlockError{};
        // A current offer wins over one whose price is no longer valid.
        source = &offers->front();
        // With an expired offer at 10, then current ones at 12 and 9, the result is 12: the first
        // current offer, not the cheapest. When all have expired, the first offer stays chosen.
        for (const Json& offer : *offers) {
            if (offer.is_object() && !expired(offer)) {
                source = &offer;
                break;
            }
        }
    }
    if (source)
        readAmount(*source, product);
}

std::optional<QString> pictureOf(const Json& object) {
    if (auto url = jsonMemberText(object, "url"))
        return url;
    return jsonMemberText(object, "contentUrl");
}

QStringList readPictures(const Json& object) {
    const Json* image = jsonMember(object, "image");
    QStringList pictures;
    if (!image)
        return pictures;
    // Missing and empty addresses are both dropped here, so the branches below need not check.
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
    const Json* properties = jsonMember(object, "additionalProperty");
    if (!properties || !properties->is_array())
        return std::nullopt;
    TextMap specifications;
    for (const Json& entry : *properties) {
        const auto name = jsonMemberText(entry, "name");
        const auto value = jsonMemberText(entry, "value");
        if (name && value)
            specifications.set(*name, *value);
    }
    // A list without one complete name and value pair gives nothing, just like an absent list.
    if (specifications.isEmpty())
        return std::nullopt;
    return specifications;
}

ExtractedProduct readProduct(const Json& object) {
    ExtractedProduct product;
    product.name = jsonMemberText(object, "name");
    product.description = jsonMemberText(object, "description");
    product.category = jsonMemberText(object, "category");
    product.sku = jsonMemberText(object, "sku");
    // "productID" only stands in when there is no "sku".
    if (!product.sku)
        product.sku = jsonMemberText(object, "productID");
    readOffer(object, product);
    if (const Json* brand = jsonMember(object, "brand")) {
        if (brand->is_string()) {
            const auto& text = brand->get_ref<const std::string&>();
            product.brand = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        } else if (brand->is_object()) {
            product.brand = jsonMemberText(*brand, "name");
        }
    }
    product.imageUrls = readPictures(object);
    product.specifications = readProperties(object);
    product.rawData = object;
    return product;
}

// Works in turn with findJsonLdProduct, so lists inside lists are followed too. An entry without
// data is passed over, which keeps a bare stub from hiding a full product after it. A
// JsonLdBlockError from one entry leaves this loop and ends the whole list.
std::optional<ExtractedProduct> firstWithData(const Json& list) {
    for (const Json& entry : list) {
        auto product = findJsonLdProduct(entry);
        if (product && product->hasData())
            return product;
    }
    return std::nullopt;
}

// The next "<tag..." at or after `from`, the letters in any case: a fast search for
// '<', then a look at what follows.
qsizetype indexOfMarkup(QStringView text, QLatin1String markup, qsizetype from) {
    // The letter after '<' (any case) rules out most tags before the whole comparison.
    const char16_t second = char16_t(markup[1].unicode() | 0x20);
    // Setting bit 0x20 turns 'S' into 's' and leaves '/' as it is, so the quick test serves both
    // "<script" and "</script>". Other characters that happen to fold alike are turned away by the
    // full comparison.
    for (qsizetype at = text.indexOf(QLatin1Char('<'), from); at >= 0;
         at = text.indexOf(QLatin1Char('<'), at + 1)) {
        if (at + 1 < text.size() && (text[at + 1].unicode() | 0x20) == second &&
            text.mid(at, markup.size()).compare(markup, Qt::CaseInsensitive) == 0)
            return at;
    }
    return -1;
}

// Whether the opening tag holds type="application/ld+json" (either quote, any case).
bool declaresJsonLd(QStringView tag) {
    static const QLatin1String type("type=");
    static const QLatin1String jsonLd("application/ld+json");
    auto isQuote = [](QChar c) { return c == QLatin1Char('"') || c == QLatin1Char('\''); };
    // The search goes on after a mismatch, because "type=" may first turn up inside another
    // attribute, such as "data-type=".
    for (qsizetype at = tag.indexOf(type, 0, Qt::CaseInsensitive); at >= 0;
         at = tag.indexOf(type, at + 1, Qt::CaseInsensitive)) {
        const qsizetype value = at + type.size();
        const qsizetype close = value + 1 + jsonLd.size();
        // `value` is the place of the opening quote and `close` that of the closing one. With
        // "type=" at 1, `value` is 6 and, the type being 19 characters long, `close` is 26.
        // Testing `close` against the size first keeps both look-ups inside the tag.
        if (close < tag.size() && isQuote(tag[value]) && isQuote(tag[close]) &&
            tag.mid(value + 1, jsonLd.size()).compare(jsonLd, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

std::optional<JsonLdBlock> nextJsonLdBlock(const QString& html, qsizetype from) {
    static const QLatin1String open("<script");
    static const QLatin1String close("</script>");
    for (qsizetype start = indexOfMarkup(html, open, from); start >= 0;
         start = indexOfMarkup(html, open, start + 1)) {
        const qsizetype tagEnd = html.indexOf(QLatin1Char('>'), start + open.size());
        if (tagEnd < 0)
            return std::nullopt;
        if (!declaresJsonLd(
                QStringView(html).mid(start + open.size(), tagEnd - start - open.size())))
            continue;
        // An unclosed script ends the search with nothing, since no closing tag can follow for a
        // later one either.
        const qsizetype end = indexOfMarkup(html, close, tagEnd + 1);
        if (end < 0)
            return std::nullopt;
        return JsonLdBlock{QStringView(html).mid(tagEnd + 1, end - tagEnd - 1), end + close.size()};
    }
    return std::nullopt;
}

// Products inside "@graph" come before the object that holds the graph. A product read from the
// object itself is returned even when it has no data, so callers must check hasData().
std::optional<ExtractedProduct> findJsonLdProduct(const Json& value) {
    if (value.is_array())
        return firstWithData(value);
    if (!value.is_object())
        return std::nullopt;
    if (const Json* graph = jsonMember(value, "@graph"); graph && graph->is_array()) {
        if (auto product = firstWithData(*graph))
            return product;
    }
    if (!isProductType(value))
        return std::nullopt;
    return readProduct(value);
}

std::optional<Json> nextJsonLdValue(const QString& html, qsizetype& from) {
    while (const auto block = nextJsonLdBlock(html, from)) {
        // `from` moves on before the text is looked at, so an empty or unparsable block is skipped
        // and never read twice.
        from = block->end;
        const QString text = trimmed(block->content);
        if (text.isEmpty())
            continue;
        Json parsed = parseJsonOrDiscarded(text.toStdString());
        if (!parsed.is_discarded())
            return parsed;
    }
    return std::nullopt;
}

std::optional<ExtractedProduct> extractJsonLd(const QString& html) {
    return extractJsonLd(jsonLdValues(html));
}

std::optional<ExtractedProduct> extractJsonLd(const std::vector<Json>& blocks) {
    for (const Json& block : blocks) {
        // The try stands inside the loop so that a malformed block does not cost the product of a
        // later one.
        try {
            auto product = findJsonLdProduct(block);
            if (product && product->hasData())
                return product;
        } catch (const JsonLdBlockError&) {
            continue;
        }
    }
    return std::nullopt;
}

std::vector<Json> jsonLdValues(const QString& html) {
    std::vector<Json> values;
    qsizetype from = 0;
    // The limit counts values that parsed; empty and broken blocks do not use it up.
    while (values.size() < std::size_t(maxJsonLdBlocks)) {
        auto parsed = nextJsonLdValue(html, from);
        if (!parsed)
            break;
        values.push_back(std::move(*parsed));
    }
    return values;
}

// The result points into `blocks`, so it is valid only while that vector lives unchanged. It is
// null when no product is found.
const Json* jsonLdProductObject(const std::vector<Json>& blocks) {
    const Json* firstProduct = nullptr;
    const Json* withOffers = nullptr;
    // Parsed values nest at most maxJsonDepth levels, which bounds the walk.
    const auto visit = [&](const auto& self, const Json& value) -> void {
        // Once a product with offers or variants is found, the remaining calls return at once, so
        // the first such object wins. A bare "Product" in the first block therefore loses to a
        // "ProductGroup" with "hasVariant" in the second.
        if (withOffers)
            return;
        if (value.is_array()) {
            for (const Json& entry : value)
                self(self, entry);
            return;
        }
        if (!value.is_object())
            return;
        if (isAnyProductType(value)) {
            if (!firstProduct)
                firstProduct = &value;
            if (jsonMember(value, "offers") || jsonMember(value, "hasVariant")) {
                withOffers = &value;
                return;
            }
        }
        // Also reached for a product without offers, since a fuller one may be nested inside it.
        // Products under other keys are not looked for.
        for (const char* key : {"@graph", "mainEntity"}) {
            if (const Json* inner = jsonMember(value, key))
                self(self, *inner);
        }
    };
    // The lambda is handed to itself because it has no name of its own to call within its body.
    for (const Json& block : blocks)
        visit(visit, block);
    return withOffers ? withOffers : firstProduct;
}
