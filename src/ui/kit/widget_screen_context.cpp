#include "widget_screen_context.h"

#include "choice_dialog.h"
#include "core/l10n/app_localizations.h"
#include "loading_dialog.h"
#include "notice.h"
#include "overlay_dialog.h"
#include "result_popup.h"

WidgetScreenContext::WidgetScreenContext(QWidget& screen)
    : screen_(&screen) {}

bool WidgetScreenContext::isAlive() const {
    return !screen_.isNull();
}

void WidgetScreenContext::showProgress(const QString& message) {
    if (!screen_ || progress_)
        return;
    progress_ = showLoadingDialog(screen_, message);
    // The progress lies over the window: it goes with the screen it stands for,
    // whatever the work behind it is still waiting for.
    if (progress_)
        QObject::connect(screen_, &QObject::destroyed, progress_,
                         [dialog = progress_.data()] { dialog->done(0); });
}

void WidgetScreenContext::showCancellableProgress(const QString& message,
                                                  std::function<void()> cancelled) {
    if (!screen_ || progress_)
        return;
    progress_ = showLoadingDialog(
        screen_, message, AppLocalizations::of(screen_.data()).translate(QStringLiteral("cancel")));
    if (!progress_)
        return;
    QObject::connect(screen_, &QObject::destroyed, progress_,
                     [dialog = progress_.data()] { dialog->done(0); });
    // Only the button closes it with 1: closing it from the work's side says nothing.
    QObject::connect(progress_, &OverlayDialog::finished, progress_,
                     [cancelled = std::move(cancelled)](int result) {
                         if (result == 1 && cancelled)
                             cancelled();
                     });
}

void WidgetScreenContext::closeProgress() {
    if (progress_)
        progress_->done(0);
    // Gone in the next turn: a progress dialog asked for meanwhile is a new one.
    progress_ = nullptr;
}

void WidgetScreenContext::showPopup(const QString& title, const QString& message, Kind kind) {
    if (screen_)
        ::showPopup(screen_, title, message, kind);
}

void WidgetScreenContext::showNotice(const QString& message, Kind kind) {
    if (screen_)
        Notice::show(screen_, message, kind);
}

// The texts are taken by value so that they live in the coroutine's frame and do not depend on the
// caller's strings.
QCoro::Task<std::optional<int>> WidgetScreenContext::askChoice(QString title, QString message,
                                                               QStringList choices) {
    if (!screen_)
        co_return std::nullopt;
    Choice question{std::move(title), std::move(message), std::move(choices)};
    co_return co_await ::askChoice(screen_, std::move(question));
}

QLocale WidgetScreenContext::language() const {
    return AppLocalizations::of(screen_.data()).locale();
}
