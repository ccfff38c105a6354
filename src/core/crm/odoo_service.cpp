/*
 * Holds what both Odoo protocols share: the rules on where a key may be sent, and the common model
 * operations. Each operation builds an OdooCall, hands it to the virtual call() of the protocol
 * and checks only the shape of the answer. makeOdooService picks the protocol; after that come
 * allowPlainHttp where it is needed, then signIn or setCredentials, then the operations.
 */
#include "odoo_service.h"

#include "core/net/http_client.h"
#include "core/net/private_network.h"
#include "core/net/web_address.h"
#include "odoo_direct_service.h"
#include "odoo_failure.h"
#include "odoo_json2_service.h"

#include <QUrl>

namespace {

Json namesOf(const QStringList& names) {
    Json list = Json::array();
    for (const QString& name : names)
        list.push_back(name.toStdString());
    return list;
}

[[noreturn]] void badAnswer(const QString& detail) {
    throw OdooFailure(OdooFailure::Reason::badAnswer, {{QStringLiteral("detail"), detail}});
}

} // namespace

OdooService::OdooService(QNetworkAccessManager& network, QString url, QString dbName,
                         OdooServerVersion version, std::chrono::milliseconds timeLimit)
    : network_(network)
    , url_(std::move(url))
    , dbName_(std::move(dbName))
    , version_(std::move(version))
    , timeLimit_(timeLimit) {}

// Defined here because the header only declares HttpClient, and deleting client_ needs the
// complete type.
OdooService::~OdooService() = default;

// Built at first use and then kept. That holds because the address and the time limit do not
// change after construction.
HttpClient& OdooService::client() {
    if (!client_)
        client_ = std::make_unique<HttpClient>(network_, QUrl(url_), timeLimit_);
    return *client_;
}

// Worked out anew at each call, so withdrawing the leave for plain http takes effect with the next
// check.
bool OdooService::mayCarryKey() const {
    const QUrl address(url_);
    return isSecureOrLoopback(address) || (plainHttpAllowed_ && isPlainHttpToLocalNetwork(address));
}

void OdooService::requireKeyCarrier() const {
    if (mayCarryKey())
        return;
    // A user name and password inside the address stay out of the message, which may be shown or
    // logged.
    const QString shown = QUrl(url_).toString(QUrl::RemoveUserInfo);
    // plainHttpRefused is the case the user can lift through allowPlainHttp; for insecureAddress
    // that leave changes nothing.
    throw OdooFailure(isPlainHttpToLocalNetwork(QUrl(url_)) ? OdooFailure::Reason::plainHttpRefused
                                                            : OdooFailure::Reason::insecureAddress,
                      {{QStringLiteral("address"), shown}});
}

// The sign-in is tested first, so a service without a key reports that and not its address.
void OdooService::requireCallable() const {
    if (!isSignedIn())
        throw OdooFailure(OdooFailure::Reason::notSignedIn);
    requireKeyCarrier();
}

QCoro::Task<bool> OdooService::validateCredentials() {
    // An unanswered check gives false as well. Whoever must tell a refused key from a silent
    // server needs checkCredentials.
    co_return co_await checkCredentials() == CredentialCheck::valid;
}

// `limit` counts records, while `within` is the time allowed for the call. An absent limit or
// context is left out of the arguments and not sent as null.
QCoro::Task<Json> OdooService::searchRead(QString model, Json domain, QStringList fields,
                                          std::optional<int> limit, Json context,
                                          std::optional<std::chrono::milliseconds> within) {
    Json arguments{{"domain", std::move(domain)}, {"fields", namesOf(fields)}};
    if (limit)
        arguments["limit"] = *limit;
    if (!context.is_null())
        arguments["context"] = std::move(context);
    OdooCall read{.model = std::move(model),
                  .method = QStringLiteral("search_read"),
                  .arguments = std::move(arguments)};
    Json records = co_await call(std::move(read), within);
    if (!records.is_array())
        badAnswer(QStringLiteral("no list of records"));
    co_return records;
}

// `valsList` has to be a list even for one record: the size of a bare object would count its
// fields.
QCoro::Task<std::vector<qint64>> OdooService::create(QString model, Json valsList) {
    // Taken before valsList is moved into the call.
    const size_t count = valsList.size();
    OdooCall creation{.model = std::move(model),
                      .method = QStringLiteral("create"),
                      .arguments = Json{{"vals_list", std::move(valsList)}},
                      .positional = 1};
    const Json answer = co_await call(std::move(creation));
    // A list of ids, one per record; an older server may answer one id for one record.
    const Json ids = answer.is_number_integer() ? Json::array({answer}) : answer;
    // A bad answer here does not mean that nothing was created: the server may already hold the
    // records, so a blind retry can double them.
    if (!ids.is_array() || ids.size() != count)
        badAnswer(QStringLiteral("no list of %1 ids").arg(count));
    std::vector<qint64> created;
    for (const Json& id : ids) {
        if (!id.is_number_integer())
            badAnswer(QStringLiteral("an id that is not a number"));
        created.push_back(id.get<qint64>());
    }
    co_return created;
}

QCoro::Task<> OdooService::write(QString model, std::vector<qint64> ids, Json vals) {
    OdooCall change{.model = std::move(model),
                    .method = QStringLiteral("write"),
                    .ids = std::move(ids),
                    .arguments = Json{{"vals", std::move(vals)}},
                    .positional = 1};
    const Json answer = co_await call(std::move(change));
    // Only the JSON value true counts as success; 1, null or an empty object throws.
    if (answer != true)
        badAnswer(QStringLiteral("no true after a write"));
}

QCoro::Task<> OdooService::unlink(QString model, std::vector<qint64> ids) {
    // The ids travel in their own member, so there are no arguments and `positional` stays 0.
    OdooCall removal{
        .model = std::move(model), .method = QStringLiteral("unlink"), .ids = std::move(ids)};
    const Json answer = co_await call(std::move(removal));
    if (answer != true)
        badAnswer(QStringLiteral("no true after an unlink"));
}

QCoro::Task<Json> OdooService::fieldsGet(QString model, QStringList fields,
                                         QStringList attributes) {
    // "allfields" is the name fields_get gives its list of fields. Both lists go by name on either
    // protocol, as `positional` stays 0.
    OdooCall description{
        .model = std::move(model),
        .method = QStringLiteral("fields_get"),
        .arguments = Json{{"allfields", namesOf(fields)}, {"attributes", namesOf(attributes)}}};
    Json answer = co_await call(std::move(description));
    if (!answer.is_object())
        badAnswer(QStringLiteral("no description of fields"));
    co_return answer;
}

std::shared_ptr<OdooService> makeOdooService(QNetworkAccessManager& network, QString url,
                                             QString dbName, OdooServerVersion version,
                                             std::chrono::milliseconds timeLimit) {
    // The version is asked before it is moved into the service.
    if (version.speaksJson2())
        return std::make_shared<OdooJson2Service>(network, std::move(url), std::move(dbName),
                                                  std::move(version), timeLimit);
    return std::make_shared<OdooDirectService>(network, std::move(url), std::move(dbName),
                                               std::move(version), timeLimit);
}
