/*
 * Reads error answers of both Odoo protocols into OdooFailure values, which are returned for the
 * caller to throw. json2Failure weighs the HTTP status, the exception name and the body against
 * each other, while jsonRpcFailure has only the error object to go by. Both pass the exception
 * name through byName first, so one Odoo exception gives the same reason on either protocol. What
 * byName does not settle becomes Odoo's own message, cut to a showable length, or a bare status or
 * detail when there are no words.
 */
#include "odoo_error_reading.h"

#include <QRegularExpression>

namespace odoo_errors {

namespace {

using Reason = OdooFailure::Reason;

// Odoo's words, of a length a message can show.
constexpr int longestMessage = 500;

// Line breaks and runs of spaces collapse before the length is measured. A text of 600 characters
// becomes its first 499 and an ellipsis, 500 in all.
QString shortened(const QString& text) {
    const QString simple = text.simplified();
    return simple.size() > longestMessage ? simple.left(longestMessage - 1) + QChar(0x2026)
                                          : simple;
}

// An absent member, one that is not a string and an `object` that is no object all give an empty
// string, so callers need only test for emptiness.
QString member(const Json& object, const char* key) {
    if (!object.is_object())
        return {};
    const auto found = object.find(key);
    return found != object.end() && found->is_string()
               ? QString::fromStdString(found->get<std::string>())
               : QString();
}

// The title of an HTML page ("415 Unsupported Media Type"), or nothing.
QString pageTitle(const QString& page) {
    // Only the first 4096 characters are searched. A title that is empty, longer than 200
    // characters or holds a tag does not match, and captured(1) is then empty.
    static const QRegularExpression title(QStringLiteral("<title[^>]*>([^<]{1,200})</title>"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString text = title.match(page.left(4096)).captured(1);
    // "&amp;" has to come last: "&amp;lt;" stands for the text "&lt;", and decoding the ampersand
    // first would turn it into "<".
    text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&#39;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text.simplified();
}

OdooFailure withMessage(Reason reason, const QString& message) {
    return OdooFailure(reason, {{QStringLiteral("message"), shortened(message)}});
}

OdooFailure unknownDatabase(const QString& database) {
    return OdooFailure(Reason::databaseUnknown, {{QStringLiteral("database"), database}});
}

// A refusal named by Odoo's exception class, on either protocol.
std::optional<OdooFailure> byName(const QString& name, const QString& message,
                                  const QString& database) {
    // These names mean that the caller was not recognised, unlike AccessError below, where a known
    // user lacks a right and Odoo's message says which.
    if (name == QLatin1String("odoo.exceptions.AccessDenied") ||
        name == QLatin1String("werkzeug.exceptions.Unauthorized") ||
        name == QLatin1String("odoo.http.SessionExpiredException"))
        return OdooFailure(Reason::keyRefused);
    if (name == QLatin1String("odoo.exceptions.AccessError"))
        return withMessage(Reason::accessDenied, message);
    // The database server's own words for a database that is not there.
    if (name.endsWith(QLatin1String("OperationalError")) &&
        message.contains(QLatin1String("does not exist")))
        return unknownDatabase(database);
    // No known name: the caller goes on to judge by status or message.
    return std::nullopt;
}

} // namespace

OdooFailure json2Failure(int status, const Json& body, const QString& database) {
    const QString name = member(body, "name");
    const QString message = member(body, "message");
    // Settled before the body is read, so a 401 with a page or an unnamed error still counts as a
    // refused key.
    if (status == 401)
        return OdooFailure(Reason::keyRefused);
    // The name goes before the 403 check: an AccessDenied sent with status 403 is a refused key,
    // not a lack of rights.
    if (auto named = byName(name, message, database))
        return *named;
    if (status == 403)
        return withMessage(Reason::accessDenied, message);
    if (body.is_string()) {
        // An HTML page: the database Odoo does not hold, else what its title says.
        if (status == 404)
            return unknownDatabase(database);
        // A 415 page gives its title as the message, but a 502 page gives only the number: the
        // title of a server failure says nothing about the request.
        const QString title = pageTitle(QString::fromStdString(body.get<std::string>()));
        if (status >= 500 || title.isEmpty())
            return OdooFailure(Reason::serverError,
                               {{QStringLiteral("status"), QString::number(status)}});
        return withMessage(Reason::refused, title);
    }
    if (!message.isEmpty())
        return withMessage(Reason::refused, message);
    return OdooFailure(Reason::serverError, {{QStringLiteral("status"), QString::number(status)}});
}

OdooFailure jsonRpcFailure(const Json& error, const QString& database) {
    // An error that is no object leaves `data` null, which member() reads as empty strings.
    const Json data = error.is_object() ? error.value("data", Json()) : Json();
    const QString name = member(data, "name");
    QString message = member(data, "message");
    // The inner message is the exception's own; the outer one serves only when that is empty. The
    // choice is made before byName, which looks for the missing database in these words.
    if (message.isEmpty())
        message = member(error, "message");
    if (auto named = byName(name, message, database))
        return *named;
    if (message.isEmpty())
        return OdooFailure(Reason::badAnswer,
                           {{QStringLiteral("detail"), QStringLiteral("an error without words")}});
    return withMessage(Reason::refused, message);
}

// Here a 404 means that the address has no JSON-RPC endpoint, hence no Odoo. In json2Failure a 404
// page means an unknown database instead.
OdooFailure httpFailure(int status, const QString& address) {
    if (status == 404)
        return OdooFailure(Reason::notOdoo, {{QStringLiteral("address"), address}});
    return OdooFailure(Reason::serverError, {{QStringLiteral("status"), QString::number(status)}});
}

} // namespace odoo_errors
