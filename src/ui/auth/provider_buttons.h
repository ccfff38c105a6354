#pragma once

#include "core/auth/oauth_provider.h"

#include <QList>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

// The service's sign-in providers under the form, one button each: a spinner while
// they load, two lines pointing to the form when the service offers none.
class ProviderButtons : public QWidget {
    Q_OBJECT

public:
    // The keyboard reaches the buttons right after `previous`.
    explicit ProviderButtons(QWidget& previous, QWidget* parent = nullptr);

    void showProviders(const QList<OAuthProvider>& providers);
    void setRegisterMode(bool on);
    void setLoading(bool on);

Q_SIGNALS:
    void providerChosen(const OAuthProvider& provider);

private:
    void showButtons();
    void retranslate();

    QWidget& previous_;
    bool loading_ = false;
    bool registerMode_ = false;
    std::optional<QList<OAuthProvider>> providers_; // nothing while they load

    QLabel* alternatives_;
    QVBoxLayout* area_;
    QList<QPushButton*> buttons_;
    QList<QLabel*> lines_; // shown when the service offers no provider
};
