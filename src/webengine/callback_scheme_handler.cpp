/*
 * Copies the address out before failing the job, so the signal never needs the job.
 */
#include "callback_scheme_handler.h"

#include <QWebEngineUrlRequestJob>

void CallbackSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    const QUrl address = job->requestUrl();
    job->fail(QWebEngineUrlRequestJob::RequestAborted);
    Q_EMIT reached(address);
}
