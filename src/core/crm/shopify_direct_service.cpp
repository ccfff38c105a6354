#include "shopify_direct_service.h"

#include "core/async/delete_later.h"
#include "core/errors/redaction.h"
#include "core/net/bounded_reply.h"
#include "core/net/http_client.h"
#include "extract/json_parsing.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

namespace {

QString writtenValue(const Json& value) {
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_array()) {
        QStringList items;
        for (const Json& item : value)
            items << writtenValue(item);
        return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    return QString::fromStdString(value.dump());
}

// Shopify's "errors": a text, or an object of field and messages.
std::optional<QString> errorsText(const QByteArray& body) {
    const Json json = parseJsonOrDiscarded(body.toStdString());
    if (!json.is_object() || !json.contains("errors"))
        return std::nullopt;
    const Json& errors = json["errors"];
    if (errors.is_string())
        return QString::fromStdString(errors.get<std::string>());
    if (!errors.is_object())
        return std::nullopt;
    QStringList entries;
    for (const auto& [key, value] : errors.items())
        entries << QString::fromStdString(key) + QStringLiteral(": ") + writtenValue(value);
    return entries.join(QStringLiteral(", "));
}

} // namespace

QString ShopifyApiException::text() const {
    return statusCode_ ? Failure::text() + QStringLiteral(" (HTTP %1)").arg(*statusCode_)
                       : Failure::text();
}

ShopifyDirectService::ShopifyDirectService(QNetworkAccessManager& network, QString shopDomain,
                                           QString apiVersion, std::optional<QString> accessToken,
                                           std::optional<QString> otherBaseUrl,
                                           std::chrono::milliseconds timeLimit)
    : network_(network)
    , shopDomain_(std::move(shopDomain))
    , apiVersion_(std::move(apiVersion))
    , accessToken_(std::move(accessToken))
    , otherBaseUrl_(std::move(otherBaseUrl))
    , timeLimit_(timeLimit) {}

QString ShopifyDirectService::baseUrl() const {
    return otherBaseUrl_.value_or(
        QStringLiteral("https://%1/admin/api/%2").arg(shopDomain_, apiVersion_));
}

QCoro::Task<Json>
ShopifyDirectService::restCall(QString method, QString path, Json body,
                               std::optional<std::chrono::milliseconds> timeLimit) {
    const std::chrono::milliseconds limit = timeLimit.value_or(timeLimit_);
    if (!accessToken_)
        throw ShopifyApiException(QStringLiteral("Not authenticated. Please login first."));
    try {
        const QByteArray verb = method.toUpper().toLatin1();
        if (verb != "GET" && verb != "POST" && verb != "PUT" && verb != "DELETE")
            throw Failure(QStringLiteral("Unsupported HTTP method: ") + method);
        QNetworkRequest request(QUrl(baseUrl() + path));
        request.setRawHeader("Content-Type", "application/json");
        request.setRawHeader("X-Shopify-Access-Token", accessToken_->toUtf8());
        QByteArray payload;
        if (!body.is_null() && (verb == "POST" || verb == "PUT"))
            payload = QByteArray::fromStdString(body.dump());
        // Deleted later: an abort at the limits resumes this task inside the reply's signal.
        std::unique_ptr<QNetworkReply, DeleteLater> reply(
            network_.sendCustomRequest(request, verb, payload));
        BoundedBody received =
            co_await readWithin(reply.get(), limit, HttpClient::defaultMaxAnswerBytes);
        if (received.end == ReplyEnd::TimedOut)
            throw ShopifyApiException(
                QStringLiteral("The store timed out: no answer within %1 seconds")
                    .arg(double(limit.count()) / 1000));
        if (received.end == ReplyEnd::TooLarge)
            throw Failure(QStringLiteral("the answer is larger than %1 MB")
                              .arg(HttpClient::defaultMaxAnswerBytes / (1024 * 1024)));
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid())
            throw Failure(reply->errorString());
        // Never the token back in a message that is shown or logged.
        const QByteArray answer =
            redaction::withoutSecrets(QString::fromUtf8(received.body), {*accessToken_}).toUtf8();
        const int code = status.toInt();
        if (code == 429) {
            const QByteArray retry = reply->rawHeader("Retry-After");
            throw ShopifyApiException(
                QStringLiteral("Rate limited. Please retry after %1 seconds.")
                    .arg(retry.isEmpty() ? QStringLiteral("1") : QString::fromLatin1(retry)),
                429);
        }
        if (code < 200 || code > 299)
            throw ShopifyApiException(
                errorsText(answer).value_or(QStringLiteral("HTTP %1").arg(code)), code);
        if (answer.trimmed().isEmpty())
            co_return Json{{"success", true}};
        // A text nested too deeply fails as it is; any other text that is not JSON is not
        // an object either.
        Json json;
        try {
            json = parseJson(answer.toStdString());
        } catch (const Json::exception&) {
            // Not JSON, or a number out of range (1e400): not an object either way.
        }
        if (!json.is_object())
            throw Failure(QStringLiteral("the answer is not a JSON object"));
        co_return json;
    } catch (const ShopifyApiException&) {
        throw;
    } catch (...) {
        throw ShopifyApiException(QStringLiteral("API call failed: ") +
                                  errorText(std::current_exception()));
    }
}

QCoro::Task<bool> ShopifyDirectService::validateCredentials() {
    co_return co_await checkCredentials() == CredentialCheck::valid;
}

// Only the store's own refusal (401, 403, 404) says the token is no good; no
// answer, a rate limit or a server error says nothing about it.
QCoro::Task<CredentialCheck> ShopifyDirectService::checkCredentials() {
    if (!accessToken_)
        co_return CredentialCheck::refused;
    try {
        co_await restCall(QStringLiteral("GET"), QStringLiteral("/shop.json"));
        co_return CredentialCheck::valid;
    } catch (const ShopifyApiException& error) {
        const int status = error.statusCode().value_or(0);
        co_return status >= 400 && status < 500 && status != 429 ? CredentialCheck::refused
                                                                 : CredentialCheck::unanswered;
    } catch (...) {
        co_return CredentialCheck::unanswered;
    }
}

QCoro::Task<qint64> ShopifyDirectService::createProduct(Json product) {
    Json body{{"product", std::move(product)}};
    const Json answer = co_await restCall(QStringLiteral("POST"), QStringLiteral("/products.json"),
                                          std::move(body));
    const auto created = answer.find("product");
    const Json id =
        created != answer.end() && created->is_object() ? created->value("id", Json()) : Json();
    if (!id.is_number_integer())
        throw ShopifyApiException(QStringLiteral("Invalid response: missing product ID"));
    co_return id.get<qint64>();
}

QCoro::Task<Json> ShopifyDirectService::listProducts(QList<std::pair<QString, QString>> filters,
                                                     std::chrono::milliseconds timeLimit) {
    QUrlQuery query;
    for (const auto& [name, value] : filters)
        query.addQueryItem(name, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    const Json answer = co_await restCall(
        QStringLiteral("GET"),
        QStringLiteral("/products.json?") + query.toString(QUrl::FullyEncoded), nullptr, timeLimit);
    const Json products = answer.value("products", Json());
    if (!products.is_array())
        throw ShopifyApiException(QStringLiteral("Invalid response: missing products"));
    co_return products;
}
