#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

// One data-processing choice: a check box with a label and a line describing it.
// A click on the text toggles the box too. A locked row is always ticked and
// shown dimmed.
class ConsentRow : public QWidget {
    Q_OBJECT

public:
    explicit ConsentRow(bool locked, QWidget* parent = nullptr);

    void setTexts(const QString& label, const QString& description);
    bool isChecked() const;
    void setChecked(bool checked);
    QCheckBox& box() { return *box_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QCheckBox* box_;
    QLabel* label_;
    QLabel* description_;
    bool locked_;
};
