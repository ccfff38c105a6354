#include "shopify_direct_repository.h"

#include "core/ports/screen_context.h"
#include "shopify_direct_service.h"
#include "shopify_product.h"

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
                                                         ScreenContext& context) {
    context.showProgress(QString());
    std::optional<QString> failure;
    bool tokenRefused = false;
    qint64 id = 0;
    try {
        Json product = shopify_product::buildProduct(productData, attributes);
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

QCoro::Task<> ShopifyDirectRepository::logout() {
    service_->setAccessToken(std::nullopt);
    co_return;
}
