/*
 * Speaks JSON-2 for one Odoo user, with each request going through post(), which adds the key and
 * the database and turns failures into OdooFailure. signIn and checkCredentials both ask ownerOf
 * who the key belongs to; the first stores the answer, the second compares it with what is stored.
 * call() needs stored credentials, so signIn or setCredentials comes before it. The address check
 * stands in those three methods and not in post(), so a new caller of post() has to make it too.
 */
#include "odoo_json2_service.h"

#include "core/net/http_client.h"
#include "core/net/request_error.h"
#include "odoo_error_reading.h"
#include "odoo_failure.h"

namespace {

using Reason = OdooFailure::Reason;

} // namespace

OdooJson2Service::OdooJson2Service(QNetworkAccessManager& network, QString url, QString dbName,
                                   OdooServerVersion version, std::chrono::milliseconds timeLimit)
    : OdooService(network, std::move(url), std::move(dbName), std::move(version), timeLimit) {}

// The key is a parameter and not read from credentials(), because signIn tries a key that is not
// stored yet.
QCoro::Task<Json> OdooJson2Service::post(QString key, QString model, QString method, Json body,
                                         std::optional<std::chrono::milliseconds> limit) {
    HttpRequest request{.method = "POST",
                        .path = QStringLiteral("/json/2/%1/%2").arg(model, method),
                        .body = std::move(body),
                        .headers = {{"Authorization", "bearer " + key.toUtf8()},
                                    {"X-Odoo-Database", dbName().toUtf8()}}};
    HttpResponse response;
    try {
        // A limit of its own takes a client of its own, since the shared one keeps the service's
        // time limit. It lives in this block until the awaited exchange is over.
        if (limit) {
            HttpClient limited(network(), QUrl(url()), *limit);
            response = co_await limited.exchange(std::move(request));
        } else {
            response = co_await client().exchange(std::move(request));
        }
    } catch (const RequestError&) {
        // The network failure travels along as the cause, so its details stay available behind the
        // general reason.
        throw OdooFailure(Reason::unreachable, {{QStringLiteral("address"), url()}},
                          std::current_exception());
    }
    if (response.status != 200)
        throw odoo_errors::json2Failure(response.status, response.body, dbName());
    if (response.body.is_string())
        throw OdooFailure(Reason::badAnswer,
                          {{QStringLiteral("detail"), QStringLiteral("a page, not JSON")}});
    co_return response.body;
}

QCoro::Task<QString> OdooJson2Service::ownerOf(QString key) {
    const Json context = co_await post(std::move(key), QStringLiteral("res.users"),
                                       QStringLiteral("context_get"), Json::object(), std::nullopt);
    // Anything but a positive whole number, such as false, 0 or a missing uid, is a bad answer and
    // not a refused key. The id is kept as text, as OdooCredentials holds it.
    const Json uid = context.is_object() ? context.value("uid", Json()) : Json();
    if (!uid.is_number_integer() || uid.get<qint64>() <= 0)
        throw OdooFailure(Reason::badAnswer, {{QStringLiteral("detail"),
                                               QStringLiteral("no user id in the context")}});
    co_return QString::number(uid.get<qint64>());
}

// The address is checked before the key leaves, and the credentials are stored only once the owner
// is known. A failed sign-in therefore leaves earlier credentials as they were.
QCoro::Task<OdooCredentials> OdooJson2Service::signIn(std::optional<QString>, QString key) {
    requireKeyCarrier();
    QString uid;
    try {
        uid = co_await ownerOf(key);
    } catch (const OdooFailure& failure) {
        // Only a refused key becomes an OdooApiKeyException; an unreachable server or an unknown
        // database passes on unchanged.
        if (failure.reason() == Reason::keyRefused)
            throw OdooApiKeyException(Reason::keyRefused);
        throw;
    }
    OdooCredentials signedIn{std::move(key), std::move(uid), std::nullopt};
    setCredentials(signedIn);
    co_return signedIn;
}

QCoro::Task<CredentialCheck> OdooJson2Service::checkCredentials() {
    if (!credentials())
        co_return CredentialCheck::refused;
    // Kept for when the address may carry them again: never forgotten for its scheme.
    if (!mayCarryKey())
        co_return CredentialCheck::unanswered;
    // A copy, because the stored credentials may be replaced or cleared while the answer is
    // awaited.
    const OdooCredentials stored = *credentials();
    QString uid;
    try {
        uid = co_await ownerOf(stored.key);
    } catch (const OdooFailure& failure) {
        // Only a refused key speaks against the credentials. A timeout, a server error or an odd
        // answer leaves the question open.
        co_return failure.reason() == Reason::keyRefused ? CredentialCheck::refused
                                                         : CredentialCheck::unanswered;
    }
    // A key that works for another user is refused too: with "7" stored, an answer of "8" does not
    // pass.
    co_return uid == stored.uid ? CredentialCheck::valid : CredentialCheck::refused;
}

QCoro::Task<Json> OdooJson2Service::call(OdooCall call,
                                         std::optional<std::chrono::milliseconds> limit) {
    requireCallable();
    Json body = Json::object();
    // The ids stand beside the named arguments: a write on 4 and 5 sends {"ids": [4, 5], "vals":
    // {...}}. `positional` plays no part here, as JSON-2 takes names only.
    if (call.ids)
        body["ids"] = Json(*call.ids);
    for (auto& [name, value] : call.arguments.items())
        body[name] = std::move(value);
    co_return co_await post(credentials()->key, std::move(call.model), std::move(call.method),
                            std::move(body), limit);
}
