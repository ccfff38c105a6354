#pragma once

#include <QWidget>

class LanguageSelector;
class LocaleProvider;
class QAction;
class QLabel;
class QToolButton;
class SessionViewModel;

// The workspace's top row: logo and name, the language selector (wide windows),
// the user menu (settings, sign-out), and the feedback, help and tour buttons.
class TitleBar : public QWidget {
    Q_OBJECT

public:
    TitleBar(LocaleProvider& locales, SessionViewModel& session, QWidget* parent = nullptr);

    // Hides what the width cannot hold: the language selector below 1100 units of
    // window width, the user's email and name below 900.
    void fitWidth(int windowWidth);

Q_SIGNALS:
    void settingsRequested();
    void logoutRequested();
    void feedbackRequested();
    void helpRequested();
    void tutorialRequested();

private:
    void retranslate();
    void showUser();
    QToolButton* iconButton(const QString& objectName, void (TitleBar::*signal)());

    SessionViewModel& session_;
    QLabel* appName_;
    LanguageSelector* languages_;
    QToolButton* user_;
    QAction* settings_;
    QAction* logout_;
    QToolButton* feedback_;
    QToolButton* help_;
    QToolButton* tutorial_;
    int windowWidth_ = 0;
};
