/*
 * Builds a combo box from the entry's choices and keeps row i in step with values_[i], so a picked
 * row leads back to its JSON value. setValue() looks a value up by its text and emits nothing; a
 * pick and clear() both report through edited().
 */
#include "choice_field_editor.h"

#include <QComboBox>

namespace {

std::pair<Json, QString> choiceOf(const Json& choice) {
    if (choice.is_array() && choice.size() == 2)
        return {choice[0], valueText(choice[1])};
    if (choice.is_object()) {
        const Json value = choice.value("value", Json());
        const Json label = choice.value("label", Json());
        // A null value becomes "", and a missing label falls back to the value's own text.
        return {value.is_null() ? Json("") : value, valueText(label.is_null() ? value : label)};
    }
    return {choice, valueText(choice)};
}

} // namespace

ChoiceFieldEditor::ChoiceFieldEditor(const QString& key, const QString& label,
                                     const Json& selection, bool readOnly, QWidget* parent)
    : FieldEditor(key, label, readOnly, parent)
    , combo_(new QComboBox) {
    for (const Json& choice : selection) {
        auto [value, text] = choiceOf(choice);
        combo_->addItem(text);
        values_.push_back(std::move(value));
    }
    combo_->setEnabled(!readOnly);
    combo_->setCurrentIndex(-1);
    setControl(combo_);
    // activated fires for the user's picks alone, so setCurrentIndex() in setValue() reports no
    // edit.
    connect(combo_, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || size_t(index) >= values_.size())
            return;
        setHoldsValue(true);
        shown_ = values_[size_t(index)];
        Q_EMIT edited(shown_);
    });
}

void ChoiceFieldEditor::setValue(const Json& value) {
    shown_ = value;
    QString shown = valueText(value);
    const bool holds = !shown.isEmpty();
    if (!holds && key() == QLatin1String("type"))
        shown = QStringLiteral("consu");
    else if (!holds && key() == QLatin1String("detailed_type"))
        shown = QStringLiteral("product");
    int index = -1;
    for (size_t i = 0; i < values_.size(); ++i) {
        if (valueText(values_[i]) == shown) {
            index = int(i);
            break;
        }
    }
    combo_->setCurrentIndex(index);
    setHoldsValue(holds);
}

void ChoiceFieldEditor::clear() {
    setValue(Json());
    Q_EMIT edited(Json());
}
