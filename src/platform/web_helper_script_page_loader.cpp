/*
 * Evaluates a script in a web page by running one helper job per call: the page settings go as
 * arguments, the script as UTF-8 on standard input. The value comes back as a QVariant, and a job
 * that fails gives nothing. Loading and release() share one helper object, which is how release()
 * reaches the running jobs.
 */
#include "web_helper_script_page_loader.h"

#include "web_helper_protocol.h"

WebHelperScriptPageLoader::WebHelperScriptPageLoader(QString program)
    : helper_(std::move(program)) {}

QCoro::Task<std::optional<QVariant>> WebHelperScriptPageLoader::evaluateAfterLoad(
    const QUrl& url, const QString& userAgent, const QString& script,
    std::chrono::milliseconds settle, std::chrono::milliseconds limit) {
    const QStringList arguments{webhelper::page,
                                QStringLiteral("--") + webhelper::userAgent,
                                userAgent,
                                QStringLiteral("--") + webhelper::settle,
                                QString::number(settle.count()),
                                QStringLiteral("--") + webhelper::limit,
                                QString::number(limit.count()),
                                url.toString(QUrl::FullyEncoded)};
    // The program keeps the limit itself; the margin is for the engine's start.
    const std::optional<QJsonObject> answer =
        co_await helper_.run(arguments, script.toUtf8(), limit + std::chrono::seconds(10));
    // An object without the key means no value; a JSON null under the key still counts as an
    // answer.
    if (!answer || !answer->contains(webhelper::answer))
        co_return std::nullopt;
    co_return answer->value(webhelper::answer).toVariant();
}

void WebHelperScriptPageLoader::release() {
    helper_.endAll();
}
