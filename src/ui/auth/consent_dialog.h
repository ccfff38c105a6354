#pragma once

#include "ui/kit/overlay_dialog.h"

#include <optional>

class ConsentRow;
class DialogTitle;
class QLabel;
class QPushButton;

// The user's data-processing choices; technical processing is always on.
struct ConsentChoices {
    bool analytics = false;
    bool marketing = false;
};

// "Data Preferences": the technical row (fixed), analytics and marketing, and
// Save. A dismissible dialog also has Close and closes on a click beside it or
// Escape, without choices.
class ConsentDialog : public OverlayDialog {
    Q_OBJECT

public:
    ConsentDialog(QWidget* context, bool dismissible, ConsentChoices initial);

    // Opens the dialog over the window of `context`; the choices when saved.
    static QCoro::Task<std::optional<ConsentChoices>> show(QWidget* context, bool dismissible,
                                                           ConsentChoices initial);

    ConsentChoices choices() const;

private:
    void retranslate();

    DialogTitle* title_;
    QLabel* description_;
    ConsentRow* technical_;
    ConsentRow* analytics_;
    ConsentRow* marketing_;
    QPushButton* close_ = nullptr;
    QPushButton* save_;
};
