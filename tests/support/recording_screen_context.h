#pragma once

#include "core/ports/screen_context.h"

#include <QStringList>

// A screen context that writes down what was shown, in order: "progress" (or
// "progress: <message>"),
// "close progress", "popup: <title>", "notice: <message>".
class RecordingScreenContext : public ScreenContext {
public:
    bool isAlive() const override { return alive; }
    void showProgress(const QString& message) override {
        events << (message.isEmpty() ? QStringLiteral("progress")
                                     : QStringLiteral("progress: ") + message);
        progressOpen = true;
    }
    void closeProgress() override {
        events << QStringLiteral("close progress");
        progressOpen = false;
    }
    void showPopup(const QString& title, const QString& message, Icon, Argb colour) override {
        events << QStringLiteral("popup: ") + title;
        lastMessage = message;
        lastColour = colour;
    }
    void showNotice(const QString& message, Argb background, Icon) override {
        events << QStringLiteral("notice: ") + message;
        lastColour = background;
    }

    QString translate(const QString& key) const override { return key; }

    QStringList events;
    QString lastMessage;
    Argb lastColour = 0;
    bool progressOpen = false;
    bool alive = true;
};
