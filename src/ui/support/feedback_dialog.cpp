#include "feedback_dialog.h"

#include "core/api/backend_api_client.h"
#include "core/async/spawn.h"
#include "core/errors/failure.h"
#include "core/l10n/app_localizations.h"
#include "core/logging/log.h"
#include "ui/kit/busy_button.h"
#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/notice.h"
#include "ui/kit/plain_text.h"
#include "ui/kit/text_limit.h"
#include "ui/kit/theme_colours.h"
#include "ui/settings/dialog_rows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

FeedbackDialog::FeedbackDialog(QWidget* context, BackendApiClient& client)
    : OverlayDialog(context, true)
    , client_(client)
    , comment_(new QPlainTextEdit)
    , counter_(plainLabel())
    , error_(plainLabel())
    , cancel_(new QPushButton)
    , send_(new BusyButton) {
    setObjectName(QStringLiteral("feedbackDialog"));
    setCardWidth(400);
    const AppLocalizations texts = AppLocalizations::of(this);
    cancel_->setText(texts.cancel());
    auto* title = new DialogTitle(QStringLiteral("feedback"));
    title->setText(texts.translate(QStringLiteral("send_feedback")));
    content().addWidget(title);

    content().addWidget(dialogFieldLabel(texts.translate(QStringLiteral("feedback_rating"))));
    auto* stars = new QHBoxLayout;
    stars->addStretch();
    for (int number = 1; number <= 5; ++number) {
        auto* star = new QToolButton;
        star->setObjectName(QStringLiteral("feedbackStar%1").arg(number));
        star->setAccessibleName(texts.translatePlural(QStringLiteral("feedback_stars"), number));
        star->setAutoRaise(true);
        star->setIconSize(QSize(36, 36));
        star->setCursor(Qt::PointingHandCursor);
        connect(star, &QToolButton::clicked, this, [this, number] { setRating(number); });
        stars->addWidget(star);
        stars_.append(star);
    }
    stars->addStretch();
    content().addLayout(stars);

    const QString tellUs = texts.translate(QStringLiteral("feedback_comment"));
    content().addWidget(dialogFieldLabel(tellUs));
    comment_->setObjectName(QStringLiteral("feedbackComment"));
    comment_->setAccessibleName(tellUs);
    comment_->setPlaceholderText(texts.translate(QStringLiteral("feedback_comment_hint")));
    comment_->setTabChangesFocus(true);
    comment_->setFixedHeight(comment_->fontMetrics().lineSpacing() * 4 + 18);
    limitLength(*comment_, maxCommentLength);
    connect(comment_, &QPlainTextEdit::textChanged, this, &FeedbackDialog::countComment);
    content().addWidget(comment_);
    counter_->setObjectName(QStringLiteral("feedbackCounter"));
    counter_->setProperty("role", QStringLiteral("secondary"));
    content().addWidget(counter_, 0, Qt::AlignRight);

    error_->setObjectName(QStringLiteral("feedbackError"));
    error_->setWordWrap(true);
    error_->setStyleSheet(QStringLiteral("color: %1;").arg(errorColour(*this).name()));
    error_->hide();
    content().addWidget(error_);

    cancel_->setObjectName(QStringLiteral("feedbackCancel"));
    send_->setObjectName(QStringLiteral("feedbackSend"));
    send_->setLabel(texts.translate(QStringLiteral("send_feedback")));
    send_->setMinimumWidth(150);
    content().addLayout(dialogButtonRow(cancel_, send_));
    connect(cancel_, &QPushButton::clicked, this, [this] { done(0); });
    connect(send_, &QPushButton::clicked, this, [this] { spawn(submit()); });
    refresh();
    followLookChanges(*this, LookChanges{.retranslate = nullptr, .repaint = [this] { refresh(); }});
}

void FeedbackDialog::setRating(int rating) {
    rating_ = rating;
    error_->hide();
    refresh();
}

void FeedbackDialog::setError(const QString& message) {
    error_->setText(message);
    error_->show();
}

void FeedbackDialog::countComment() {
    counter_->setText(
        QStringLiteral("%1/%2").arg(comment_->toPlainText().size()).arg(maxCommentLength));
}

void FeedbackDialog::refresh() {
    const QColor filled = palette().color(QPalette::Highlight);
    const QColor outline = palette().color(QPalette::Dark);
    for (qsizetype i = 0; i < stars_.size(); ++i) {
        const bool on = i < rating_;
        stars_[i]->setIcon(icons::icon(on ? QStringLiteral("star") : QStringLiteral("star_border"),
                                       on ? filled : outline, 36));
    }
    cancel_->setEnabled(!sending_);
    send_->setBusy(sending_);
    send_->setEnabled(rating_ > 0 && !sending_);
    countComment();
}

QCoro::Task<> FeedbackDialog::submit() {
    if (rating_ == 0) {
        setError(AppLocalizations::of(this).translate(QStringLiteral("feedback_rating_missing")));
        co_return;
    }
    QPointer<FeedbackDialog> self(this);
    sending_ = true;
    error_->hide();
    refresh();
    BackendApiClient& client = client_;
    bool sent = true;
    try {
        co_await client.submitFeedback(comment_->toPlainText().trimmed(), rating_);
    } catch (...) {
        qCWarning(logMain).noquote()
            << "The feedback could not be sent:" << errorText(std::current_exception());
        sent = false;
    }
    if (!self)
        co_return;
    if (sent) {
        QWidget* window = parentWidget();
        const QString thanks =
            AppLocalizations::of(this).translate(QStringLiteral("feedback_thanks"));
        done(1);
        Notice::show(window, thanks, Notice::success, QStringLiteral("check_circle"));
        co_return;
    }
    sending_ = false;
    setError(AppLocalizations::of(this).translate(QStringLiteral("feedback_failed")));
    refresh();
}
