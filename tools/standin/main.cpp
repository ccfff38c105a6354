// trovique-standin: a local stand-in of the Trovique service on 127.0.0.1.

#include "core/startup/quit_on_signals.h"
#include "standin_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char* argv[]) {
    // Puts the category in brackets before a message, except for the default category, whose
    // messages print as bare text.
    qSetMessagePattern(QStringLiteral("%{if-category}[%{category}] %{endif}%{message}"));
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("trovique-standin"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A local stand-in of the Trovique service on 127.0.0.1, with SQLite "
                       "storage seeded with demo companies; it lists their accounts when it "
                       "starts."));
    parser.addHelpOption();
    const QCommandLineOption port(
        QStringLiteral("port"),
        QStringLiteral("Port to listen on; 0: any free port (default 8787)."),
        QStringLiteral("port"), QStringLiteral("8787"));
    const QCommandLineOption data(
        QStringLiteral("data"),
        QStringLiteral("Folder of the SQLite data (default: a fresh temporary folder)."),
        QStringLiteral("dir"));
    const QCommandLineOption accessTtl(
        QStringLiteral("access-ttl"),
        QStringLiteral("Lifetime of access tokens in seconds (default 900)."),
        QStringLiteral("seconds"), QStringLiteral("900"));
    const QCommandLineOption testHooks(
        QStringLiteral("test-hooks"),
        QStringLiteral("Add the /test/... routes that tests use to inject faults and to read "
                       "received records."));
    const QCommandLineOption fault(
        QStringLiteral("fault"),
        QStringLiteral(
            "Play a failure on a path, e.g. /api/auth/me:status=503 or "
            "/api/config/fields:delay=2000,malformed or /odoo/jsonrpc:drop (repeatable)."),
        QStringLiteral("path:fault"));
    const QCommandLineOption passwordCost(
        QStringLiteral("password-iterations"),
        QStringLiteral("Rounds of the password hashes it makes (default %1; tests take fewer).")
            .arg(passwords::defaultIterations),
        QStringLiteral("count"), QString::number(passwords::defaultIterations));
    const QCommandLineOption storeTokenTtl(
        QStringLiteral("shopify-token-ttl"),
        QStringLiteral("Lifetime of the Shopify stores' expiring tokens in seconds (default "
                       "3600)."),
        QStringLiteral("seconds"), QStringLiteral("3600"));
    const QCommandLineOption odooVersion(
        QStringLiteral("odoo-version"),
        QStringLiteral("The version the demo company's Odoo plays: 19.0 and later speak JSON-2, "
                       "earlier ones JSON-RPC only (default 19.0)."),
        QStringLiteral("version"), QStringLiteral("19.0"));
    parser.addOptions(
        {port, data, accessTtl, testHooks, fault, passwordCost, storeTokenTtl, odooVersion});
    // Ends the process by itself after --help or an unknown option, so the code below sees only
    // options that were declared.
    parser.process(application);

    QHash<QString, Fault> faults;
    for (const QString& entry : parser.values(fault)) {
        // Only the first colon separates the path from the fault:
        // "/api/config/fields:delay=2000,malformed" gives the path "/api/config/fields" and the
        // fault "delay=2000,malformed".
        const auto parsed = Fault::parse(entry.section(QLatin1Char(':'), 1));
        if (!entry.startsWith(QLatin1Char('/')) || !parsed) {
            std::fprintf(stderr, "trovique-standin: cannot read the fault \"%s\"\n",
                         qPrintable(entry));
            // Exit code 2 stands for a command line that cannot be used, 1 for a failure while
            // starting or running.
            return 2;
        }
        // insert() replaces an earlier entry, so the last --fault for a path wins; several
        // failures on one path belong in one entry, joined by commas.
        faults.insert(entry.section(QLatin1Char(':'), 0, 0), *parsed);
    }

    bool portOk = false;
    bool ttlOk = false;
    const uint portNumber = parser.value(port).toUInt(&portOk);
    const int ttl = parser.value(accessTtl).toInt(&ttlOk);
    bool costOk = false;
    const int iterations = parser.value(passwordCost).toInt(&costOk);
    bool storeTtlOk = false;
    const int storeTtl = parser.value(storeTokenTtl).toInt(&storeTtlOk);
    // The upper bound protects the cast to quint16 below: 65536 would wrap to 0 and silently mean
    // "any free port". Negative ports already fail in toUInt().
    if (!portOk || portNumber > 65535 || !ttlOk || ttl < 1 || !costOk || iterations < 1 ||
        !storeTtlOk || storeTtl < 1) {
        std::fputs("trovique-standin: --port needs 0..65535, --access-ttl, "
                   "--password-iterations and --shopify-token-ttl a positive number\n",
                   stderr);
        return 2;
    }

    // The folder is deleted with this object. It is declared outside the try block so that it
    // outlives the server, which is destroyed first and may still have its data open. With --data
    // it stays unused, and the given folder is kept.
    QTemporaryDir scratch;
    const QString dataDir = parser.isSet(data) ? parser.value(data) : scratch.path();
    try {
        // These values are matched by position, and several are plain ints, so a swapped pair such
        // as `ttl` and `iterations` would still compile.
        StandinServer server({dataDir, ttl, parser.isSet(testHooks), faults, iterations, storeTtl,
                              parser.value(odooVersion)});
        // Connected before the event loop runs, so that no request can produce a code that nobody
        // prints.
        QObject::connect(&server, &StandinServer::twoFactorCodeSent,
                         [](const QString& email, const QString& code) {
                             std::printf("two-factor code for %s: %s\n", qPrintable(email),
                                         qPrintable(code));
                             // Output to a pipe is buffered in blocks; without the flush, a
                             // program waiting for the code would not see it in time.
                             std::fflush(stdout);
                         });
        // The result is the port really in use, which matters for --port 0, where the system picks
        // one; 0 as a result means failure. That is why the messages that follow print `bound` and
        // not `portNumber`.
        const quint16 bound = server.listen(static_cast<quint16>(portNumber));
        if (bound == 0) {
            std::fprintf(stderr, "trovique-standin: cannot listen on 127.0.0.1:%u\n", portNumber);
            return 1;
        }
        std::printf("trovique-standin listening on http://127.0.0.1:%u (data in %s)\n", bound,
                    qPrintable(dataDir));
        const QStringList accounts = server.accounts().demoAccountLines();
        // A data folder from an earlier run may no longer hold any demo accounts; the heading is
        // then left out too.
        if (!accounts.isEmpty())
            std::printf("Demo accounts (email / password):\n  %s\n",
                        qPrintable(accounts.join(QStringLiteral("\n  "))));
        std::printf("  %s\n",
                    qPrintable(server.shopifyGrants().demoLines().join(QStringLiteral("\n  "))));
        const QStringList keys = server.odoo().demoKeyLines(server.now());
        if (!keys.isEmpty())
            std::printf("Odoo %s at %s/odoo, database demo (login / API key):\n  %s\n",
                        qPrintable(parser.value(odooVersion)), qPrintable(server.address()),
                        qPrintable(keys.join(QStringLiteral("\n  "))));
        // Needed before exec(), which blocks: whoever started the program through a pipe learns
        // the address and the accounts only now.
        std::fflush(stdout);
        // Must precede exec(), which returns only when the application quits. A normal return
        // destroys the server and then removes the temporary folder; a process killed outright
        // would leave that folder behind.
        quitOnSignals(application);
        return application.exec();
    } catch (const std::exception& error) {
        // Catches what creating, starting or running the server throws; uncaught, it would end in
        // std::terminate() without this message and exit code.
        std::fprintf(stderr, "trovique-standin: %s\n", error.what());
        return 1;
    }
}
