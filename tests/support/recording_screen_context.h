#pragma once

#include "core/ports/screen_context.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// A screen context that writes down what was shown, in order: "progress" (or
// "progress: <message>"),
// "close progress", "popup: <title>", "notice: <message>", "ask: <title>"; questions
// get the prepared answers in turn (nothing once they run out).
class RecordingScreenContext : public ScreenContext {
public:
    bool isAlive() const override { return alive; }
    void showProgress(const QString& message) override {
        events << (message.isEmpty() ? QStringLiteral("progress")
                                     : QStringLiteral("progress: ") + message);
        progressOpen = true;
    }
    // Recorded as "step progress: <message>"; `cancel()` presses its button. The steps
    // as they stand last are kept.
    void showStepProgress(const QString& message, const QList<Step>& shownSteps,
                          std::function<void()> cancelled) override {
        events << QStringLiteral("step progress: ") + message;
        progressOpen = true;
        steps = shownSteps;
        cancelProgress = std::move(cancelled);
    }
    void updateProgressSteps(const QList<Step>& shownSteps) override {
        steps = shownSteps;
        stepHistory.append(shownSteps);
    }
    void cancel() {
        progressOpen = false;
        if (const std::function<void()> cancelled = std::exchange(cancelProgress, {}))
            cancelled();
    }
    void closeProgress() override {
        events << QStringLiteral("close progress");
        progressOpen = false;
    }
    void showPopup(const QString& title, const QString& message, Kind kind) override {
        events << QStringLiteral("popup: ") + title;
        lastMessage = message;
        lastKind = kind;
    }
    // Recorded as the popup, with its action kept for `popupAction.run()`.
    void showPopupWithAction(const QString& title, const QString& message, Kind kind,
                             PopupAction action) override {
        showPopup(title, message, kind);
        popupAction = std::move(action);
    }
    void showNotice(const QString& message, Kind kind) override {
        events << QStringLiteral("notice: ") + message;
        lastKind = kind;
    }

    QCoro::Task<std::optional<int>> askChoice(QString title, QString message,
                                              QStringList choices) override {
        events << QStringLiteral("ask: ") + title;
        lastMessage = message;
        lastChoices = choices;
        std::optional<int> answer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.erase(answers.begin());
        }
        co_return answer;
    }

    QLocale language() const override { return locale; }

    QStringList events;
    QString lastMessage;
    QStringList lastChoices;
    std::vector<std::optional<int>> answers;
    QLocale locale{QLocale::English};
    std::optional<Kind> lastKind;
    PopupAction popupAction;
    bool progressOpen = false;
    std::function<void()> cancelProgress;
    QList<Step> steps;
    QList<QList<Step>> stepHistory;
    bool alive = true;
};
