#pragma once

#include "time_limits.h"

#include <QString>
#include <QUrl>

#include <optional>

// Where the Trovique service and website are. Each address comes from the command
// line, else the environment (TROVIQUE_SERVICE_URL / TROVIQUE_WEBSITE_URL), else
// the config file, else the local stand-in.
struct AppSettings {
    QUrl serviceUrl;
    QUrl websiteUrl;
    // Where a Shopify store's pages are, "{store}" standing for its domain: Shopify
    // itself unless TROVIQUE_SHOPIFY_STORE_URL or "shopify_store_url" names a stand-in.
    QString shopifyStorePages = shopifyItself;
    // How long each kind of peer is waited for.
    TimeLimits timeLimits = {};
    // Where a provider's sign-in and a store's approval show (TROVIQUE_PROVIDER_SIGN_IN,
    // "provider_sign_in"): the user's own browser, or a window of the program's for
    // providers that accept one.
    enum class ProviderSignIn { browser, embedded };
    ProviderSignIn providerSignIn = ProviderSignIn::browser;

    static const QString defaultAddress;
    static const QString shopifyItself;
};

struct SettingsSources {
    std::optional<QString> serviceUrlOption = {};
    std::optional<QString> websiteUrlOption = {};
    std::optional<QString> serviceUrlVariable = {};
    std::optional<QString> websiteUrlVariable = {};
    std::optional<QString> shopifyStoreVariable = {};
    std::optional<QString> timeLimitScaleVariable = {};
    std::optional<QString> providerSignInVariable = {};
    // An INI file with the keys "service_url", "website_url", "shopify_store_url",
    // "time_limit_scale" and "provider_sign_in"; absent is fine.
    QString configFile = {};
};

// Resolves the settings; throws Failure naming a setting whose address is not http(s),
// or, for the service and the Shopify store pages, not https outside this computer, or
// a time limit scale that is not a number above 0 and at most 1, or a provider sign-in
// that is neither "browser" nor "embedded".
AppSettings resolveSettings(const SettingsSources& sources);

// The sources of this process: the environment and the user's config file.
SettingsSources processSettingsSources();
