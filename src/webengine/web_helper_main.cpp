// trovique-web: the web engine of the application, one job per process, so that the
// engine's memory and its helper processes go as soon as a job is done. The jobs and
// their answers are described in platform/web_helper_protocol.h.
#include "core/errors/failure.h"
#include "platform/web_helper_protocol.h"
#include "webengine_oauth_browser.h"
#include "webengine_script_page_loader.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoro/QCoroTask>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// One command line in parsed form. `settle` stays 0 when no pause is asked for, `over` is 0 when
// there is no window to stay above, and `centre` is unset unless two coordinates came.
struct Job {
    QString command;
    QUrl url;
    QString userAgent;
    QString scheme;
    milliseconds settle{0};
    milliseconds limit{0};
    WId over = 0;
    std::optional<QPoint> centre;
};

// Runs before the application object exists, so it works on the list it is given and reports bad
// input as nullopt, leaving usage text and exit status to main().
std::optional<Job> parseJob(const QStringList& arguments) {
    QCommandLineParser parser;
    for (const QString& name : {webhelper::userAgent, webhelper::settle, webhelper::limit,
                                webhelper::scheme, webhelper::over, webhelper::centre})
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
    // The first argument is the program's own name, which the parser skips; the two left over must
    // be the command and the address, in that order.
    if (!parser.parse(arguments) || parser.positionalArguments().size() != 2)
        return std::nullopt;
    Job job;
    job.command = parser.positionalArguments().at(0);
    job.url = QUrl(parser.positionalArguments().at(1), QUrl::StrictMode);
    job.userAgent = parser.value(webhelper::userAgent);
    job.scheme = parser.value(webhelper::scheme);
    bool settleOk = false;
    bool limitOk = false;
    // An absent option reads as an empty string, which does not convert. The next line excuses
    // that for `settle`; for `limit` it makes the whole job invalid.
    job.settle = milliseconds(parser.value(webhelper::settle).toLongLong(&settleOk));
    settleOk = settleOk || !parser.isSet(webhelper::settle); // no pause unless asked for
    job.limit = milliseconds(parser.value(webhelper::limit).toLongLong(&limitOk));
    // Read as a decimal number; an absent or unreadable value gives 0, which signIn() takes as no
    // window.
    job.over = parser.value(webhelper::over).toULongLong();
    // "640,400" becomes the point (640, 400). An absent option splits into a single empty part, so
    // `centre` stays unset.
    const QStringList centre = parser.value(webhelper::centre).split(QLatin1Char(','));
    if (centre.size() == 2)
        job.centre = QPoint(centre[0].toInt(), centre[1].toInt());
    // Each command insists on its own option only: a page job without a user agent or a sign-in
    // without a scheme is refused, while options of the other command are ignored.
    const bool known = (job.command == webhelper::page && !job.userAgent.isEmpty()) ||
                       (job.command == webhelper::signIn && !job.scheme.isEmpty());
    if (!known || !settleOk || !limitOk || job.limit.count() <= 0 || !job.url.isValid())
        return std::nullopt;
    return job;
}

// The reference to `job` is used after the coroutine has started, so the job must outlive the
// task; main() ensures this by waiting for it. No answer gives an empty object, printed as {}.
QCoro::Task<QJsonObject> readPage(const Job& job, QString script) {
    WebEngineScriptPageLoader loader;
    const std::optional<QVariant> answer =
        co_await loader.evaluateAfterLoad(job.url, job.userAgent, script, job.settle, job.limit);
    if (!answer)
        co_return QJsonObject();
    co_return QJsonObject{{webhelper::answer, QJsonValue::fromVariant(*answer)}};
}

// A Failure is turned into an answer of its own, so the caller learns the reason from the output
// and not from the exit status.
QCoro::Task<QJsonObject> signIn(const Job& job) {
    QWindow* over = job.over ? QWindow::fromWinId(job.over) : nullptr;
    // The browser counts in whole seconds and the cast drops the rest: 90500 ms becomes 90 s.
    WebEngineOAuthBrowser browser(std::chrono::duration_cast<seconds>(job.limit), over, job.centre);
    try {
        const QUrl callback = co_await browser.authenticate(job.url, job.scheme);
        co_return QJsonObject{{webhelper::callback, callback.toString(QUrl::FullyEncoded)}};
    } catch (const Failure& failure) {
        co_return QJsonObject{{webhelper::failure, failure.message()}};
    }
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
// Inside Chromium some objects are freed through a base of another size, memory is
// kept until exit, and the leak checker crashes among its threads: a sanitized helper
// checks everything else. The program that starts it keeps every check.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0:detect_leaks=0";
}
#endif

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const std::optional<Job> job = parseJob(arguments);
    if (!job) {
        std::fputs("usage: trovique-web page --user-agent UA [--settle MS] --limit MS URL\n"
                   "       trovique-web sign-in --scheme SCHEME --limit MS [--over WINDOW "
                   "--centre X,Y] URL\n",
                   stderr);
        // Status 2 marks a command line that could not be used; a job that ran to its answer ends
        // with 0, even when that answer is a failure.
        return 2;
    }
    // Only a page job reads standard input, and it reads to the end, so the caller has to close
    // its side before the engine starts.
    QString script;
    if (job->command == webhelper::page) {
        QFile input;
        if (input.open(stdin, QIODevice::ReadOnly))
            script = QString::fromUtf8(input.readAll());
    }

    // The engine's account of its graphics set-up is of no use in the application's log.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    prepareWebEngine(job->command == webhelper::signIn ? job->scheme : QString());
    QApplication application(argc, argv);
    // waitFor() runs an event loop until the task is done, which the engine's signals and timers
    // need.
    const QJsonObject answer = job->command == webhelper::page
                                   ? QCoro::waitFor(readPage(*job, script))
                                   : QCoro::waitFor(signIn(*job));
    QFile output;
    if (output.open(stdout, QIODevice::WriteOnly)) {
        output.write(QJsonDocument(answer).toJson(QJsonDocument::Compact) + '\n');
        // _exit() runs no destructors, so whatever is still buffered here would be lost without
        // the flush.
        output.flush();
    }
    // The answer is out and the page or window is gone: the engine's own teardown
    // would only add seconds (and its memory kept until exit is no concern here).
    std::fflush(nullptr);
    _exit(0);
}
