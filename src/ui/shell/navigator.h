#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QStackedWidget;
class QWidget;

// A stack of screens over a QStackedWidget, with named routes. The top screen is
// the one shown; a screen that leaves the stack is deleted later, so it may
// navigate from its own handlers.
class Navigator : public QObject {
    Q_OBJECT

public:
    using ScreenFactory = std::function<QWidget*()>;

    explicit Navigator(QStackedWidget& stack, QObject* parent = nullptr);

    void addRoute(const QString& route, ScreenFactory factory);

    void push(const QString& route);
    void push(const QString& route, QWidget* screen);
    // The top screen gives way to the new one, with no way back.
    void replace(const QString& route);
    void replace(const QString& route, QWidget* screen);
    // Every screen gives way to the new one (after signing out, for example).
    void replaceAll(const QString& route);
    void replaceAll(const QString& route, QWidget* screen);
    // Removes the top screen, unless it is the only one.
    void pop();

    QWidget* currentScreen() const;
    QString currentRoute() const;
    int depth() const { return static_cast<int>(routes_.size()); }

Q_SIGNALS:
    void changed();

private:
    QWidget* build(const QString& route) const;
    void dropTop();

    QStackedWidget& stack_;
    QHash<QString, ScreenFactory> factories_;
    QStringList routes_;
};
