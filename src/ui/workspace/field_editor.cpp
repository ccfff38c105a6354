/*
 * Builds the frame that the field editors share and routes their changes. A subclass creates its
 * control and passes it to setControl() in its constructor; the frame adds the caption, the clear
 * button, the error line and, on demand, the value chips. setValue() brings in the model's value,
 * while replaceValue() first remembers the present one and then emits `edited`, which is what the
 * undo shortcut relies on. The clear button ends in the subclass's own clear().
 */
#include "field_editor.h"

#include "core/l10n/app_localizations.h"
#include "extract/structured/json_text.h"
#include "ui/kit/icons.h"
#include "ui/kit/plain_text.h"
#include "ui/kit/wheel_guard.h"
#include "value_chips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

QString valueText(const Json& value) {
    return value.is_null() ? QString() : textOrJson(value);
}

FieldEditor::FieldEditor(const QString& key, const QString& label, bool readOnly, QWidget* parent)
    : QWidget(parent)
    , key_(key)
    , label_(label)
    , readOnly_(readOnly)
    , title_(plainLabel(label))
    , layout_(new QVBoxLayout(this))
    , row_(new QHBoxLayout)
    , clear_(new QToolButton)
    , error_(plainLabel()) {
    setObjectName(QStringLiteral("field_") + key);
    setAccessibleName(label);
    title_->setProperty("role", QStringLiteral("fieldLabel"));
    clear_->setObjectName(QStringLiteral("clearField"));
    clear_->setAutoRaise(true);
    clear_->setCursor(Qt::PointingHandCursor);
    // Keeps the button out of the Tab order and leaves the focus where it was when it is clicked.
    clear_->setFocusPolicy(Qt::NoFocus);
    clear_->hide();
    // Fields line up whether or not they show the button.
    QSizePolicy keepPlace = clear_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    clear_->setSizePolicy(keepPlace);
    // The old error goes first, so that one shown by clear() itself would stay.
    connect(clear_, &QToolButton::clicked, this, [this] {
        showError({});
        clear();
    });
    error_->setProperty("role", QStringLiteral("fieldError"));
    error_->setWordWrap(true);
    error_->hide();

    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(4);
    layout_->addWidget(title_);
    row_->setSpacing(4);
    row_->addWidget(clear_);
    layout_->addLayout(row_);
    layout_->addWidget(error_);
    // A text field's own Ctrl+Z comes first; this one serves the other kinds.
    auto* undo =
        new QShortcut(QKeySequence::Undo, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    // The slot is emptied before the value is set back, so undo works once. If a chip replaced "A"
    // with "B", Ctrl+Z restores "A" and emits it; the next press finds nothing and returns.
    connect(undo, &QShortcut::activated, this, [this] {
        if (!replaced_)
            return;
        const Json before = *std::exchange(replaced_, std::nullopt);
        setValue(before);
        Q_EMIT edited(before);
    });
    // During construction this runs the version of this class, not an override. A subclass with
    // its own retranslate() has to call it again at the end of its constructor.
    retranslate();
}

void FieldEditor::takeFoundValue(const QString& value) {
    replaceValue(Json(value.toStdString()));
    if (focusProxy())
        focusProxy()->setFocus(Qt::OtherFocusReason);
}

// The current value has to be read before setValue() overwrites it. An empty field is remembered
// as a null Json, which differs from an empty `replaced_`, so undo can also bring back emptiness.
void FieldEditor::replaceValue(const Json& value) {
    replaced_ = currentValue();
    setValue(value);
    Q_EMIT edited(value);
}

void FieldEditor::setControl(QWidget* control) {
    control->setAccessibleName(label_);
    // The form scrolls under the pointer; a field changes only when the user meant it.
    guardAgainstWheel(*control);
    // Index 0 puts the control before the clear button, which the constructor has already added;
    // the stretch gives it the remaining width.
    row_->insertWidget(0, control, 1);
    setFocusProxy(control);
}

// While no chips exist, an empty list builds nothing. Once they do, an empty list is still passed
// on, so that the row learns of it. The chips sit between the control and the error line.
void FieldEditor::offerFoundValues(const std::vector<FoundValue>& found, const QString& current) {
    if (!chips_) {
        if (found.empty())
            return;
        chips_ = new ValueChips(this);
        connect(chips_, &ValueChips::chosen, this, &FieldEditor::takeFoundValue);
        layout_->insertWidget(layout_->indexOf(error_), chips_);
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
        icons::icon(QStringLiteral("delete"), palette().color(QPalette::PlaceholderText), 18));
    if (chips_)
        chips_->retranslate();
    // The error is stored as finished text, so only a new validation can give it in the new
    // language.
    if (!error_->isHidden())
        validate();
}

// Asks isHidden() and not isVisible(), because the latter is also false while a parent is hidden,
// and the error would then seem to be gone.
QString FieldEditor::error() const {
    return error_->isHidden() ? QString() : error_->text();
}

void FieldEditor::showError(const QString& message) {
    error_->setText(message);
    error_->setVisible(!message.isEmpty());
}

void FieldEditor::setHoldsValue(bool holds) {
    clear_->setVisible(holds && !readOnly_);
}
