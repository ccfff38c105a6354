#pragma once

#include "core/l10n/app_localizations.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What work below the screens may do to the screen that started it: show and close
// the modal progress dialog, show a result popup or a floating notice, ask the user
// a question, and ask whether the screen is still shown.
class ScreenContext {
public:
    // What a popup or a notice tells; the screen gives each kind its theme's colours
    // and its icon.
    enum class Kind { info, success, warning, error };

    virtual ~ScreenContext() = default;

    virtual bool isAlive() const = 0;
    // A modal dialog with a spinner, and the message when there is one, that the
    // user cannot dismiss.
    virtual void showProgress(const QString& message) = 0;
    // The same with a Cancel button, for work the user may stop waiting for: the
    // dialog goes at a press, and `cancelled` runs. A screen that offers no button
    // shows the plain progress.
    virtual void showCancellableProgress(const QString& message, std::function<void()> cancelled) {
        (void)cancelled;
        showProgress(message);
    }
    virtual void closeProgress() = 0;
    virtual void showPopup(const QString& title, const QString& message, Kind kind) = 0;
    virtual void showNotice(const QString& message, Kind kind) = 0;
    // A question with one button per choice, in order. The last choice is the one that
    // keeps the user's data as it is: it holds the focus, and Enter, Escape or a click
    // beside the question answer it. The index of the choice, or nothing when the
    // dialog went away unanswered (its window closed).
    virtual QCoro::Task<std::optional<int>> askChoice(QString title, QString message,
                                                      QStringList choices) = 0;
    // The language the screen shows its texts in.
    virtual QLocale language() const = 0;

    // Texts of localization keys in the screen's language.
    AppLocalizations texts() const { return AppLocalizations(language()); }
    QString translate(const QString& key, const AppLocalizations::Params& params = {}) const {
        return texts().translate(key, params);
    }
    QString translatePlural(const QString& key, int count,
                            const AppLocalizations::Params& params = {}) const {
        return texts().translatePlural(key, count, params);
    }
};
