#pragma once

#include "core/crm/odoo_version.h"
#include "core/errors/failure.h"
#include "extract/json.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
#include <optional>

class AppLocalizations;
class ServiceLocator;

// Signing in to the company's own CRM from the workspace: the check of stored
// credentials, the Odoo sign-in and the Shopify connection. Each success registers
// the connection that saves go through.
namespace crm_sign_in {

// The connection details name a Shopify store ("crmType" in any letter case).
bool isShopify(const Json& connectionInfo);

// Whether a stored store's token belongs to the store the company names.
bool sameStore(const QString& storedDomain, const QString& reportedDomain);

// Registers the connection whose stored credentials are the signed-in user's and
// match the company's CRM (at start-up, unchecked); true when there was one.
QCoro::Task<bool> registerStoredConnection(ServiceLocator& locator, Json connectionInfo);

// Validates the registered connections, then the signed-in user's stored
// credentials that match the company's CRM; true when one is valid. Credentials
// that the CRM refuses are deleted; when it does not answer they are kept and the
// check ends.
QCoro::Task<bool> checkStoredCredentials(ServiceLocator& locator,
                                         std::optional<Json> connectionInfo);

// The version of the company's Odoo server, asked once per sign-in and kept with the
// credentials: it decides the protocol and whether a login is asked for (servers
// before 19). Throws OdooFailure (an address that is not Odoo says so).
QCoro::Task<OdooServerVersion> detectOdooServer(ServiceLocator& locator, Json connectionInfo);

// Sign in to the company's Odoo database with an API key (the password on Odoo 13
// and older), and the login on servers before 19; the key, its owner, the login and
// the server's version are stored and the connection registered. The user's Odoo
// password is never asked for on servers with API keys. Throws Failure.
QCoro::Task<> signInToOdoo(ServiceLocator& locator, Json connectionInfo, QString login, QString key,
                           OdooServerVersion version);

// Odoo credentials that an earlier version stored for the signed-in user (the Odoo
// password, kept as its key) are forgotten, to be replaced by an API key; true when
// there were such.
QCoro::Task<bool> forgetOldOdooPassword(ServiceLocator& locator);

// Whether an API key for Odoo is stored for the signed-in user.
QCoro::Task<bool> hasStoredOdooKey(ServiceLocator& locator);

// Odoo refused the key (expired or deleted): it is forgotten, stored and registered alike.
QCoro::Task<> forgetOdooKey(ServiceLocator& locator);

// Whether the user allowed the company's Odoo, on the local network over plain http,
// to be reached so; and the user's leave, remembered for the address.
QCoro::Task<bool> isPlainHttpAllowed(ServiceLocator& locator, Json connectionInfo);
QCoro::Task<> allowPlainHttp(ServiceLocator& locator, Json connectionInfo);

// Connects the company's Shopify store through the provider window: the staff member
// approves the vendor's app, the service exchanges the code. The token (with what
// renews it) is stored for 30 days and the connection registered. Throws Failure.
QCoro::Task<> connectShopify(ServiceLocator& locator, Json connectionInfo);

// Connects the company's store through its own app (made in the Dev Dashboard for this
// store): a token by the client-credentials grant from the client ID and secret, or a
// legacy Admin API token ("shpat_…") given in the secret's place. The store must be the
// company's. Stored and registered as above; throws Failure.
QCoro::Task<> connectShopifyOwnApp(ServiceLocator& locator, Json connectionInfo, QString store,
                                   QString clientId, QString secret);

// The store refused its token: it is forgotten, stored and registered alike.
QCoro::Task<> forgetShopifyToken(ServiceLocator& locator);

// A store connection refused before anything was stored: the approval, its callback or
// the form named another store than the company's, or the service named a redirect
// page that is not secure.
class ShopifyConnectionRefused : public Failure {
public:
    enum class Reason { otherStore, redirectNotSecure };
    ShopifyConnectionRefused(Reason reason, const QString& message, QString named = {},
                             QString expected = {});
    QString kind() const override { return QStringLiteral("ShopifyConnectionRefused"); }
    std::optional<QString> describedIn(const AppLocalizations& texts) const override;
    Reason reason() const { return reason_; }
    const QString& named() const { return named_; }
    const QString& expected() const { return expected_; }

private:
    Reason reason_;
    QString named_;
    QString expected_;
};

} // namespace crm_sign_in
