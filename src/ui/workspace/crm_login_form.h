#pragma once

#include "core/crm/odoo_version.h"
#include "extract/json.h"

#include <QScrollArea>

#include <optional>

class BusyButton;
class QAction;
class FormField;
class QLabel;
class QVBoxLayout;
class ShopifyOwnAppForm;

// The sign-in to the company's own CRM that takes the product form's place until a
// connection is valid: the Odoo form (an API key, and the login on servers before 19;
// the password only on Odoo 13 and older, which have no keys) or the Shopify form
// (the store's approval in the provider window, or the store's own app). It reports
// what the user asked for; the workspace runs it and sets the outcome.
class CrmLoginForm : public QScrollArea {
    Q_OBJECT

public:
    explicit CrmLoginForm(const Json& connectionInfo, QWidget* parent = nullptr);

    bool isShopify() const { return shopify_; }
    // The Odoo address is refused outright (plain http to another network).
    bool hasAddressProblem() const { return addressError_ != nullptr; }
    void setBusy(bool busy);
    void setError(const std::optional<QString>& message);
    QString username() const;
    // The Odoo server's version decides the fields: the login before 19, the password
    // in the key's place on Odoo 13 and older.
    void setOdooServer(const OdooServerVersion& version);
    // Shows the login field with its rule's message: the server turned out to need it.
    void requireLogin();

Q_SIGNALS:
    // The login is empty where the form does not ask for it.
    void odooSignInRequested(const QString& login, const QString& key);
    void shopifyConnectRequested();
    void shopifyOwnAppRequested(const QString& store, const QString& clientId,
                                const QString& secret);
    // The CRM's own address in the header line was clicked.
    void addressOpenRequested(const QString& address);

private:
    QWidget* buildHeader();
    QWidget* buildInfoBox();
    QWidget* buildErrorBox();
    void submit();
    void retranslate();
    void paintIcons();

    Json connectionInfo_;
    bool shopify_;
    bool busy_ = false;
    QLabel* badge_ = nullptr;
    QLabel* infoIcon_ = nullptr;
    QAction* userIcon_ = nullptr;
    QAction* lockIcon_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* addressLine_ = nullptr;
    QString addressText_;
    QString address_; // a web address, else empty
    // Only for an Odoo address that is not secure.
    QLabel* addressError_ = nullptr;
    QLabel* description_ = nullptr;
    QFrame* errorBox_ = nullptr;
    QLabel* errorText_ = nullptr;
    FormField* username_ = nullptr;
    FormField* key_ = nullptr;
    QLabel* keyHelp_ = nullptr;
    std::optional<OdooServerVersion> odooVersion_;
    BusyButton* connect_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    // The store's own app; its failures show under it.
    ShopifyOwnAppForm* ownApp_ = nullptr;
    bool ownAppAsked_ = false;
};
