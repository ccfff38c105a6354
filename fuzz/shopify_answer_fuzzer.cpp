// Any bytes as a Shopify answer (a first line of three digits is the HTTP status) to
// every call of the Admin REST API: a plain call, the credential check, a new
// product alone and through the repository; and as the service's answer to the
// store's code exchange. Only the documented failures may refuse the answer, and
// none may carry an exception of the JSON library.

#include "answer_fuzzing.h"
#include "core/api/backend_api_client.h"
#include "core/crm/shopify_direct_repository.h"
#include "core/crm/shopify_direct_service.h"
#include "core/crm/shopify_oauth_service.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::AnsweringNetwork& network = fuzzing::network();
    const QByteArray input = fuzzing::bytesOf(data, size);
    network.answer(fuzzing::answerOf(input));
    const QString store = QStringLiteral("corner-shop.myshopify.com");

    auto shopify = std::make_shared<ShopifyDirectService>(
        network, store, QString::fromLatin1(ShopifyDirectService::apiVersion2024),
        QStringLiteral("shpat_1"));
    fuzzing::allowingFailure(input, [&] {
        (void)fuzzing::settle(
            shopify->restCall(QStringLiteral("GET"), QStringLiteral("/shop.json")));
    });
    (void)fuzzing::settle(shopify->checkCredentials());
    fuzzing::allowingFailure(input, [&] {
        (void)fuzzing::settle(shopify->createProduct(Json{{"title", "Walnut table"}}));
    });

    ShopifyDirectRepository repository(shopify);
    fuzzing::BlankScreen screen;
    const Json product{{"title", "Walnut table"}, {"price", "349.00"}, {"vendor", "Nordwood"}};
    const Attributes attributes{
        {QStringLiteral("Size"), {QStringLiteral("S"), QStringLiteral("L")}}};
    fuzzing::allowingFailure(input, [&] {
        const Json saved =
            fuzzing::settle(repository.createProduct(product, attributes, {}, screen));
        if (saved.is_string())
            fuzzing::requireNoJsonException(QString::fromStdString(saved.get<std::string>()),
                                            input);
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
