/*
 * Puts a line edit into the field frame and checks its text with an optional rule. The line's echo
 * mode is the one record of whether a password is shown: the eye action flips it, and refreshEye()
 * derives icon and text from it.
 */
#include "form_field.h"

#include "icons.h"
#include "plain_text.h"

#include <QAction>

FormField::FormField(QWidget* parent)
    : FieldFrame(parent)
    , line_(new QLineEdit) {
    setControl(line_);
    // A message shown stays until the text passes: each edit checks again.
    connect(line_, &QLineEdit::textEdited, this, [this] {
        // textEdited comes from the user's typing, not from setText(): after a change by code the
        // message stays until validate() or clearError().
        if (!error().isEmpty())
            validate();
    });
}

void FormField::makePassword(const QString& showTip, const QString& hideTip) {
    line_->setEchoMode(QLineEdit::Password);
    eye_ = line_->addAction(QIcon(), QLineEdit::TrailingPosition);
    eye_->setObjectName(QStringLiteral("eye"));
    connect(eye_, &QAction::triggered, this, [this] {
        line_->setEchoMode(isTextShown() ? QLineEdit::Password : QLineEdit::Normal);
        refreshEye();
    });
    setPasswordTips(showTip, hideTip);
}

void FormField::setPasswordTips(const QString& showTip, const QString& hideTip) {
    showTip_ = showTip;
    hideTip_ = hideTip;
    refreshEye();
}

void FormField::refreshEye() {
    if (!eye_)
        return;
    eye_->setIcon(icons::themedIcon(
        *line_, isTextShown() ? QStringLiteral("visibility_off") : QStringLiteral("visibility"),
        QPalette::PlaceholderText, 20));
    // The text names the button for screen readers; the field shows only the icon.
    eye_->setText(isTextShown() ? hideTip_ : showTip_);
    eye_->setToolTip(plainToolTip(eye_->text()));
}

bool FormField::validate() {
    // Without a rule any text passes. A pass shows an empty string, which clears the earlier
    // message.
    const std::optional<QString> message = rule_ ? rule_(line_->text()) : std::nullopt;
    showError(message.value_or(QString()));
    return !message;
}

void FormField::clearError() {
    showError(QString());
}
