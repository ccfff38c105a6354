/*
 * Exercises the storage of CRM, Shopify and Trovique credentials on a fake store whose entries the
 * tests read and plant directly. Data goes in through the save methods or straight into
 * store.values, and comes back through the getters, which weigh the owner, the expiry time and
 * missing entries. The fixture's clock is a plain number, so a test ages the credentials by
 * raising it. Several tests compare the raw entries after a call, because whether a read deletes
 * anything is as much a part of the rules as its answer.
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
    qint64 now = 1'700'000'000'000;
    // The lambda reads the member when it is called, so a change to now takes effect without
    // building a new service. The service works on store itself, not on a copy, so store has to be
    // declared before it.
    SecureStorageService service{store, [this] { return now; }};
    const QString user = QStringLiteral("u-1");
};

TEST_F(SecureStorage, CrmCredentialsLastThirtyDays) {
    runTask(service.saveCrmCredentials(QStringLiteral("key"), QStringLiteral("db"),
                                       QStringLiteral("7"), QStringLiteral("https://odoo.test"),
                                       user, QStringLiteral("19.0")));
    // The entry named ttl holds the moment of expiry in milliseconds, not a duration.
    EXPECT_EQ(store.values.value(QStringLiteral("crm_ttl")),
              QString::number(now + SecureStorageService::credentialLifetimeMs));
    now += SecureStorageService::credentialLifetimeMs; // equal to the expiry: still valid
    const auto credentials = runTask(service.getCrmCredentials(user));
    ASSERT_TRUE(credentials);
    EXPECT_EQ(credentials->value(QStringLiteral("dbName")), QStringLiteral("db"));
    EXPECT_EQ(credentials->value(QStringLiteral("uid")), QStringLiteral("7"));
    EXPECT_EQ(credentials->value(QStringLiteral("serverVersion")), QStringLiteral("19.0"));
    EXPECT_FALSE(credentials->contains(QStringLiteral("login"))); // JSON-2 takes the key alone
    // One millisecond past the expiry the read answers nothing and also removes the entries, the
    // owner's among them.
    now += 1;
    EXPECT_FALSE(runTask(service.getCrmCredentials(user)));
    EXPECT_TRUE(store.values.isEmpty());
}

TEST_F(SecureStorage, CrmEdgeCases) {
    // The expiry of 1 is long past, yet the three entries stay: credentials without crm_uid are
    // passed over before the expiry could remove them.
    store.values = {{QStringLiteral("crm_api_key"), QStringLiteral("k")},
                    {QStringLiteral("crm_ttl"), QStringLiteral("1")},
                    {QStringLiteral("crm_user_id"), user}};
    EXPECT_FALSE(runTask(service.getCrmCredentials(user))); // no user id: nothing deleted
    EXPECT_EQ(store.values.size(), 3);
    store.values.insert(QStringLiteral("crm_uid"), QStringLiteral("3"));
    store.values.insert(QStringLiteral("crm_ttl"), QStringLiteral("abc")); // never expires
    const auto credentials = runTask(service.getCrmCredentials(user));
    ASSERT_TRUE(credentials);
    // A missing address does not stop the read; looking it up just gives an empty string.
    EXPECT_EQ(credentials->value(QStringLiteral("url")), QString());
    // A failing store makes this read look as if nothing were saved, but a failed clear is thrown,
    // so the caller learns that the credentials may still be there.
    store.failing = true;
    EXPECT_FALSE(runTask(service.getCrmCredentials(user)));
    EXPECT_THROW(runTask(service.clearCrmCredentials()), Failure);
}

TEST_F(SecureStorage, ShopifyScopeOnlyWhenGiven) {
    runTask(service.saveShopifyCredentials(QStringLiteral("shpat"), std::nullopt,
                                           QStringLiteral("s.myshopify.com"), user));
    auto credentials = runTask(service.getShopifyCredentials(user));
    ASSERT_TRUE(credentials);
    EXPECT_FALSE(credentials->contains(QStringLiteral("scope")));
    // The second save replaces the first under the same names and adds the scope.
    runTask(service.saveShopifyCredentials(QStringLiteral("shpat"),
                                           QStringLiteral("write_products"),
                                           QStringLiteral("s.myshopify.com"), user));
    EXPECT_EQ(runTask(service.getShopifyCredentials(user))->value(QStringLiteral("scope")),
              QStringLiteral("write_products"));
    // One millisecond past the expiry, which was counted from the second save at the same clock
    // value. The scope entry has to go with the rest, or the store would not be empty.
    now += SecureStorageService::credentialLifetimeMs + 1;
    EXPECT_FALSE(runTask(service.getShopifyCredentials(user)));
    EXPECT_TRUE(store.values.isEmpty());
}

// Credentials are the Trovique user's who saved them. Anyone else's read, and a read
// of credentials stored without a user, answers nothing and deletes nothing: their
// owner finds them again, the other user signs in to the CRM.
TEST_F(SecureStorage, CrmAndShopifyCredentialsBelongToTheUserWhoSavedThem) {
    const QString other = QStringLiteral("u-2");
    runTask(service.saveCrmCredentials(QStringLiteral("key"), QStringLiteral("db"),
                                       QStringLiteral("7"), QStringLiteral("https://odoo.test"),
                                       user, QStringLiteral("17.0"), QStringLiteral("ann")));
    runTask(service.saveShopifyCredentials(QStringLiteral("shpat"), std::nullopt,
                                           QStringLiteral("s.myshopify.com"), user));
    // Each case starts from this copy, so an owner changed or removed for one row does not reach
    // the next.
    const auto stored = store.values;
    // In the last row the stored owner and the reader are both empty and therefore equal, and the
    // read is still refused: an empty id owns nothing.
    const struct {
        const char* name;
        std::optional<QString> owner; // as stored; none: saved without a user
        QString reader;
        bool read;
    } cases[] = {
        {"the owner", user, user, true},
        {"a colleague of the same company", user, other, false},
        {"anyone, when stored without a user", std::nullopt, user, false},
        {"anyone, when stored with an empty user", QString(), QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.values = stored;
        // Both owner entries are set alike, so one row tests the CRM and the Shopify getter
        // together.
        for (const char* key : {"crm_user_id", "shopify_user_id"}) {
            if (c.owner)
                store.values.insert(QLatin1String(key), *c.owner);
            else
                store.values.remove(QLatin1String(key));
        }
        const auto before = store.values;
        EXPECT_EQ(runTask(service.getCrmCredentials(c.reader)).has_value(), c.read);
        EXPECT_EQ(runTask(service.getShopifyCredentials(c.reader)).has_value(), c.read);
        // Holds for the granted read as well as the refused ones: none of them may write or
        // delete.
        EXPECT_EQ(store.values, before);
    }
    // Another user's save takes the credentials over; clearing forgets the owner too.
    runTask(service.saveCrmCredentials(QStringLiteral("key-2"), QStringLiteral("db"),
                                       QStringLiteral("8"), QStringLiteral("https://odoo.test"),
                                       other, QStringLiteral("19.0")));
    EXPECT_FALSE(runTask(service.getCrmCredentials(user)));
    EXPECT_EQ(runTask(service.getCrmCredentials(other))->value(QStringLiteral("apiKey")),
              QStringLiteral("key-2"));
    // The Shopify entries are still there from the last case, with an empty owner, so both clears
    // are needed to empty the store.
    runTask(service.clearCrmCredentials());
    runTask(service.clearShopifyCredentials());
    EXPECT_TRUE(store.values.isEmpty());
}

// Credentials of an earlier version (the Odoo password, no server version) still read,
// without "serverVersion", for the caller to replace; a sign-in on a newer server drops
// the login an older one needed.
TEST_F(SecureStorage, OdooCredentialsOfEarlierVersionsAndServers) {
    // The entries are planted by hand because saveCrmCredentials would write a server version too.
    // An expiry one millisecond ahead is enough, since the clock stands still.
    store.values = {{QStringLiteral("crm_api_key"), QStringLiteral("the password")},
                    {QStringLiteral("crm_uid"), QStringLiteral("2")},
                    {QStringLiteral("crm_url"), QStringLiteral("https://odoo.test")},
                    {QStringLiteral("crm_db_name"), QStringLiteral("db")},
                    {QStringLiteral("crm_ttl"), QString::number(now + 1)},
                    {QStringLiteral("crm_user_id"), user}};
    const auto old = runTask(service.getCrmCredentials(user));
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->contains(QStringLiteral("serverVersion")));

    runTask(service.saveCrmCredentials(QStringLiteral("key"), QStringLiteral("db"),
                                       QStringLiteral("2"), QStringLiteral("https://odoo.test"),
                                       user, QStringLiteral("17.0"), QStringLiteral("ann")));
    EXPECT_EQ(runTask(service.getCrmCredentials(user))->value(QStringLiteral("login")),
              QStringLiteral("ann"));
    // No login is passed this time. The save has to remove the "ann" left by the one before, not
    // merely skip writing a login, or the next read would still return it.
    runTask(service.saveCrmCredentials(QStringLiteral("key"), QStringLiteral("db"),
                                       QStringLiteral("2"), QStringLiteral("https://odoo.test"),
                                       user, QStringLiteral("19.0")));
    EXPECT_FALSE(runTask(service.getCrmCredentials(user))->contains(QStringLiteral("login")));
    runTask(service.clearCrmCredentials());
    EXPECT_TRUE(store.values.isEmpty());
}

// The user's leave to reach an address over plain http stays apart from the
// credentials: a refused key does not take it.
TEST_F(SecureStorage, PlainHttpAllowedPerAddress) {
    const QString lan = QStringLiteral("http://192.168.1.5:8069");
    EXPECT_FALSE(runTask(service.isPlainHttpAllowed(lan)));
    runTask(service.allowPlainHttp(lan));
    runTask(service.allowPlainHttp(QStringLiteral("http://odoo.local")));
    runTask(service.allowPlainHttp(lan));
    EXPECT_TRUE(runTask(service.isPlainHttpAllowed(lan)));
    EXPECT_TRUE(runTask(service.isPlainHttpAllowed(QStringLiteral("http://odoo.local"))));
    EXPECT_FALSE(runTask(service.isPlainHttpAllowed(QStringLiteral("http://192.168.1.6:8069"))));
    runTask(service.clearCrmCredentials());
    EXPECT_TRUE(runTask(service.isPlainHttpAllowed(lan)));
}

TEST_F(SecureStorage, ApiKeyAndUid) {
    const QString until = QString::number(now + 10);
    // An empty access_token counts as absent, so the answer falls back to the key under
    // "Trovique", which is valid only until TroviqueTTL, and takes the stored uid with it.
    store.values = {{QStringLiteral("access_token"), QString()},
                    {QStringLiteral("Trovique"), QStringLiteral("legacy")},
                    {QStringLiteral("TroviqueTTL"), until},
                    {QStringLiteral("uid"), QStringLiteral("9")}};
    EXPECT_EQ(runTask(service.getApiKeyAndUid()),
              std::pair(QStringLiteral("legacy"), std::optional(QStringLiteral("9"))));
    // The limit is strict here, unlike that of the CRM credentials, which are still valid at the
    // very moment of expiry.
    now += 10; // equal to the TTL: no longer valid
    EXPECT_FALSE(runTask(service.getApiKeyAndUid()));
    // A token wins without regard to the lapsed TroviqueTTL. Its user id is the fixed text
    // jwt_user, although "9" was stored under uid.
    store.values.insert(QStringLiteral("access_token"), QStringLiteral("jwt"));
    EXPECT_EQ(runTask(service.getApiKeyAndUid()),
              std::pair(QStringLiteral("jwt"), std::optional(QStringLiteral("jwt_user"))));
    // A locked keychain is not told apart from signed out by an empty answer.
    store.failing = true;
    EXPECT_THROW(runTask(service.getApiKeyAndUid()), Failure);
}

} // namespace
