/*
 * Follows a product from the edited form values to the body the service receives, and a failed
 * save back to the caller. Values pass through filterProduct, then processProductData with the
 * field schema, then createProduct, which also reports progress to a screen context. The tests
 * need a signed-in client first, and compare the recorded request and the recorded screen events.
 */
#include "core/products/backend_repository.h"
#include "standin_fixture.h"
#include "support/recording_screen_context.h"

namespace {

using ProductsToTheService = StandinTest;

TEST_F(ProductsToTheService, SendsOneFlatObjectWithItsAttributes) {
    runTask(client.login(QStringLiteral("admin@demo.test"), QStringLiteral("demo-admin-1"), false));
    BackendRepository repository(client);
    // Covers the kinds of value a form can hold. "1.234,56" in a monetary field becomes 1234.56
    // and "2" in a many2one field becomes 2; the empty string and the null are dropped, while
    // false is a real value and stays.
    const Json values = Json::parse(R"({"name": "Oak chair", "list_price": "1.234,56",
                                        "categ_id": "2", "barcode": "", "description_sale": null,
                                        "sale_ok": false, "active": true})");
    const Json schema = Json::parse(R"({"list_price": {"string": "Sales Price", "type": "monetary"},
                                        "categ_id": {"string": "Category", "type": "many2one"}})");
    const Json sent = repository.processProductData(repository.filterProduct(values), schema);
    EXPECT_EQ(sent, Json::parse(R"({"name": "Oak chair", "list_price": 1234.56, "categ_id": 2,
                                    "sale_ok": false, "active": true})"));

    RecordingScreenContext context;
    // The attribute goes in as a name with its list of values and arrives as one member of an
    // "attributes" object beside the product's own fields.
    const Json created = runTask(repository.createProduct(
        sent, {{QStringLiteral("Colour"), {QStringLiteral("Oak"), QStringLiteral("Walnut")}}}, {},
        context));
    EXPECT_EQ(created["name"], "Oak chair");
    EXPECT_EQ(context.events, (QStringList{"progress: Saving to Trovique", "close progress"}));
    Json expected = sent;
    expected["attributes"] = Json::parse(R"({"Colour": ["Oak", "Walnut"]})");
    EXPECT_EQ(server->records().list(QStringLiteral("products")).back()["body"], expected);

    // Without attributes the member is left out altogether; an empty object is not sent.
    runTask(repository.createProduct(sent, {}, {}, context));
    EXPECT_FALSE(
        server->records().list(QStringLiteral("products")).back()["body"].contains("attributes"));
}

TEST_F(ProductsToTheService, AFailureReachesTheCallerAfterTheDialogCloses) {
    runTask(client.login(QStringLiteral("admin@demo.test"), QStringLiteral("demo-admin-1"), false));
    BackendRepository repository(client);
    RecordingScreenContext context;
    // Has no name, which the service answers with 422.
    const Json nameless = Json::parse(R"({"list_price": 3.0})");
    try {
        runTask(repository.createProduct(nameless, {}, {}, context));
        FAIL();
    } catch (const RequestError& error) {
        EXPECT_EQ(error.status(), 422);
        // Checked inside the handler, so the dialog is already closed when the exception arrives.
        // Otherwise it would stay open over the error.
        EXPECT_FALSE(context.progressOpen);
    }
    EXPECT_EQ(context.events, (QStringList{"progress: Saving to Trovique", "close progress"}));

    // Logging out ends the session on the service.
    const QString access = *client.accessToken();
    // The token was copied before this call because the client forgets it on logout.
    runTask(repository.logout());
    EXPECT_FALSE(client.accessToken());
    FakeSecureStore otherStore;
    BackendApiClient stale(network, otherStore, client.baseUrl());
    // A second client presents the old access token with a refresh token the service does not
    // know, so a renewal cannot hide that the session is gone.
    runTask(stale.saveTokens(access, QStringLiteral("unknown")));
    EXPECT_EQ(status(stale.getCurrentUser()), 401);
}

} // namespace
