#pragma once

#include "ui/kit/overlay_dialog.h"

#include <functional>

class DialogRow;
class DialogTitle;
class QLabel;
class QPushButton;
class ThemeProvider;

// The settings dialog: theme, data preferences and the about box, each opened
// after the dialog has closed itself.
class SettingsDialog : public OverlayDialog {
    Q_OBJECT

public:
    struct Actions {
        std::function<void()> chooseTheme;
        std::function<void()> manageConsent;
        std::function<void()> showAbout;
    };

    SettingsDialog(QWidget* context, ThemeProvider& themes, QString installedVersion,
                   Actions actions);

private:
    void retranslate();

    ThemeProvider& themes_;
    QString version_;
    DialogTitle* title_;
    DialogRow* theme_;
    DialogRow* consent_;
    DialogRow* about_;
    QPushButton* close_;
};

// The platform's about box for Trovique with the installed version.
void showAboutBox(QWidget* context, const QString& installedVersion);
