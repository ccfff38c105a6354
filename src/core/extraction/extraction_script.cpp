/*
 * Builds a JavaScript expression that reads a product from a shop page, and turns what the page
 * answers back into an ExtractedProduct. Selectors come from the site's row where it has them,
 * else from general defaults, and are written into the script as quoted literals. The script
 * answers with JSON text whose member names have to match those productFromScriptAnswer looks up,
 * so the two change together.
 */
#include "extraction_script.h"

#include "extract/json_parsing.h"
#include "extract/sites/site_selectors.h"
#include "extract/structured/json_text.h"

#include <QJsonDocument>

namespace {

// The markers %1 to %6 are filled by QString::arg, so no other percent sign followed by a digit
// may appear in the script. Selector lists are split at a comma and a space and tried one by one,
// so an invalid selector fails alone, and the first with text wins. Text found by selectors goes
// before structured data; pictures are merged, structured ones first, without duplicates. A price
// found on the page is cut to its first run of digits, points and commas: "$1,299.00 USD" gives
// "1,299.00". Fields with no value are undefined and drop out of the JSON.
const char* const scriptTemplate = R"JS((function () {
  var NAME = %1, PRICE = %2, IMAGES = %3, SKU = %4, BRAND = %5, CATEGORY = %6;
  function clean(text) { return String(text || '').replace(/\s+/g, ' ').trim(); }
  function textOf(list) {
    var selectors = list.split(', ');
    for (var i = 0; i < selectors.length; i++) {
      try {
        var element = document.querySelector(selectors[i].trim());
        if (!element) continue;
        var text = clean(element.textContent || element.innerText || element.getAttribute('content'));
        if (text) return text;
      } catch (e) {}
    }
    return null;
  }
  function structured() {
    var blocks = document.querySelectorAll('script[type="application/ld+json"]');
    for (var i = 0; i < blocks.length; i++) {
      var data;
      try { data = JSON.parse(blocks[i].textContent); } catch (e) { continue; }
      var product = null;
      if (data && data['@type'] === 'Product') {
        product = data;
      } else if (data && Array.isArray(data['@graph'])) {
        for (var k = 0; k < data['@graph'].length; k++) {
          var node = data['@graph'][k];
          if (node && node['@type'] === 'Product') { product = node; break; }
        }
      }
      if (!product) continue;
      var offers = product.offers;
      var brand = product.brand;
      var image = product.image;
      var pictures = [];
      if (Array.isArray(image)) {
        image.forEach(function (entry) {
          var url = typeof entry === 'string' ? entry : (entry && (entry.url || entry.contentUrl));
          if (url) pictures.push(url);
        });
      } else if (typeof image === 'string') {
        pictures.push(image);
      } else if (image && image.url) {
        pictures.push(image.url);
      }
      var specifications = null;
      if (Array.isArray(product.additionalProperty)) {
        specifications = {};
        product.additionalProperty.forEach(function (property) {
          if (property && property.name && property.value) specifications[property.name] = String(property.value);
        });
      }
      return {
        name: product.name, sku: product.sku, category: product.category, description: product.description,
        price: (offers && offers.price) || (offers && offers[0] && offers[0].price),
        brand: typeof brand === 'string' ? brand : (brand && brand.name),
        pictures: pictures, specifications: specifications
      };
    }
    return {};
  }
  function picturesOf(list) {
    var selectors = list.split(', ').concat(['.product-gallery img', '.product-images img', '.gallery-item img',
      '[data-gallery] img', '.swiper-slide img', '.carousel-item img', '.slick-slide img',
      '.product-thumbnails img', 'link[itemprop="image"]']);
    var attributes = ['src', 'data-src', 'data-lazy-src', 'data-zoom-image', 'data-large', 'data-image', 'href', 'content'];
    var refused = ['placeholder', 'loading', 'logo', 'icon', 'badge'];
    var found = [];
    selectors.forEach(function (selector) {
      try {
        document.querySelectorAll(selector.trim()).forEach(function (element) {
          attributes.forEach(function (name) {
            var value = element.getAttribute(name) || element[name];
            if (typeof value !== 'string' || value.length <= 10 || value.indexOf('data:') === 0) return;
            if (refused.some(function (word) { return value.indexOf(word) >= 0; })) return;
            if (found.indexOf(value) < 0) found.push(value);
          });
        });
      } catch (e) {}
    });
    return found;
  }
  function cleanPrice(text) {
    if (text === null || text === undefined) return null;
    var match = String(text).match(/[\d.,]+/);
    return match ? match[0] : text;
  }
  var data = structured();
  var pictures = (data.pictures || []).slice();
  picturesOf(IMAGES).forEach(function (url) { if (pictures.indexOf(url) < 0) pictures.push(url); });
  return JSON.stringify({
    name: textOf(NAME) || data.name,
    price: cleanPrice(textOf(PRICE)) || data.price,
    sku: textOf(SKU) || data.sku,
    brand: textOf(BRAND) || data.brand,
    category: textOf(CATEGORY) || data.category,
    imageUrls: pictures,
    description: data.description,
    specifications: data.specifications
  });
})())JS";

QString literal(const QString& text) {
    // Backslashes have to be doubled first: done after the quotes, the step would turn the added
    // \' into \\', and the quote would end the literal early.
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\''), QStringLiteral("\\'"));
    // A raw line break is not allowed inside a quoted JavaScript literal and would stop the whole
    // script from parsing.
    escaped.replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

QString listOr(const std::optional<QString>& list, const char* fallback) {
    // The fallback applies only when there is no list at all; a list that is present but empty is
    // passed on as it is.
    return literal(list ? *list : QString::fromUtf8(fallback));
}

Json answerObject(const QVariant& answer) {
    // The answer is accepted both as JSON text and as a map already converted by the caller's
    // side. Any other type gives a null value, which productFromScriptAnswer reports as no
    // product.
    if (answer.typeId() == QMetaType::QString)
        return parseJsonOrDiscarded(answer.toString().toStdString());
    if (answer.typeId() == QMetaType::QVariantMap)
        return parseJsonOrDiscarded(QJsonDocument::fromVariant(answer).toJson().toStdString());
    return Json();
}

// A field that must be a text, a number (read as its text, as a structured-data price
// may be written) or absent; a value of another type fails the answer.
struct WrongType {};

std::optional<QString> textField(const Json& object, const char* key) {
    // Absent and null mean the same, an unset field, while an empty text is kept as a text.
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return std::nullopt;
    if (found->is_number())
        return jsonToText(*found);
    if (!found->is_string())
        throw WrongType{};
    return QString::fromStdString(found->get<std::string>());
}

} // namespace

QString buildExtractionScript(const SiteSelectors* row) {
    // Turns a missing row into a missing list, so that listOr alone decides on the fallback.
    const auto pick = [row](auto member) {
        return row ? std::optional<QString>(row->*member) : std::nullopt;
    };
    // All six texts go into one arg call, which fills the markers in a single pass; with chained
    // calls, a "%2" inside a selector would be taken for a marker. The row's SKU and brand lists
    // are optional in themselves, so an existing row can still get those defaults. The category
    // has no list in the row here and takes the default each time.
    return QString::fromUtf8(scriptTemplate)
        .arg(
            listOr(pick(&SiteSelectors::nameSelectors),
                   "#productTitle, h1.product-title, h1.product-name, h1"),
            listOr(pick(&SiteSelectors::priceSelectors),
                   ".a-price .a-offscreen, .price, .product-price, [itemprop=\"price\"]"),
            listOr(pick(&SiteSelectors::imageSelectors),
                   "#landingImage, .product-image img, [itemprop=\"image\"]"),
            listOr(row ? row->skuSelectors : std::nullopt, "[data-asin], .sku, [itemprop=\"sku\"]"),
            listOr(row ? row->brandSelectors : std::nullopt,
                   "#bylineInfo, .brand, [itemprop=\"brand\"]"),
            listOr(std::nullopt, ".breadcrumb li:last-child a, .breadcrumbs a:last-of-type, "
                                 "[itemprop=\"category\"]"));
}

std::optional<ExtractedProduct> productFromScriptAnswer(const QVariant& answer) {
    const Json object = answerObject(answer);
    if (!object.is_object())
        return std::nullopt;
    ExtractedProduct product;
    // Pictures are read leniently, unlike the text fields below: entries that are not texts are
    // skipped, a single non-empty text counts as a list of one, and any other type leaves the list
    // empty.
    if (const auto images = object.find("imageUrls"); images != object.end()) {
        if (images->is_array()) {
            for (const Json& entry : *images) {
                if (entry.is_string())
                    product.imageUrls.append(QString::fromStdString(entry.get<std::string>()));
            }
        } else if (images->is_string() && !images->get_ref<const std::string&>().empty()) {
            product.imageUrls.append(QString::fromStdString(images->get<std::string>()));
        }
    }
    if (const auto specs = object.find("specifications");
        specs != object.end() && specs->is_object()) {
        // Set only when the answer holds an object, so an unset value means none was given, while
        // an empty object gives an empty map.
        TextMap specifications;
        for (const auto& [label, value] : specs->items())
            specifications.set(QString::fromStdString(label), jsonToText(value));
        product.specifications = specifications;
    }
    // One field of the wrong type discards the whole answer, with the pictures and specifications
    // already read: a name sent as ["Mug"] gives no product, not a product without a name.
    try {
        product.name = textField(object, "name");
        product.price = textField(object, "price");
        product.sku = textField(object, "sku");
        product.brand = textField(object, "brand");
        product.category = textField(object, "category");
        product.description = textField(object, "description");
    } catch (const WrongType&) {
        return std::nullopt;
    }
    return product;
}
