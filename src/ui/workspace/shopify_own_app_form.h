#pragma once

#include <QFrame>

class BusyButton;
class FormField;
class QLabel;

// The second way into a Shopify store, for stores whose app settings refuse the
// vendor's app: the store's own app, made in the Dev Dashboard for this store, by its
// Client ID and Client secret (or a legacy Admin API token in the secret's place).
// It reports what the user asked for; the sign-in form runs it.
class ShopifyOwnAppForm : public QFrame {
    Q_OBJECT

public:
    // The store's address starts as the company's store.
    explicit ShopifyOwnAppForm(const QString& store, QWidget* parent = nullptr);

    void setBusy(bool busy);

Q_SIGNALS:
    void connectRequested(const QString& store, const QString& clientId, const QString& secret);

private:
    void submit();
    void retranslate();

    QLabel* title_;
    QLabel* description_;
    FormField* store_;
    FormField* clientId_;
    FormField* secret_;
    BusyButton* connect_;
    bool busy_ = false;
};
