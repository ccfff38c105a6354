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
    void setBusy(bool busy);
    bool isBusy() const { return busy_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Spinner* spinner_;
    QString label_;
    bool busy_ = false;
};
