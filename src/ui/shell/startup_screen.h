#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class Spinner;

// What the start-up screen shows: the logo, a spinner and "Loading Trovique..." in
// the brand orange, centred; or, when a step failed, what went wrong and a button
// to try again.
class StartupScreen : public QWidget {
    Q_OBJECT

public:
    explicit StartupScreen(QWidget* parent = nullptr);

    void showLoading();
    void showFailure(const QString& text, const QString& retryLabel);

Q_SIGNALS:
    void retryRequested();

private:
    void retranslate();

    Spinner* spinner_;
    QLabel* loading_;
    QLabel* failure_;
    QPushButton* retry_;
};
