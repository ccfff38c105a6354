#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// A field as every form of the program shows it: its label above, the control with a
// trailing action at its right, and the message of its rule underneath, in the error
// colour, until the value passes. A frame that reserves the trailing room keeps it when
// the action hides (or has none), so that the fields of a form line up on the right.
class FieldFrame : public QWidget {
    Q_OBJECT

public:
    explicit FieldFrame(QWidget* parent = nullptr);

    QLabel& label() { return *label_; }
    // The label's text, also the control's accessible name.
    void setLabel(const QString& label);
    QWidget* control() const { return control_; }
    // The control takes the row's width but the trailing room, and the focus.
    void setControl(QWidget* control);
    // The button at the control's right (one at most); it reserves the room.
    void setTrailing(QWidget* action);
    // Keeps the trailing room without an action, to line up with fields that have one.
    void reserveTrailingRoom();
    // A widget between the control and the message (the values found for a field).
    void addBelowControl(QWidget* widget);

    // Shows the message under the control (and marks the control); empty clears it.
    void showError(const QString& message);
    QString error() const;

    static constexpr int trailingWidth = 28;

private:
    QLabel* label_;
    QVBoxLayout* layout_;
    QHBoxLayout* row_;
    QWidget* control_ = nullptr;
    QWidget* trailing_;
    QLabel* error_;
};
