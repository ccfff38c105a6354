#pragma once

#include "ui/kit/overlay_dialog.h"

#include <QCoro/QCoroTask>
#include <QList>

class BackendApiClient;
class BusyButton;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// A star rating and an optional comment sent to the Trovique service. Its texts are
// English in every language.
class FeedbackDialog : public OverlayDialog {
    Q_OBJECT

public:
    static constexpr int maxCommentLength = 2000;

    FeedbackDialog(QWidget* context, BackendApiClient& client);

    int rating() const { return rating_; }

private:
    void setRating(int rating);
    void setError(const QString& message);
    void countComment();
    void refresh();
    QCoro::Task<> submit();

    BackendApiClient& client_;
    int rating_ = 0;
    bool sending_ = false;
    QList<QToolButton*> stars_;
    QPlainTextEdit* comment_;
    QLabel* counter_;
    QLabel* error_;
    QPushButton* cancel_;
    BusyButton* send_;
};
