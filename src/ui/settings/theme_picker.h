#pragma once

#include "ui/kit/overlay_dialog.h"

class DialogTitle;
class QLabel;
class QPushButton;
class ThemeProvider;
struct ThemeInfo;

// The theme picker: one row per theme with its colour, name and description;
// a click applies the theme at once and the picker stays open.
class ThemePicker : public OverlayDialog {
    Q_OBJECT

public:
    ThemePicker(QWidget* context, ThemeProvider& themes);
    // Opens with the keyboard on the current theme.
    void open() override;

private:
    void retranslate();
    void markCurrent();

    ThemeProvider& themes_;
    DialogTitle* title_;
    QPushButton* done_;
    struct Row {
        QPushButton* button;
        QWidget* swatch;
        QLabel* name;
        QLabel* description;
        const ThemeInfo* theme;
    };
    QList<Row> rows_;
};
