/*
 * Runs a sign-in in the system browser while a coroutine waits for the callback address. The
 * `state` value in the start address ties the parts together: the wait is registered under it, and
 * the dialog's Cancel button ends the wait by it. The dialog never decides the outcome itself;
 * `authenticate` closes it once the wait has returned or thrown, then passes on the address or the
 * error.
 */
#include "browser_sign_in.h"

#include "core/auth/callback_waits.h"
#include "core/errors/failure.h"
#include "core/l10n/app_localizations.h"
#include "core/ports/url_launcher.h"
#include "ui/kit/dialog_heading.h"
#include "ui/kit/overlay_dialog.h"
#include "ui/kit/plain_text.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrlQuery>

namespace {

// The window the sign-in was asked for in: the active one, else the program's shown one.
QWidget* programWindow() {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Unlike a test for Qt::Window, this accepts dialogs too; only popups such as menus are
        // passed over, since they close too soon to carry a dialog.
        if (widget->isVisible() && widget->isWindow() && widget->windowType() != Qt::Popup)
            return widget;
    }
    return nullptr;
}

// The dialog over the active window while the browser has the sign-in; gone with the
// wait, whatever ends it.
QPointer<OverlayDialog> showWaiting(QWidget* window, UrlLauncher& launcher, CallbackWaits& waits,
                                    const QUrl& start, const QString& state) {
    // Without a window the sign-in still goes on, just with no dialog to cancel it from.
    if (!window)
        return nullptr;
    const AppLocalizations texts = AppLocalizations::of(window);
    QPointer<OverlayDialog> dialog = new OverlayDialog(window, false);
    dialog->setObjectName(QStringLiteral("browserSignInDialog"));
    dialog->setCardWidth(440);
    dialog->content().addLayout(
        dialogHeading(QStringLiteral("open_in_new"), window->palette().color(QPalette::Highlight),
                      texts.translate(QStringLiteral("continue_in_browser")),
                      QStringLiteral("browserSignInTitle")));
    auto* text = plainLabel(texts.translate(QStringLiteral("continue_in_browser_message")));
    text->setWordWrap(true);
    dialog->content().addWidget(text);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* again = new QPushButton(texts.translate(QStringLiteral("open_again")));
    again->setObjectName(QStringLiteral("browserSignInAgain"));
    auto* cancel = new QPushButton(texts.translate(QStringLiteral("cancel")));
    cancel->setObjectName(QStringLiteral("browserSignInCancel"));
    buttons->addWidget(again);
    buttons->addWidget(cancel);
    dialog->content().addLayout(buttons);
    // The launcher and the waits are captured by reference, which holds because `authenticate`
    // keeps both alive until it has closed the dialog. `start` and `state` are copied, as the
    // buttons are clicked long after this function has returned.
    QObject::connect(again, &QPushButton::clicked, dialog,
                     [&launcher, start] { launcher.open(start); });
    // Cancel does not close the dialog: it ends the wait, and `authenticate` closes the dialog as
    // it resumes.
    QObject::connect(cancel, &QPushButton::clicked, dialog,
                     [&waits, state] { waits.cancel(state); });
    dialog->open();
    cancel->setFocus();
    return dialog;
}

} // namespace

BrowserSignIn::BrowserSignIn(std::shared_ptr<UrlLauncher> launcher,
                             std::shared_ptr<CallbackWaits> waits, std::chrono::milliseconds limit)
    : launcher_(std::move(launcher))
    , waits_(std::move(waits))
    , limit_(limit) {}

QCoro::Task<QUrl> BrowserSignIn::authenticate(QUrl start, QString callbackScheme) {
    // A query of "client=a&state=x7" gives "x7"; a missing and an empty state both give an empty
    // string and are refused before the browser opens.
    const QString state = QUrlQuery(start).queryItemValue(QStringLiteral("state"));
    if (state.isEmpty())
        throw Failure(QStringLiteral("A sign-in address without a state cannot be checked"));
    // Kept by this frame: the launcher and the waits outlive every screen.
    const std::shared_ptr<UrlLauncher> launcher = launcher_;
    const std::shared_ptr<CallbackWaits> waits = waits_;
    // Looked up before the browser opens, since the browser takes the focus and no window of the
    // program may be active afterwards. The pointer turns null if the window is deleted during the
    // wait.
    const QPointer<QWidget> window = programWindow();
    if (!launcher->open(start))
        throw Failure(UserText{QStringLiteral("sign_in_no_browser")});
    const QPointer<OverlayDialog> dialog = showWaiting(window, *launcher, *waits, start, state);
    std::optional<QUrl> callback;
    // The error is held back so that success and failure both pass through the closing of the
    // dialog below.
    std::exception_ptr failure;
    try {
        callback = co_await waits->wait(callbackScheme, state, limit_);
    } catch (...) {
        failure = std::current_exception();
    }
    // Null when there was no window to show it over, or when the dialog was deleted meanwhile.
    if (dialog)
        dialog->done(0);
    if (failure)
        std::rethrow_exception(failure);
    // The browser has the user's attention: the program's window takes it back.
    if (window) {
        window->raise();
        window->activateWindow();
    }
    co_return *callback;
}
