#include "shopify_direct_repository.h"

#include "core/ports/screen_context.h"
#include "shopify_direct_service.h"
#include "shopify_product.h"

namespace {

QString textOf(const Json& value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// The SKUs of the variants the product would have.
QStringList variantSkus(const Json& product) {
    QStringList skus;
    for (const Json& variant : product.value("variants", Json::array())) {
        const QString sku = textOf(variant.value("sku", Json()));
        if (!sku.trimmed().isEmpty())
            skus << sku;
    }
    return skus;
}

} // namespace

ShopifyDirectRepository::ShopifyDirectRepository(std::shared_ptr<ShopifyDirectService> service)
    : service_(std::move(service)) {}

Json ShopifyDirectRepository::filterProduct(const Json& values) const {
    Json kept = Json::object();
    for (const auto& [key, value] : values.items()) {
        const bool empty =
            value.is_null() || (value.is_string() && value.get<std::string>().empty());
        if (key == "active" || !empty)
            kept[key] = value;
    }
    return kept;
}

QCoro::Task<Json> ShopifyDirectRepository::createProduct(Json productData, Attributes attributes,
                                                         std::vector<ProductVariant> variants,
                                                         ScreenContext& context) {
    context.showProgress(QString());
    std::optional<QString> failure;
    bool tokenRefused = false;
    qint64 id = 0;
    try {
        Json product = shopify_product::buildProduct(productData, attributes, variants);
        id = co_await service_->createProduct(std::move(product));
    } catch (const ShopifyApiException& error) {
        failure = error.text();
        tokenRefused = error.statusCode() == 401;
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    context.closeProgress();
    if (tokenRefused)
        throw DestinationCredentialsExpired(*failure);
    if (failure)
        co_return Json(QStringLiteral("Error: %1").arg(*failure).toStdString());
    co_return Json(id);
}

QCoro::Task<std::optional<ExistingProduct>>
ShopifyDirectRepository::findExistingProduct(Json productData, Attributes attributes,
                                             std::vector<ProductVariant> variants,
                                             ScreenContext& context) {
    const Json product = shopify_product::buildProduct(productData, attributes, variants);
    const QStringList skus = variantSkus(product);
    const QString title = textOf(product.value("title", Json()));
    if (skus.isEmpty() && title.trimmed().isEmpty())
        co_return std::nullopt;
    QList<std::pair<QString, QString>> filters;
    Match match;
    if (!skus.isEmpty()) {
        filters = {{QStringLiteral("fields"), QStringLiteral("id,title,variants")}};
        match = [skus](const Json& candidate) -> std::optional<ExistingProduct> {
            for (const QString& sku : variantSkus(candidate)) {
                if (skus.contains(sku))
                    return ExistingProduct{textOf(candidate.value("title", Json())), sku};
            }
            return std::nullopt;
        };
    } else {
        // Shopify's title filter is not an exact comparison everywhere: the answer is checked.
        filters = {{QStringLiteral("title"), title},
                   {QStringLiteral("fields"), QStringLiteral("id,title")}};
        match = [title](const Json& candidate) -> std::optional<ExistingProduct> {
            if (textOf(candidate.value("title", Json())) != title)
                return std::nullopt;
            return ExistingProduct{title, QString()};
        };
    }
    context.showProgress(QString());
    std::optional<ExistingProduct> found;
    std::exception_ptr failure;
    try {
        found = co_await firstMatching(std::move(filters), std::move(match));
    } catch (...) {
        failure = std::current_exception();
    }
    context.closeProgress();
    if (failure)
        std::rethrow_exception(failure);
    co_return found;
}

QCoro::Task<std::optional<ExistingProduct>>
ShopifyDirectRepository::firstMatching(QList<std::pair<QString, QString>> filters, Match match) {
    filters.append({QStringLiteral("limit"), QString::number(pageSize)});
    qint64 since = 0;
    for (int page = 0; page < mostPages; ++page) {
        QList<std::pair<QString, QString>> query = filters;
        query.append({QStringLiteral("since_id"), QString::number(since)});
        const Json products = co_await service_->listProducts(std::move(query), lookUpTimeLimit);
        for (const Json& candidate : products) {
            if (!candidate.is_object())
                continue;
            if (auto found = match(candidate))
                co_return found;
            const Json id = candidate.value("id", Json());
            if (id.is_number_integer())
                since = std::max(since, id.get<qint64>());
        }
        if (products.size() < size_t(pageSize))
            co_return std::nullopt;
    }
    throw Failure(QStringLiteral("The store has more than %1 products: the rest was not looked at")
                      .arg(pageSize * mostPages));
}

QCoro::Task<> ShopifyDirectRepository::logout() {
    service_->setAccessToken(std::nullopt);
    co_return;
}
