/*
 * Finds out which Odoo version a server runs by asking two public endpoints in turn and parsing
 * what they answer. Both answers carry a text and a list under different keys, so each has a small
 * reader that hands its pair to versionOf(), and every route ends in odooVersionOfText(), which
 * alone decides what counts as a version.
 */
#include "odoo_version.h"

#include "core/net/http_client.h"
#include "core/net/request_error.h"
#include "odoo_failure.h"

#include <QRegularExpression>

namespace {

// A text that is there but names no version does not end the search; the list is still tried. A
// numeric first member such as 17 is turned into the text "17", so it passes the same range check.
std::optional<OdooServerVersion> versionOf(const Json& text, const Json& info) {
    // The text is what the user reads; the list's first member, a number or
    // "saas~18", decides where the text says nothing.
    if (text.is_string()) {
        if (auto version = odooVersionOfText(QString::fromStdString(text.get<std::string>())))
            return version;
    }
    if (!info.is_array() || info.empty())
        return std::nullopt;
    if (info[0].is_number_integer())
        return odooVersionOfText(QString::number(info[0].get<qint64>()));
    if (info[0].is_string())
        return odooVersionOfText(QString::fromStdString(info[0].get<std::string>()));
    return std::nullopt;
}

} // namespace

std::optional<OdooServerVersion> odooVersionOfText(const QString& text) {
    // Odoo Online writes "saas~18.1": the major version follows the tilde.
    static const QRegularExpression version(QStringLiteral(R"(^\s*(?:saas~)?(\d{1,3})(?:\D|$))"));
    // At most three digits may stand before a non-digit or the end: "17.0" gives 17 and
    // "saas~18.1" gives 18, while "2024" does not match at all.
    const QRegularExpressionMatch match = version.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int major = match.captured(1).toInt();
    // The bounds keep a stray number from passing as a version: "404" matches the pattern but is
    // dropped here.
    if (major < 8 || major > 99)
        return std::nullopt;
    return OdooServerVersion{major, text.trimmed().left(32)};
}

std::optional<OdooServerVersion> odooVersionOfWebVersion(const Json& answer) {
    if (!answer.is_object())
        return std::nullopt;
    return versionOf(answer.value("version", Json()), answer.value("version_info", Json()));
}

std::optional<OdooServerVersion> odooVersionOfVersionInfo(const Json& result) {
    if (!result.is_object())
        return std::nullopt;
    return versionOf(result.value("server_version", Json()),
                     result.value("server_version_info", Json()));
}

QCoro::Task<OdooServerVersion> detectOdooVersion(QNetworkAccessManager& network, QString url,
                                                 std::chrono::milliseconds timeLimit) {
    HttpClient client(network, QUrl(url), timeLimit);
    const AppLocalizations::Params address{{QStringLiteral("address"), url}};
    try {
        HttpRequest webVersion{.path = QStringLiteral("/web/version")};
        const HttpResponse web = co_await client.exchange(std::move(webVersion));
        // Another status or an unreadable body is no failure yet, it only leads to the JSON-RPC
        // call below.
        const auto fromWeb = web.status == 200 ? odooVersionOfWebVersion(web.body) : std::nullopt;
        if (fromWeb)
            co_return *fromWeb;
        Json body{{"jsonrpc", "2.0"}, {"method", "call"}, {"params", Json::object()}, {"id", 1}};
        HttpRequest versionInfo{.method = "POST",
                                .path = QStringLiteral("/web/webclient/version_info"),
                                .body = std::move(body)};
        const HttpResponse rpc = co_await client.exchange(std::move(versionInfo));
        const auto fromRpc = rpc.status == 200 && rpc.body.is_object()
                                 ? odooVersionOfVersionInfo(rpc.body.value("result", Json()))
                                 : std::nullopt;
        if (fromRpc)
            co_return *fromRpc;
    } catch (const RequestError&) {
        // A request that fails in transport ends the detection, whichever of the two it was: after
        // a failed GET the POST is not tried.
        throw OdooFailure(OdooFailure::Reason::unreachable, address, std::current_exception());
    }
    throw OdooFailure(OdooFailure::Reason::notOdoo, address);
}
