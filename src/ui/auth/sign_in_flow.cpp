/*
 * Takes a sign-in from the request to the workspace, one at a time. The three public methods claim
 * the flow through start(), create their authentication task and hand it to proceed, which turns
 * the result into a code screen, the workspace or an error notice. On success openWorkspace
 * settles consent if needed, and followUpToWorkspace runs the remaining steps and replaces the
 * screens. The flow is a child of the screen and dies with it, hence the QPointer guards around
 * the waits.
 */
#include "sign_in_flow.h"

#include "core/api/user_messages.h"
#include "core/auth/auth_result.h"
#include "core/auth/auth_view_model.h"
#include "core/errors/failure.h"
#include "core/l10n/app_localizations.h"
#include "core/logging/log.h"
#include "two_factor_page.h"
#include "ui/kit/notice.h"
#include "ui/shell/navigator.h"
#include "ui/shell/routes.h"

#include <QPointer>
#include <QWidget>

namespace {

// How the session's analytics start: as a registration form chose, else as stored.
AnalyticsStart analyticsOf(const std::optional<Json>& consent) {
    AnalyticsStart analytics;
    // Choices without an "analytics" entry count as a refusal.
    if (consent)
        analytics.registeredConsent = consent->value("analytics", false);
    return analytics;
}

} // namespace

SignInFlow::SignInFlow(SignInServices services, Navigator& navigator, WorkspaceFactory workspace,
                       QWidget& screen)
    : QObject(&screen)
    , services_(std::move(services))
    , navigator_(navigator)
    , workspace_(std::move(workspace))
    , screen_(screen) {}

QCoro::Task<> SignInFlow::signIn(QString email, QString password, bool rememberMe) {
    if (!start())
        co_return;
    // A plain sign-in brings no choices along, so openWorkspace will go through confirmConsent.
    const AnalyticsStart analytics;
    co_await proceed(services_.auth.signInWithEmailPassword(email, password, rememberMe),
                     analytics);
}

QCoro::Task<> SignInFlow::registerAccount(Json consent, QString email, QString name,
                                          QString password) {
    if (!start())
        co_return;
    const AnalyticsStart analytics = analyticsOf(consent);
    co_await proceed(services_.auth.registerWithEmailPassword(consent, email, name, password),
                     analytics);
}

QCoro::Task<> SignInFlow::signInWith(OAuthProvider provider, std::optional<Json> consent) {
    if (!start())
        co_return;
    const AnalyticsStart analytics = analyticsOf(consent);
    co_await proceed(services_.auth.signInWithOAuth(provider.id, consent), analytics);
}

bool SignInFlow::start() {
    // The flag is set before the first wait, so a second click during a request finds it set and
    // its request is dropped without a message.
    if (loading_)
        return false;
    setLoading(true);
    return true;
}

void SignInFlow::setLoading(bool on) {
    loading_ = on;
    emit loadingChanged(on);
}

QCoro::Task<> SignInFlow::proceed(QCoro::Task<AuthResult> signIn, AnalyticsStart analytics) {
    QPointer<SignInFlow> self(this);
    // Collected here and shown after the try block, so a refused sign-in and an exception share
    // one path to the notice.
    std::optional<QString> failure;
    try {
        const AuthResult result = co_await std::move(signIn);
        if (!self)
            co_return;
        if (result.requiresTwoFactor()) {
            navigator_.push(
                routes::twoFactor,
                new TwoFactorPage(services_, navigator_, workspace_,
                                  result.tempToken().value_or(QString()),
                                  result.method().value_or(QStringLiteral("authenticator"))));
        } else if (result.success()) {
            // Opening the workspace replaces the sign-in screens and may delete this flow, so the
            // check of self below comes before any member is used again.
            co_await openWorkspace(result, analytics);
        } else {
            failure = result.errorIn(AppLocalizations::of(&screen_));
        }
    } catch (...) {
        qCWarning(logMain).noquote()
            << "The sign-in failed:" << errorText(std::current_exception());
        failure =
            getUserFriendlyErrorMessage(std::current_exception(), AppLocalizations::of(&screen_));
    }
    if (!self)
        co_return;
    if (failure)
        Notice::show(&screen_, *failure, Notice::Kind::error);
    // Also reached once the code screen has been pushed, which unlocks the panels beneath it.
    setLoading(false);
}

QCoro::Task<> SignInFlow::openWorkspace(AuthResult result, AnalyticsStart analytics) {
    QPointer<SignInFlow> self(this);
    // A registration gave its consent in the form; a sign-in may still owe it.
    if (!analytics.registeredConsent)
        co_await services_.confirmConsent(&screen_);
    // The user may take any time over the consent, so the flow is checked before its members are
    // passed on.
    if (self)
        co_await followUpToWorkspace(services_, navigator_, workspace_, result, analytics,
                                     &screen_);
}

// Most arguments are taken by value, so the coroutine owns them across the wait. The navigator is
// a reference and has to outlive it.
QCoro::Task<> followUpToWorkspace(SignInServices services, Navigator& navigator,
                                  WorkspaceFactory workspace, AuthResult result,
                                  AnalyticsStart analytics, QPointer<QWidget> screen) {
    // Started before it is awaited: no temporary of the call lives across the wait.
    QCoro::Task<Json> followingUp = services.followUp(result, analytics, screen.data());
    const Json schema = co_await std::move(followingUp);
    if (!screen)
        co_return;
    // An empty schema is handed over as nothing, so the workspace is not given an empty object as
    // if it were a schema.
    navigator.replaceAll(
        routes::home,
        workspace(schema.empty() ? std::nullopt : std::optional(schema), std::nullopt));
}
