/*
 * Trades an app's client ID and secret for an access token with one form-encoded POST to the
 * store. The answer's status is sorted first, into a refusal of the app or another failure, and
 * only a 2xx body is read for a token. Every failure of the request leaves as a
 * ShopifyApiException whose Problem tells the caller which kind it was.
 */
#include "shopify_app_grant.h"

#include "core/net/http_client.h"
#include "core/net/request_error.h"
#include "shopify_failure.h"

#include <QUrlQuery>

namespace {

using Problem = ShopifyApiException::Problem;

QString textAt(const Json& body, const char* key) {
    // A missing key, a value that is no text or a body that is no object all give an empty string,
    // so callers need to test for that only.
    const Json value = body.is_object() ? body.value(key, Json()) : Json();
    return value.is_string() ? QString::fromStdString(value.get<std::string>()).left(300)
                             : QString();
}

} // namespace

QCoro::Task<ShopifyToken> requestAppToken(QNetworkAccessManager& network, QString storeAddress,
                                          ShopifyOwnApp app, std::chrono::milliseconds timeLimit,
                                          std::function<qint64()> now) {
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("client_credentials"));
    // Encoded before it goes in, because QUrlQuery leaves a plus sign as it is and a form reads
    // that as a space: "a+b" has to travel as "a%2Bb".
    form.addQueryItem(QStringLiteral("client_id"),
                      QString::fromLatin1(QUrl::toPercentEncoding(app.clientId.trimmed())));
    form.addQueryItem(QStringLiteral("client_secret"),
                      QString::fromLatin1(QUrl::toPercentEncoding(app.clientSecret.trimmed())));
    HttpRequest request{.method = "POST",
                        .path = QStringLiteral("/admin/oauth/access_token"),
                        .rawBody = form.toString(QUrl::FullyEncoded).toLatin1()};
    request.setHeader("Content-Type", "application/x-www-form-urlencoded");
    HttpClient client(network, QUrl(storeAddress), timeLimit);
    HttpResponse response;
    try {
        response = co_await client.exchange(std::move(request));
    } catch (const RequestError& error) {
        throw ShopifyApiException(Problem::noAnswer, error.message(), std::nullopt,
                                  std::current_exception());
    }
    // These three statuses mean that the store did not take the app itself. Others, such as 500,
    // say nothing about the ID and secret and are reported as a plain status below.
    if (response.status == 400 || response.status == 401 || response.status == 403) {
        // {"error": "invalid_client", "error_description": "…"}, as OAuth servers answer.
        QString said = textAt(response.body, "error_description");
        if (said.isEmpty())
            said = textAt(response.body, "error");
        // The store's words never show the secret back.
        if (!app.clientSecret.trimmed().isEmpty())
            said.replace(app.clientSecret.trimmed(), QStringLiteral("…"));
        throw ShopifyApiException(
            Problem::appRefused,
            said.isEmpty() ? QStringLiteral("The client ID and secret were refused") : said,
            response.status);
    }
    if (response.status < 200 || response.status > 299)
        throw ShopifyApiException(Problem::status, textAt(response.body, "error"), response.status);
    // The clock is read only here, after the answer has arrived, so the time spent waiting for it
    // is not missed.
    const auto token = shopify_token::fromGrantAnswer(response.body, now());
    if (!token)
        throw ShopifyApiException(Problem::badAnswer,
                                  QStringLiteral("The store's answer holds no access token"));
    co_return *token;
}
