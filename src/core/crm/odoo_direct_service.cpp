#include "odoo_direct_service.h"

#include "core/net/http_client.h"
#include "core/net/web_address.h"

#include <QDateTime>

namespace {

qint64 toWholeNumber(const Json& value) {
    if (value.is_number_integer())
        return value.get<qint64>();
    const QString text = value.is_string() ? QString::fromStdString(value.get<std::string>())
                                           : QString::fromStdString(value.dump());
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    if (!ok)
        throw Failure(QStringLiteral("Odoo answered %1 where an id was expected").arg(text));
    return number;
}

std::optional<QString> errorMessage(const Json& error) {
    if (!error.is_object())
        return std::nullopt;
    if (error.contains("data") && error["data"].is_object() && error["data"].contains("message") &&
        error["data"]["message"].is_string())
        return QString::fromStdString(error["data"]["message"].get<std::string>());
    if (error.contains("message") && error["message"].is_string())
        return QString::fromStdString(error["message"].get<std::string>());
    return std::nullopt;
}

// Why nothing goes to an address where the password would cross the network unencrypted.
QString insecureAddress(const QString& url) {
    return QStringLiteral("The Odoo address %1 is not secure: it must start with https://. "
                          "Nothing was sent.")
        .arg(QUrl(url).toString(QUrl::RemoveUserInfo));
}

Json rpcBody(Json params) {
    return Json{{"jsonrpc", "2.0"},
                {"method", "call"},
                {"params", std::move(params)},
                {"id", QDateTime::currentMSecsSinceEpoch()}};
}

// A POST of a JSON-RPC body; any status is an answer, without the password the body
// carries.
QCoro::Task<HttpResponse> post(HttpClient& client, const QString& path, Json body,
                               QString password) {
    HttpRequest request{.method = "POST",
                        .path = path,
                        .body = std::move(body),
                        .headers = {{"content-type", "application/json"}},
                        .secrets = {std::move(password)}};
    co_return co_await client.exchange(std::move(request));
}

} // namespace

OdooDirectService::OdooDirectService(QNetworkAccessManager& network, QString url, QString dbName,
                                     std::chrono::milliseconds timeLimit)
    : network_(network)
    , url_(std::move(url))
    , timeLimit_(timeLimit)
    , dbName_(std::move(dbName)) {}

OdooDirectService::~OdooDirectService() = default;

bool OdooDirectService::hasSecureAddress() const {
    return isSecureOrLoopback(QUrl(url_));
}

HttpClient& OdooDirectService::client() {
    if (!client_)
        client_ = std::make_unique<HttpClient>(network_, QUrl(url_), timeLimit_);
    return *client_;
}

void OdooDirectService::setCredentials(const QString& apiKey, const QString& uid) {
    apiKey_ = apiKey;
    uid_ = uid;
}

void OdooDirectService::clearCredentials() {
    apiKey_.reset();
    uid_.reset();
}

QCoro::Task<Json> OdooDirectService::jsonRpcCall(Json params, HttpClient& through) {
    try {
        const HttpResponse response =
            co_await post(through, QStringLiteral("/jsonrpc"), rpcBody(std::move(params)),
                          apiKey_.value_or(QString()));
        if (response.status != 200)
            throw Failure(QStringLiteral("HTTP error! Status: %1").arg(response.status));
        if (!response.body.is_object())
            throw Failure(QStringLiteral("Odoo's answer is not a JSON object"));
        const Json error = response.body.value("error", Json());
        if (error.is_null())
            co_return response.body.value("result", Json());
        throw Failure(QStringLiteral("RPC error: ") +
                      errorMessage(error).value_or(QStringLiteral("Unknown error")));
    } catch (...) {
        throw Failure(QStringLiteral("Error during JSON-RPC call: ") +
                      errorText(std::current_exception()));
    }
}

Json OdooDirectService::executeParams(const QString& model, const QString& method, Json args,
                                      Json kwargs) const {
    return Json{
        {"service", "object"},
        {"method", "execute_kw"},
        {"args", Json::array({dbName_.toStdString(), uid_->toLongLong(), apiKey_->toStdString(),
                              model.toStdString(), method.toStdString(), std::move(args),
                              kwargs.is_null() ? Json::object() : std::move(kwargs)})}};
}

QCoro::Task<Json> OdooDirectService::execute(QString model, QString method, Json args, Json kwargs,
                                             std::optional<std::chrono::milliseconds> limit) {
    if (!isSignedIn())
        throw Failure(QStringLiteral("Not authenticated. Please login first."));
    if (!hasSecureAddress())
        throw Failure(insecureAddress(url_));
    Json params = executeParams(model, method, std::move(args), std::move(kwargs));
    if (!limit)
        co_return co_await jsonRpcCall(std::move(params), client());
    HttpClient limited(network_, QUrl(url_), *limit);
    co_return co_await jsonRpcCall(std::move(params), limited);
}

QCoro::Task<std::vector<qint64>> OdooDirectService::search(QString model, Json domain) {
    Json args = Json::array({std::move(domain)});
    const Json result =
        co_await execute(std::move(model), QStringLiteral("search"), std::move(args));
    std::vector<qint64> ids;
    if (result.is_array()) {
        for (const Json& id : result)
            ids.push_back(toWholeNumber(id));
    }
    co_return ids;
}

QCoro::Task<qint64> OdooDirectService::create(QString model, Json values) {
    Json args = Json::array({std::move(values)});
    const Json result =
        co_await execute(std::move(model), QStringLiteral("create"), std::move(args));
    co_return toWholeNumber(result);
}

QCoro::Task<Json> OdooDirectService::searchRead(QString model, Json domain, QStringList fields,
                                                int limit, std::chrono::milliseconds within) {
    Json names = Json::array();
    for (const QString& field : fields)
        names.push_back(field.toStdString());
    Json args = Json::array({std::move(domain)});
    Json kwargs{{"fields", std::move(names)}, {"limit", limit}};
    Json records = co_await execute(std::move(model), QStringLiteral("search_read"),
                                    std::move(args), std::move(kwargs), within);
    if (!records.is_array())
        throw Failure(QStringLiteral("Odoo answered %1 where records were expected")
                          .arg(QString::fromStdString(records.dump())));
    co_return records;
}

QCoro::Task<bool> OdooDirectService::validateCredentials() {
    co_return co_await checkCredentials() == CredentialCheck::valid;
}

QCoro::Task<CredentialCheck> OdooDirectService::checkCredentials() {
    if (!isSignedIn() || !hasSecureAddress())
        co_return CredentialCheck::refused;
    Json params = executeParams(QStringLiteral("res.users"), QStringLiteral("check_access_rights"),
                                Json::array({"read"}), Json{{"raise_exception", false}});
    HttpResponse response;
    try {
        response = co_await post(client(), QStringLiteral("/jsonrpc"), rpcBody(std::move(params)),
                                 apiKey_.value_or(QString()));
    } catch (...) {
        co_return CredentialCheck::unanswered;
    }
    if (response.status >= 500)
        co_return CredentialCheck::unanswered;
    const bool taken = response.status == 200 && response.body.is_object() &&
                       response.body.value("error", Json()).is_null();
    co_return taken ? CredentialCheck::valid : CredentialCheck::refused;
}

QCoro::Task<std::pair<QString, QString>> OdooDirectService::createApiKey(QString login,
                                                                         QString password) {
    if (!hasSecureAddress())
        throw OdooApiKeyException(insecureAddress(url_));
    try {
        Json body{{"jsonrpc", "2.0"},
                  {"params",
                   {{"db", dbName_.toStdString()},
                    {"login", login.toStdString()},
                    {"password", password.toStdString()}}},
                  {"id", QDateTime::currentMSecsSinceEpoch()}};
        const HttpResponse response = co_await post(
            client(), QStringLiteral("/web/session/authenticate"), std::move(body), password);
        if (response.status != 200)
            throw OdooApiKeyException(
                QStringLiteral("Connection failed (HTTP %1).\n\nPlease check:\n1. The Odoo URL is "
                               "correct: %2\n2. The server is running and accessible\n3. Network "
                               "connectivity is available")
                    .arg(QString::number(response.status), url_));
        if (!response.body.is_object())
            throw Failure(QStringLiteral("Odoo's answer is not a JSON object"));
        const Json error = response.body.value("error", Json());
        if (!error.is_null())
            throw OdooApiKeyException(
                QStringLiteral("Authentication failed: %1\n\nPlease verify:\n1. Your username and "
                               "password are correct\n2. The database name is correct: %2\n3. Your "
                               "account is active")
                    .arg(errorMessage(error).value_or(QStringLiteral("Authentication failed")),
                         dbName_));
        const Json result = response.body.value("result", Json());
        const Json uid = result.is_object() ? result.value("uid", Json()) : Json();
        if (uid.is_null() || uid == false)
            throw OdooApiKeyException(QStringLiteral(
                "Invalid username or password.\n\nPlease verify your credentials and try again."));
        const QString uidText = uid.is_string() ? QString::fromStdString(uid.get<std::string>())
                                                : QString::fromStdString(uid.dump());
        setCredentials(password, uidText);
        co_return std::pair(password, uidText);
    } catch (const OdooApiKeyException&) {
        throw;
    } catch (...) {
        throw OdooApiKeyException(
            QStringLiteral("Failed to connect to Odoo: %1\n\nPlease ensure:\n1. Your Odoo instance "
                           "is running and accessible at: %2\n2. The database \"%3\" exists\n3. "
                           "Network connectivity is available")
                .arg(errorText(std::current_exception()), url_, dbName_));
    }
}
