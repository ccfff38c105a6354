/*
 * Checks how credentials are stored under plain text keys, when they expire and what a read does
 * with incomplete, expired or unreadable entries. The service takes its time from a clock the test
 * controls, so a thirty-day lifetime passes by adding to one number. Tests either save through the
 * service and inspect the store, or fill the store by hand to reach states that the save methods
 * do not produce.
 */
#include "core/storage/secure_storage_service.h"
#include "support/fake_secure_store.h"
#include "support/qt_printers.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

namespace {

class SecureStorage : public testing::Test {
protected:
    FakeSecureStore store;
    // Milliseconds since the epoch. The clock passed below captures this fixture and reads the
    // member at each call, so changing it moves time for the service at once.
    qint64 now = 1'700'000'000'000;
    SecureStorageService service{store, [this] { return now; }};
};

TEST_F(SecureStorage, CrmCredentialsLastThirtyDays) {
    runTask(service.saveCrmCredentials(QStringLiteral("key"), QStringLiteral("db"),
                                       QStringLiteral("7"), QStringLiteral("https://odoo.test")));
    // The stored value is the moment of expiry as decimal text, not a duration.
    EXPECT_EQ(store.values.value(QStringLiteral("crm_ttl")),
              QString::number(now + SecureStorageService::credentialLifetimeMs));
    now += SecureStorageService::credentialLifetimeMs; // equal to the expiry: still valid
    const auto credentials = runTask(service.getCrmCredentials());
    ASSERT_TRUE(credentials);
    EXPECT_EQ(credentials->value(QStringLiteral("dbName")), QStringLiteral("db"));
    EXPECT_EQ(credentials->value(QStringLiteral("uid")), QStringLiteral("7"));
    // One millisecond past the expiry, the read returns nothing and also removes the stored
    // entries.
    now += 1;
    EXPECT_FALSE(runTask(service.getCrmCredentials()));
    EXPECT_TRUE(store.values.isEmpty());
}

TEST_F(SecureStorage, CrmEdgeCases) {
    // The expiry of 1 is long past, but without a user id the read gives up before it acts on the
    // expiry, so both entries stay.
    store.values = {{QStringLiteral("crm_api_key"), QStringLiteral("k")},
                    {QStringLiteral("crm_ttl"), QStringLiteral("1")}};
    EXPECT_FALSE(runTask(service.getCrmCredentials())); // no user id: nothing deleted
    EXPECT_EQ(store.values.size(), 2);
    store.values.insert(QStringLiteral("crm_uid"), QStringLiteral("3"));
    store.values.insert(QStringLiteral("crm_ttl"), QStringLiteral("abc")); // never expires
    const auto credentials = runTask(service.getCrmCredentials());
    ASSERT_TRUE(credentials);
    // A missing address does not fail the read; looking it up gives an empty string.
    EXPECT_EQ(credentials->value(QStringLiteral("url")), QString());
    // A failing store looks like absent credentials when reading, but clearing must report the
    // failure, or a caller would believe the secrets were gone.
    store.failing = true;
    EXPECT_FALSE(runTask(service.getCrmCredentials()));
    EXPECT_THROW(runTask(service.clearCrmCredentials()), Failure);
}

TEST_F(SecureStorage, ShopifyScopeOnlyWhenGiven) {
    runTask(service.saveShopifyCredentials(QStringLiteral("shpat"), std::nullopt,
                                           QStringLiteral("s.myshopify.com")));
    auto credentials = runTask(service.getShopifyCredentials());
    ASSERT_TRUE(credentials);
    // Without a scope the key is left out of the result altogether, so callers can tell it from an
    // empty scope.
    EXPECT_FALSE(credentials->contains(QStringLiteral("scope")));
    runTask(service.saveShopifyCredentials(QStringLiteral("shpat"),
                                           QStringLiteral("write_products"),
                                           QStringLiteral("s.myshopify.com")));
    EXPECT_EQ(runTask(service.getShopifyCredentials())->value(QStringLiteral("scope")),
              QStringLiteral("write_products"));
    now += SecureStorageService::credentialLifetimeMs + 1;
    EXPECT_FALSE(runTask(service.getShopifyCredentials()));
    EXPECT_TRUE(store.values.isEmpty());
}

TEST_F(SecureStorage, ApiKeyAndUid) {
    const QString until = QString::number(now + 10);
    // An empty access token is passed over, and the older key is used while its own time limit
    // lasts.
    store.values = {{QStringLiteral("access_token"), QString()},
                    {QStringLiteral("Trovique"), QStringLiteral("legacy")},
                    {QStringLiteral("TroviqueTTL"), until},
                    {QStringLiteral("uid"), QStringLiteral("9")}};
    EXPECT_EQ(runTask(service.getApiKeyAndUid()),
              std::pair(QStringLiteral("legacy"), std::optional(QStringLiteral("9"))));
    // This limit is exclusive, unlike that of the CRM credentials, which are still valid at the
    // exact moment of expiry.
    now += 10; // equal to the TTL: no longer valid
    EXPECT_FALSE(runTask(service.getApiKeyAndUid()));
    // A filled access token wins whatever the state of the older key, and it comes with the fixed
    // user id "jwt_user" instead of the 9 stored above.
    store.values.insert(QStringLiteral("access_token"), QStringLiteral("jwt"));
    EXPECT_EQ(runTask(service.getApiKeyAndUid()),
              std::pair(QStringLiteral("jwt"), std::optional(QStringLiteral("jwt_user"))));
}

} // namespace
