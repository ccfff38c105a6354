/*
 * Builds the common parts of a form dialog and runs one send at a time. A click on the submit
 * button spawns submit(), which checks the fields, locks the buttons, awaits the subclass's send()
 * and then either closes with a notice or unlocks and shows the error line. While submitting_ is
 * set, a further submit() returns at once.
 */
#include "form_dialog.h"

#include "busy_button.h"
#include "core/async/spawn.h"
#include "core/errors/failure.h"
#include "core/l10n/app_localizations.h"
#include "core/logging/log.h"
#include "dialog_parts.h"
#include "notice.h"
#include "plain_text.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

FormDialog::FormDialog(QWidget* context, const QString& iconName, QString failureLog)
    : OverlayDialog(context, true)
    , failureLog_(std::move(failureLog))
    , title_(new DialogTitle(iconName))
    , fields_(new QVBoxLayout)
    , errorBox_(new QFrame)
    , errorLine_(plainLabel())
    , cancel_(new QPushButton)
    , submit_(new BusyButton) {
    content().addWidget(title_);
    fields_->setContentsMargins(0, 0, 0, 0);
    fields_->setSpacing(content().spacing());
    content().addLayout(fields_);

    auto* errorRow = new QHBoxLayout(errorBox_);
    errorRow->setContentsMargins(0, 0, 0, 0);
    errorLine_->setWordWrap(true);
    errorRow->addWidget(errorLine_, 1);
    errorBox_->hide();
    content().addWidget(errorBox_);

    cancel_->setText(AppLocalizations::of(this).cancel());
    content().addLayout(dialogButtonRow(cancel_, submit_));
    connect(cancel_, &QPushButton::clicked, this, [this] { done(cancelled); });
    connect(submit_, &QPushButton::clicked, this, [this] { spawn(submit()); });
}

// The fields were added after the buttons were made: the buttons go last in the tab
// order again, so that the first field takes the focus.
void FormDialog::open() {
    QWidget* lastField = submit_;
    // Walks the focus chain until it leaves the card. With fields A and B the chain runs submit,
    // A, B, so B ends as lastField and the new order is A, B, cancel, submit.
    for (QWidget* next = submit_->nextInFocusChain(); card().isAncestorOf(next);
         next = next->nextInFocusChain()) {
        if (next->focusPolicy() & Qt::TabFocus)
            lastField = next;
    }
    setTabOrder(lastField, cancel_);
    setTabOrder(cancel_, submit_);
    OverlayDialog::open();
}

void FormDialog::showError(const QString& message) {
    errorLine_->setText(message);
    errorBox_->show();
}

void FormDialog::hideError() {
    errorBox_->hide();
}

void FormDialog::setSubmitting(bool submitting) {
    submitting_ = submitting;
    cancel_->setEnabled(!submitting);
    submit_->setBusy(submitting);
}

QCoro::Task<> FormDialog::submit() {
    if (submitting_ || !validate())
        co_return;
    // The coroutine can outlive the dialog: until this guard has been checked after the wait, it
    // may use only its own locals, which is why the log text is copied too.
    QPointer<FormDialog> self(this);
    const QString failureLog = failureLog_;
    setSubmitting(true);
    hideError();
    bool delivered = true;
    try {
        co_await send();
    } catch (...) {
        qCWarning(logMain).noquote() << failureLog << errorText(std::current_exception());
        delivered = false;
    }
    if (!self)
        co_return;
    if (delivered) {
        // Window and text are fetched before done(), so that nothing after it touches the dialog.
        QWidget* window = parentWidget();
        const QString notice = sentText();
        done(sent);
        Notice::show(window, notice, Notice::Kind::success);
        co_return;
    }
    setSubmitting(false);
    showError(failedText());
}
