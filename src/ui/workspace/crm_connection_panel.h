#pragma once

#include "extract/json.h"
#include "workspace_services.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

class CrmLoginForm;
class UrlLauncher;

// The connection to the company's own CRM: checks the stored credentials when the
// workspace opens, and while there is no valid connection shows the CRM's sign-in
// form, in the product editor's place. Without connection details it stays hidden
// and only checks. Beneath the form the user may send the products to the service
// instead, for now.
class CrmConnectionPanel : public QWidget {
    Q_OBJECT

public:
    CrmConnectionPanel(CrmConnectionServices services, std::optional<Json> connectionInfo,
                       UrlLauncher* launcher, QWidget* parent = nullptr);

    // Whether the sign-in is on show (no valid connection yet).
    bool isSigningIn() const { return form_ != nullptr; }

    QCoro::Task<> checkStoredCredentials();
    // The CRM refused its own credentials on a save: the store's token or Odoo's key.
    QCoro::Task<> credentialsRefused();
    // The store refused its token (it lasts about a day): it is forgotten and the store
    // is connected again.
    QCoro::Task<> storeRefused();
    // Odoo refused the API key (expired or deleted): it is forgotten and a new one asked for.
    QCoro::Task<> odooKeyRefused();

Q_SIGNALS:
    // A connection is valid: saves go through it from now on.
    void connected();
    // The sign-in form takes the editor's place.
    void signInShown();
    // The user's sign-in in the form succeeded; `connected` follows.
    void signedIn();
    // "Save to Trovique instead": the products go to the service until the CRM is
    // signed in to.
    void serviceChosen();

private:
    void showSignIn(const std::optional<QString>& error);
    void finishSignIn();
    QCoro::Task<> signIn(std::function<QCoro::Task<>()> attempt);
    bool isOdoo() const;
    // The Odoo server's version for the form's fields; a failure shows in the form.
    QCoro::Task<> detectOdooServer();
    // The sign-in the Odoo form asked for: the server's version first, then the login
    // where it needs one, the user's leave for plain http on the local network.
    QCoro::Task<> signInToOdoo(QString login, QString key);
    // Plain http to the local network carries the key only once the user agreed.
    QCoro::Task<bool> mayCarryKeyUnencrypted();

    CrmConnectionServices services_;
    std::optional<Json> connectionInfo_;
    UrlLauncher* launcher_;
    CrmLoginForm* form_ = nullptr;
    std::optional<OdooServerVersion> odooVersion_;
};
