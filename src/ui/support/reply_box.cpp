/*
 * Offers a text field and a send button, and turns a click or the Enter key into the same
 * sendRequested() signal. It sends nothing itself: the receiver reads text(), reports progress
 * through setSending() and calls clear() when done. The field's height is worked out anew in
 * fitHeight() whenever its text, font or style changes or it is shown.
 */
#include "reply_box.h"

#include "core/l10n/app_localizations.h"
#include "ui/kit/busy_button.h"
#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/text_limit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>

ReplyBox::ReplyBox(QWidget* parent)
    : QWidget(parent)
    , field_(new QPlainTextEdit)
    , send_(new BusyButton) {
    setObjectName(QStringLiteral("replyBox"));
    setAttribute(Qt::WA_StyledBackground);
    field_->setObjectName(QStringLiteral("replyField"));
    field_->setTabChangesFocus(true);
    field_->installEventFilter(this);
    limitLength(*field_, maxLength);
    connect(field_, &QPlainTextEdit::textChanged, this, &ReplyBox::fitHeight);
    send_->setObjectName(QStringLiteral("replySend"));
    send_->setProperty("filled", true);
    send_->setIconSize(QSize(18, 18));
    send_->setMinimumWidth(110);
    connect(send_, &QPushButton::clicked, this, &ReplyBox::sendRequested);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(12);
    row->addWidget(field_, 1);
    row->addWidget(send_, 0, Qt::AlignBottom);
    retranslate();
    paint();
    followLookChanges(*this, LookChanges{[this] { retranslate(); }, [this] { paint(); }});
    fitHeight();
}

QString ReplyBox::text() const {
    return field_->toPlainText();
}

// Clearing a filled field emits textChanged, so fitHeight() also brings it back to one line.
void ReplyBox::clear() {
    field_->clear();
}

// The busy state has to be set first, since paint() reads it to choose between the icon and none.
void ReplyBox::setSending(bool sending) {
    send_->setBusy(sending);
    paint();
}

// One line when empty, up to three as the text grows; beyond that it scrolls. The
// field's padding and frame are what it has beyond its viewport.
void ReplyBox::fitHeight() {
    // The document of a QPlainTextEdit measures its height in lines, not pixels, and counts
    // wrapped lines too. Seven lines are clamped to three, and the scroll bar is then allowed.
    const int needed = static_cast<int>(field_->document()->size().height());
    const int lines = std::clamp(needed, 1, 3);
    field_->setVerticalScrollBarPolicy(needed > 3 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // With a field 40 high and a viewport of 30, chrome is 10. Two lines of 17 and a document
    // margin of 4 then give 34 + 8 + 10 = 52.
    const int chrome = std::max(0, field_->height() - field_->viewport()->height());
    field_->setFixedHeight(lines * field_->fontMetrics().lineSpacing() +
                           2 * static_cast<int>(field_->document()->documentMargin()) + chrome);
}

bool ReplyBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ &&
        (event->type() == QEvent::Show || event->type() == QEvent::StyleChange))
        fitHeight();
    if (watched == field_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only Shift is looked at, so Ctrl+Enter and the keypad's Enter send as well. Returning
        // true keeps the key from the field, which would otherwise add a line break. The signal is
        // emitted even while a reply is under way; TicketDetailPage::sendReply() ignores it then.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & Qt::ShiftModifier)) {
            Q_EMIT sendRequested();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ReplyBox::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    field_->setPlaceholderText(texts.typeReply());
    field_->setAccessibleName(texts.typeReply());
    send_->setLabel(texts.send());
    send_->setBusyLabel(texts.sending());
}

// The spinner takes the icon's place while the reply is under way.
void ReplyBox::paint() {
    send_->setIcon(send_->isBusy() ? QIcon()
                                   : icons::themedIcon(*send_, QStringLiteral("send"),
                                                       QPalette::ButtonText, 18));
}

// The height is a multiple of the font's line spacing, so a new font needs a new fit.
void ReplyBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        fitHeight();
    QWidget::changeEvent(event);
}
