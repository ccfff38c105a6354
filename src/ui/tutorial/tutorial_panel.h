#pragma once

#include "core/l10n/app_localizations.h"

#include <QFrame>

class QLabel;
class QProgressBar;
class QPushButton;

// The explanation of one step of the guided tour: a rounded box whose first row
// holds the step's number out of all ("3/10") and a short progress bar, then the
// title, the text and the button that goes on. A standard panel takes the theme's
// colours; the warning panel is red with a warning sign, the information panel
// amber with a light bulb, in every theme.
class TutorialPanel : public QFrame {
    Q_OBJECT

public:
    enum class Kind { standard, warning, information };
    // An accessor of AppLocalizations, so that the panel speaks the window's language.
    using Text = QString (AppLocalizations::*)() const;

    static constexpr int minimumPanelWidth = 200;
    static constexpr int maximumStandardWidth = 350;
    static constexpr int maximumInformationWidth = 380;
    static constexpr int progressWidth = 60;

    TutorialPanel(Kind kind, Text title, Text text, int number, int total,
                  QWidget* parent = nullptr);

    Kind kind() const { return kind_; }

Q_SIGNALS:
    void nextRequested();

private:
    void retranslate();
    Text buttonText() const;

    Kind kind_;
    Text title_;
    Text text_;
    int number_;
    int total_;
    QLabel* badge_;
    QProgressBar* progress_;
    QLabel* titleLabel_;
    QLabel* textLabel_;
    QPushButton* button_;
};
