// The Shopify stores' test hooks (with --test-hooks): a throttling bucket, tokens
// that expire now, grants revoked, an app the stores refuse, the versions they serve,
// and an approval whose callback names another store (as a forged one would).

#include "http_replies.h"
#include "standin_server.h"

using namespace replies;

void StandinServer::addShopifyTestHookRoutes() {
    // {"maximumAvailable", "restoreRate", "currentlyAvailable"}: the stores' bucket.
    serve("/test/shopify/bucket", Method::Put, [this](const QHttpServerRequest& request) {
        const Json input = body(request);
        const auto number = [&input](const char* key) {
            const Json value = input.is_object() ? input.value(key, Json()) : Json();
            return value.is_number() ? value.get<double>() : -1.0;
        };
        if (number("maximumAvailable") <= 0 || number("restoreRate") <= 0 ||
            number("currentlyAvailable") < 0)
            return refuse(Status::BadRequest,
                          "A bucket needs maximumAvailable, restoreRate and currentlyAvailable");
        shopify_.setBucket(number("maximumAvailable"), number("restoreRate"),
                           number("currentlyAvailable"));
        return json(Json{{"success", true}});
    });
    serve("/test/shopify/expire-tokens", Method::Post, [this](const QHttpServerRequest&) {
        shopifyGrants_.expireTokens(now());
        return json(Json{{"success", true}});
    });
    serve("/test/shopify/grants", Method::Delete, [this](const QHttpServerRequest&) {
        shopifyGrants_.revokeAll();
        return json(Json{{"success", true}});
    });
    // {"shop": "evil-store.myshopify.com"}, or no shop for the approved one again.
    serve("/test/shopify/callback-shop", Method::Put, [this](const QHttpServerRequest& request) {
        const QString shop = text(body(request), "shop");
        shopify_.forgeCallbackShop(shop.isEmpty() ? std::nullopt : std::optional(shop));
        return json(Json{{"success", true}});
    });
    // {"refused": true}: the stores refuse the app, as an IP allowlist does; false lets it in.
    serve("/test/shopify/app-refused", Method::Put, [this](const QHttpServerRequest& request) {
        const Json input = body(request);
        shopify_.refuseApp(input.is_object() && input.value("refused", false) == true);
        return json(Json{{"success", true}});
    });
    // {"supported": ["2027-01", ...]}, oldest first.
    serve("/test/shopify/versions", Method::Put, [this](const QHttpServerRequest& request) {
        const Json input = body(request);
        QStringList versions;
        for (const Json& version :
             input.is_object() ? input.value("supported", Json::array()) : Json::array())
            if (version.is_string() && ShopifyStore::knownVersions().contains(
                                           QString::fromStdString(version.get<std::string>())))
                versions << QString::fromStdString(version.get<std::string>());
        if (versions.isEmpty())
            return refuse(Status::BadRequest, "Name the supported versions, oldest first");
        shopify_.setSupportedVersions(versions);
        return json(Json{{"success", true}});
    });
}
