// Any bytes as a Shopify answer (a first line of three digits is the HTTP status) to
// every call of the GraphQL Admin API: a plain query, the credential check, a new
// product with a pasted picture (the staged upload and its target answer the same)
// and without, both look-ups for an existing product; as the store's answer to the
// client-credentials grant; and as the service's answer to the store's code exchange.
// Only the documented failures may refuse the answer, none may carry an exception of
// the JSON library, and a throttled answer is waited for without a clock. Each call
// runs with the event loop, as in the program.

#include "answer_fuzzing.h"
#include "core/api/backend_api_client.h"
#include "core/crm/shopify_access.h"
#include "core/crm/shopify_app_grant.h"
#include "core/crm/shopify_direct_repository.h"
#include "core/crm/shopify_direct_service.h"
#include "core/crm/shopify_documents.h"
#include "core/crm/shopify_oauth_service.h"

namespace {

QCoro::Task<> noWait(std::chrono::milliseconds) {
    co_return;
}

qint64 fixedClock() {
    return 1'800'000'000'000;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::AnsweringNetwork& network = fuzzing::network();
    const QByteArray input = fuzzing::bytesOf(data, size);
    network.answer(fuzzing::answerOf(input));
    const QString store = QStringLiteral("corner-shop.myshopify.com");
    const QString address = QStringLiteral("https://") + store;

    auto access = std::make_shared<ShopifyAccess>(ShopifyToken{QStringLiteral("shpat_1")},
                                                  ShopifyAccess::Renewal(),
                                                  ShopifyAccess::Keeping(), fixedClock);
    auto shopify = std::make_shared<ShopifyDirectService>(
        network, store, address, access, ShopifyDirectService::Options{.pause = noWait});
    fuzzing::allowingFailure(input, [&] {
        (void)fuzzing::settle(shopify->query(shopify_documents::checkAccess, Json::object()));
    });
    (void)fuzzing::settle(shopify->checkCredentials());

    ShopifyDirectRepository repository(shopify);
    fuzzing::BlankScreen screen;
    const Json product{
        {"title", "Walnut table"}, {"price", "349.00"}, {"vendor", "Nordwood"}, {"sku", "WT"}};
    Json pasted = product;
    pasted["images"] = "iVBORw0KGgoAAAANSUhEUg==";
    const Attributes attributes{
        {QStringLiteral("Size"), {QStringLiteral("S"), QStringLiteral("L")}}};
    for (const Json& values : {product, pasted}) {
        fuzzing::allowingFailure(input, [&] {
            try {
                const Json saved =
                    fuzzing::settle(repository.createProduct(values, attributes, {}, screen));
                if (saved.is_string())
                    fuzzing::requireNoJsonException(
                        QString::fromStdString(saved.get<std::string>()), input);
            } catch (const DestinationCredentialsExpired&) {
            }
        });
    }
    for (const Json& values : {product, Json{{"title", "Walnut table"}}}) {
        fuzzing::allowingFailure(input, [&] {
            (void)fuzzing::settle(repository.findExistingProduct(values, {}, {}, screen));
        });
    }
    fuzzing::allowingFailure(input, [&] {
        (void)fuzzing::settle(requestAppToken(network, address,
                                              {QStringLiteral("app"), QStringLiteral("shpss_1")},
                                              ShopifyDirectService::defaultTimeLimit, fixedClock));
    });

    fuzzing::ServiceClient service;
    fuzzing::ApprovingBrowser browser;
    ShopifyOAuthService oauth(service.client, browser);
    const ShopifyOAuthResult result = fuzzing::settle(
        oauth.authenticate(std::nullopt, QStringLiteral("trovique-standin"), store));
    if (result.error)
        fuzzing::requireNoJsonException(*result.error, input);
    return 0;
}
