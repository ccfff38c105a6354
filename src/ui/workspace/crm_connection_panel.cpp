/*
 * Runs the CRM sign-in as a chain of coroutines and puts the sign-in form up or takes it down to
 * match. checkStoredCredentials() either reaches finishSignIn() or leaves the form up; the form's
 * signals then start signInToOdoo() or signIn(), and a success arrives at finishSignIn() too.
 * form_ is the shared state, set in showSignIn() and cleared in finishSignIn(). The panel or its
 * form can go away during a wait, so the coroutines that use the form hold a QPointer and test it
 * and form_ after resuming.
 */
#include "crm_connection_panel.h"

#include "core/api/json_members.h"
#include "core/api/user_messages.h"
#include "core/async/spawn.h"
#include "core/errors/failure.h"
#include "core/l10n/app_localizations.h"
#include "core/logging/log.h"
#include "core/net/private_network.h"
#include "core/net/web_address.h"
#include "core/products/field_conversion.h"
#include "core/registry/crm_sign_in.h"
#include "crm_login_form.h"
#include "ui/kit/confirm_dialog.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/theme_colours.h"
#include "ui/kit/widget_screen_context.h"

#include <QPointer>
#include <QPushButton>
#include <QUrl>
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
    // The products need not wait for the CRM: they may go to the service meanwhile.
    auto* instead = new QPushButton;
    instead->setObjectName(QStringLiteral("crmSaveToService"));
    instead->setProperty("variant", QStringLiteral("text"));
    instead->setCursor(Qt::PointingHandCursor);
    connect(instead, &QPushButton::clicked, this, [this] {
        // Only hides: form_ stays, so isSigningIn() remains true and a later showSignIn() brings
        // the same form back with its fields untouched.
        hide();
        Q_EMIT serviceChosen();
    });
    const auto label = [this, instead] {
        instead->setText(
            AppLocalizations::of(this).translate(QStringLiteral("save_to_service_instead")));
    };
    followLookChanges(*this, LookChanges{label, {}});
    label();
    layout->addWidget(instead, 0, Qt::AlignHCenter);
    // Signals sent during construction reach no receiver, so the creator can learn of this first
    // form only from isSigningIn().
    if (connectionInfo_)
        showSignIn(std::nullopt);
    else
        hide();
}

// Needs connectionInfo_ whenever form_ is null, as it is dereferenced to build the form. With a
// form already up, only the error changes and no signal is connected twice.
void CrmConnectionPanel::showSignIn(const std::optional<QString>& error) {
    if (!form_) {
        form_ = new CrmLoginForm(*connectionInfo_, this);
        // Index 0 keeps the form above the button that was added in the constructor.
        static_cast<QVBoxLayout*>(layout())->insertWidget(0, form_);
        connect(
            form_, &CrmLoginForm::odooSignInRequested, this,
            [this](const QString& login, const QString& key) { spawn(signInToOdoo(login, key)); });
        // A form built after an earlier one was removed gets the version already found, without
        // asking the server again.
        if (odooVersion_)
            form_->setOdooServer(*odooVersion_);
        connect(form_, &CrmLoginForm::shopifyConnectRequested, this, [this] {
            // The details and the service function are copied into the attempt, so it does not
            // reach back into the panel while it runs.
            const Json info = *connectionInfo_;
            const auto shopify = services_.connectShopify;
            spawn(signIn([shopify, info] { return shopify(info); }));
        });
        connect(form_, &CrmLoginForm::shopifyOwnAppRequested, this,
                [this](const QString& store, const QString& clientId, const QString& secret) {
                    const Json info = *connectionInfo_;
                    const auto ownApp = services_.connectShopifyOwnApp;
                    spawn(signIn([ownApp, info, store, clientId, secret] {
                        return ownApp(info, store, clientId, secret);
                    }));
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
        // deleteLater, because this can run beneath a signal of the form itself. form_ is cleared
        // at once, so receivers of connected() already see isSigningIn() as false.
        form_->deleteLater();
        form_ = nullptr;
    }
    hide();
    Q_EMIT connected();
}

// Any details that are not Shopify's count as Odoo. Without details the answer is false, so
// credentialsRefused() then takes the store's way.
bool CrmConnectionPanel::isOdoo() const {
    return connectionInfo_ && !crm_sign_in::isShopify(*connectionInfo_);
}

QCoro::Task<> CrmConnectionPanel::checkStoredCredentials() {
    QPointer<CrmConnectionPanel> self(this);
    if (form_)
        form_->setBusy(true);
    bool valid = false;
    std::optional<QString> notice;
    try {
        // The Odoo password an earlier version kept is replaced by an API key.
        bool passwordForgotten = false;
        bool hadKey = false;
        if (isOdoo()) {
            passwordForgotten = co_await services_.odoo.forgetOldPassword();
            // Read before the check, since the check may drop the key: had before and gone after
            // is what marks a refusal. A failed check with the key still stored gives no such
            // notice.
            hadKey = co_await services_.odoo.hasStoredKey();
        }
        valid = co_await services_.checkStoredCredentials(connectionInfo_);
        // A key the check forgot is one Odoo refused: it may have expired.
        bool keyRefused = false;
        if (!valid && hadKey) {
            const bool stillStored = co_await services_.odoo.hasStoredKey();
            keyRefused = !stillStored;
        }
        if (passwordForgotten || keyRefused)
            notice = AppLocalizations::of(this).translate(
                keyRefused ? QStringLiteral("odoo_key_refused")
                           : QStringLiteral("odoo_password_replaced"));
    } catch (...) {
        qCWarning(logMain).noquote() << "The check of the stored CRM credentials failed:"
                                     << errorText(std::current_exception());
    }
    if (!self)
        co_return;
    // A failed check leaves valid false and falls through to the form. A valid one finishes even
    // when no form exists, so connected() is still sent.
    if (valid) {
        finishSignIn();
        co_return;
    }
    if (!form_)
        co_return;
    form_->setBusy(false);
    // Set before the server is asked for its version: a success there leaves this notice standing,
    // a failure replaces it with its own message.
    if (notice)
        form_->setError(notice);
    // An address refused outright says so under itself; nothing goes there.
    if (isOdoo() && !form_->hasAddressProblem())
        co_await detectOdooServer();
}

QCoro::Task<> CrmConnectionPanel::detectOdooServer() {
    QPointer<CrmConnectionPanel> self(this);
    if (!form_)
        co_return;
    form_->setBusy(true);
    std::optional<OdooServerVersion> version;
    std::exception_ptr failure;
    try {
        version = co_await services_.odoo.detectServer(*connectionInfo_);
    } catch (...) {
        // Kept until after the test below, so that the message is made only while the panel and
        // its form still exist.
        failure = std::current_exception();
    }
    if (!self || !form_)
        co_return;
    form_->setBusy(false);
    if (version) {
        // Remembered for signInToOdoo() and for later forms. After a failure it stays empty, and
        // the next sign-in asks the server again.
        odooVersion_ = version;
        form_->setOdooServer(*version);
    } else {
        qCWarning(logMain).noquote()
            << "The Odoo server's version is not known:" << errorText(failure);
        form_->setError(getUserFriendlyErrorMessage(failure, AppLocalizations::of(this)));
    }
}

QCoro::Task<bool> CrmConnectionPanel::mayCarryKeyUnencrypted() {
    QPointer<CrmConnectionPanel> self(this);
    const QString address =
        crm_address::prepareUrlForApi(textMember(*connectionInfo_, "url").value_or(QString()));
    // Everything but plain http to the local network passes without a question. Plain http to
    // other networks passes here too, but the form has its addressError_ for that and sends no
    // sign-in.
    if (!isPlainHttpToLocalNetwork(QUrl(address)))
        co_return true;
    const bool allowed = co_await services_.odoo.isPlainHttpAllowed(*connectionInfo_);
    // A leave given earlier skips the question. If the panel has gone there is nobody to ask, and
    // the answer is no.
    if (allowed || !self)
        co_return allowed;
    const AppLocalizations texts = AppLocalizations::of(this);
    Confirmation question{QStringLiteral("warning"),
                          errorColour(*this),
                          texts.translate(QStringLiteral("odoo_plain_http_title")),
                          texts.translate(QStringLiteral("odoo_plain_http_question")),
                          texts.cancel(),
                          texts.translate(QStringLiteral("connect_anyway"))};
    const bool agreed = co_await askConfirmation(this, std::move(question));
    if (!self)
        co_return false;
    if (agreed)
        co_await services_.odoo.allowPlainHttp(*connectionInfo_);
    co_return agreed;
}

// login and key are taken by value: the signal's arguments are references that may end at the
// first wait.
QCoro::Task<> CrmConnectionPanel::signInToOdoo(QString login, QString key) {
    QPointer<CrmConnectionPanel> self(this);
    if (!odooVersion_)
        co_await detectOdooServer();
    if (!self || !form_ || !odooVersion_)
        co_return;
    // The login field may have been hidden when the user submitted, because the version was
    // unknown. Then login is empty here; requireLogin() shows the field and the user submits
    // again.
    if (!odooVersion_->speaksJson2() && login.trimmed().isEmpty()) {
        form_->requireLogin();
        co_return;
    }
    bool mayCarry = false;
    try {
        mayCarry = co_await mayCarryKeyUnencrypted();
    } catch (...) {
        qCWarning(logMain).noquote()
            << "The leave for plain http is not known:" << errorText(std::current_exception());
    }
    if (!self || !form_)
        co_return;
    // mayCarry starts false, so a failure to read or store the leave ends here as well, with the
    // same message as a refusal.
    if (!mayCarry) {
        form_->setError(
            AppLocalizations::of(this).translate(QStringLiteral("odoo_plain_http_declined")));
        co_return;
    }
    const Json info = *connectionInfo_;
    const auto odoo = services_.odoo.signIn;
    const OdooServerVersion version = *odooVersion_;
    std::function<QCoro::Task<>()> attempt = [odoo, info, login, key, version] {
        return odoo(info, login, key, version);
    };
    co_await signIn(std::move(attempt));
}

// Its failure shows in the form, its success brings the product editor.
QCoro::Task<> CrmConnectionPanel::signIn(std::function<QCoro::Task<>()> attempt) {
    // form_ must be set on entry. The form's own signals lead here, and signInToOdoo() tests it
    // just before the call.
    QPointer<CrmConnectionPanel> self(this);
    form_->setBusy(true);
    form_->setError(std::nullopt);
    std::optional<QString> failure;
    try {
        // attempt is a by-value parameter, so the lambda and its copies live in this coroutine's
        // frame until the wait is over.
        co_await attempt();
    } catch (...) {
        failure = getUserFriendlyErrorMessage(std::current_exception(),
                                              AppLocalizations::of(self.data()));
    }
    if (!self || !form_)
        co_return;
    form_->setBusy(false);
    if (failure) {
        form_->setError(failure);
        co_return;
    }
    // Sent while the form still exists; finishSignIn() then removes it and sends connected().
    Q_EMIT signedIn();
    finishSignIn();
}

QCoro::Task<> CrmConnectionPanel::credentialsRefused() {
    if (isOdoo())
        co_await odooKeyRefused();
    else
        co_await storeRefused();
}

QCoro::Task<> CrmConnectionPanel::odooKeyRefused() {
    QPointer<CrmConnectionPanel> self(this);
    co_await services_.odoo.forgetKey();
    if (!self)
        co_return;
    // The form went when the connection became valid, so this normally builds a fresh one. It
    // relies on connectionInfo_, which isOdoo() guarantees for calls through credentialsRefused().
    showSignIn(AppLocalizations::of(this).translate(QStringLiteral("odoo_key_refused")));
}

QCoro::Task<> CrmConnectionPanel::storeRefused() {
    QPointer<CrmConnectionPanel> self(this);
    co_await services_.forgetShopifyToken();
    if (!self)
        co_return;
    const AppLocalizations texts = AppLocalizations::of(this);
    const QString message = texts.translate(QStringLiteral("store_sign_in_expired"));
    // Without details there is no form to build, so the message comes as a popup over the parent,
    // which must exist on this path.
    if (connectionInfo_)
        showSignIn(message);
    else
        WidgetScreenContext(*parentWidget())
            .showPopup(texts.translate(QStringLiteral("error")), message,
                       ScreenContext::Kind::error);
}
