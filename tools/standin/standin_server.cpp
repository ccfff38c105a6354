#include "standin_server.h"

#include "http_replies.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

Q_LOGGING_CATEGORY(logStandin, "standin")

using namespace replies;

namespace {

// A request that breaks a handler gets a 500; the stand-in goes on serving.
template <typename Handler> QHttpServerResponse guarded(Handler&& handler) {
    try {
        return handler();
    } catch (const std::exception& error) {
        qCWarning(logStandin) << "request failed:" << error.what();
        return refuse(Status::InternalServerError, "The stand-in could not handle the request");
    }
}

template <typename Handler> auto guardedLate(Handler&& handler) -> decltype(handler()) {
    try {
        return handler();
    } catch (const std::exception& error) {
        qCWarning(logStandin) << "request failed:" << error.what();
        return {refuse(Status::InternalServerError, "The stand-in could not handle the request")};
    }
}

const char* methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    default:
        return "OTHER";
    }
}

} // namespace

StandinServer::StandinServer(Options options, QObject* parent)
    : QObject(parent)
    , now([] { return QDateTime::currentSecsSinceEpoch(); })
    , options_(std::move(options))
    , db_(options_.dataDir)
    , accounts_(db_)
    , tickets_(db_)
    , records_(db_, QStringLiteral(TROVIQUE_VERSION))
    , odoo_(db_)
    , faults_(options_.faults) {
    delays_.setMaxThreadCount(64);
    addAuthRoutes();
    addOAuthRoutes();
    addConfigRoutes();
    addRecordRoutes();
    addSupportRoutes();
    addModelRoutes();
    addRetailRoutes();
    addOdooRoutes();
    addShopifyRoutes();
    if (options_.testHooks)
        addTestHookRoutes();
}

StandinServer::~StandinServer() {
    delays_.waitForDone();
}

quint16 StandinServer::listen(quint16 port) {
    port_ = http_.listen(QHostAddress::LocalHost, port);
    return port_;
}

QString StandinServer::address() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

void StandinServer::setFault(const QString& path, const Fault& fault) {
    if (fault.status == 0 && fault.delayMs == 0 && !fault.malformed)
        faults_.remove(path);
    else
        faults_.insert(path, fault);
}

void StandinServer::serve(const char* path, Method method, Handler handler) {
    http_.route(QString::fromLatin1(path), method,
                [this, handler = std::move(handler)](const QHttpServerRequest& request) {
                    return deliver(request, guarded([&] { return handler(request); }));
                });
}

void StandinServer::serve(const char* path, Method method, ItemHandler handler) {
    http_.route(QString::fromLatin1(path), method,
                [this, handler = std::move(handler)](const QString& item,
                                                     const QHttpServerRequest& request) {
                    return deliver(request, guarded([&] { return handler(item, request); }));
                });
}

void StandinServer::serveLater(const char* path, Method method, LateHandler handler) {
    http_.route(QString::fromLatin1(path), method,
                [this, handler = std::move(handler)](const QHttpServerRequest& request) {
                    Answer answer = guardedLate([&] { return handler(request); });
                    return deliver(request, std::move(answer.response), answer.delayMs);
                });
}

void StandinServer::serveLater(const char* path, Method method, LateItemHandler handler) {
    http_.route(QString::fromLatin1(path), method,
                [this, handler = std::move(handler)](const QString& item,
                                                     const QHttpServerRequest& request) {
                    Answer answer = guardedLate([&] { return handler(item, request); });
                    return deliver(request, std::move(answer.response), answer.delayMs);
                });
}

void StandinServer::serveSignedIn(const char* path, Method method, UserHandler handler) {
    serve(path, method, [this, handler = std::move(handler)](const QHttpServerRequest& request) {
        const auto user = signedIn(request);
        return user ? handler(*user, request) : refuse(Status::Unauthorized, "Not signed in");
    });
}

void StandinServer::serveSignedIn(const char* path, Method method, UserItemHandler handler) {
    serve(path, method,
          [this, handler = std::move(handler)](const QString& item,
                                               const QHttpServerRequest& request) {
              const auto user = signedIn(request);
              return user ? handler(*user, item, request)
                          : refuse(Status::Unauthorized, "Not signed in");
          });
}

QFuture<QHttpServerResponse> StandinServer::deliver(const QHttpServerRequest& request,
                                                    QHttpServerResponse response, int delayMs) {
    const QString path = request.url().path();
    const Fault fault = faults_.value(path);
    if (fault.status != 0)
        response = json(Json{{"message", "Failure played by the stand-in"}},
                        static_cast<Status>(fault.status));
    if (fault.status == 429) // as a rate-limited service answers
        response.setHeader(QByteArrayLiteral("Retry-After"), QByteArrayLiteral("2"));
    if (fault.malformed)
        response =
            QHttpServerResponse(QByteArrayLiteral("application/json"),
                                QByteArrayLiteral("{\"success\": tru"), response.statusCode());
    // One line per request: method, path and status; never headers, queries or bodies.
    qCInfo(logStandin).noquote() << methodName(request.method()) << path << "->"
                                 << int(response.statusCode());
    delayMs += fault.delayMs;
    return QtConcurrent::run(&delays_, [response = std::move(response), delayMs]() mutable {
        if (delayMs > 0)
            QThread::msleep(static_cast<unsigned long>(delayMs));
        return std::move(response);
    });
}

std::optional<AccountStore::User> StandinServer::signedIn(const QHttpServerRequest& request) const {
    const QString token = bearerToken(request);
    return token.isEmpty() ? std::nullopt : accounts_.userForAccessToken(token, now());
}
