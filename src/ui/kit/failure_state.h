#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// What a screen shows when its data could not be loaded: a red error sign, a line
// saying what failed and a Retry button.
class FailureState : public QWidget {
    Q_OBJECT

public:
    explicit FailureState(QWidget* parent = nullptr);
    void setMessage(const QString& message);

Q_SIGNALS:
    void retryRequested();

private:
    void retranslate();
    void paintIcons();

    QLabel* icon_;
    QLabel* message_;
    QPushButton* retry_;
};
