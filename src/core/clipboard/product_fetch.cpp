/*
 * Runs the fetch of a product page from the progress dialog to the closing notice. The product
 * returned by the view model first becomes clipboard entries, then fills the current product's
 * form fields, and the notice's text and colour follow from the method, provider and reason that
 * the view model kept. Each step waits on the network, so view models are held through QPointer
 * and the screen is asked whether it is alive before it is used again. Fields are written only
 * where the CRM's schema has them.
 */
#include "product_fetch.h"

#include "ai_result_conversion.h"
#include "clipboard_view_model.h"
#include "core/errors/failure.h"
#include "core/net/picture_download.h"
#include "core/ports/screen_context.h"
#include "core/products/field_conversion.h"
#include "core/products/product_view_model.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(logImageAutoLoad)

namespace {

constexpr Argb green = 0xFF059669;
constexpr Argb amber = 0xFFF59E0B;
constexpr Argb red = 0xFFDC2626;

// The product's values as (key, text) pairs: the raw data's entries when there are
// any, else the common values.
std::vector<std::pair<QString, QString>> valueTexts(const ExtractedProduct& product) {
    std::vector<std::pair<QString, QString>> texts;
    // Raw data replaces the common values entirely; the two are never mixed. Picture addresses are
    // left out because both callers load them separately.
    if (!product.rawData.empty()) {
        for (const auto& [key, value] : product.rawData.items())
            if (key != "imageUrls" && !value.is_null())
                texts.emplace_back(QString::fromStdString(key), rawValueText(value));
        return texts;
    }
    // The currency is added only when both parts exist: "12.50" and "EUR" give "12.50 EUR", a
    // price alone stays "12.50", and no price gives an empty text.
    const QString price = product.price && product.currency
                              ? *product.price + QLatin1Char(' ') + *product.currency
                              : product.price.value_or(QString());
    // Missing values become empty texts here, and the callers skip those.
    const std::pair<const char*, QString> common[] = {
        {"name", product.name.value_or(QString())},
        {"description", product.description.value_or(QString())},
        {"sku", product.sku.value_or(QString())},
        {"price", price},
        {"brand", product.brand.value_or(QString())},
        {"category", product.category.value_or(QString())},
    };
    for (const auto& [key, text] : common)
        texts.emplace_back(QString::fromLatin1(key), text);
    return texts;
}

// A schema field that an extracted value may fill: any but a link to another record.
bool fillable(const Json& schema, const QString& key) {
    // A schema that is not an object, or lacks the key, makes nothing fillable. A field that
    // states no type counts as fillable. Links are excluded because they need a record's id, which
    // an extracted text does not give.
    const std::string field = key.toStdString();
    return schema.is_object() && schema.contains(field) &&
           schema[field].value("type", Json()) != "many2one";
}

// The distinct values found for each schema field that a generic value maps to,
// first finder first.
std::map<QString, std::vector<FoundValue>>
foundByField(const ExtractedProduct& product, const Json& schema, const QString& crmType) {
    std::map<QString, std::vector<FoundValue>> byField;
    for (const FoundValue& found : product.found) {
        // The CRM's name for the value, else a field named like it (as structured data fills).
        auto field = CrmFieldMapper::getCrmFieldName(crmType, found.field);
        // If the mapped name is unknown or not fillable, the value's own name gets a second
        // chance; when that fails too, the value is dropped.
        if (!field || !fillable(schema, *field))
            field = found.field;
        if (!fillable(schema, *field))
            continue;
        std::vector<FoundValue>& values = byField[*field];
        // Values are compared by text alone: "Lamp" found by both the models and the rules is
        // listed once, under whichever came first.
        const bool known = std::any_of(values.begin(), values.end(), [&found](const auto& value) {
            return value.value == found.value;
        });
        if (!known)
            values.push_back(found);
    }
    return byField;
}

// The order of the tests decides. An AI answer with a known provider is green even if a reason was
// noted; without that, a noted reason turns the notice amber, and no reason means plain rule-based
// success. The colour is handed back through the parameter.
QString noticeOf(const ScreenContext& context, const ClipboardViewModel& clipboard, Argb& colour) {
    colour = green;
    if (clipboard.lastExtractionMethod() == ExtractionMethod::ai && clipboard.lastAIProvider())
        return context.translate(QStringLiteral("product_data_found_ai"))
            .replace(QLatin1String("{provider}"), *clipboard.lastAIProvider());
    if (!clipboard.lastFallbackReason())
        return context.translate(QStringLiteral("product_data_found_rule_based"));
    colour = amber;
    return context.translate(QStringLiteral("product_data_found_ai_fallback"))
        .replace(QLatin1String("{reason}"), withoutKinds(*clipboard.lastFallbackReason()));
}

} // namespace

QCoro::Task<> handleFetchProductFromUrl(ScreenContext& context, ClipboardViewModel& clipboard,
                                        ProductViewModel& products, PictureDownloader& pictures,
                                        std::optional<Json> crmConnectionInfo, QString url) {
    // Either view model may be destroyed during a wait below, so both are tested through these
    // pointers before the later steps.
    QPointer<ClipboardViewModel> clips(&clipboard);
    QPointer<ProductViewModel> form(&products);
    context.showProgress(context.translate(QStringLiteral("extracting_product_data")));
    bool progressOpen = true;
    // Closes the dialog at most once. The catch block calls it too and may run after the normal
    // close, for instance when showing the notice throws; the flag makes that second call do
    // nothing.
    const auto closeProgress = [&context, &progressOpen] {
        if (progressOpen && context.isAlive())
            context.closeProgress();
        progressOpen = false;
    };
    try {
        const std::optional<ExtractedProduct> product =
            co_await clipboard.extractProductFromUrl(url);
        if (!product || !product->hasData()) {
            closeProgress();
            if (context.isAlive())
                context.showNotice(context.translate(QStringLiteral("no_product_data_found")),
                                   amber, ScreenContext::Icon::warning);
            co_return;
        }
        // The dialog stays until the form is filled: meanwhile the user cannot switch
        // to another product that late values would land in.
        if (clips)
            co_await addExtractedFieldsToClipboard(*clips, pictures, *product);
        // Connection info that is absent, is not an object, or has no text under "crmType" leads
        // to "odoo".
        const Json connection = crmConnectionInfo.value_or(Json::object());
        const QString crmType =
            connection.is_object() && connection.contains("crmType") &&
                    connection["crmType"].is_string()
                ? QString::fromStdString(connection["crmType"].get<std::string>())
                : QStringLiteral("odoo");
        if (form)
            co_await populateFormFromExtractedProduct(*form, pictures, *product, crmType);
        // The dialog closes before the notice is shown. If the clipboard view model is gone there
        // is no notice, since its text is built from that object.
        closeProgress();
        if (context.isAlive() && clips) {
            Argb colour = green;
            const QString notice = noticeOf(context, *clips, colour);
            context.showNotice(notice, colour,
                               colour == green ? ScreenContext::Icon::success
                                               : ScreenContext::Icon::warning);
        }
    } catch (...) {
        closeProgress();
        if (context.isAlive())
            context.showNotice(
                context.translate(QStringLiteral("extraction_failed"))
                    .replace(QLatin1String("{error}"), displayText(std::current_exception())),
                red, ScreenContext::Icon::error);
    }
}

QCoro::Task<> addExtractedFieldsToClipboard(ClipboardViewModel& clipboard,
                                            PictureDownloader& pictures, ExtractedProduct product) {
    // The values are added before the first wait, while the reference is still good; after each
    // download the guard is tested before the clipboard is used again.
    QPointer<ClipboardViewModel> self(&clipboard);
    for (const auto& [key, text] : valueTexts(product))
        if (!text.isEmpty())
            clipboard.addClipboardItem(ClipboardItem::fromText(text));
    for (const QString& address : product.imageUrls) {
        if (address.isEmpty())
            continue;
        const std::optional<QString> base64 = co_await pictures.convertImageToBase64(address);
        if (!self)
            co_return;
        // A picture that fails to load, is empty or does not decode is skipped, and the rest are
        // still tried.
        if (!base64 || base64->isEmpty())
            continue;
        // Strict decoding rejects damaged text; the default mode would skip invalid characters and
        // yield broken picture bytes.
        const auto bytes = QByteArray::fromBase64Encoding(base64->toLatin1(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
        if (!bytes)
            continue;
        clipboard.addClipboardItem(ClipboardItem::fromImage(*bytes));
    }
}

QCoro::Task<> populateFormFromExtractedProduct(ProductViewModel& products,
                                               PictureDownloader& pictures,
                                               ExtractedProduct product, QString crmType) {
    QPointer<ProductViewModel> self(&products);
    // Without a current product nothing is changed, not even the found values.
    const int current = products.currentProductIndex();
    if (current < 0 || std::size_t(current) >= products.products().size())
        co_return;
    // This reference is last used before the first wait, so a schema replaced during a download
    // cannot leave it dangling.
    const Json& schema = products.fieldSchema();
    products.setFoundValues(foundByField(product, schema, crmType));
    if (!product.rawData.empty()) {
        // AI answers are keyed by the schema's own field keys; a structured-data block
        // fills the fields named like its properties.
        for (const auto& [key, text] : valueTexts(product))
            if (!text.isEmpty() && fillable(schema, key))
                products.updateProduct(key, text.toStdString());
    } else {
        // The price goes in through cleanPrice(), not as the price-and-currency text made for the
        // clipboard. Missing or empty values leave the form's field untouched, and unlike the
        // found values these have no second try under their generic name.
        const std::pair<const char*, std::optional<QString>> generic[] = {
            {"name", product.name},   {"description", product.description},
            {"sku", product.sku},     {"price", product.cleanPrice()},
            {"brand", product.brand}, {"category", product.category},
        };
        for (const auto& [name, value] : generic) {
            const auto field = CrmFieldMapper::getCrmFieldName(crmType, QString::fromLatin1(name));
            if (value && !value->isEmpty() && field && fillable(schema, *field))
                products.updateProduct(*field, value->toStdString());
        }
    }
    const auto pictureField = CrmFieldMapper::getCrmFieldName(crmType, QStringLiteral("imageUrl"));
    // The field is tested before any download, so no picture is fetched that could not be stored.
    if (product.imageUrls.isEmpty() || !pictureField || !schema.is_object() ||
        !schema.contains(pictureField->toStdString()))
        co_return;
    for (const QString& address : product.imageUrls) {
        const std::optional<QString> base64 = co_await pictures.convertImageToBase64(address);
        if (!self)
            co_return;
        // The first success ends the loop: if the first of three addresses fails and the second
        // loads, the third is never requested.
        if (base64) {
            self->updateProduct(*pictureField, base64->toStdString());
            co_return;
        }
        qCDebug(logImageAutoLoad).noquote() << "Failed to download:" << address;
    }
}
