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

    // One step of a progress the user follows: what it does, and how far it is.
    struct Step {
        enum class State { waiting, running, done, skipped, failed };
        QString text;
        State state = State::waiting;
        bool operator==(const Step&) const = default;
    };

    // A button of a popup beside its OK: its text, and what it does before the popup goes.
    struct PopupAction {
        QString text;
        std::function<void()> run;
    };

    virtual ~ScreenContext() = default;

    virtual bool isAlive() const = 0;
    // A modal dialog with a spinner, and the message when there is one, that the
    // user cannot dismiss.
    virtual void showProgress(const QString& message) = 0;
    // The same with the steps of the work under the message and a Cancel button (and
    // Escape), for work the user may stop waiting for: the dialog goes at a press, and
    // `cancelled` runs. A screen that offers no button shows the plain progress.
    virtual void showStepProgress(const QString& message, const QList<Step>& steps,
                                  std::function<void()> cancelled) {
        (void)steps;
        (void)cancelled;
        showProgress(message);
    }
    // The steps of the progress on show, as they stand now.
    virtual void updateProgressSteps(const QList<Step>& steps) { (void)steps; }
    virtual void closeProgress() = 0;
    virtual void showPopup(const QString& title, const QString& message, Kind kind) = 0;
    // The same with a second button (open the saved record); a screen that offers none
    // shows the plain popup.
    virtual void showPopupWithAction(const QString& title, const QString& message, Kind kind,
                                     PopupAction action) {
        (void)action;
        showPopup(title, message, kind);
    }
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
