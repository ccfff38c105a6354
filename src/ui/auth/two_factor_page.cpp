/*
 * Builds a card around a six-character code field and runs the check as a coroutine, started by
 * Enter or by the button. handleVerify sends the trimmed code with the temporary token; a success
 * goes on through loadFieldsAndNavigate, while a refusal or an exception becomes an error notice.
 * The page may be destroyed while a request is under way, which is why handleVerify holds a
 * QPointer to it. The visible texts are set in retranslate, which the constructor calls once and
 * look changes repeat.
 */
#include "two_factor_page.h"

#include "auth_card.h"
#include "core/api/user_messages.h"
#include "core/async/spawn.h"
#include "core/auth/auth_view_model.h"
#include "core/auth/sign_in_follow_up.h"
#include "core/errors/failure.h"
#include "core/l10n/app_localizations.h"
#include "core/logging/log.h"
#include "sign_in_flow.h"
#include "ui/kit/busy_button.h"
#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/notice.h"
#include "ui/kit/plain_text.h"
#include "ui/shell/navigator.h"
#include "ui/shell/routes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {

const QColor brandOrange(0xFF, 0x6B, 0x35);
const QColor authenticatorPurple(0x7C, 0x3A, 0xED);
const QString authenticator = QStringLiteral("authenticator");

} // namespace

TwoFactorPage::TwoFactorPage(SignInServices services, Navigator& navigator,
                             WorkspaceFactory workspace, QString tempToken, QString method,
                             QWidget* parent)
    : QWidget(parent)
    , services_(std::move(services))
    , navigator_(navigator)
    , workspace_(std::move(workspace))
    , tempToken_(std::move(tempToken))
    , method_(method.isEmpty() ? authenticator : std::move(method))
    , title_(plainLabel())
    , explanation_(plainLabel())
    , codeLabel_(plainLabel())
    , code_(new QLineEdit)
    , verify_(new BusyButton)
    , back_(new QPushButton) {
    setObjectName(QStringLiteral("twoFactorPage"));
    setAttribute(Qt::WA_StyledBackground);

    // An empty method has been stored as "authenticator" by now, so it gets the purple phone; any
    // other value, such as "email", gets the orange envelope icon.
    const bool app = method_ == authenticator;
    auto* icon = plainLabel();
    icon->setPixmap(icons::pixmap(app ? QStringLiteral("phone") : QStringLiteral("email"),
                                  app ? authenticatorPurple : brandOrange, 64));
    title_->setProperty("role", QStringLiteral("title"));
    title_->setAlignment(Qt::AlignCenter);
    explanation_->setProperty("role", QStringLiteral("secondary"));
    explanation_->setAlignment(Qt::AlignCenter);
    explanation_->setWordWrap(true);
    codeLabel_->setBuddy(code_);
    code_->setObjectName(QStringLiteral("codeField"));
    // Caps the length but does not ensure it: shorter input still reaches handleVerify, which does
    // the actual check.
    code_->setMaxLength(6);
    code_->setAlignment(Qt::AlignCenter);
    // This advises input methods which keys to offer; it does not validate what is entered.
    code_->setInputMethodHints(Qt::ImhDigitsOnly);
    QFont large = code_->font();
    large.setPointSizeF(large.pointSizeF() * 1.8);
    large.setLetterSpacing(QFont::AbsoluteSpacing, 8);
    code_->setFont(large);
    verify_->setObjectName(QStringLiteral("verifyButton"));
    verify_->setMinimumHeight(44);
    back_->setObjectName(QStringLiteral("backButton"));
    back_->setProperty("variant", QStringLiteral("text"));
    QFrame* card = newAuthCard();
    auto* content = new QVBoxLayout(card);
    content->setContentsMargins(28, 32, 28, 24);
    content->setSpacing(12);
    content->addWidget(icon, 0, Qt::AlignHCenter);
    content->addWidget(title_);
    content->addWidget(explanation_);
    content->addSpacing(8);
    content->addWidget(codeLabel_);
    content->addWidget(code_);
    content->addSpacing(4);
    content->addWidget(verify_);
    content->addWidget(back_, 0, Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(card, 0, Qt::AlignHCenter);
    layout->addStretch();

    paintBackArrow();
    // Enter is not held back while a check runs, so two of them can overlap; setVerifying counts
    // them for that reason.
    connect(code_, &QLineEdit::returnPressed, this, [this] { spawn(handleVerify()); });
    connect(verify_, &QPushButton::clicked, this, [this] { spawn(handleVerify()); });
    connect(back_, &QPushButton::clicked, this, [this] { navigator_.pop(); });
    // A new theme reaches the button after the page: the arrow follows once it has.
    const auto repaint = [this] {
        // The queued call runs when control is back in the event loop, and Qt drops it if the page
        // has been destroyed by then.
        QMetaObject::invokeMethod(this, &TwoFactorPage::paintBackArrow, Qt::QueuedConnection);
    };
    followLookChanges(*this, LookChanges{[this] { retranslate(); }, repaint});
    retranslate();
}

// Takes the focus at every showing, so the code can be typed without a click.
void TwoFactorPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    code_->setFocus();
}

void TwoFactorPage::paintBackArrow() {
    // In the button's text colour, which the theme sets.
    back_->setIcon(
        icons::themedIcon(*back_, QStringLiteral("arrow_back"), QPalette::ButtonText, 18));
}

void TwoFactorPage::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    title_->setText(texts.twoFactorTitle());
    // As with the icon, every method other than the authenticator is explained as a code that was
    // sent.
    explanation_->setText(method_ == authenticator ? texts.twoFactorEnterAuthenticator()
                                                   : texts.twoFactorCodeSent());
    codeLabel_->setText(texts.twoFactorEnterCode());
    code_->setAccessibleName(texts.twoFactorEnterCode());
    verify_->setLabel(texts.twoFactorVerify());
    back_->setText(texts.twoFactorBackToLogin());
}

// Counts checks rather than storing a flag. With two under way the count goes 0, 1, 2; the first
// to end leaves 1 and the button stays busy until the second brings it to 0. Each call with true
// therefore needs exactly one with false.
void TwoFactorPage::setVerifying(bool on) {
    verifying_ += on ? 1 : -1;
    verify_->setBusy(verifying_ > 0);
}

QCoro::Task<> TwoFactorPage::handleVerify() {
    // The code is copied before the first await, so editing the field during a check does not
    // change what is sent. Trimming comes before the length test: five digits and a space are
    // refused without a request.
    const QString code = code_->text().trimmed();
    if (code.size() != 6) {
        showError(AppLocalizations::of(this).twoFactorInvalidCode());
        co_return;
    }
    QPointer<TwoFactorPage> self(this);
    setVerifying(true);
    // Filled by either kind of failure and shown in one place after the try block, once the page
    // is known to exist still.
    std::optional<QString> failure;
    try {
        const AuthResult result = co_await services_.auth.verify2FA(code, tempToken_);
        if (!self)
            co_return;
        // The follow-up is awaited inside the try block, so an exception from it is logged and
        // reported just like one from the check itself.
        if (result.success())
            co_await loadFieldsAndNavigate(result);
        else
            failure = result.errorIn(AppLocalizations::of(this));
    } catch (...) {
        qCWarning(logMain).noquote()
            << "The code could not be checked:" << errorText(std::current_exception());
        failure = getUserFriendlyErrorMessage(std::current_exception(), AppLocalizations::of(this));
    }
    // The follow-up has been awaited too, so the page may be gone by now; only a living one shows
    // the notice and lowers its count.
    if (!self)
        co_return;
    if (failure)
        showError(*failure);
    // Balances the setVerifying(true) above. The early return for a wrong length comes before that
    // call and so has nothing to undo.
    setVerifying(false);
}

void TwoFactorPage::showError(const QString& message) {
    Notice::show(this, message, Notice::Kind::error);
}

// The result is taken by value so that the coroutine's own frame holds it, whatever becomes of the
// caller's copy, until it is moved on to the follow-up.
QCoro::Task<> TwoFactorPage::loadFieldsAndNavigate(AuthResult result) {
    const AnalyticsStart analytics{.errorReportsFollowStoredChoice = false};
    co_await followUpToWorkspace(services_, navigator_, workspace_, std::move(result), analytics,
                                 this);
}
