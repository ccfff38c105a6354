#pragma once

#include <QPushButton>
#include <QToolButton>
#include <QWidget>

class LocaleProvider;
class QButtonGroup;

// The language menu of the sign-in screen: a button with the current language's
// code, opening the five languages by their own names.
class LanguageMenu : public QToolButton {
    Q_OBJECT

public:
    explicit LanguageMenu(LocaleProvider& locales, QWidget* parent = nullptr);

private:
    void refresh();

    LocaleProvider& locales_;
};

// The segmented language selector of the workspace: EN FR DE ES PL.
class LanguageSelector : public QWidget {
    Q_OBJECT

public:
    explicit LanguageSelector(LocaleProvider& locales, QWidget* parent = nullptr);

private:
    void refresh();

    LocaleProvider& locales_;
    QButtonGroup* group_;
};
