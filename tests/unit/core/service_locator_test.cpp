/*
 * Checks the lifetime rules of the service locator: lazy building, sharing, release order,
 * disposal and replacement. Small services write their construction and destruction to a shared
 * log, and the tests compare that log with the expected order. The last test runs the real set-up
 * function twice with different fakes and compares addresses to show that the first registration
 * stands.
 */
#include "core/api/backend_api_client.h"
#include "core/ports/platform_ports.h"
#include "core/ports/preference_store.h"
#include "core/registry/service_locator.h"
#include "core/registry/setup_service_locator.h"
#include "support/fake_app_info.h"
#include "support/fake_preference_store.h"
#include "support/fake_secure_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Three services where each needs the one before, recording when they come and go.
struct Log {
    // Services write here from their destructors too, so the log must outlive the locator and any
    // instance still held.
    std::vector<std::string> events;
};

struct Client {
    explicit Client(Log& log)
        : log(log) {
        log.events.push_back("Client built");
    }
    ~Client() { log.events.push_back("Client gone"); }
    Log& log;
};

struct OAuth {
    // Keeps a plain reference to the client and does not own it, so the client has to be destroyed
    // after this object. The reverse release order provides for that.
    OAuth(Log& log, Client& client)
        : log(log)
        , client(client) {
        log.events.push_back("OAuth built");
    }
    ~OAuth() { log.events.push_back("OAuth gone"); }
    Log& log;
    Client& client;
};

// Has no destructor of its own, so its end leaves no entry in the log.
struct ViewModel {
    ViewModel(Log& log, OAuth& oauth)
        : oauth(oauth) {
        log.events.push_back("ViewModel built");
    }
    OAuth& oauth;
};

// The factories capture the log, and where needed the locator, by reference and run later, so both
// must outlive the registrations. Each factory asks the locator for what it needs, so one request
// for ViewModel builds the whole chain: the argument is resolved before the constructor runs,
// which puts Client first in the log.
void registerChain(ServiceLocator& locator, Log& log) {
    locator.registerLazySingleton<Client>([&log] { return std::make_shared<Client>(log); });
    locator.registerLazySingleton<OAuth>(
        [&] { return std::make_shared<OAuth>(log, locator.get<Client>()); });
    locator.registerLazySingleton<ViewModel>(
        [&] { return std::make_shared<ViewModel>(log, locator.get<OAuth>()); });
}

using Events = std::vector<std::string>;

TEST(ServiceLocator, BuildsLazySingletonsOnFirstRequestInOrderOfNeed) {
    Log log;
    ServiceLocator locator;
    registerChain(locator, log);
    // Registering alone builds nothing, yet the type already counts as registered.
    EXPECT_TRUE(log.events.empty());
    EXPECT_TRUE(locator.isRegistered<ViewModel>());

    ViewModel& first = locator.get<ViewModel>();
    EXPECT_EQ(log.events, (Events{"Client built", "OAuth built", "ViewModel built"}));
    EXPECT_EQ(&locator.get<ViewModel>(), &first);
    EXPECT_EQ(&first.oauth.client, &locator.get<Client>());
    EXPECT_EQ(log.events.size(), 3u);
}

TEST(ServiceLocator, ReleasesInstancesInReverseOrderOfCreation) {
    // Declared outside the block so that it is still there when the locator's destruction writes
    // to it.
    Log log;
    {
        ServiceLocator locator;
        registerChain(locator, log);
        locator.get<ViewModel>();
        // Drops the entries about building, leaving only what the end of the block adds.
        log.events.clear();
    }
    EXPECT_EQ(log.events, (Events{"OAuth gone", "Client gone"}));
}

TEST(ServiceLocator, UnregisterRunsDisposalOnlyForABuiltInstance) {
    Log log;
    ServiceLocator locator;
    int disposed = 0;
    auto registerClient = [&] {
        locator.registerLazySingleton<Client>([&log] { return std::make_shared<Client>(log); },
                                              [&](Client&) { ++disposed; });
    };

    // In the first round nothing asks for the client, so there is no instance to pass to the
    // disposal callback and none is built just for that.
    registerClient();
    locator.unregister<Client>();
    EXPECT_EQ(disposed, 0);
    EXPECT_FALSE(locator.isRegistered<Client>());

    registerClient();
    locator.get<Client>();
    locator.unregister<Client>();
    EXPECT_EQ(disposed, 1);
    // One pair of entries for two registrations confirms that only the second round built a
    // client.
    EXPECT_EQ(log.events, (Events{"Client built", "Client gone"}));
    locator.unregister<Client>(); // nothing registered: nothing happens
}

TEST(ServiceLocator, ReplacedInstanceLivesOnForItsHolders) {
    Log log;
    ServiceLocator locator;
    locator.registerInstance(std::make_shared<Client>(log));
    std::shared_ptr<Client> held = locator.share<Client>();

    // The locator gives up its share, but the held pointer keeps the first client alive, so no
    // "Client gone" appears until that pointer is reset.
    locator.unregister<Client>();
    locator.registerInstance(std::make_shared<Client>(log));

    EXPECT_NE(held.get(), &locator.get<Client>());
    EXPECT_EQ(log.events, (Events{"Client built", "Client built"}));
    held.reset();
    EXPECT_EQ(log.events.back(), "Client gone");
}

TEST(ServiceLocatorDeathTest, AskingForAnUnregisteredTypeFailsLoudly) {
    ServiceLocator locator;
    // The check runs in a child process and matches its error output, because asking for an
    // unknown type ends the program instead of throwing.
    EXPECT_DEATH(locator.get<Client>(), "not registered");
}

TEST(SetupServiceLocator, SecondCallChangesNothing) {
    auto firstPreferences = std::make_shared<FakePreferenceStore>();
    ServiceLocator locator;
    const QUrl service(QStringLiteral("http://127.0.0.1:1"));
    setupServiceLocatorWithBackend(
        locator,
        {firstPreferences, std::make_shared<FakeAppInfo>(), std::make_shared<FakeSecureStore>()},
        service);
    // Taken before the second call, so that a rebuilt client would show up as a different address.
    BackendApiClient& client = locator.get<BackendApiClient>();
    setupServiceLocatorWithBackend(locator,
                                   {std::make_shared<FakePreferenceStore>(),
                                    std::make_shared<FakeAppInfo>(),
                                    std::make_shared<FakeSecureStore>()},
                                   service);

    EXPECT_EQ(&locator.get<PreferenceStore>(), firstPreferences.get());
    EXPECT_EQ(&locator.get<BackendApiClient>(), &client);
}

} // namespace
