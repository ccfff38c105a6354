/*
 * Turns raw texts from the command line, the environment and an INI file into checked settings.
 * processSettingsSources collects the environment's texts and the file's path, and resolveSettings
 * sends each setting through a pick function. Those choose one text with pickText and then check
 * or convert it. A bad value throws a Failure and ends the whole resolution; it never gives way to
 * the next source.
 */
#include "app_settings.h"

#include "core/errors/failure.h"
#include "core/net/web_address.h"

#include <QSettings>
#include <QStandardPaths>

const QString AppSettings::defaultAddress = QStringLiteral("http://127.0.0.1:8787");
const QString AppSettings::shopifyItself = QStringLiteral("https://{store}");

namespace {

// The first source that has a value wins. An environment variable set to nothing counts as unset,
// so the file is asked next; an empty option or an empty entry in the file is taken as it is, and
// left to the caller's check.
QString pickText(const QString& fallback, const std::optional<QString>& option,
                 const std::optional<QString>& variable, const QSettings& file,
                 const QString& fileKey) {
    if (option)
        return *option;
    if (variable && !variable->isEmpty())
        return *variable;
    if (file.contains(fileKey))
        return file.value(fileKey).toString();
    return fallback;
}

// Surrounding spaces are dropped before the strict parse. A slash at the end of a longer path
// goes, so "/api/" becomes "/api" and paths can be added to the address in one way.
QUrl webAddress(const QString& name, const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const bool web =
        url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (!url.isValid() || !web || url.host().isEmpty())
        throw Failure(
            QStringLiteral("The %1 \"%2\" is not an http or https address").arg(name, text));
    return url.adjusted(QUrl::StripTrailingSlash);
}

// The service and the website share one fallback, defaultAddress, and it passes the same check as
// a configured text.
QUrl pickAddress(const QString& name, const std::optional<QString>& option,
                 const std::optional<QString>& variable, const QSettings& file,
                 const QString& fileKey) {
    return webAddress(name, pickText(AppSettings::defaultAddress, option, variable, file, fileKey));
}

// An address that passwords or tokens go to: https, or http to this computer only.
QUrl secureAddress(const QString& name, const QUrl& url) {
    // The message shows the address without its user name and password, as it may end up on a
    // screen or in a log.
    if (!isSecureOrLoopback(url))
        throw Failure(QStringLiteral("The %1 \"%2\" is not secure: it must start with https:// "
                                     "(plain http:// only to this computer: localhost, "
                                     "127.x.x.x or ::1)")
                          .arg(name, url.toString(QUrl::RemoveUserInfo)));
    return url;
}

// The store pages' address with "{store}" in it; checked with a store in its place.
QString pickStorePages(const std::optional<QString>& variable, const QSettings& file) {
    // Stays a text and does not become a QUrl, since the braces of "{store}" are not valid in a
    // host name.
    const QString pages = pickText(AppSettings::shopifyItself, std::nullopt, variable, file,
                                   QStringLiteral("shopify_store_url"))
                              .trimmed();
    if (!pages.contains(QLatin1String("{store}")))
        throw Failure(
            QStringLiteral("The Shopify store address \"%1\" has no {store} in it").arg(pages));
    const QString name = QStringLiteral("Shopify store address");
    // replace() changes the string it is called on, so it works on a copy and `pages` keeps its
    // placeholder. Only the checks matter here; the resulting address is dropped.
    secureAddress(name, webAddress(name, QString(pages).replace(QLatin1String("{store}"),
                                                                QLatin1String("shop.example"))));
    return pages.endsWith(QLatin1Char('/')) ? pages.chopped(1) : pages;
}

// The limits shortened by the scale the settings give (1 when none does).
TimeLimits pickTimeLimits(const std::optional<QString>& variable, const QSettings& file) {
    const QString text = pickText(QStringLiteral("1"), std::nullopt, variable, file,
                                  QStringLiteral("time_limit_scale"))
                             .trimmed();
    bool number = false;
    const double scale = text.toDouble(&number);
    // Written as !(scale > 0) so that NaN is refused as well, which a test for scale <= 0 would
    // let through. With "0.5" the page limit of 10,000 ms becomes 5,000 ms; "0", "1.5" and "0,5"
    // throw.
    if (!number || !(scale > 0) || scale > 1)
        throw Failure(QStringLiteral("The time limit scale \"%1\" is not a number above 0 and at "
                                     "most 1")
                          .arg(text));
    return TimeLimits{}.scaledBy(scale);
}

// Where a provider's sign-in page shows: the user's own browser unless a setting asks
// for the window inside the program.
AppSettings::ProviderSignIn pickProviderSignIn(const std::optional<QString>& variable,
                                               const QSettings& file) {
    const QString text = pickText(QStringLiteral("browser"), std::nullopt, variable, file,
                                  QStringLiteral("provider_sign_in"))
                             .trimmed();
    // The comparison is exact, so "Browser" with a capital is refused like an unknown word.
    if (text == QLatin1String("browser"))
        return AppSettings::ProviderSignIn::browser;
    if (text == QLatin1String("embedded"))
        return AppSettings::ProviderSignIn::embedded;
    throw Failure(
        QStringLiteral("The provider sign-in \"%1\" is neither \"browser\" nor \"embedded\"")
            .arg(text));
}

std::optional<QString> variable(const char* name) {
    // Keeps an unset variable apart from an empty one; pickText passes over both.
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qEnvironmentVariable(name);
}

} // namespace

AppSettings resolveSettings(const SettingsSources& sources) {
    const QSettings file(sources.configFile, QSettings::IniFormat);
    // The values meet the fields of AppSettings by position, so a new field needs its value at the
    // same place. They are evaluated from first to last: with several bad settings, the Failure
    // names the first in this order.
    return AppSettings{
        secureAddress(QStringLiteral("service URL"),
                      pickAddress(QStringLiteral("service URL"), sources.serviceUrlOption,
                                  sources.serviceUrlVariable, file, QStringLiteral("service_url"))),
        pickAddress(QStringLiteral("website address"), sources.websiteUrlOption,
                    sources.websiteUrlVariable, file, QStringLiteral("website_url")),
        pickStorePages(sources.shopifyStoreVariable, file),
        pickTimeLimits(sources.timeLimitScaleVariable, file),
        pickProviderSignIn(sources.providerSignInVariable, file),
    };
}

SettingsSources processSettingsSources() {
    // The two command-line options stay unset here; unless the caller fills them in, the
    // environment has the first say. The names must keep the order of the struct's fields.
    return SettingsSources{
        .serviceUrlVariable = variable("TROVIQUE_SERVICE_URL"),
        .websiteUrlVariable = variable("TROVIQUE_WEBSITE_URL"),
        .shopifyStoreVariable = variable("TROVIQUE_SHOPIFY_STORE_URL"),
        .timeLimitScaleVariable = variable("TROVIQUE_TIME_LIMIT_SCALE"),
        .providerSignInVariable = variable("TROVIQUE_PROVIDER_SIGN_IN"),
        .configFile = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      QStringLiteral("/trovique/trovique.ini"),
    };
}
