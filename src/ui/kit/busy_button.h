#pragma once

#include <QPushButton>

class Spinner;

// A button that, while its work runs, is disabled and shows a small spinner in
// place of its label.
class BusyButton : public QPushButton {
    Q_OBJECT

public:
    explicit BusyButton(QWidget* parent = nullptr);

    void setLabel(const QString& label);
    // A text shown beside the spinner while busy; none by default.
    void setBusyLabel(const QString& label);
    void setSpinnerColor(const QColor& color);
    void setBusy(bool busy);
    bool isBusy() const { return busy_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeSpinner();

    Spinner* spinner_;
    QString label_;
    QString busyLabel_;
    bool busy_ = false;
};
