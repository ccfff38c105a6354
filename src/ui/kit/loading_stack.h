#pragma once

#include <QStackedWidget>

class FailureState;
class Spinner;

// A screen's body while its data is loaded: a spinner, then either one of its content
// pages or the failure with a Retry button.
class LoadingStack : public QStackedWidget {
    Q_OBJECT

public:
    explicit LoadingStack(QWidget* parent = nullptr);

    void addContent(QWidget* page);
    void showLoading();
    void showFailure(const QString& message);
    void showContent(QWidget* page);
    bool isLoading() const;
    bool isShowingFailure() const;

Q_SIGNALS:
    void retryRequested();

private:
    QWidget* loading_;
    Spinner* spinner_;
    FailureState* failure_;
};
