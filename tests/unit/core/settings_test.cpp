/*
 * Checks how resolveSettings turns its sources into one AppSettings: for a given value a command
 * option comes before a variable, a variable before the ini file, and the file before the default.
 * The tests write an ini file, set some of the optional fields of SettingsSources and look at the
 * result. A value that is set but unusable throws a Failure and does not fall through to the next
 * source.
 */
#include "core/errors/failure.h"
#include "core/settings/app_settings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Settings : public testing::Test {
protected:
    // Each call overwrites the same trovique.ini, so sources made earlier in a test see the new
    // content too. The QFile closes on return, which puts the bytes in place before
    // resolveSettings reads them. EXPECT is used because ASSERT cannot leave a method that returns
    // a value.
    SettingsSources withConfig(const QByteArray& ini) {
        QFile file(dir.filePath(QStringLiteral("trovique.ini")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ini);
        return SettingsSources{.configFile = file.fileName()};
    }

    QTemporaryDir dir;
};

TEST_F(Settings, OptionBeatsVariableBeatsConfigFileBeatsDefault) {
    SettingsSources sources = withConfig("service_url=https://file.example/api/\n");
    EXPECT_EQ(resolveSettings(sources).serviceUrl,
              QUrl(QStringLiteral("https://file.example/api")));
    EXPECT_EQ(resolveSettings(sources).websiteUrl, QUrl(AppSettings::defaultAddress));

    sources.serviceUrlVariable = QString(); // set but empty: ignored
    EXPECT_EQ(resolveSettings(sources).serviceUrl,
              QUrl(QStringLiteral("https://file.example/api")));

    // The lower sources stay set while a higher one is added, so each step shows which of them
    // wins.
    sources.serviceUrlVariable = QStringLiteral("http://127.0.0.1:9000");
    EXPECT_EQ(resolveSettings(sources).serviceUrl, QUrl(QStringLiteral("http://127.0.0.1:9000")));

    sources.serviceUrlOption = QStringLiteral("https://option.example");
    EXPECT_EQ(resolveSettings(sources).serviceUrl, QUrl(QStringLiteral("https://option.example")));
}

TEST_F(Settings, MissingConfigFileGivesTheLocalStandIn) {
    // A config file that does not exist is no error; the defaults apply.
    const AppSettings settings =
        resolveSettings({.configFile = dir.filePath(QStringLiteral("absent.ini"))});
    EXPECT_EQ(settings.serviceUrl.toString(), QStringLiteral("http://127.0.0.1:8787"));
    EXPECT_EQ(settings.websiteUrl.toString(), QStringLiteral("http://127.0.0.1:8787"));
}

TEST_F(Settings, RejectsAnAddressThatIsNotHttp) {
    // Each entry fails in its own way: a wrong scheme, no scheme at all, http without a host, and
    // a local file.
    for (const char* bad : {"ftp://host", "not a url", "http://", "file:///etc/passwd"}) {
        SettingsSources sources = withConfig("");
        sources.websiteUrlOption = QString::fromLatin1(bad);
        try {
            resolveSettings(sources);
            ADD_FAILURE() << bad << " was accepted";
        } catch (const Failure& failure) {
            // The message has to say which setting is wrong, since several addresses are resolved
            // in the same call.
            EXPECT_TRUE(failure.message().contains(QStringLiteral("website address"))) << bad;
        }
    }
}

// A local trial may shorten every time limit at once, never lengthen them.
TEST_F(Settings, TimeLimitsAreTheRealOnesUnlessAScaleShortensThem) {
    using std::chrono::milliseconds;
    const TimeLimits real = resolveSettings(withConfig("")).timeLimits;
    EXPECT_EQ(real.page, milliseconds(10'000));
    EXPECT_EQ(real.service, milliseconds(30'000));
    EXPECT_EQ(real.model, milliseconds(60'000));

    SettingsSources sources = withConfig("time_limit_scale=0.5\n");
    EXPECT_EQ(resolveSettings(sources).timeLimits.service, milliseconds(15'000));
    // The variable replaces the file's 0.5 and is not multiplied with it: the store limit of 60
    // seconds becomes 6 seconds, not 3.
    sources.timeLimitScaleVariable = QStringLiteral("0.1");
    const TimeLimits shortened = resolveSettings(sources).timeLimits;
    EXPECT_EQ(shortened.start, milliseconds(1'000));
    EXPECT_EQ(shortened.store, milliseconds(6'000));
    EXPECT_EQ(shortened.localModel, milliseconds(12'000));

    // A scale has to be above 0 and at most 1, so "2" is refused although it is a number. "nan"
    // needs care because comparisons such as nan < 0 and nan > 1 are both false, and a check for
    // values outside the range would let it pass.
    for (const char* bad : {"0", "-1", "2", "fast", "nan"}) {
        sources.timeLimitScaleVariable = QString::fromLatin1(bad);
        EXPECT_THROW(resolveSettings(sources), Failure) << bad;
    }
}

TEST_F(Settings, ProviderSignInIsTheUsersBrowserUnlessSetToTheEmbeddedWindow) {
    using SignIn = AppSettings::ProviderSignIn;
    EXPECT_EQ(resolveSettings(withConfig("")).providerSignIn, SignIn::browser);
    SettingsSources sources = withConfig("provider_sign_in=embedded\n");
    EXPECT_EQ(resolveSettings(sources).providerSignIn, SignIn::embedded);
    sources.providerSignInVariable = QStringLiteral("browser");
    EXPECT_EQ(resolveSettings(sources).providerSignIn, SignIn::browser);
    // An unknown word in the variable throws, even though the file below it holds a valid value.
    sources.providerSignInVariable = QStringLiteral("popup");
    EXPECT_THROW(resolveSettings(sources), Failure);
}

// Tokens and passwords go to the service and to Shopify's store pages: never over plain
// http to another computer, from wherever the address comes.
TEST_F(Settings, RefusesPlainHttpToAnotherComputerForTheServiceAndTheStorePages) {
    const struct {
        const char* ini;
        std::optional<QString> option, variable, storeVariable;
        const char* named;
    } cases[] = {
        {"", QStringLiteral("http://example.com"), {}, {}, "service URL \"http://example.com\""},
        {"", {}, QStringLiteral("http://localhost.evil.com:8787"), {}, "service URL"},
        {"service_url=http://10.0.0.5/api\n", {}, {}, {}, "service URL"},
        {"", {}, {}, QStringLiteral("http://{store}"), "Shopify store address"},
        {"shopify_store_url=http://shops.example/{store}\n", {}, {}, {}, "Shopify store address"},
    };
    for (const auto& row : cases) {
        SettingsSources sources = withConfig(row.ini);
        sources.serviceUrlOption = row.option;
        sources.serviceUrlVariable = row.variable;
        sources.shopifyStoreVariable = row.storeVariable;
        try {
            resolveSettings(sources);
            ADD_FAILURE() << row.named << " was accepted";
        } catch (const Failure& failure) {
            EXPECT_TRUE(failure.message().contains(QLatin1String(row.named)))
                << failure.message().toStdString();
            EXPECT_TRUE(failure.message().contains(QLatin1String("must start with https://")))
                << failure.message().toStdString();
        }
    }

    // Loopback is accepted for both addresses. The {store} placeholder stays in the resolved text
    // as it was given.
    SettingsSources local = withConfig("");
    local.serviceUrlOption = QStringLiteral("http://[::1]:8787");
    local.shopifyStoreVariable = QStringLiteral("http://127.0.0.1:8787/shopify/{store}");
    const AppSettings settings = resolveSettings(local);
    EXPECT_EQ(settings.serviceUrl, QUrl(QStringLiteral("http://[::1]:8787")));
    EXPECT_EQ(settings.shopifyStorePages, QStringLiteral("http://127.0.0.1:8787/shopify/{store}"));
}

} // namespace
