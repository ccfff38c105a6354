#pragma once

#include "field_editor.h"

#include <vector>

class QComboBox;

// A drop-down list of the entry's "selection". Each choice is a two-element list
// (value, label), an object with "value" and "label", or a plain value that is its
// own label. An empty value shows the usual product type without storing it. Only a
// pick of the user's writes: the wheel passes over the list unless it has the focus.
class ChoiceFieldEditor : public FieldEditor {
    Q_OBJECT

public:
    ChoiceFieldEditor(const QString& key, const QString& label, const Json& selection,
                      bool readOnly, QWidget* parent = nullptr);

    QComboBox& combo() { return *combo_; }
    void setValue(const Json& value) override;
    Json currentValue() const override { return shown_; }

protected:
    void clear() override;

private:
    QComboBox* combo_;
    std::vector<Json> values_;
    Json shown_; // the model's value as last set or picked
};
