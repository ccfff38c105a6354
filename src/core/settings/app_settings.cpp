#include "app_settings.h"

#include "core/errors/failure.h"

#include <QSettings>
#include <QStandardPaths>

const QString AppSettings::defaultAddress = QStringLiteral("http://127.0.0.1:8787");

namespace {

QUrl pickAddress(const QString& name, const std::optional<QString>& option,
                 const std::optional<QString>& variable, const QSettings& file,
                 const QString& fileKey) {
    QString text = AppSettings::defaultAddress;
    if (option)
        text = *option;
    else if (variable && !variable->isEmpty())
        text = *variable;
    else if (file.contains(fileKey))
        text = file.value(fileKey).toString();

    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const bool web =
        url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (!url.isValid() || !web || url.host().isEmpty())
        throw Failure(
            QStringLiteral("The %1 \"%2\" is not an http or https address").arg(name, text));
    return url.adjusted(QUrl::StripTrailingSlash);
}

std::optional<QString> variable(const char* name) {
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qEnvironmentVariable(name);
}

} // namespace

AppSettings resolveSettings(const SettingsSources& sources) {
    const QSettings file(sources.configFile, QSettings::IniFormat);
    return AppSettings{
        pickAddress(QStringLiteral("service URL"), sources.serviceUrlOption,
                    sources.serviceUrlVariable, file, QStringLiteral("service_url")),
        pickAddress(QStringLiteral("website address"), sources.websiteUrlOption,
                    sources.websiteUrlVariable, file, QStringLiteral("website_url")),
    };
}

SettingsSources processSettingsSources() {
    return SettingsSources{
        .serviceUrlVariable = variable("TROVIQUE_SERVICE_URL"),
        .websiteUrlVariable = variable("TROVIQUE_WEBSITE_URL"),
        .configFile = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      QStringLiteral("/trovique/trovique.ini"),
    };
}
