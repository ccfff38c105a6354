/*
 * Lays out the ticket form, checks it and sends it through the service client. The static show
 * method opens the dialog and turns its result into an optional bool, while validate, send,
 * sentText and failedText fill in the steps that FormDialog leaves to its subclasses. Labels and
 * icons are set in retranslate and paintIcons, which run once at construction and again when the
 * language or look changes. The fields sit in a scroll area whose height fitForm adapts to the
 * window and to the error lines.
 */
#include "create_ticket_dialog.h"

#include "core/api/backend_api_client.h"
#include "core/l10n/app_localizations.h"
#include "ui/kit/busy_button.h"
#include "ui/kit/column_scroll.h"
#include "ui/kit/dialog_parts.h"
#include "ui/kit/form_field.h"
#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"
#include "ui/kit/text_limit.h"
#include "ui/kit/wheel_guard.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

CreateTicketDialog::CreateTicketDialog(QWidget* context, BackendApiClient& client)
    : FormDialog(context, QStringLiteral("support_agent"),
                 QStringLiteral("The ticket could not be created:"))
    , client_(client)
    , categoryLabel_(dialogFieldLabel())
    , category_(new QComboBox)
    , subject_(new FormField)
    , subjectCounter_(plainLabel())
    , messageLabel_(dialogFieldLabel())
    , message_(new QPlainTextEdit)
    , messageError_(plainLabel()) {
    setObjectName(QStringLiteral("createTicketDialog"));
    setCardWidth(500);
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 4, 0);
    column->setSpacing(6);
    // Items start without text and carry the category's number as data; retranslate fills in the
    // words, and send reads the number back.
    for (TicketCategory category : tickets::categories())
        category_->addItem({}, static_cast<int>(category));
    category_->setObjectName(QStringLiteral("ticketCategory"));
    // Keeps the mouse wheel from changing the category while the user scrolls the form.
    guardAgainstWheel(*category_);
    categoryLabel_->setBuddy(category_);
    column->addWidget(categoryLabel_);
    column->addWidget(category_);
    column->addSpacing(8);

    subject_->setObjectName(QStringLiteral("ticketSubject"));
    subject_->line().setMaxLength(maxSubjectLength);
    subjectIcon_ = subject_->line().addAction(QIcon(), QLineEdit::LeadingPosition);
    column->addWidget(subject_);
    subjectCounter_->setObjectName(QStringLiteral("ticketSubjectCounter"));
    subjectCounter_->setProperty("role", QStringLiteral("secondary"));
    column->addWidget(subjectCounter_, 0, Qt::AlignRight);
    connect(&subject_->line(), &QLineEdit::textChanged, this, [this](const QString& text) {
        subjectCounter_->setText(QStringLiteral("%1/%2").arg(text.size()).arg(maxSubjectLength));
    });
    // The counter is otherwise written only when the text changes, so the empty field needs its
    // first value here.
    subjectCounter_->setText(QStringLiteral("0/%1").arg(maxSubjectLength));

    message_->setObjectName(QStringLiteral("ticketMessage"));
    // Tab moves on to the next control instead of typing a tab character, so the form can be
    // walked through by keyboard.
    message_->setTabChangesFocus(true);
    // Room for five lines plus 20 pixels for frame and margins: a line spacing of 16 gives 100.
    // Longer messages scroll inside the field.
    message_->setFixedHeight(message_->fontMetrics().lineSpacing() * 5 + 20);
    limitLength(*message_, maxMessageLength);
    messageLabel_->setBuddy(message_);
    messageError_->setProperty("role", QStringLiteral("fieldError"));
    messageError_->setWordWrap(true);
    messageError_->hide();
    column->addWidget(messageLabel_);
    column->addWidget(message_);
    column->addWidget(messageError_);

    auto* scroll = columnScroll(form, QStringLiteral("createTicketScroll"));
    scroll_ = scroll;
    fields().addWidget(scroll);

    errorBox().setObjectName(QStringLiteral("ticketCreateFailure"));
    errorBox().layout()->setContentsMargins(12, 10, 12, 10);
    errorLine().setObjectName(QStringLiteral("ticketCreateFailureText"));

    cancelButton().setObjectName(QStringLiteral("ticketCancel"));
    submitButton().setObjectName(QStringLiteral("ticketCreate"));
    submitButton().setMinimumWidth(140);
    retranslate();
    paintIcons();
    // Later changes of language or look run the same two methods as the first fill above.
    followLookChanges(*this, LookChanges{[this] { retranslate(); }, [this] { paintIcons(); }});
}

// Waits until the dialog is finished. The sent result becomes true, a dismissal becomes an empty
// optional, and whatever else remains, such as cancelling, becomes false.
QCoro::Task<std::optional<bool>> CreateTicketDialog::show(QWidget* context,
                                                          BackendApiClient& client) {
    auto* dialog = new CreateTicketDialog(context, client);
    dialog->open();
    const int result = co_await dialog->result();
    if (result == dismissed)
        co_return std::nullopt;
    co_return result == sent;
}

// Checked only when the ticket is sent: each field shows its first broken rule.
bool CreateTicketDialog::validate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    // The rule is set anew at each check, so its messages are in the current language. The minimum
    // counts trimmed text: "  Help  " has 4 characters left and fails the limit of 5. The maximum
    // counts the text as typed, which the line edit already holds to 100.
    subject_->setRule([texts](const QString& subject) -> std::optional<QString> {
        if (subject.trimmed().isEmpty())
            return texts.subjectRequired();
        if (subject.trimmed().size() < minSubjectLength)
            return texts.subjectMinLength();
        if (subject.size() > maxSubjectLength)
            return texts.subjectMaxLength();
        return std::nullopt;
    });
    const bool subjectValid = subject_->validate();
    // Judged without surrounding blanks, just as it is sent. Only the lower limit is checked here;
    // the upper one is left to limitLength, set in the constructor.
    const QString message = message_->toPlainText().trimmed();
    std::optional<QString> messageProblem;
    if (message.isEmpty())
        messageProblem = texts.messageRequired();
    else if (message.size() < minMessageLength)
        messageProblem = texts.messageMinLength();
    messageError_->setText(messageProblem.value_or(QString()));
    messageError_->setVisible(messageProblem.has_value());
    // A style sheet does not look again at a changed property by itself. Unpolishing and polishing
    // makes the style read "error" anew, both when the mark appears and when it goes.
    message_->setProperty("error", messageProblem.has_value());
    message_->style()->unpolish(message_);
    message_->style()->polish(message_);
    // Error lines that appear or vanish change the height of the form.
    fitForm();
    return subjectValid && !messageProblem;
}

// Everything is read from the fields before the co_await, so the coroutine holds its own values
// and later edits do not alter the ticket under way. The priority is not offered to the user: each
// ticket goes out as "medium".
QCoro::Task<> CreateTicketDialog::send() {
    BackendApiClient& client = client_;
    const QString category =
        tickets::wireText(static_cast<TicketCategory>(category_->currentData().toInt()));
    const QString message = message_->toPlainText().trimmed();
    const QString subject = subject_->text().trimmed();
    co_await client.createTicket(category, message, QStringLiteral("medium"), subject);
}

QString CreateTicketDialog::sentText() const {
    return AppLocalizations::of(this).ticketCreated();
}

QString CreateTicketDialog::failedText() const {
    return AppLocalizations::of(this).ticketCreateFailed();
}

void CreateTicketDialog::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    title().setText(texts.createSupportTicket());
    categoryLabel_->setText(texts.category());
    // The texts are replaced in place, looked up from the category stored with each item, so the
    // user's choice survives a change of language.
    for (int index = 0; index < category_->count(); ++index)
        category_->setItemText(index, texts.translate(tickets::textKey(static_cast<TicketCategory>(
                                          category_->itemData(index).toInt()))));
    category_->setAccessibleName(texts.category());
    subject_->setLabel(texts.subject());
    subject_->line().setPlaceholderText(texts.subjectHint());
    messageLabel_->setText(texts.message());
    message_->setAccessibleName(texts.message());
    message_->setPlaceholderText(texts.messageHint());
    cancelButton().setText(texts.cancel());
    submitButton().setLabel(texts.createTicket());
    // Only a failure on show needs new words; a hidden one gets its text when it is next shown.
    if (errorBox().isVisible())
        errorLine().setText(texts.ticketCreateFailed());
}

void CreateTicketDialog::paintIcons() {
    subjectIcon_->setIcon(
        icons::icon(QStringLiteral("subject"), palette().color(QPalette::PlaceholderText), 20));
}

// The base class goes first, then the form is fitted to the dialog's new height.
void CreateTicketDialog::resizeEvent(QResizeEvent* event) {
    OverlayDialog::resizeEvent(event);
    fitForm();
}

// The form is as tall as its fields, and scrolls when the window leaves too little room.
void CreateTicketDialog::fitForm() {
    QWidget* form = scroll_->widget();
    form->adjustSize();
    // 260 pixels are kept for the rest of the dialog, and the form never gets a maximum below 120.
    // At a height of 800 the maximum is 540: a form of 420 gets a minimum of 420 and shows in
    // full, one of 700 gets 540 and scrolls. At a height of 300 the maximum is 120, not 40. The
    // maximum is set first because the minimum is capped by it.
    scroll_->setMaximumHeight(std::max(120, height() - 260));
    scroll_->setMinimumHeight(std::min(form->sizeHint().height(), scroll_->maximumHeight()));
}
