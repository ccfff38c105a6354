/*
 * Sends GraphQL calls to a store's Admin API and returns the answer's data. query() takes a token
 * from the shared ShopifyAccess, posts, and loops: a 401 leads to one renewal of the token, a
 * throttled answer to a pause and another try, and anything else ends the loop in dataOf(), which
 * either returns the data or throws with a Problem naming what went wrong. The credential check is
 * built on the same path and reads that Problem.
 */
#include "shopify_direct_service.h"

#include "core/net/http_client.h"
#include "core/net/request_error.h"
#include "shopify_access.h"
#include "shopify_documents.h"

#include <QCoro/QCoroTimer>

#include <cmath>

namespace {

using Problem = ShopifyApiException::Problem;

// Shopify's words are the store's, shown to the user inside a sentence of ours: a few,
// each of a sane length.
constexpr int mostMessages = 5;
constexpr qsizetype longestMessage = 300;

// Line breaks and runs of blanks become single spaces before the length is measured, so the result
// is one line of at most 301 characters, the ellipsis included.
QString cut(QString text) {
    text = text.simplified();
    return text.size() > longestMessage ? text.left(longestMessage) + QChar(u'…') : text;
}

QString textOf(const Json& value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// The messages of an "errors" member: GraphQL's list of {"message"}, or the text or
// object of field and messages that the store answers outside GraphQL.
QString messagesOf(const Json& errors) {
    // The three shapes exclude each other, so just one of the branches below fills the list. A
    // null or missing member fills none and gives an empty text, which dataOf() takes as no
    // message.
    QStringList messages;
    if (errors.is_string())
        messages << textOf(errors);
    if (errors.is_array()) {
        for (const Json& error : errors) {
            const QString message =
                error.is_object() ? textOf(error.value("message", Json())) : textOf(error);
            if (!message.isEmpty())
                messages << message;
        }
    }
    if (errors.is_object()) {
        for (const auto& [field, value] : errors.items()) {
            // Only the first message of a field is used: {"title": ["is blank", "is short"]} gives
            // "title: is blank".
            const QString said =
                value.is_array() && !value.empty() ? textOf(value[0]) : textOf(value);
            messages << QString::fromStdString(field) + QStringLiteral(": ") + said;
        }
    }
    // Empty entries go before the first five are taken, otherwise they would use up places.
    messages.removeAll(QString());
    QStringList kept;
    for (const QString& message : messages.mid(0, mostMessages))
        kept << cut(message);
    return kept.join(QStringLiteral("; "));
}

Json errorsOf(const Json& body) {
    return body.is_object() ? body.value("errors", Json()) : Json();
}

bool isThrottled(const Json& body) {
    const Json errors = errorsOf(body);
    if (!errors.is_array())
        return false;
    for (const Json& error : errors) {
        // Shopify reports throttling of GraphQL calls inside an answer with status 200, so the
        // status alone cannot show it. Each level is checked to be an object before it is read.
        if (error.is_object() && error.contains("extensions") && error["extensions"].is_object() &&
            error["extensions"].value("code", Json()) == "THROTTLED")
            return true;
    }
    return false;
}

double numberAt(const Json& object, const char* key) {
    const Json value = object.is_object() ? object.value(key, Json()) : Json();
    // A missing number becomes NaN, which carries through the subtraction in bucketWait(), so one
    // isfinite() test there catches either operand.
    return value.is_number() ? value.get<double>() : std::nan("");
}

// How long the store's bucket needs to hold the call's cost again.
std::chrono::milliseconds bucketWait(const Json& body) {
    // Used whenever the answer does not give the figures to work out a wait.
    constexpr std::chrono::milliseconds unknown{1000};
    const Json extensions = body.value("extensions", Json());
    const Json cost = extensions.is_object() ? extensions.value("cost", Json()) : Json();
    if (!cost.is_object())
        return unknown;
    const Json status = cost.value("throttleStatus", Json());
    // A call costing 500 with 100 available lacks 400. At a restore rate of 50 a second that is
    // 8000 ms, and with the margin below 8410 ms.
    const double needed =
        numberAt(cost, "requestedQueryCost") - numberAt(status, "currentlyAvailable");
    const double rate = numberAt(status, "restoreRate");
    if (!std::isfinite(needed) || !std::isfinite(rate) || rate <= 0)
        return unknown;
    // A little more than the bucket needs: a timer may end up to 5 % early.
    const double wait = std::max(needed, 1.0) / rate * 1000;
    return std::chrono::milliseconds(qint64(std::ceil(wait * 1.05)) + 10);
}

// The wait a throttled answer asks for: the bucket's need, or the 429's Retry-After.
std::optional<std::chrono::milliseconds> throttledWait(const HttpResponse& response) {
    std::optional<std::chrono::milliseconds> wait;
    if (response.status == 429) {
        bool number = false;
        const double seconds =
            QString::fromLatin1(response.header("Retry-After").value_or(QByteArray()))
                .trimmed()
                .toDouble(&number);
        // "2.0" gives 2000 ms. A missing header, a date or a negative number gives one second.
        wait = std::chrono::milliseconds(
            number && std::isfinite(seconds) && seconds >= 0 ? qint64(seconds * 1000) : 1000);
    } else if (response.body.is_object() && isThrottled(response.body)) {
        wait = bucketWait(response.body);
    }
    // However long the store asks for, the pause is capped. No value at all means that the answer
    // was not throttled, which query() relies on to leave its loop.
    if (wait)
        wait = std::min(*wait, ShopifyDirectService::longestWait);
    return wait;
}

// The answer's "data", or the failure it tells; the store's words never show the token
// the call went with.
Json dataOf(const HttpResponse& response, const QString& token) {
    const int status = response.status;
    // Read before the status is judged, because the failures below quote it. The statuses come
    // next and the shape of the body last, so that an error page which is no JSON is still
    // reported by its status.
    QString said = messagesOf(errorsOf(response.body));
    if (!token.isEmpty())
        said.replace(token, QStringLiteral("…"));
    if (status == 401)
        throw ShopifyApiException(Problem::refused,
                                  said.isEmpty() ? QStringLiteral("The token was refused") : said,
                                  status);
    if (status == 403)
        throw ShopifyApiException(
            Problem::forbidden,
            QStringLiteral("The store refused this connection (its app settings or permissions)") +
                (said.isEmpty() ? QString() : QStringLiteral(": ") + said),
            status);
    // query() gets here with a throttled answer only once its retries are used up, hence the count
    // of tries in the message.
    if (status == 429 || isThrottled(response.body))
        throw ShopifyApiException(Problem::throttled,
                                  QStringLiteral("Still throttled after %1 tries")
                                      .arg(ShopifyDirectService::mostRetries + 1),
                                  status);
    if (status < 200 || status > 299)
        throw ShopifyApiException(Problem::status, said, status);
    if (!response.body.is_object())
        throw ShopifyApiException(Problem::badAnswer,
                                  QStringLiteral("The store's answer is not a JSON object"));
    // A message fails the call even when the answer also holds data, so partial data is not
    // returned.
    if (!said.isEmpty())
        throw ShopifyApiException(Problem::failedRequest, said);
    const Json data = response.body.value("data", Json());
    if (!data.is_object())
        throw ShopifyApiException(Problem::badAnswer,
                                  QStringLiteral("The store's answer holds no data"));
    return data;
}

// A header's value as a log line may show it.
QString loggable(const QByteArray& value) {
    QString text;
    // Header values come from outside: only the first 80 bytes are used, and control or non-ASCII
    // bytes become question marks, so a value cannot break up the log line.
    for (const char c : value.left(80))
        text += c >= 0x20 && c < 0x7F ? QChar::fromLatin1(c) : QChar(u'?');
    return text;
}

} // namespace

ShopifyDirectService::ShopifyDirectService(QNetworkAccessManager& network, QString shopDomain,
                                           QString storeAddress,
                                           std::shared_ptr<ShopifyAccess> access, Options options)
    : network_(network)
    , shopDomain_(std::move(shopDomain))
    , storeAddress_(std::move(storeAddress))
    , access_(std::move(access))
    , options_(std::move(options)) {
    // Callers may supply their own way to wait; without one, the call sleeps on a timer while the
    // event loop goes on.
    if (!options_.pause)
        options_.pause = [](std::chrono::milliseconds wait) { return QCoro::sleepFor(wait); };
}

// Gives the token as it stands, without renewing it, and nothing once it was forgotten. query()
// asks access_->token() instead, which renews.
std::optional<QString> ShopifyDirectService::accessToken() const {
    return access_ && access_->current() ? std::optional(access_->current()->accessToken)
                                         : std::nullopt;
}

// Token and body are references, so they must outlive the coroutine. query() holds both in its own
// frame and awaits the call at once.
QCoro::Task<HttpResponse> ShopifyDirectService::post(const QString& token, const Json& body,
                                                     std::chrono::milliseconds limit) {
    HttpClient client(
        network_, QUrl(storeAddress_ + QStringLiteral("/admin/api/") + options_.apiVersion), limit);
    HttpRequest request{.method = "POST", .path = QStringLiteral("/graphql.json"), .body = body};
    request.setHeader("X-Shopify-Access-Token", token.toUtf8());
    // Counted before sending, so requests that get no answer are included, as is each repeat.
    ++traffic_.requests;
    try {
        co_return co_await client.exchange(std::move(request));
    } catch (const RequestError& error) {
        // An answer nested too deeply to read is one, but without what is read of it.
        const bool late = error.errorKind() == RequestError::Kind::ConnectionTimeout ||
                          error.errorKind() == RequestError::Kind::ReceiveTimeout;
        const bool unreadable = error.errorKind() == RequestError::Kind::BadResponse;
        const QString seconds = QString::number(double(limit.count()) / 1000);
        // A timeout gets a cause with a text of its own, giving the limit in seconds (2500 ms
        // reads as 2.5). An unreadable answer gets none, and other failures keep the original
        // exception.
        const std::exception_ptr cause =
            unreadable ? nullptr
            : late
                ? std::make_exception_ptr(Failure(UserText{QStringLiteral("no_answer_within"),
                                                           {{QStringLiteral("seconds"), seconds}}}))
                : std::current_exception();
        throw ShopifyApiException(unreadable ? Problem::badAnswer : Problem::noAnswer,
                                  late ? QStringLiteral("No answer within %1 seconds").arg(seconds)
                                       : error.message(),
                                  std::nullopt, cause);
    }
}

void ShopifyDirectService::noteVersion(const HttpResponse& response) {
    const auto served = response.header("X-Shopify-Api-Version");
    // The flag keeps this to one warning for the life of the service, although each answer is
    // looked at.
    if (served && !versionNoted_ && QString::fromLatin1(*served) != options_.apiVersion) {
        versionNoted_ = true;
        qCWarning(logShopify).noquote()
            << QStringLiteral("The store answered with Admin API version %1, not %2")
                   .arg(loggable(*served), options_.apiVersion);
    }
    const auto deprecated = response.header("X-Shopify-API-Deprecated-Reason");
    if (deprecated && !deprecationNoted_) {
        deprecationNoted_ = true;
        qCWarning(logShopify).noquote()
            << "The store marks a call as deprecated:" << loggable(*deprecated);
    }
}

QCoro::Task<Json> ShopifyDirectService::query(QString document, Json variables,
                                              std::optional<std::chrono::milliseconds> timeLimit) {
    // A caller's limit applies to each request, not to the whole call: retries and the pauses
    // between them come on top.
    const std::chrono::milliseconds limit = timeLimit.value_or(options_.timeLimit);
    std::optional<QString> token;
    if (access_)
        token = co_await access_->token();
    if (!token)
        throw ShopifyApiException(Problem::notConnected,
                                  QStringLiteral("Not authenticated. Please login first."));
    // Built once and sent again unchanged on each round; the variables have been moved into it and
    // are gone afterwards.
    const Json body{{"query", document.toStdString()}, {"variables", std::move(variables)}};
    bool renewed = false;
    int retries = 0;
    while (true) {
        const HttpResponse response = co_await post(*token, body, limit);
        noteVersion(response);
        // The flag allows one renewal per call. A second 401, or a first one with no new token to
        // be had, is not throttled either and so falls through to dataOf(), which throws refused.
        if (response.status == 401 && !renewed) {
            renewed = true;
            const std::optional<QString> fresh = co_await access_->renewedAfterRefusal(*token);
            if (fresh) {
                token = fresh;
                // This round does not count as a retry, so a call can send up to mostRetries + 2
                // requests.
                continue;
            }
        }
        const auto wait = throttledWait(response);
        // Retries left or not, an answer that is not throttled ends the loop here, be it data or a
        // failure.
        if (!wait || retries == mostRetries)
            co_return dataOf(response, *token);
        ++retries;
        ++traffic_.retries;
        traffic_.waited += *wait;
        qCInfo(logShopify).noquote()
            << QStringLiteral("Throttled by the store: going again in %1 ms").arg(wait->count());
        // The next round goes with the same token, without asking the access again. Should it
        // expire during the pause, the 401 branch above can still renew it.
        co_await options_.pause(*wait);
    }
}

QCoro::Task<bool> ShopifyDirectService::validateCredentials() {
    // Unanswered counts as false here too; a caller that must tell it from a refusal needs
    // checkCredentials().
    co_return co_await checkCredentials() == CredentialCheck::valid;
}

// Only the store's refusal of the token says that it is no good; no answer, a refusal
// of the app (403), throttling or a server error say nothing about the token.
QCoro::Task<CredentialCheck> ShopifyDirectService::checkCredentials() {
    // Without a token there is nothing to ask the store, so the result is refused and no request
    // is sent.
    if (!accessToken())
        co_return CredentialCheck::refused;
    try {
        Json variables = Json::object();
        co_await query(shopify_documents::checkAccess, std::move(variables));
        co_return CredentialCheck::valid;
    } catch (const ShopifyApiException& error) {
        // A refused renewal inside query() carries the same Problem as a refused token, so both
        // end up as refused.
        co_return error.problem() == Problem::refused ? CredentialCheck::refused
                                                      : CredentialCheck::unanswered;
    } catch (...) {
        // Failures of other types are taken as no answer, so this check reports a result instead
        // of throwing.
        co_return CredentialCheck::unanswered;
    }
}
