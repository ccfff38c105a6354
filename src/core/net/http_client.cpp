#include "http_client.h"

#include "core/async/delete_later.h"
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
    UnderWay(const UnderWay&) = delete;
    UnderWay& operator=(const UnderWay&) = delete;
    QNetworkReply* reply;
};

RequestError endedWithTheProgram(const HttpRequest& request) {
    return RequestError(RequestError::Kind::Cancelled,
                        QStringLiteral("%1 %2 ended with the program")
                            .arg(QString::fromLatin1(request.method), request.path));
}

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

RequestError::Kind kindOf(QNetworkReply::NetworkError error, bool timedOut, bool answered) {
    using E = QNetworkReply::NetworkError;
    if (timedOut)
        return answered ? RequestError::Kind::ReceiveTimeout
                        : RequestError::Kind::ConnectionTimeout;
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
    ending = true;
    // Each abort resumes its task, which may end others meanwhile.
    const std::vector<QNetworkReply*> replies(underWay().begin(), underWay().end());
    for (QNetworkReply* reply : replies) {
        if (underWay().contains(reply))
            reply->abort();
    }
}

HttpClient::HttpClient(QNetworkAccessManager& network, QUrl baseUrl,
                       std::optional<std::chrono::milliseconds> timeout)
    : network_(network)
    , baseUrl_(std::move(baseUrl))
    , timeout_(timeout) {}

QCoro::Task<HttpResponse> HttpClient::send(HttpRequest request) {
    const QString what =
        QStringLiteral("%1 %2").arg(QString::fromLatin1(request.method), request.path);
    HttpResponse response = co_await exchange(std::move(request));
    if (response.status < 200 || response.status > 299) {
        throw RequestError(
            RequestError::Kind::BadResponse,
            QStringLiteral("%1 answered with status %2").arg(what).arg(response.status),
            response.status, std::move(response.body));
    }
    co_return response;
}

QCoro::Task<HttpResponse> HttpClient::exchange(HttpRequest request) {
    QUrl url = baseUrl_;
    url.setPath(baseUrl_.path() + request.path);
    if (!request.query.isEmpty()) {
        QUrlQuery query;
        for (const auto& [name, value] : request.query)
            query.addQueryItem(name, value);
        url.setQuery(query);
    }
    QNetworkRequest networkRequest(url);
    networkRequest.setRawHeader("Accept", "application/json");
    for (const auto& [name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    if (timeout_)
        networkRequest.setTransferTimeout(static_cast<int>(timeout_->count()));
    QByteArray payload;
    if (request.body) {
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader,
                                 QByteArrayLiteral("application/json"));
        payload = QByteArray::fromStdString(request.body->dump());
    } else if (request.rawBody) {
        payload = *request.rawBody;
    }

    if (ending)
        throw endedWithTheProgram(request);
    bool answered = false;
    // Deleted later: an abort resumes this task inside the reply's own signal.
    std::unique_ptr<QNetworkReply, DeleteLater> reply(
        network_.sendCustomRequest(networkRequest, request.method, payload));
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged,
                     [&answered] { answered = true; });
    {
        // Left as the wait ends, also when this task is dropped while it waits.
        const UnderWay listed(reply.get());
        co_await reply.get();
    }
    if (ending && reply->error() == QNetworkReply::OperationCanceledError)
        throw endedWithTheProgram(request);

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        // Qt ends a request that passed its transfer limit as cancelled: nothing else cancels ours.
        const bool timedOut = timeout_ && reply->error() == QNetworkReply::OperationCanceledError;
        const QString message = timedOut
                                    ? QStringLiteral("%1 %2 timed out after %3 seconds")
                                          .arg(QString::fromLatin1(request.method), request.path)
                                          .arg(double(timeout_->count()) / 1000)
                                    : reply->errorString();
        throw RequestError(kindOf(reply->error(), timedOut, answered), message);
    }
    HttpResponse response{status.toInt(), parseBody(reply->readAll(), request)};
    for (const auto& [name, value] : reply->rawHeaderPairs())
        response.headers.append({name, value});
    co_return response;
}
