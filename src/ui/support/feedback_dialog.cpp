/*
 * Collects a star rating and an optional comment and sends both through the service client. The
 * rating starts unset and is the one thing required: refresh derives the stars and the send button
 * from it, and validate checks it again on submission. FormDialog supplies the buttons and the
 * error line, and this class overrides its steps for checking, sending and wording the outcome.
 */
#include "feedback_dialog.h"

#include "core/api/backend_api_client.h"
#include "core/l10n/app_localizations.h"
#include "ui/kit/busy_button.h"
#include "ui/kit/dialog_parts.h"
#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"
#include "ui/kit/text_limit.h"
#include "ui/kit/theme_colours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

FeedbackDialog::FeedbackDialog(QWidget* context, BackendApiClient& client)
    : FormDialog(context, QStringLiteral("feedback"),
                 QStringLiteral("The feedback could not be sent:"))
    , client_(client)
    , comment_(new QPlainTextEdit)
    , counter_(plainLabel()) {
    setObjectName(QStringLiteral("feedbackDialog"));
    setCardWidth(400);
    const AppLocalizations texts = AppLocalizations::of(this);
    title().setText(texts.translate(QStringLiteral("send_feedback")));

    fields().addWidget(dialogFieldLabel(texts.translate(QStringLiteral("feedback_rating"))));
    auto* stars = new QHBoxLayout;
    stars->addStretch();
    // Stars are numbered from 1 so that the number is the rating itself. The list index used in
    // refresh is one lower.
    for (int number = 1; number <= 5; ++number) {
        auto* star = new QToolButton;
        star->setObjectName(QStringLiteral("feedbackStar%1").arg(number));
        // The stars have no text, so each is named for screen readers by its count, in the plural
        // form the language asks for.
        star->setAccessibleName(texts.translatePlural(QStringLiteral("feedback_stars"), number));
        star->setAutoRaise(true);
        star->setIconSize(QSize(36, 36));
        star->setCursor(Qt::PointingHandCursor);
        // The number is captured by value; a reference would point to a loop variable that is gone
        // when the star is clicked.
        connect(star, &QToolButton::clicked, this, [this, number] { setRating(number); });
        stars->addWidget(star);
        stars_.append(star);
    }
    stars->addStretch();
    fields().addLayout(stars);

    const QString tellUs = texts.translate(QStringLiteral("feedback_comment"));
    fields().addWidget(dialogFieldLabel(tellUs));
    comment_->setObjectName(QStringLiteral("feedbackComment"));
    comment_->setAccessibleName(tellUs);
    comment_->setPlaceholderText(texts.translate(QStringLiteral("feedback_comment_hint")));
    comment_->setTabChangesFocus(true);
    // Four lines plus 18 pixels for frame and margins: a line spacing of 16 gives 82.
    comment_->setFixedHeight(comment_->fontMetrics().lineSpacing() * 4 + 18);
    limitLength(*comment_, maxCommentLength);
    connect(comment_, &QPlainTextEdit::textChanged, this, &FeedbackDialog::countComment);
    fields().addWidget(comment_);
    counter_->setObjectName(QStringLiteral("feedbackCounter"));
    counter_->setProperty("role", QStringLiteral("secondary"));
    fields().addWidget(counter_, 0, Qt::AlignRight);

    errorLine().setObjectName(QStringLiteral("feedbackError"));
    errorLine().setStyleSheet(QStringLiteral("color: %1;").arg(errorColour(*this).name()));

    cancelButton().setObjectName(QStringLiteral("feedbackCancel"));
    submitButton().setObjectName(QStringLiteral("feedbackSend"));
    submitButton().setLabel(texts.translate(QStringLiteral("send_feedback")));
    submitButton().setMinimumWidth(150);
    // Gives the stars their first icons, disables the send button while there is no rating and
    // writes the counter's starting value.
    refresh();
    // Only a change of look is followed. The texts are looked up once, in this constructor, and
    // refresh takes its colours from the palette afresh.
    followLookChanges(*this, LookChanges{.retranslate = nullptr, .repaint = [this] { refresh(); }});
}

// A new choice takes away an earlier error, such as the one for a missing rating, before the stars
// are redrawn.
void FeedbackDialog::setRating(int rating) {
    rating_ = rating;
    hideError();
    refresh();
}

// Counts the text as typed, blanks included, while send trims it; the number shown can be higher
// than what is sent.
void FeedbackDialog::countComment() {
    counter_->setText(
        QStringLiteral("%1/%2").arg(comment_->toPlainText().size()).arg(maxCommentLength));
}

void FeedbackDialog::refresh() {
    const QColor filled = palette().color(QPalette::Highlight);
    const QColor outline = palette().color(QPalette::Dark);
    for (qsizetype i = 0; i < stars_.size(); ++i) {
        // With a rating of 3, indexes 0, 1 and 2 are filled and 3 and 4 stay outlines.
        const bool on = i < rating_;
        stars_[i]->setIcon(icons::icon(on ? QStringLiteral("star") : QStringLiteral("star_border"),
                                       on ? filled : outline, 36));
    }
    // Also looks at a running submission, so that clicking a star or changing the theme meanwhile
    // does not enable the button again.
    submitButton().setEnabled(rating_ > 0 && !isSubmitting());
    countComment();
}

// The send button is off without a rating, but the rule is kept here as well, so a submission
// started any other way ends in a message. The comment may be empty.
bool FeedbackDialog::validate() {
    if (rating_ > 0)
        return true;
    showError(AppLocalizations::of(this).translate(QStringLiteral("feedback_rating_missing")));
    return false;
}

// Comment and rating are copied before the wait, so a star clicked while the request runs does not
// change what is sent.
QCoro::Task<> FeedbackDialog::send() {
    BackendApiClient& client = client_;
    const QString comment = comment_->toPlainText().trimmed();
    const int rating = rating_;
    co_await client.submitFeedback(comment, rating);
}

QString FeedbackDialog::sentText() const {
    return AppLocalizations::of(this).translate(QStringLiteral("feedback_thanks"));
}

QString FeedbackDialog::failedText() const {
    return AppLocalizations::of(this).translate(QStringLiteral("feedback_failed"));
}
