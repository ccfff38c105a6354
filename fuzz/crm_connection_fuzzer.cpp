// Any bytes as the service's answer with the company's CRM connection details, taken
// through the steps that start-up and the CRM forms take with them: the Odoo address
// and database matched against stored credentials, the sign-in and its check; the
// store's domain matched against a stored token, the store's OAuth page and the code
// exchange, and the store's check. Odoo, the store, the service's code exchange and
// the browser window answer as they should; only a Failure may refuse the details.

#include "answer_fuzzing.h"
#include "core/api/backend_api_client.h"
#include "core/api/json_members.h"
#include "core/crm/odoo_service.h"
#include "core/crm/shopify_access.h"
#include "core/crm/shopify_direct_service.h"
#include "core/crm/shopify_oauth_service.h"
#include "core/crm/shopify_product.h"
#include "core/products/field_conversion.h"
#include "core/settings/app_settings.h"
#include "core/storage/secure_storage_service.h"

#include <QCoreApplication>

namespace {

// The run's network, with Odoo, the store and the code exchange answering as they should.
fuzzing::AnsweringNetwork& network() {
    fuzzing::AnsweringNetwork& network = fuzzing::network();
    static const bool fixed = [&network] {
        network.fix(QStringLiteral("/jsonrpc"), R"({"jsonrpc": "2.0", "id": 1, "result": 2})");
        network.fix(QStringLiteral("/json/2/res.users/context_get"), R"({"uid": 2})");
        network.fix(QStringLiteral("/graphql.json"),
                    R"({"data": {"shop": {"name": "corner-shop",
                        "myshopifyDomain": "corner-shop.myshopify.com"}}})");
        network.fix(QStringLiteral("/api/auth/shopify/direct-exchange"),
                    R"({"accessToken": "shpat_1", "shopDomain": "corner-shop.myshopify.com",
                        "scope": "write_products,read_locations", "refreshToken": "shprt_1",
                        "expiresIn": 3600})");
        return true;
    }();
    (void)fixed;
    return network;
}

void connectOdoo(const Json& info, SecureStorageService& storage) {
    const auto url = textMember(info, "url");
    const auto database = textMember(info, "dbName");
    const auto stored = fuzzing::finish(storage.getCrmCredentials(QStringLiteral("u-1")));
    if (stored)
        (void)crm_address::areCrmConfigsEqual(stored->value(QStringLiteral("url")),
                                              stored->value(QStringLiteral("dbName")), url,
                                              database);
    if (!url || !database)
        return;
    (void)crm_address::normalizeUrl(*url);
    (void)crm_address::normalizeDbName(*database);
    for (const int major : {17, 19}) {
        const auto odoo = makeOdooService(network(), crm_address::prepareUrlForApi(*url), *database,
                                          {major, QString::number(major)});
        (void)fuzzing::finish(odoo->signIn(QStringLiteral("ann@demo.test"), QStringLiteral("k")));
        (void)fuzzing::finish(odoo->checkCredentials());
    }
}

void connectShopify(const Json& info, BackendApiClient& client) {
    const auto shop = textMember(info, "shopDomain");
    const auto clientId = textMember(info, "clientId");
    if (!shop || !clientId)
        return;
    (void)shopify_product::normalizeShopDomain(*shop);
    fuzzing::ApprovingBrowser browser;
    ShopifyOAuthService oauth(client, browser, AppSettings::shopifyItself);
    const ShopifyOAuthResult result =
        fuzzing::finish(oauth.authenticate(textMember(info, "oauthCallbackUrl"), *clientId, *shop));
    if (!result.success || !result.shopDomain)
        return;
    QString pages = AppSettings::shopifyItself;
    pages.replace(QLatin1String("{store}"), *result.shopDomain);
    auto access = std::make_shared<ShopifyAccess>(
        ShopifyToken{result.accessToken.value_or(QString()), result.refreshToken},
        ShopifyAccess::Renewal(), ShopifyAccess::Keeping(), [] { return qint64(0); });
    ShopifyDirectService store(network(), *result.shopDomain, pages, std::move(access),
                               ShopifyDirectService::Options{});
    (void)fuzzing::finish(store.checkCredentials());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = fuzzing::bytesOf(data, size);
    network().answer({200, input});
    fuzzing::ServiceClient service;
    BackendApiClient& client = service.client;

    std::optional<Json> answer;
    fuzzing::allowingFailure(input,
                             [&] { answer = fuzzing::finish(client.getCrmConnectionInfo()); });
    if (!answer)
        return 0;
    const auto found = answer->find("connectionInfo");
    if (found == answer->end() || !found->is_object())
        return 0;
    const Json info = *found;

    SecureStorageService storage(service.store);
    fuzzing::finish(storage.saveCrmCredentials(
        QStringLiteral("key-1"), QStringLiteral("demo"), QStringLiteral("2"),
        QStringLiteral("http://odoo.test:8069"), QStringLiteral("u-1"), QStringLiteral("17.0"),
        QStringLiteral("ann@demo.test")));
    fuzzing::allowingFailure(input, [&] { connectOdoo(info, storage); });
    fuzzing::allowingFailure(input, [&] { connectShopify(info, client); });
    // The replies the clients let go wait for the event loop, which no run reaches.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
