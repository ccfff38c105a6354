/*
 * Runs a local HTTP server whose routes answer from SQLite-backed stores. The constructor builds
 * the stores and registers the routes, and listen() must succeed before address() names a usable
 * port. Each registration helper wraps its handler so that a standard exception becomes a 500,
 * then passes it to respond(), the one place where requests are counted, faults played, messages
 * translated and answers written. An answer leaves at once, after a delay, or when liftFaults()
 * releases it from the held list. Handlers and tests share the fault table, the request counts and
 * the replaceable clock `now`.
 */
#include "standin_server.h"

#include "http_replies.h"
#include "service_messages.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <utility>

Q_LOGGING_CATEGORY(logStandin, "standin")

using namespace replies;

namespace {

// A request that breaks a handler gets a 500; the stand-in goes on serving.
template <typename Handler> QHttpServerResponse guarded(Handler&& handler) {
    // Only std::exception is caught here. That covers the JSON library's type errors, so a body
    // with a field of the wrong type ends as a 500 rather than ending the process.
    try {
        return handler();
    } catch (const std::exception& error) {
        qCWarning(logStandin) << "request failed:" << error.what();
        return refuse(Status::InternalServerError, "The stand-in could not handle the request");
    }
}

// The return type follows the handler's, so the same wrapper yields an Answer and keeps the delay
// the handler chose.
template <typename Handler> auto guardedLate(Handler&& handler) -> decltype(handler()) {
    try {
        return handler();
    } catch (const std::exception& error) {
        qCWarning(logStandin) << "request failed:" << error.what();
        // The braces build an Answer with its default delay of 0: a handler that fails answers
        // without the wait it might have asked for.
        return {refuse(Status::InternalServerError, "The stand-in could not handle the request")};
    }
}

// The service's own message in the language the request asks for.
QHttpServerResponse inLanguageOf(QHttpServerResponse response, const QHttpServerRequest& request) {
    const QByteArray language = request.value("Accept-Language");
    if (language.isEmpty() || response.mimeType() != "application/json")
        return response;
    // The `false` makes a broken body a discarded value instead of an exception. respond() calls
    // this function outside the guarded handlers, so a throw here would not become a 500. A
    // discarded value is no object, and the response passes through unchanged.
    Json answer = Json::parse(response.data().toStdString(), nullptr, false);
    if (!answer.is_object() || !answer.contains("message") || !answer["message"].is_string())
        return response;
    const QString message = QString::fromStdString(answer["message"].get<std::string>());
    const QString said = service_messages::inLanguageOf(message, language);
    if (said == message)
        return response;
    answer["message"] = said.toStdString();
    return json(answer, response.statusCode());
}

// Serves the log lines only; methods without a case of their own, such as PATCH, share "OTHER".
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

// Members are initialised in the order the header declares them, not the order written here:
// options_ comes before db_, db_ before the stores built on it, and records_ before shopify_,
// which keeps a reference to it. `options` is moved from early on, so everything after that reads
// options_.
StandinServer::StandinServer(Options options, QObject* parent)
    : QObject(parent)
    , now([] { return QDateTime::currentSecsSinceEpoch(); })
    , options_(std::move(options))
    , db_(options_.dataDir)
    , accounts_(db_, options_.passwordIterations)
    , tickets_(db_)
    , records_(db_, QStringLiteral(TROVIQUE_VERSION))
    , odoo_(db_)
    , shopifyGrants_(db_, options_.shopifyTokenSeconds)
    , shopify_(records_)
    , odooVersion_(options_.odooVersion)
    , faults_(options_.faults) {
    addAuthRoutes();
    addOAuthRoutes();
    addConfigRoutes();
    addRecordRoutes();
    addSupportRoutes();
    addModelRoutes();
    addRetailRoutes();
    addOdooRoutes();
    addOdooJson2Routes();
    addShopifyRoutes();
    if (options_.testHooks) {
        addTestHookRoutes();
        addShopifyTestHookRoutes();
    }
}

// Members are destroyed in reverse order of declaration, so http_, declared last, goes first,
// before the stores that its handlers reach through `this`.
StandinServer::~StandinServer() = default;

quint16 StandinServer::listen(quint16 port) {
    port_ = http_.listen(QHostAddress::LocalHost, port);
    return port_;
}

// port_ stays 0 until listen() succeeds, and the address then ends in ":0".
QString StandinServer::address() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

// The key is compared with the request's literal path, not with the route's pattern: for
// "/test/received/<arg>" a fault has to name a path such as "/test/received/orders". A second
// fault for the same path replaces the first.
void StandinServer::setFault(const QString& path, const Fault& fault) {
    if (fault.none())
        faults_.remove(path);
    else
        faults_.insert(path, fault);
}

// The faults are cleared first, so that requests from now on are not held again. Taking the list
// out with std::exchange leaves held_ empty before the first answer is written, and no answer goes
// out twice.
void StandinServer::liftFaults() {
    faults_.clear();
    for (const auto& answer : std::exchange(held_, {}))
        answer();
}

void StandinServer::serve(const char* path, Method method, Handler handler) {
    http_.route(QString::fromLatin1(path), method,
                [this, handler = std::move(handler)](const QHttpServerRequest& request,
                                                     QHttpServerResponder&& responder) {
                    // The inner lambdas may capture by reference because respond() calls `handle`
                    // before it returns and never stores it.
                    respond(request, responder,
                            [&] { return Answer{guarded([&] { return handler(request); })}; });
                });
}

// The path's "<arg>" placeholder arrives as `item`; QHttpServer wants the placeholders' parameters
// ahead of the request and the responder.
void StandinServer::serve(const char* path, Method method, ItemHandler handler) {
    http_.route(
        QString::fromLatin1(path), method,
        [this, handler = std::move(handler)](const QString& item, const QHttpServerRequest& request,
                                             QHttpServerResponder&& responder) {
            respond(request, responder,
                    [&] { return Answer{guarded([&] { return handler(item, request); })}; });
        });
}

// Takes paths with two placeholders, handed over from left to right.
void StandinServer::serve(const char* path, Method method, PairHandler handler) {
    http_.route(QString::fromLatin1(path), method,
                [this, handler = std::move(handler)](const QString& first, const QString& second,
                                                     const QHttpServerRequest& request,
                                                     QHttpServerResponder&& responder) {
                    respond(request, responder, [&] {
                        return Answer{guarded([&] { return handler(first, second, request); })};
                    });
                });
}

// "saas~18.1" becomes "18.1", then "18", and gives 18; "19.0" gives 19. Text that does not start
// with a number gives 0. The removal works on a copy, so odooVersion_ keeps its prefix.
int StandinServer::odooMajor() const {
    const QString digits =
        QString(odooVersion_).remove(QStringLiteral("saas~")).section(u'.', 0, 0);
    return digits.toInt();
}

void StandinServer::serveLater(const char* path, Method method, LateHandler handler) {
    http_.route(QString::fromLatin1(path), method,
                [this, handler = std::move(handler)](const QHttpServerRequest& request,
                                                     QHttpServerResponder&& responder) {
                    // Unlike in serve(), the handler returns the whole Answer, so its own delayMs
                    // reaches respond().
                    respond(request, responder,
                            [&] { return guardedLate([&] { return handler(request); }); });
                });
}

void StandinServer::serveLater(const char* path, Method method, LateItemHandler handler) {
    http_.route(QString::fromLatin1(path), method,
                [this, handler = std::move(handler)](const QString& item,
                                                     const QHttpServerRequest& request,
                                                     QHttpServerResponder&& responder) {
                    respond(request, responder,
                            [&] { return guardedLate([&] { return handler(item, request); }); });
                });
}

// Built on serve(), so the token is checked anew on each request, and a 401 is counted, logged and
// open to faults like other answers.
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

void StandinServer::respond(const QHttpServerRequest& request, QHttpServerResponder& responder,
                            const std::function<Answer()>& handle) {
    const QString path = request.url().path();
    ++received_[path];
    // A copy, since the handler may change faults_ while it runs, as the routes that set and lift
    // faults do. A change made there applies from the next request on.
    const Fault fault = faults_.value(path);
    QTcpSocket* socket = responder.socket();
    // One line per request: method, path and status; never headers, queries or bodies.
    if (fault.drop) {
        // As a peer that went away: the request is not handled and gets no answer.
        qCInfo(logStandin).noquote() << methodName(request.method()) << path << "-> dropped";
        socket->abort();
        return;
    }
    // The handler runs even if a fault then replaces its answer: what it stored stays stored
    // although the client sees a failure. Only a dropped request leaves the stores untouched.
    Answer answer = handle();
    QHttpServerResponse& response = answer.response;
    if (fault.status != 0)
        response = json(Json{{"message", "Failure played by the stand-in"}},
                        static_cast<Status>(fault.status));
    // The cut-off JSON keeps the status chosen so far, so a fault can be both a 503 and malformed.
    // It skips the translation, which would have nothing to parse.
    if (fault.malformed)
        response =
            QHttpServerResponse(QByteArrayLiteral("application/json"),
                                QByteArrayLiteral("{\"success\": tru"), response.statusCode());
    else if (path.startsWith(QLatin1String("/api/")))
        response = inLanguageOf(std::move(response), request);
    // Set after the translation, because inLanguageOf() may build a new response from the body and
    // status alone.
    if (fault.status == 429) // as a rate-limited service answers
        response.setHeader(QByteArrayLiteral("Retry-After"), QByteArrayLiteral("2"));
    qCInfo(logStandin).noquote() << methodName(request.method()) << path << "->"
                                 << int(response.statusCode());
    // The two delays add up: a model's 500 ms and a fault's 200 ms make 700 ms.
    const int delayMs = answer.delayMs + fault.delayMs;
    if (delayMs <= 0 && !fault.hold) {
        response.write(std::move(responder));
        return;
    }
    // A late answer waits on the event loop; a client that gave up meanwhile takes
    // its connection, and the timer, with it.
    auto late = std::make_shared<std::pair<QHttpServerResponse, QHttpServerResponder>>(
        std::move(response), std::move(responder));
    const QPointer<QTcpSocket> client(socket);
    auto write = [late, client] {
        if (client && client->state() == QAbstractSocket::ConnectedState)
            late->first.write(std::move(late->second));
    };
    // A hold wins over any delay: the answer waits for liftFaults() and then goes out at once. A
    // held answer has no timer tied to the socket, so the QPointer and the state check keep it
    // from writing to a closed connection.
    if (fault.hold)
        held_.push_back(std::move(write));
    else
        QTimer::singleShot(delayMs, socket, std::move(write));
}

// An empty token is turned away without a lookup. Expiry is judged by now(), so moving that clock
// ages the sessions.
std::optional<AccountStore::User> StandinServer::signedIn(const QHttpServerRequest& request) const {
    const QString token = bearerToken(request);
    return token.isEmpty() ? std::nullopt : accounts_.userForAccessToken(token, now());
}
