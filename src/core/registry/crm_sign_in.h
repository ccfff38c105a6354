#pragma once

#include "extract/json.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
#include <optional>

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

// Sign in to the company's Odoo database; the credentials are stored and the
// connection registered. Throws Failure.
QCoro::Task<> signInToOdoo(ServiceLocator& locator, Json connectionInfo, QString username,
                           QString password);

// Connects the company's Shopify store through the provider window; the token is
// stored for 30 days and the connection registered. Throws Failure.
QCoro::Task<> connectShopify(ServiceLocator& locator, Json connectionInfo);

// The store refused its token: it is forgotten, stored and registered alike.
QCoro::Task<> forgetShopifyToken(ServiceLocator& locator);

// A failure as the CRM forms show it: its message, without any failure's kind.
QString failureMessage(std::exception_ptr error);

} // namespace crm_sign_in
