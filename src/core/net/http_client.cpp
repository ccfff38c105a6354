/*
 * Builds a network request from an HttpRequest, awaits the bounded answer through readWithin and
 * turns the outcome into an HttpResponse or a RequestError. `send` is `exchange` plus a check of
 * the status. While an exchange waits, its reply stands in a set that endAllRequests walks to
 * abort them; the flag raised there is never lowered, so later exchanges throw before anything is
 * sent. Set and flag are shared by all clients and have no lock.
 */
#include "http_client.h"

#include "bounded_reply.h"
#include "core/async/delete_later.h"
#include "core/errors/redaction.h"
#include "extract/json_parsing.h"
#include "request_error.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include <memory>
#include <set>
#include <vector>

namespace {

bool ending = false;

// The requests under way, to end them with the program.
std::set<QNetworkReply*>& underWay() {
    static std::set<QNetworkReply*> replies;
    return replies;
}

// A request under way as long as it is listed.
struct UnderWay {
    explicit UnderWay(QNetworkReply* listed)
        : reply(listed) {
        underWay().insert(reply);
    }
    ~UnderWay() { underWay().erase(reply); }
    // A copy would take the reply off the list when it dies, while the first one still waits.
    UnderWay(const UnderWay&) = delete;
    UnderWay& operator=(const UnderWay&) = delete;
    QNetworkReply* reply;
};

// A body to send adds this much time to the exchange's deadline per 256 KiB: a product
// with its picture goes out on a slow line too.
constexpr std::chrono::milliseconds uploadAllowance{1000};
constexpr qsizetype uploadStep = 256 * 1024;

// The secrets a request sends: its own, and the keys and tokens of its credential
// headers (an Authorization's credentials after their scheme as well as whole).
QStringList secretsOf(const HttpRequest& request) {
    QStringList secrets = request.secrets;
    for (const auto& [name, value] : request.headers) {
        const QByteArray header = name.toLower();
        if (header != "authorization" && header != "x-api-key" && header != "x-goog-api-key" &&
            header != "x-shopify-access-token")
            continue;
        // "Authorization: Bearer abc" adds both "Bearer abc" and "abc", since an answer may repeat
        // either form; the other headers hold the bare key.
        secrets << QString::fromUtf8(value);
        if (const qsizetype space = value.indexOf(' '); header == "authorization" && space > 0)
            secrets << QString::fromUtf8(value.mid(space + 1)).trimmed();
    }
    return secrets;
}

RequestError endedWithTheProgram(const HttpRequest& request) {
    return RequestError(RequestError::Kind::Cancelled,
                        QStringLiteral("%1 %2 ended with the program")
                            .arg(QString::fromLatin1(request.method), request.path));
}

// A blank body becomes null and text that is not JSON becomes a string, so that `exchange` can
// still return the status with it. Only nesting that is too deep is turned into an error here.
Json parseBody(const QByteArray& bytes, const HttpRequest& request) {
    if (bytes.trimmed().isEmpty())
        return nullptr;
    try {
        return parseJson(bytes.toStdString());
    } catch (const JsonTooDeep& refused) {
        throw RequestError(RequestError::Kind::BadResponse,
                           QStringLiteral("%1 %2: %3")
                               .arg(QString::fromLatin1(request.method), request.path,
                                    QString::fromUtf8(refused.what())));
    } catch (const Json::exception&) {
        // Not JSON, or a number past what a double holds ("1e400").
        return Json(bytes.toStdString());
    }
}

// Asked only when the reply has no HTTP status, so a timeout reported here counts as one of the
// connection.
RequestError::Kind kindOf(QNetworkReply::NetworkError error) {
    using E = QNetworkReply::NetworkError;
    switch (error) {
    case E::SslHandshakeFailedError:
        return RequestError::Kind::BadCertificate;
    case E::OperationCanceledError:
        return RequestError::Kind::Cancelled;
    case E::TimeoutError:
        return RequestError::Kind::ConnectionTimeout;
    case E::ConnectionRefusedError:
    case E::RemoteHostClosedError:
    case E::HostNotFoundError:
    case E::TemporaryNetworkFailureError:
    case E::NetworkSessionFailedError:
    case E::UnknownNetworkError:
        return RequestError::Kind::ConnectionError;
    default:
        return RequestError::Kind::Unknown;
    }
}

} // namespace

// Header names are matched whatever their case; when a name is listed twice, the first entry wins.
std::optional<QByteArray> HttpRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

std::optional<QByteArray> HttpResponse::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

// Replaces the value in place when the name is there in whatever case, so setting "content-type"
// after "Content-Type" leaves one entry, under its first spelling.
void HttpRequest::setHeader(const QByteArray& name, const QByteArray& value) {
    for (auto& [key, current] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            current = value;
            return;
        }
    }
    headers.append({name, value});
}

void endAllRequests() {
    // Raised before the first abort: a task resumed by it may ask for another request at once,
    // which must be refused, and `exchange` reads the flag to tell why its reply was cancelled.
    ending = true;
    // Each abort resumes its task, which may end others meanwhile.
    const std::vector<QNetworkReply*> replies(underWay().begin(), underWay().end());
    // Walks a copy, because each resumed task erases its own entry from the set. A reply no longer
    // listed may be on its way to deletion, so it is looked up by address before it is touched.
    for (QNetworkReply* reply : replies) {
        if (underWay().contains(reply))
            reply->abort();
    }
}

HttpClient::HttpClient(QNetworkAccessManager& network, QUrl baseUrl,
                       std::optional<std::chrono::milliseconds> timeout, qint64 maxAnswerBytes)
    : network_(network)
    , baseUrl_(std::move(baseUrl))
    , timeout_(timeout)
    , maxAnswerBytes_(maxAnswerBytes) {}

QCoro::Task<HttpResponse> HttpClient::send(HttpRequest request) {
    // Put together first, because the request is moved away in the next step and the error text
    // still needs it.
    const QString what =
        QStringLiteral("%1 %2").arg(QString::fromLatin1(request.method), request.path);
    HttpResponse response = co_await exchange(std::move(request));
    if (response.status < 200 || response.status > 299) {
        // The error carries the status and the parsed body, from which `exchange` has already
        // taken the secrets.
        throw RequestError(
            RequestError::Kind::BadResponse,
            QStringLiteral("%1 answered with status %2").arg(what).arg(response.status),
            response.status, std::move(response.body));
    }
    co_return response;
}

QCoro::Task<HttpResponse> HttpClient::exchange(HttpRequest request) {
    QUrl url = baseUrl_;
    // The two paths are joined as they are: "/api" and "/items" give "/api/items", and no slash is
    // added between them.
    url.setPath(baseUrl_.path() + request.path);
    // Without query items, a query in the base URL stays; with them, it is replaced.
    if (!request.query.isEmpty()) {
        QUrlQuery query;
        for (const auto& [name, value] : request.query)
            query.addQueryItem(name, value);
        url.setQuery(query);
    }
    QNetworkRequest networkRequest(url);
    networkRequest.setRawHeader("Accept", "application/json");
    // These come after the default Accept and replace it when they name their own. The
    // Content-Type of a JSON body is set later still, so it wins over one listed here.
    for (const auto& [name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    QByteArray payload;
    if (request.body) {
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader,
                                 QByteArrayLiteral("application/json"));
        payload = QByteArray::fromStdString(request.body->dump());
    } else if (request.rawBody) {
        payload = *request.rawBody;
    }
    // The whole exchange, not only each silence, is limited.
    std::optional<std::chrono::milliseconds> deadline = timeout_;
    // Only full steps count: a 600 KiB body holds two steps of 256 KiB and turns a limit of 30
    // seconds into 32, while a body below 256 KiB adds nothing. Without a timeout there is no
    // deadline, however large the body.
    if (deadline)
        *deadline += uploadAllowance * (payload.size() / uploadStep);

    if (ending)
        throw endedWithTheProgram(request);
    // Tells the two timeouts apart further down: once the answer's headers have come, the peer was
    // reached and only the rest was late.
    bool answered = false;
    // Deleted later: an abort resumes this task inside the reply's own signal.
    std::unique_ptr<QNetworkReply, DeleteLater> reply(
        network_.sendCustomRequest(networkRequest, request.method, payload));
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged,
                     [&answered] { answered = true; });
    BoundedBody received;
    {
        // Left as the wait ends, also when this task is dropped while it waits.
        const UnderWay listed(reply.get());
        received = co_await readWithin(reply.get(), deadline, maxAnswerBytes_);
    }
    // An abort for time or size also leaves OperationCanceledError, but readWithin then sets
    // another end. A cancelled reply still marked Finished was aborted from elsewhere, here by
    // endAllRequests.
    if (ending && received.end == ReplyEnd::Finished &&
        reply->error() == QNetworkReply::OperationCanceledError)
        throw endedWithTheProgram(request);
    const QString what =
        QStringLiteral("%1 %2").arg(QString::fromLatin1(request.method), request.path);
    if (received.end == ReplyEnd::TooLarge)
        throw RequestError(RequestError::Kind::BadResponse,
                           QStringLiteral("%1: the answer is larger than %2 MB")
                               .arg(what)
                               .arg(maxAnswerBytes_ / (1024 * 1024)));
    // This end comes only from a timer started with a limit, so the deadline holds a value here.
    // It is shown with the upload time added, 1500 ms as 1.5 seconds.
    if (received.end == ReplyEnd::TimedOut)
        throw RequestError(answered ? RequestError::Kind::ReceiveTimeout
                                    : RequestError::Kind::ConnectionTimeout,
                           QStringLiteral("%1 timed out after %2 seconds")
                               .arg(what)
                               .arg(double(deadline->count()) / 1000));

    // The status decides, not the reply's error: Qt reports a 404 as an error too, yet it is an
    // answer that callers of `exchange` want to see.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        throw RequestError(kindOf(reply->error()), reply->errorString());
    HttpResponse response{status.toInt(), parseBody(received.body, request)};
    // Done here rather than in `send`, so that callers of either method get the cleared body.
    if (const QStringList secrets = secretsOf(request); !secrets.isEmpty())
        response.body = redaction::withoutSecrets(response.body, secrets);
    for (const auto& [name, value] : reply->rawHeaderPairs())
        response.headers.append({name, value});
    co_return response;
}
