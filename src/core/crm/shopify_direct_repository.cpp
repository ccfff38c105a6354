/*
 * Saves products into a Shopify store and looks for ones already there, by GraphQL calls through
 * the shared ShopifyDirectService. A save checks the option and variant limits, builds the input,
 * uploads a pasted picture, sends the mutation and reads the new product's number from the answer.
 * The private coroutines throw, while the public ones around them make sure the progress display
 * is closed before a failure goes any further. Ending the session only drops the token, after
 * which the service refuses further calls as not connected.
 */
#include "shopify_direct_repository.h"

#include "core/api/user_messages.h"
#include "core/net/request_error.h"
#include "core/ports/screen_context.h"
#include "shopify_access.h"
#include "shopify_direct_service.h"
#include "shopify_documents.h"
#include "shopify_picture_upload.h"
#include "shopify_product.h"

namespace {

using Problem = ShopifyApiException::Problem;

QString textAt(const Json& object, const char* key) {
    const Json value = object.is_object() ? object.value(key, Json()) : Json();
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// A value of the store's search syntax: quoted, its quotes and backslashes escaped.
QString quoted(QString value) {
    // Backslashes go first; the other way round, the backslash added before a quote would itself
    // be doubled. For example, 5" pipe becomes "5\" pipe" with its outer quotes.
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + value + QLatin1Char('"');
}

// The mutation's problems, "field: message" each, a few of them.
QString userErrorsText(const Json& errors) {
    QStringList lines;
    for (const Json& error : errors) {
        // Five problems at most, so that a product with many faulty variants still gives a
        // readable message.
        if (lines.size() == 5)
            break;
        // The path mixes names and list positions: ["input", "variants", 0] is shown as
        // "input.variants.0". A null field gives an empty path, and then the message stands alone.
        QStringList path;
        for (const Json& part : error.is_object() ? error.value("field", Json::array()) : Json())
            path << (part.is_string() ? QString::fromStdString(part.get<std::string>())
                                      : QString::fromStdString(part.dump()));
        const QString message = textAt(error, "message").left(300);
        lines << (path.isEmpty() ? message
                                 : path.join(QLatin1Char('.')) + QStringLiteral(": ") + message);
    }
    return lines.join(QStringLiteral("; "));
}

// The number at the end of a product's global id ("gid://shopify/Product/123").
std::optional<qint64> productNumber(const QString& id) {
    const QString prefix = QStringLiteral("gid://shopify/Product/");
    if (!id.startsWith(prefix))
        return std::nullopt;
    bool ok = false;
    const qint64 number = id.mid(prefix.size()).toLongLong(&ok);
    // Trailing characters, an overflowing number and 0 all count as no id, so a caller never gets
    // a number that could not be a product's.
    return ok && number > 0 ? std::optional(number) : std::nullopt;
}

QString pictureName(const QByteArray& picture) {
    const QString type = shopify_product::pictureType(picture);
    // The part after the slash becomes the extension: "image/png" gives "product.png". Without a
    // slash indexOf() returns -1, and the whole type is used.
    return QStringLiteral("product.") + type.mid(type.indexOf(QLatin1Char('/')) + 1);
}

} // namespace

ShopifyDirectRepository::ShopifyDirectRepository(std::shared_ptr<ShopifyDirectService> service)
    : service_(std::move(service)) {}

Json ShopifyDirectRepository::filterProduct(const Json& values) const {
    Json kept = Json::object();
    for (const auto& [key, value] : values.items()) {
        // Only null and the empty text count as empty. False, 0, an empty list and a text of
        // blanks are kept.
        const bool empty =
            value.is_null() || (value.is_string() && value.get<std::string>().empty());
        if (key == "active" || !empty)
            kept[key] = value;
    }
    return kept;
}

QCoro::Task<qint64> ShopifyDirectRepository::create(Json productData, Attributes attributes,
                                                    std::vector<ProductVariant> variants) {
    // Counted before anything is built or sent.
    if (const auto problem = shopify_product::limitProblem(attributes))
        throw ShopifyApiException(
            *problem, *problem == Problem::tooManyOptions
                          ? QStringLiteral("More than %1 options").arg(mostShopifyOptions)
                          : QStringLiteral("More than %1 variants").arg(mostShopifyVariants));
    shopify_product::ProductInput built =
        shopify_product::buildProductInput(productData, attributes, variants);
    // The upload has to come before the mutation, since the product's input names the picture by
    // the source the upload returns. If the upload throws, no product has been created.
    if (built.pastedPicture) {
        const QString name = pictureName(*built.pastedPicture);
        const QString source =
            co_await uploadPicture(*service_, service_->network(), *built.pastedPicture, name);
        shopify_product::addPicture(built.input, source);
    }
    // synchronous makes the store finish the product before it answers; the id read below depends
    // on that.
    Json variables{{"input", std::move(built.input)}, {"synchronous", true}};
    const Json data =
        co_await service_->query(shopify_documents::createProduct, std::move(variables));
    const Json set = data.value("productSet", Json());
    if (!set.is_object())
        throw ShopifyApiException(Problem::badAnswer,
                                  QStringLiteral("Invalid response: no productSet"));
    // A mutation can be turned down inside a successful answer, so these errors are looked at
    // before the product is.
    const Json errors = set.value("userErrors", Json::array());
    if (errors.is_array() && !errors.empty())
        throw ShopifyApiException(Problem::rejected, userErrorsText(errors));
    // A null product or one without an id reads as an empty text here, which productNumber() turns
    // down.
    const auto number = productNumber(textAt(set.value("product", Json()), "id"));
    if (!number)
        throw ShopifyApiException(Problem::badAnswer,
                                  QStringLiteral("Invalid response: missing product ID"));
    co_return *number;
}

SaveDestination ShopifyDirectRepository::destination() const {
    return {SaveDestination::Kind::shopify, shopifyStoreName(service_->shopDomain())};
}

std::optional<QUrl> ShopifyDirectRepository::recordAddress(const Json& saved) const {
    // createProduct() returns an integer for a saved product and a text for a failure, so a
    // failure gets no address.
    if (!saved.is_number_integer())
        return std::nullopt;
    QUrl address(service_->storeAddress());
    if (!address.isValid() || address.host().isEmpty())
        return std::nullopt;
    // A trailing slash is cut off so that it is not doubled: a path of "/" becomes
    // "/admin/products/123".
    address.setPath(address.path().chopped(address.path().endsWith(u'/') ? 1 : 0) +
                    QStringLiteral("/admin/products/%1").arg(saved.get<qint64>()));
    return address;
}

QCoro::Task<Json> ShopifyDirectRepository::createProduct(Json productData, Attributes attributes,
                                                         std::vector<ProductVariant> variants,
                                                         ScreenContext& context) {
    context.showProgress(destination().savingText(context.texts()));
    std::optional<QString> failure;
    // Failures are put aside rather than thrown from the handlers, so that closeProgress() below
    // runs on each of these paths. passOn is for what the caller must handle as an ended session,
    // failure for what the user only reads.
    std::exception_ptr passOn;
    qint64 id = 0;
    try {
        id = co_await create(std::move(productData), std::move(attributes), std::move(variants));
    } catch (const ShopifyApiException& error) {
        // Without a usable token the save cannot work by trying again, so both cases leave as
        // expired credentials instead of an error text.
        if (error.problem() == Problem::refused || error.problem() == Problem::notConnected)
            passOn = std::make_exception_ptr(DestinationCredentialsExpired(error.text()));
        else
            failure = shopifyFailureText(error, context.texts());
        qCWarning(logShopify).noquote() << "The product was not saved:" << error.text();
    } catch (const RequestError& error) {
        // The Trovique session ended while the service renewed the store's token.
        if (error.status() == 401)
            passOn = std::current_exception();
        else
            failure = getUserFriendlyErrorMessage(std::current_exception(), context.texts());
        qCWarning(logShopify).noquote() << "The product was not saved:" << error.text();
    } catch (...) {
        failure = getUserFriendlyErrorMessage(std::current_exception(), context.texts());
        qCWarning(logShopify).noquote()
            << "The product was not saved:" << errorText(std::current_exception());
    }
    context.closeProgress();
    // Thrown only now that the progress display is closed.
    if (passOn)
        std::rethrow_exception(passOn);
    if (failure)
        co_return Json(QStringLiteral("Error: %1").arg(*failure).toStdString());
    co_return Json(id);
}

QCoro::Task<std::optional<ExistingProduct>> ShopifyDirectRepository::lookUp(QStringList skus,
                                                                            QString title) {
    if (!skus.isEmpty()) {
        // For A1 and B2 the query reads sku:"A1" OR sku:"B2", so one request covers all the SKUs.
        QStringList terms;
        for (const QString& sku : skus)
            terms << QStringLiteral("sku:") + quoted(sku);
        Json variables{{"query", terms.join(QStringLiteral(" OR ")).toStdString()}};
        const Json data = co_await service_->query(shopify_documents::findBySku,
                                                   std::move(variables), lookUpTimeLimit);
        // The store's search matches loosely: the SKU is compared here.
        const Json found = data.value("productVariants", Json());
        for (const Json& variant :
             found.is_object() ? found.value("nodes", Json::array()) : Json()) {
            const QString sku = textAt(variant, "sku");
            // The first exact match ends the search. The empty test comes first so that a variant
            // without a SKU can never count as a match.
            if (!sku.isEmpty() && skus.contains(sku))
                co_return ExistingProduct{textAt(variant.value("product", Json()), "title"), sku};
        }
        // With SKUs given the title is not tried: a product of the same name but other SKUs is not
        // reported.
        co_return std::nullopt;
    }
    Json variables{{"query", (QStringLiteral("title:") + quoted(title)).toStdString()}};
    const Json data = co_await service_->query(shopify_documents::findByTitle, std::move(variables),
                                               lookUpTimeLimit);
    const Json found = data.value("products", Json());
    for (const Json& product : found.is_object() ? found.value("nodes", Json::array()) : Json()) {
        // The comparison is exact, letter case and blanks included. The empty SKU in the result
        // shows that the title was what matched.
        if (textAt(product, "title") == title)
            co_return ExistingProduct{title, QString()};
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<ExistingProduct>>
ShopifyDirectRepository::findExistingProduct(Json productData, Attributes attributes,
                                             std::vector<ProductVariant> variants,
                                             ScreenContext& context) {
    // A product the store would not take is not looked for: its save says why, unsent.
    if (shopify_product::limitProblem(attributes))
        co_return std::nullopt;
    const QStringList skus = shopify_product::skusOf(productData, attributes, variants);
    const QString title = shopify_product::titleOf(productData);
    // With neither a SKU nor a title there is nothing to search for, so no request goes out and no
    // progress is shown.
    if (skus.isEmpty() && title.trimmed().isEmpty())
        co_return std::nullopt;
    context.showProgress(QString());
    std::optional<ExistingProduct> found;
    // Held until the progress display is closed, then thrown on: unlike a save, a failed search is
    // not turned into a text.
    std::exception_ptr failure;
    try {
        found = co_await lookUp(skus, title);
    } catch (...) {
        failure = std::current_exception();
    }
    context.closeProgress();
    if (failure)
        std::rethrow_exception(failure);
    co_return found;
}

QCoro::Task<> ShopifyDirectRepository::logout() {
    // From here on the access hands out no token, and query() throws notConnected before it sends
    // anything.
    service_->access().forget();
    co_return;
}
