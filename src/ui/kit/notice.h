#pragma once

#include "core/ports/screen_context.h"

#include <QFrame>
#include <QString>

#include <functional>

class QLabel;

// The floating notice at the bottom of a window: a rounded bar above the content in
// the theme's colours of its kind, that goes away by itself; an error stays until its ×
// dismisses it. A new notice replaces the one shown.
class Notice : public QFrame {
    Q_OBJECT

public:
    using Kind = ScreenContext::Kind;

    // A button at the notice's end ("Undo"): it runs once, and the notice goes.
    struct Action {
        QString text;
        std::function<void()> run;
    };

    static constexpr int displayMilliseconds = 4000;
    // A notice with an action stays longer: there is something to do with it.
    static constexpr int actionDisplayMilliseconds = 10000;

    // Over the window of `context`.
    static Notice* show(QWidget* context, const QString& message, Kind kind, Action action = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Notice(QWidget& window, const QString& message, Kind kind, Action action);
    void place();
};
