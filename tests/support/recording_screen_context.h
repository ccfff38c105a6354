/*
 * Stands in for the screen in tests: calls that would show something append a line to one shared
 * event list and return at once, while the latest message, kind and choices are kept beside it for
 * closer checks. A test fills `answers` before the code under test asks its questions, and plays
 * the user's cancel press through `cancel()`.
 */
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
    // Recorded as "cancellable progress: <message>"; `cancel()` presses its button.
    void showCancellableProgress(const QString& message, std::function<void()> cancelled) override {
        events << QStringLiteral("cancellable progress: ") + message;
        progressOpen = true;
        cancelProgress = std::move(cancelled);
    }
    void cancel() {
        progressOpen = false;
        // The callback is moved out before it runs, so a second `cancel()` does nothing and the
        // callback may itself open new cancellable progress without having it erased afterwards.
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
    void showNotice(const QString& message, Kind kind) override {
        events << QStringLiteral("notice: ") + message;
        // Shares `lastKind` with popups but leaves `lastMessage` alone; a notice's text is found
        // only in its event.
        lastKind = kind;
    }

    QCoro::Task<std::optional<int>> askChoice(QString title, QString message,
                                              QStringList choices) override {
        events << QStringLiteral("ask: ") + title;
        lastMessage = message;
        lastChoices = choices;
        // Stays empty both when the answers have run out and when the prepared one is itself
        // empty. With answers {1, nullopt}, the first question gets 1, and the second and third
        // get nothing.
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
    bool progressOpen = false;
    std::function<void()> cancelProgress;
    bool alive = true;
};
