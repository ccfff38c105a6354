#pragma once

#include "extract/json.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QUrl>

#include <chrono>
#include <optional>
#include <utility>

class QNetworkAccessManager;

struct HttpRequest {
    QByteArray method = "GET";
    QString path; // joined to the client's base URL
    std::optional<Json> body = std::nullopt;
    QList<std::pair<QByteArray, QByteArray>> headers = {};
    QList<std::pair<QString, QString>> query = {};
    // Bytes sent as they are when there is no JSON body (a form, a file), with the
    // Content-Type named in `headers`.
    std::optional<QByteArray> rawBody = std::nullopt;
    // What the body sends that its answer must not bring back (a password): it is taken
    // out of the answer, as the keys and tokens of the credential headers are.
    QStringList secrets = {};

    // The value of a header set on the request, if any.
    std::optional<QByteArray> header(const QByteArray& name) const;
    void setHeader(const QByteArray& name, const QByteArray& value);
};

struct HttpResponse {
    int status = 0;
    Json body; // parsed JSON; a body that is not JSON stays a text
    QList<std::pair<QByteArray, QByteArray>> headers = {};

    // The value of a header of the answer, if any.
    std::optional<QByteArray> header(const QByteArray& name) const;
};

// Ends every request of the clients below that is under way, as cancelled, and each
// one sent later at once: at the program's end, when no answer would ever arrive and
// the tasks waiting for them would never be released.
void endAllRequests();

// JSON over HTTP(S) against one base URL. The answer never brings back a secret the
// request sent (a credential header's key or token, its `secrets`): a peer echoing one
// in its message would have it shown and logged. A status outside 200..299, a failed
// exchange, an answer nested too deeply to read or larger than the cap, or an
// exchange that does not end within the time limit (a body to send adds time to it)
// throws RequestError; TLS errors are never ignored.
class HttpClient {
public:
    // Ample for any JSON answer of the service, a model, Odoo or Shopify.
    static constexpr qint64 defaultMaxAnswerBytes = 8 * 1024 * 1024;

    HttpClient(QNetworkAccessManager& network, QUrl baseUrl,
               std::optional<std::chrono::milliseconds> timeout = std::nullopt,
               qint64 maxAnswerBytes = defaultMaxAnswerBytes);

    QCoro::Task<HttpResponse> send(HttpRequest request);
    // The same, but any status is an answer: only a failed exchange throws.
    QCoro::Task<HttpResponse> exchange(HttpRequest request);

    const QUrl& baseUrl() const { return baseUrl_; }

private:
    QNetworkAccessManager& network_;
    QUrl baseUrl_;
    std::optional<std::chrono::milliseconds> timeout_;
    qint64 maxAnswerBytes_;
};
