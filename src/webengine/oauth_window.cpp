/*
 * Runs a web sign-in in one window and settles it once. The callback handler, the timer, the close
 * event and the destructor all lead to `finish`; the first to arrive stores the outcome and emits
 * the signal, and later ones are ignored. Whoever waits then reads the callback address or the
 * failure text from the window.
 */
#include "oauth_window.h"

#include "callback_scheme_handler.h"
#include "core/l10n/app_localizations.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

OAuthWindow::OAuthWindow(QWebEngineProfile& profile, CallbackSchemeHandler& callbacks,
                         const QUrl& start, std::chrono::milliseconds limit, QWidget* owner)
    : QWidget(owner, Qt::Window)
    , view_(new QWebEngineView)
    , address_(new QLabel) {
    setObjectName(QStringLiteral("oauthWindow"));
    if (owner)
        setWindowModality(Qt::WindowModal);
    setWindowTitle(AppLocalizations::of(owner).appName());
    resize(520, 680);
    address_->setObjectName(QStringLiteral("oauthAddress"));
    // Markup of its own (the host in bold) around the address's parts, each escaped.
    address_->setTextFormat(Qt::RichText);
    address_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    address_->setContentsMargins(12, 6, 12, 6);
    // The page uses the profile without owning it, so the profile must outlive the page.
    view_->setPage(new QWebEnginePage(&profile, view_));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // `address_` and `view_` were made without a parent; the layout hands them to this window,
    // which then deletes them.
    layout->addWidget(address_);
    layout->addWidget(view_, 1);

    connect(view_, &QWebEngineView::urlChanged, this, &OAuthWindow::showAddress);
    connect(view_, &QWebEngineView::titleChanged, this, &QWidget::setWindowTitle);
    connect(&callbacks, &CallbackSchemeHandler::reached, this,
            [this](const QUrl& address) { finish(address, {}); });
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    // The message counts whole seconds, cut down: a limit of 90500 ms reads as 90.
    connect(timer, &QTimer::timeout, this, [this, limit] {
        finish(std::nullopt,
               QStringLiteral("Authentication cancelled: no answer within %1 seconds")
                   .arg(std::chrono::duration_cast<std::chrono::seconds>(limit).count()));
    });
    timer->start(limit);
    // Fills the label before the view reports its first address.
    showAddress(start);
    view_->load(start);
}

// `port()` is -1 when the address names none, so ":8443" appears only when it is written there.
// The query and the fragment are left out.
void OAuthWindow::showAddress(const QUrl& address) {
    // The host in bold, so the user sees whom they give their password to.
    address_->setText(
        QStringLiteral("%1://<b>%2</b>%3")
            .arg(address.scheme(), address.host().toHtmlEscaped(),
                 (address.port() > 0 ? QStringLiteral(":%1").arg(address.port()) : QString()) +
                     address.path().toHtmlEscaped()));
}

OAuthWindow::~OAuthWindow() {
    // Gone with its owner: whoever waits learns that the sign-in ended.
    finish(std::nullopt, QStringLiteral("Authentication cancelled"));
}

void OAuthWindow::closeEvent(QCloseEvent* event) {
    finish(std::nullopt, QStringLiteral("Authentication cancelled"));
    QWidget::closeEvent(event);
}

void OAuthWindow::finish(std::optional<QUrl> callback, const QString& failure) {
    if (finished_)
        return;
    // Set before hiding and emitting, so that a slot which closes the window cannot finish it a
    // second time. The outcome is stored before the signal because its receivers may read it at
    // once.
    finished_ = true;
    callback_ = std::move(callback);
    failure_ = failure;
    hide();
    Q_EMIT finished();
}
