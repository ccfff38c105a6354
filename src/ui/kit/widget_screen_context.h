#pragma once

#include "core/ports/screen_context.h"

#include <QPointer>
#include <QWidget>

class OverlayDialog;

// The screen context of one screen widget: dialogs and notices over its window,
// and "alive" while the widget exists.
class WidgetScreenContext : public ScreenContext {
public:
    explicit WidgetScreenContext(QWidget& screen);

    bool isAlive() const override;
    void showProgress(const QString& message) override;
    void showCancellableProgress(const QString& message, std::function<void()> cancelled) override;
    void closeProgress() override;
    void showPopup(const QString& title, const QString& message, Kind kind) override;
    void showNotice(const QString& message, Kind kind) override;
    QCoro::Task<std::optional<int>> askChoice(QString title, QString message,
                                              QStringList choices) override;
    QLocale language() const override;

private:
    QPointer<QWidget> screen_;
    QPointer<OverlayDialog> progress_;
};
