#pragma once

#include "field_frame.h"

#include <QLineEdit>

#include <functional>
#include <optional>

// A text field of a form in the kit's field frame: its label above, the line below it,
// and the message of its rule underneath once the form has been checked, until the text
// passes. A password field has an eye button that shows or hides its text.
class FormField : public FieldFrame {
    Q_OBJECT

public:
    using Rule = std::function<std::optional<QString>(const QString&)>;

    explicit FormField(QWidget* parent = nullptr);

    QLineEdit& line() { return *line_; }
    QString text() const { return line_->text(); }
    void setRule(Rule rule) { rule_ = std::move(rule); }
    // Hidden text with an eye button; the button's tooltips name what it does.
    void makePassword(const QString& showTip, const QString& hideTip);
    void setPasswordTips(const QString& showTip, const QString& hideTip);
    bool isTextShown() const { return line_->echoMode() == QLineEdit::Normal; }

    // Applies the rule and shows its message; true when the value passes.
    bool validate();
    void clearError();

private:
    void refreshEye();

    QLineEdit* line_;
    QAction* eye_ = nullptr;
    QString showTip_;
    QString hideTip_;
    Rule rule_;
};
