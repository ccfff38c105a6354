#include "field_editor.h"

#include "core/l10n/app_localizations.h"
#include "extract/structured/json_text.h"
#include "ui/kit/icons.h"
#include "ui/kit/plain_text.h"
#include "ui/kit/wheel_guard.h"
#include "value_chips.h"

#include <QShortcut>
#include <QToolButton>

#include <utility>

QString valueText(const Json& value) {
    return value.is_null() ? QString() : textOrJson(value);
}

FieldEditor::FieldEditor(const QString& key, const QString& label, bool readOnly, QWidget* parent)
    : FieldFrame(parent)
    , key_(key)
    , label_(label)
    , readOnly_(readOnly)
    , clear_(new QToolButton) {
    setObjectName(QStringLiteral("field_") + key);
    setAccessibleName(label);
    setLabel(label);
    clear_->setObjectName(QStringLiteral("clearField"));
    clear_->setAutoRaise(true);
    clear_->setCursor(Qt::PointingHandCursor);
    clear_->setFocusPolicy(Qt::NoFocus);
    clear_->hide();
    // Fields line up whether or not they show the button.
    setTrailing(clear_);
    connect(clear_, &QToolButton::clicked, this, [this] {
        showError({});
        clear();
    });
    // A text field's own Ctrl+Z comes first; this one serves the other kinds.
    auto* undo =
        new QShortcut(QKeySequence::Undo, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(undo, &QShortcut::activated, this, [this] {
        if (!replaced_)
            return;
        const Json before = *std::exchange(replaced_, std::nullopt);
        setValue(before);
        Q_EMIT edited(before);
    });
    // What the user changes is checked again while the field shows its error.
    connect(this, &FieldEditor::edited, this, &FieldEditor::recheck);
    retranslate();
}

void FieldEditor::takeFoundValue(const QString& value) {
    replaceValue(Json(value.toStdString()));
    if (focusProxy())
        focusProxy()->setFocus(Qt::OtherFocusReason);
}

void FieldEditor::replaceValue(const Json& value) {
    replaced_ = currentValue();
    setValue(value);
    Q_EMIT edited(value);
}

void FieldEditor::setControl(QWidget* control) {
    // The form scrolls under the pointer; a field changes only when the user meant it.
    guardAgainstWheel(*control);
    FieldFrame::setControl(control);
}

void FieldEditor::recheck() {
    if (!error().isEmpty())
        validate();
}

void FieldEditor::offerFoundValues(const std::vector<FoundValue>& found, const QString& current) {
    if (!chips_) {
        if (found.empty())
            return;
        chips_ = new ValueChips(this);
        connect(chips_, &ValueChips::chosen, this, &FieldEditor::takeFoundValue);
        addBelowControl(chips_);
    }
    chips_->offer(found, current);
}

void FieldEditor::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    const QString tip = texts.translate(QStringLiteral("tooltip_clear_field"));
    clear_->setToolTip(plainToolTip(tip));
    // Which field it clears: "Clear Sales Price".
    clear_->setAccessibleName(
        texts.translate(QStringLiteral("clear_field_named"), {{QStringLiteral("name"), label_}}));
    clear_->setIcon(
        icons::themedIcon(*clear_, QStringLiteral("delete"), QPalette::PlaceholderText, 18));
    if (chips_)
        chips_->retranslate();
    // A field the user cannot type into says why: the company keeps it for the pages'
    // values.
    const QString why =
        readOnly_ ? texts.translate(QStringLiteral("read_only_field_tip")) : QString();
    setToolTip(plainToolTip(why));
    if (control())
        control()->setAccessibleDescription(why);
    if (!error().isEmpty())
        validate();
}

void FieldEditor::setHoldsValue(bool holds) {
    clear_->setVisible(holds && !readOnly_);
}
