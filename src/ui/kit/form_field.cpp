#include "form_field.h"

#include "icons.h"
#include "plain_text.h"

#include <QAction>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

FormField::FormField(QWidget* parent)
    : QWidget(parent)
    , label_(plainLabel())
    , line_(new QLineEdit)
    , error_(plainLabel()) {
    label_->setProperty("role", QStringLiteral("fieldLabel"));
    label_->setBuddy(line_);
    error_->setProperty("role", QStringLiteral("fieldError"));
    error_->setWordWrap(true);
    error_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(label_);
    layout->addWidget(line_);
    layout->addWidget(error_);
    setFocusProxy(line_);
}

void FormField::setLabel(const QString& label) {
    label_->setText(label);
    line_->setAccessibleName(label);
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
    const QColor colour = palette().color(QPalette::PlaceholderText);
    eye_->setIcon(
        icons::icon(isTextShown() ? QStringLiteral("visibility_off") : QStringLiteral("visibility"),
                    colour, 20));
    // The text names the button for screen readers; the field shows only the icon.
    eye_->setText(isTextShown() ? hideTip_ : showTip_);
    eye_->setToolTip(plainToolTip(eye_->text()));
}

bool FormField::validate() {
    const std::optional<QString> message = rule_ ? rule_(line_->text()) : std::nullopt;
    showError(message);
    return !message;
}

void FormField::clearError() {
    showError(std::nullopt);
}

QString FormField::error() const {
    return error_->isHidden() ? QString() : error_->text();
}

void FormField::showError(const std::optional<QString>& message) {
    error_->setText(message.value_or(QString()));
    error_->setVisible(message.has_value());
    line_->setProperty("error", message.has_value());
    line_->style()->unpolish(line_);
    line_->style()->polish(line_);
}
