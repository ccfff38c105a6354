/*
 * Keeps a list of route names in step with the pages of a stacked widget: the last name belongs to
 * the last page, which is the one shown. Screens enter through push and leave through dropTop, so
 * the two stay the same length as long as nobody else changes the stack. The variants taking only
 * a route build the screen from its factory first.
 */
#include "navigator.h"

#include <QStackedWidget>

Navigator::Navigator(QStackedWidget& stack, QObject* parent)
    : QObject(parent)
    , stack_(stack) {}

void Navigator::addRoute(const QString& route, ScreenFactory factory) {
    factories_.insert(route, std::move(factory));
}

void Navigator::push(const QString& route) {
    push(route, build(route));
}

void Navigator::push(const QString& route, QWidget* screen) {
    routes_.append(route);
    stack_.setCurrentIndex(stack_.addWidget(screen));
    Q_EMIT changed();
}

void Navigator::replace(const QString& route) {
    replace(route, build(route));
}

// On an empty stack nothing is dropped and this is a plain push.
void Navigator::replace(const QString& route, QWidget* screen) {
    dropTop();
    push(route, screen);
}

void Navigator::replaceAll(const QString& route) {
    replaceAll(route, build(route));
}

void Navigator::replaceAll(const QString& route, QWidget* screen) {
    while (!routes_.isEmpty())
        dropTop();
    push(route, screen);
}

void Navigator::pop() {
    // The last remaining screen is never popped, so the window does not end up empty.
    if (routes_.size() < 2)
        return;
    dropTop();
    stack_.setCurrentIndex(stack_.count() - 1);
    Q_EMIT changed();
}

QWidget* Navigator::currentScreen() const {
    return stack_.currentWidget();
}

QString Navigator::currentRoute() const {
    return routes_.isEmpty() ? QString() : routes_.last();
}

QWidget* Navigator::build(const QString& route) const {
    const auto factory = factories_.constFind(route);
    // An unknown route ends the program, as qFatal does not return.
    if (factory == factories_.cend())
        qFatal("Navigator: no route named %s", qPrintable(route));
    return (*factory)();
}

void Navigator::dropTop() {
    if (routes_.isEmpty())
        return;
    routes_.removeLast();
    QWidget* top = stack_.widget(stack_.count() - 1);
    stack_.removeWidget(top);
    // removeWidget does not delete the page. Deletion is deferred because the call may come from a
    // handler of that very screen.
    top->deleteLater();
}
