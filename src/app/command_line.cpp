/*
 * Turns the program's arguments into a CommandLine value that says what to do and with which text,
 * folder or addresses. Nothing is printed and the program is not ended here; the caller gets the
 * text in the result and acts on it. One action is chosen by a chain of checks in order of
 * precedence, and the two address options are then read separately from it.
 */
#include "command_line.h"

#include <QCommandLineParser>

// The first element of arguments must be the program's name, because the parser skips it.
CommandLine parseCommandLine(const QStringList& arguments, const QString& versionText) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Trovique turns product pages copied from the web into product records.\n"
        "Addresses default to the local stand-in service; they can also be set with\n"
        "TROVIQUE_SERVICE_URL / TROVIQUE_WEBSITE_URL or in ~/.config/trovique/trovique.ini."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    // The third argument names a value, which makes the option require one: a bare --service-url
    // at the end is a parse error.
    const QCommandLineOption service(QStringLiteral("service-url"),
                                     QStringLiteral("Address of the Trovique service."),
                                     QStringLiteral("url"));
    const QCommandLineOption website(QStringLiteral("website-url"),
                                     QStringLiteral("Address of the Trovique website."),
                                     QStringLiteral("url"));
    const QCommandLineOption screenshots(
        QStringLiteral("screenshot"),
        QStringLiteral("Render the start-up screen, the theme picker and the settings dialog in "
                       "every theme to PNG files in <dir>, without a display, and exit."),
        QStringLiteral("dir"));
    parser.addOptions({help, version, service, website, screenshots});
    parser.addPositionalArgument(
        QStringLiteral("address"),
        QStringLiteral("A trovique:// address from the web browser, for the program already "
                       "running."),
        QStringLiteral("[address]"));

    CommandLine result;
    // parse() reports an error by returning false, where process() would print it and exit.
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::Fail;
        result.output = parser.errorText() + QStringLiteral("\nTry 'trovique --help'.\n");
    } else if (parser.isSet(help)) {
        // Help is tested before the rest, so "trovique --version --help" shows the help.
        result.action = CommandLine::Action::ShowHelp;
        // Without an application object the parser cannot know the program's name.
        result.output = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                  QStringLiteral("trovique"));
    } else if (parser.isSet(version)) {
        result.action = CommandLine::Action::ShowVersion;
        result.output = versionText + QLatin1Char('\n');
    } else if (parser.isSet(screenshots)) {
        result.action = CommandLine::Action::RenderScreenshots;
        result.screenshotDir = parser.value(screenshots);
    } else if (const QStringList given = parser.positionalArguments();
               given.size() == 1 &&
               given[0].startsWith(QLatin1String("trovique:"), Qt::CaseInsensitive)) {
        // Only a single argument with this scheme, in any letter case, is taken; the action keeps
        // its initial value.
        result.address = given[0];
    } else if (!parser.positionalArguments().isEmpty()) {
        // Two trovique: addresses also end here, and the message names the first.
        result.action = CommandLine::Action::Fail;
        result.output = QStringLiteral("Unexpected argument: %1\nTry 'trovique --help'.\n")
                            .arg(parser.positionalArguments().constFirst());
    }
    // Read whatever the action is. Without the option the field stays untouched, and when it is
    // repeated the last value counts.
    if (parser.isSet(service))
        result.serviceUrl = parser.value(service);
    if (parser.isSet(website))
        result.websiteUrl = parser.value(website);
    return result;
}
