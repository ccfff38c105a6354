// trovique-extract: product data from web pages or saved pages, as JSON Lines.

#include "ai_run.h"
#include "core/extraction/page_fetcher.h"
#include "core/logging/log.h"
#include "extract/sites/site_selectors.h"
#include "extraction_run.h"
#include "page_job.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>
#include <QTimer>

#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace {

// Writes to stderr, so stdout carries no stray text for a program that reads the JSON, and returns
// the exit status for bad usage for main to pass on.
int usageError(const QString& message) {
    std::fprintf(stderr, "trovique-extract: %s\nTry 'trovique-extract --help'.\n",
                 qPrintable(message));
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    // Pages come and go by the megabyte: keep freed memory for the next page instead
    // of mapping fresh pages from the system for each one.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    // In bytes, 128 << 20 is 128 MiB: the free memory that may gather at the top of the heap
    // before it is handed back to the system.
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    installLogPattern();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("trovique-extract"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TROVIQUE_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Extracts product data (name, price, currency, description, brand, SKU, category,\n"
        "pictures, specifications) from product pages and prints one JSON object per page.\n"
        "Exit status: 0 when every page gave data, 1 when some gave none, 2 for bad usage."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("URL"),
                                 QStringLiteral("Product page addresses to download."),
                                 QStringLiteral("[URL...]"));
    const QCommandLineOption html(QStringLiteral("html"),
                                  QStringLiteral("A saved page (may be .gz)."),
                                  QStringLiteral("file"));
    const QCommandLineOption url(QStringLiteral("url"),
                                 QStringLiteral("The address the --html page was downloaded from."),
                                 QStringLiteral("address"));
    const QCommandLineOption charset(QStringLiteral("charset"),
                                     QStringLiteral("The charset the --html page was served with."),
                                     QStringLiteral("name"));
    const QCommandLineOption list(
        QStringLiteral("list"),
        QStringLiteral("A file of lines path<TAB>url (paths relative to the list)."),
        QStringLiteral("file"));
    const QCommandLineOption pretty(QStringLiteral("pretty"), QStringLiteral("Indent the JSON."));
    const QCommandLineOption alternatives(
        QStringLiteral("alternatives"),
        QStringLiteral("Add \"alternatives\": what each method found, field by field,\n"
                       "with the method's name, beside the merged values."));
    const QCommandLineOption jobs(QStringLiteral("jobs"),
                                  QStringLiteral("Pages downloaded at a time (default 4)."),
                                  QStringLiteral("n"), QStringLiteral("4"));
    const QCommandLineOption aiConfig(
        QStringLiteral("ai-config"),
        QStringLiteral("Analyse the page addresses with the language models of this AI\n"
                       "configuration (the service's format) instead of the rules alone;\n"
                       "each result tells its method, model and time."),
        QStringLiteral("file"));
    parser.addOptions({html, url, charset, list, pretty, alternatives, jobs, aiConfig});
    // parse() neither prints nor exits, unlike process(). That lets a bad option end with status
    // 2, and it is why help and version are answered by hand below.
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    // Answered before the checks that follow, since --help alone names no page and would be
    // refused there.
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("trovique-extract %s\n", TROVIQUE_VERSION);
        return 0;
    }

    bool jobsOk = false;
    // "abc" leaves jobsOk false, while "0" converts well and is refused by the range check.
    const int concurrency = parser.value(jobs).toInt(&jobsOk);
    if (!jobsOk || concurrency < 1)
        return usageError(QStringLiteral("--jobs needs a whole number of at least 1"));
    const QStringList addresses = parser.positionalArguments();
    const int modes =
        (parser.isSet(html) ? 1 : 0) + (parser.isSet(list) ? 1 : 0) + (addresses.isEmpty() ? 0 : 1);
    if (modes != 1)
        return usageError(
            QStringLiteral("give page addresses, or --html FILE --url URL, or --list FILE"));
    // The two flags differ when just one option is given, so this refuses --html without --url as
    // well as the reverse.
    if (parser.isSet(html) != parser.isSet(url))
        return usageError(QStringLiteral("--html and --url go together"));
    if (parser.isSet(charset) && !parser.isSet(html))
        return usageError(QStringLiteral("--charset goes with --html"));
    // With a single source guaranteed above, this rules out --ai-config together with --html or
    // --list.
    if (parser.isSet(aiConfig) && addresses.isEmpty())
        return usageError(QStringLiteral("--ai-config goes with page addresses"));
    if (parser.isSet(aiConfig) && parser.isSet(alternatives))
        return usageError(QStringLiteral("--alternatives goes with the rules, not --ai-config"));

    std::vector<PageJob> pages;
    if (parser.isSet(html)) {
        std::optional<QString> pageCharset;
        if (parser.isSet(charset))
            pageCharset = parser.value(charset);
        pages.push_back({parser.value(url), parser.value(html), pageCharset});
    } else if (parser.isSet(list)) {
        try {
            // An exception while reading the list ends the program here with 2, before any page is
            // worked on.
            pages = readPageList(parser.value(list));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "trovique-extract: %s\n", error.what());
            return 2;
        }
    } else {
        for (const QString& address : addresses)
            pages.push_back({address, std::nullopt, std::nullopt});
    }

    // Declared in main's own scope because the work below holds references to it until the event
    // loop ends.
    QNetworkAccessManager network;
    if (parser.isSet(aiConfig)) {
        int status = 0;
        // The work starts from inside the event loop because quit() has no effect before exec().
        // An unreadable configuration makes runAIAnalysis finish without suspending once; started
        // directly, it would quit too early and exec() would then wait for good. The captures by
        // reference hold because exec() keeps this scope alive until the result is in.
        QTimer::singleShot(0, [&] {
            QCoro::connect(
                runAIAnalysis(addresses, parser.value(aiConfig), network, parser.isSet(pretty)),
                &application, [&](int result) {
                    status = result;
                    application.quit();
                });
        });
        application.exec();
        return status;
    }
    PageFetcher fetcher(network);
    // The options are filled by position, in the order of the fields in ExtractionRun::Options;
    // the last three are all bool, so a swap would compile unnoticed. Progress is shown only when
    // stderr is a terminal, which keeps it out of redirected logs.
    ExtractionRun run(
        std::move(pages),
        {concurrency, parser.isSet(pretty), isatty(STDERR_FILENO) == 1, parser.isSet(alternatives)},
        fetcher, SiteSelectorRegistry::builtIn());
    int status = 0;
    // Started inside the loop for the same reason as above: saved pages need no download, so a run
    // over them can finish within run() itself.
    QTimer::singleShot(0, [&] {
        QCoro::connect(run.run(), &application, [&](int result) {
            status = result;
            application.quit();
        });
    });
    application.exec();
    // The exit status comes from the run's own result, not from what exec() returns.
    return status;
}
