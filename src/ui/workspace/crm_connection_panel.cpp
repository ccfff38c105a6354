#include "crm_connection_panel.h"

#include "core/async/spawn.h"
#include "core/errors/failure.h"
#include "core/l10n/app_localizations.h"
#include "core/logging/log.h"
#include "core/net/web_address.h"
#include "core/registry/crm_sign_in.h"
#include "crm_login_form.h"
#include "ui/kit/widget_screen_context.h"

#include <QPointer>
#include <QVBoxLayout>

CrmConnectionPanel::CrmConnectionPanel(CrmConnectionServices services,
                                       std::optional<Json> connectionInfo, UrlLauncher* launcher,
                                       QWidget* parent)
    : QWidget(parent)
    , services_(std::move(services))
    , connectionInfo_(std::move(connectionInfo))
    , launcher_(launcher) {
    setObjectName(QStringLiteral("crmConnectionPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (connectionInfo_)
        showSignIn(std::nullopt);
    else
        hide();
}

void CrmConnectionPanel::showSignIn(const std::optional<QString>& error) {
    if (!form_) {
        form_ = new CrmLoginForm(*connectionInfo_, this);
        layout()->addWidget(form_);
        connect(form_, &CrmLoginForm::odooSignInRequested, this,
                [this](const QString& username, const QString& password) {
                    const Json info = *connectionInfo_;
                    const auto odoo = services_.signInToOdoo;
                    spawn(signIn([odoo, info, username, password] {
                        return odoo(info, username, password);
                    }));
                });
        connect(form_, &CrmLoginForm::shopifyConnectRequested, this, [this] {
            const Json info = *connectionInfo_;
            const auto shopify = services_.connectShopify;
            spawn(signIn([shopify, info] { return shopify(info); }));
        });
        connect(form_, &CrmLoginForm::addressOpenRequested, this, [this](const QString& address) {
            if (launcher_)
                openWebAddress(*launcher_, address);
        });
    }
    form_->setError(error);
    show();
    Q_EMIT signInShown();
}

// The product editor takes the sign-in's place.
void CrmConnectionPanel::finishSignIn() {
    if (form_) {
        form_->deleteLater();
        form_ = nullptr;
    }
    hide();
    Q_EMIT connected();
}

QCoro::Task<> CrmConnectionPanel::checkStoredCredentials() {
    QPointer<CrmConnectionPanel> self(this);
    if (form_)
        form_->setBusy(true);
    bool valid = false;
    try {
        valid = co_await services_.checkStoredCredentials(connectionInfo_);
    } catch (...) {
        qCWarning(logMain).noquote() << "The check of the stored CRM credentials failed:"
                                     << errorText(std::current_exception());
    }
    if (!self)
        co_return;
    if (valid)
        finishSignIn();
    else if (form_)
        form_->setBusy(false);
}

// Its failure shows in the form, its success brings the product editor.
QCoro::Task<> CrmConnectionPanel::signIn(std::function<QCoro::Task<>()> attempt) {
    QPointer<CrmConnectionPanel> self(this);
    form_->setBusy(true);
    form_->setError(std::nullopt);
    std::optional<QString> failure;
    try {
        co_await attempt();
    } catch (...) {
        failure = crm_sign_in::failureMessage(std::current_exception());
    }
    if (!self || !form_)
        co_return;
    form_->setBusy(false);
    if (failure)
        form_->setError(failure);
    else
        finishSignIn();
}

QCoro::Task<> CrmConnectionPanel::storeRefused() {
    QPointer<CrmConnectionPanel> self(this);
    co_await services_.forgetShopifyToken();
    if (!self)
        co_return;
    const AppLocalizations texts = AppLocalizations::of(this);
    const QString message = texts.translate(QStringLiteral("store_sign_in_expired"));
    if (connectionInfo_)
        showSignIn(message);
    else
        WidgetScreenContext(*parentWidget())
            .showPopup(texts.translate(QStringLiteral("error")), message,
                       ScreenContext::Kind::error);
}
