#pragma once

#include "ui/kit/form_dialog.h"

#include <QList>

class BackendApiClient;
class QLabel;
class QPlainTextEdit;
class QToolButton;

// A star rating and an optional comment sent to the Trovique service. Its texts are
// English in every language.
class FeedbackDialog : public FormDialog {
    Q_OBJECT

public:
    static constexpr int maxCommentLength = 2000;

    FeedbackDialog(QWidget* context, BackendApiClient& client);

    int rating() const { return rating_; }

private:
    void setRating(int rating);
    void countComment();
    void refresh();
    bool validate() override;
    QCoro::Task<> send() override;
    QString sentText() const override;
    QString failedText() const override;

    BackendApiClient& client_;
    int rating_ = 0;
    QList<QToolButton*> stars_;
    QPlainTextEdit* comment_;
    QLabel* counter_;
};
