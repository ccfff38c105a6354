#pragma once

#include <QUrl>
#include <QWidget>

#include <chrono>
#include <optional>

class CallbackSchemeHandler;
class QLabel;
class QWebEngineProfile;
class QWebEngineView;

// One sign-in in a window of its own: it opens `start` with the page's address
// shown above it, and finishes once: with the callback address, or with a failure
// when the user closes it or the time limit runs out.
class OAuthWindow : public QWidget {
    Q_OBJECT

public:
    // Over `owner` (when given), which it keeps from input until it finishes.
    OAuthWindow(QWebEngineProfile& profile, CallbackSchemeHandler& callbacks, const QUrl& start,
                std::chrono::milliseconds limit, QWidget* owner = nullptr);
    ~OAuthWindow() override;

    const std::optional<QUrl>& callback() const { return callback_; }
    const QString& failure() const { return failure_; }
    QWebEngineView& view() { return *view_; }

Q_SIGNALS:
    void finished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void finish(std::optional<QUrl> callback, const QString& failure);
    void showAddress(const QUrl& address);

    QWebEngineView* view_;
    QLabel* address_;
    std::optional<QUrl> callback_;
    QString failure_;
    bool finished_ = false;
};
