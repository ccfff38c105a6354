/*
 * Keeps a check box and the Json value behind it in step: a value from the model is kept as it
 * came, and a click replaces it with true or false.
 */
#include "flag_field_editor.h"

#include <QCheckBox>
#include <QLabel>

namespace {

// So 2 and " Yes " are set, while 0, "no" and null, whose text is empty, are not.
bool isSet(const Json& value) {
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() != 0;
    const QString text = valueText(value).trimmed().toLower();
    return text == QLatin1String("true") || text == QLatin1String("1") ||
           text == QLatin1String("yes");
}

} // namespace

FlagFieldEditor::FlagFieldEditor(const QString& key, const QString& label, bool readOnly,
                                 QWidget* parent)
    : FieldEditor(key, label, readOnly, parent)
    , box_(new QCheckBox(label)) {
    box_->setEnabled(!readOnly);
    setControl(box_);
    // The box's own words are the label.
    FieldFrame::label().hide();
    // clicked comes from the user only, not from setChecked(), so setValue() emits nothing. An
    // unticked box holds false, which can still be cleared.
    connect(box_, &QCheckBox::clicked, this, [this](bool checked) {
        shown_ = checked;
        setHoldsValue(true);
        Q_EMIT edited(shown_);
    });
}

void FlagFieldEditor::setValue(const Json& value) {
    shown_ = value;
    box_->setChecked(isSet(value));
    setHoldsValue(!value.is_null());
}

void FlagFieldEditor::clear() {
    setValue(Json());
    Q_EMIT edited(Json());
}
