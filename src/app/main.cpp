/*
 * Starts the desktop program, or does one of the short jobs the command line can ask for instead.
 * Arguments and settings are read first; the process then either hands its address to an instance
 * already running and ends, or becomes the running instance. From there it builds the ports and
 * the service locator, opens the window on them and runs the event loop. Addresses from later
 * starts reach that same window. After the loop the order matters: reports are flushed, the window
 * goes, and pending work is ended while the application object still exists.
 */
#include "command_line.h"
#include "core/ai/ai_provider_settings.h"
#include "core/async/spawn.h"
#include "core/auth/callback_waits.h"
#include "core/errors/failure.h"
#include "core/l10n/app_localizations.h"
#include "core/logging/log.h"
#include "core/net/http_client.h"
#include "core/net/limited_get.h"
#include "core/ports/platform_ports.h"
#include "core/products/draft_store.h"
#include "core/registry/service_locator.h"
#include "core/settings/app_settings.h"
#include "core/startup/quit_on_signals.h"
#include "core/startup/version_reset.h"
#include "core/telemetry/error_reporting_service.h"
#include "first_frame_probe.h"
#include "platform/desktop_activation.h"
#include "platform/instance_channel.h"
#include "platform/instance_start.h"
#include "platform/qsettings_preference_store.h"
#include "platform/qt_app_info.h"
#include "platform/qt_clipboard_access.h"
#include "platform/qt_url_launcher.h"
#include "platform/qtkeychain_secure_store.h"
#include "platform/web_helper_oauth_browser.h"
#include "platform/web_helper_script_page_loader.h"
#include "trovique_application.h"
#include "ui/auth/browser_sign_in.h"
#include "ui/shell/screenshot_tour.h"
#include "ui/shell/trovique_app.h"
#include "ui/theme/app_style.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

int printAndExit(const QString& text, FILE* stream, int status) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    return status;
}

// The developer's look at the screens: PNG files, without a display, and without
// touching the user's preferences.
int renderScreenshotsOffscreen(int argc, char* argv[], const QString& version,
                               const QString& directory) {
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that line; set later it would have no effect.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setStyle(new AppStyle);
    // The preferences live in this temporary directory, which is removed with its contents when
    // `scratch` is destroyed. It is declared first, so it outlives the store that uses it.
    QTemporaryDir scratch;
    QSettingsPreferenceStore preferences(scratch.filePath(QStringLiteral("preferences.ini")));
    if (!renderScreenshots(application, preferences, version, directory))
        return printAndExit(
            QStringLiteral("trovique: cannot write the pictures to %1\n").arg(directory), stderr,
            1);
    return printAndExit(QStringLiteral("Screens written to %1\n").arg(directory), stdout, 0);
}

} // namespace

int main(int argc, char* argv[]) {
    installLogPattern();
    // Set before anything asks Qt for a per-user path, since QSettings and QStandardPaths can
    // derive their locations from these names.
    QCoreApplication::setOrganizationName(QStringLiteral("Trovique"));
    QCoreApplication::setApplicationName(QStringLiteral("trovique"));
    // The desktop entry the installed program belongs to (its app id under Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("com.trovique.Trovique"));

    // No application object exists yet, so QCoreApplication::arguments() cannot be used and argv
    // is decoded by hand. argv itself stays untouched for the QApplication built later.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    auto appInfo = std::make_shared<QtAppInfo>();
    const CommandLine commandLine = parseCommandLine(
        arguments,
        QStringLiteral("Trovique %1+%2").arg(appInfo->version(), appInfo->buildNumber()));
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion:
        return printAndExit(commandLine.output, stdout, 0);
    case CommandLine::Action::Fail:
        return printAndExit(commandLine.output, stderr, 2);
    case CommandLine::Action::RenderScreenshots:
        return renderScreenshotsOffscreen(argc, argv, appInfo->version(),
                                          commandLine.screenshotDir);
    case CommandLine::Action::Run:
        break;
    }

    AppSettings settings;
    try {
        SettingsSources sources = processSettingsSources();
        sources.serviceUrlOption = commandLine.serviceUrl;
        sources.websiteUrlOption = commandLine.websiteUrl;
        settings = resolveSettings(sources);
    } catch (const Failure& failure) {
        return printAndExit(failure.message() + QLatin1Char('\n'), stderr, 2);
    }

    // One program per user, settled before any application object: a later start hands
    // its address (or nothing: "show yourself") to the running one and ends.
    InstanceStart start = InstanceStart::at(InstanceStart::defaultPath(),
                                            commandLine.address.value_or(QString()).toUtf8());
    // A start without an address sends an empty message, which the running instance answers by
    // raising its window. Only `first` goes on: an overlong address ends with status 2, and a
    // running instance that gives no answer in time with status 1.
    switch (start.outcome) {
    case InstanceStart::Outcome::handedOver:
        return 0;
    case InstanceStart::Outcome::tooLong:
        return printAndExit(QStringLiteral("trovique: the address is longer than %1 bytes; it "
                                           "was not passed on\n")
                                .arg(InstanceStart::maxMessage),
                            stderr, 2);
    case InstanceStart::Outcome::unanswered:
        return printAndExit(
            QStringLiteral("trovique: Trovique is running but did not answer within %1 seconds; "
                           "nothing was passed on\n")
                .arg(InstanceStart::patience.count()),
            stderr, 1);
    case InstanceStart::Outcome::first:
        break;
    }

    TroviqueApplication application(argc, argv);
    InstanceChannel instance(start.listening);
    DesktopActivation desktop;
    desktop.registerOnSessionBus();
    if (commandLine.address)
        qCWarning(logMain) << "A sign-in's address came while no sign-in was under way: ignored";
    quitOnSignals(application);
    QApplication::setStyle(new AppStyle);
    AppLocalizations::setWebsiteAddress(settings.websiteUrl.authority());
    const auto urlLauncher = std::make_shared<QtUrlLauncher>();
    const auto callbacks = std::make_shared<CallbackWaits>();
    // Both ways are given five minutes. BrowserSignIn shares `callbacks` with the handler below,
    // which is how an address handed over by a later start reaches the sign-in waiting for it. The
    // explicit conversion in the first branch gives the conditional one type, as neither
    // make_shared result converts to the other.
    const std::shared_ptr<OAuthBrowser> providerSignIn =
        settings.providerSignIn == AppSettings::ProviderSignIn::browser
            ? std::shared_ptr<OAuthBrowser>(
                  std::make_shared<BrowserSignIn>(urlLauncher, callbacks, std::chrono::minutes(5)))
            : std::make_shared<WebHelperOAuthBrowser>(std::chrono::minutes(5));
    const PlatformPorts ports{
        std::make_shared<QSettingsPreferenceStore>(QSettingsPreferenceStore::userFileName()),
        appInfo,
        std::make_shared<QtKeychainSecureStore>(),
        providerSignIn,
        std::make_shared<QtClipboardAccess>(),
        std::make_shared<WebHelperScriptPageLoader>(),
        urlLauncher,
    };
    resetCacheOnVersionChange(*ports.preferences, *ports.appInfo);
    // Without any user name or password the address may hold.
    qCInfo(logMain).noquote() << "Service:" << settings.serviceUrl.toString(QUrl::RemoveUserInfo);

    ServiceLocator locator;
    locator.registerInstance(std::make_shared<AppSettings>(settings));
    // registerAIAnalysisService looks for this instance and uses the default addresses without it.
    // The time limits come from the resolved settings and replace whatever fromEnvironment put
    // there.
    AIProviderSettings models = AIProviderSettings::fromEnvironment();
    models.timeLimits = settings.timeLimits;
    locator.registerInstance(std::make_shared<AIProviderSettings>(models));
    locator.registerInstance(std::make_shared<DraftsFolder>(
        DraftsFolder{QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                     QStringLiteral("/trovique/drafts")}));
    application.reportErrorsThrough(locator);
    auto window = std::make_unique<TroviqueApp>(locator, ports, settings.serviceUrl);
    reportFirstFrame(*window);
    // An empty message asks only for the window to be brought forward; any other is offered to the
    // waiting sign-ins as a URL. The window is the context object of both connections, so they end
    // with it and the captured reference is not used after the reset below.
    const auto handedOver = [&window, &callbacks](const QByteArray& message) {
        if (!message.isEmpty()) {
            callbacks->offer(QUrl(QString::fromUtf8(message)));
            return;
        }
        window->raise();
        window->activateWindow();
    };
    QObject::connect(&instance, &InstanceChannel::received, window.get(), handedOver);
    QObject::connect(&desktop, &DesktopActivation::received, window.get(), handedOver);
    window->show();
    const int status = application.exec();
    // Error reports still queued go out as the program ends, within a few seconds (while
    // the window stands: its end would quit the loop that waits for them).
    if (locator.isRegistered<ErrorReportingService>())
        QCoro::waitFor(
            locator.get<ErrorReportingService>().flushBeforeQuit(std::chrono::seconds(3)));
    // Dialogs still open go with the window; whoever waits for their answer hears it
    // (nothing chosen) and ends, instead of staying suspended past the event loop.
    window.reset();
    // Requests, pages, pictures and sign-ins still on their way are given up: their
    // tasks end now, finding their screens gone.
    endAllRequests();
    endAllDownloads();
    callbacks->endAll();
    // Runs what the calls above may have queued. The second call is needed because objects passed
    // to deleteLater() are not deleted by a plain sendPostedEvents() once the event loop has
    // ended.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The reporter is emptied while the locator and the application still exist; both are
    // destroyed when main returns, the locator first.
    setUncaughtFailureReporter({});
    return status;
}
