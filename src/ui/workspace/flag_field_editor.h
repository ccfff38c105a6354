#pragma once

#include "field_editor.h"

class QCheckBox;

// A yes-or-no field ("boolean"): a check box named by the field's label. A value of the
// model that is no flag reads as one where it plainly is ("true", "1", a number);
// ticking writes true or false, the clear button nothing.
class FlagFieldEditor : public FieldEditor {
    Q_OBJECT

public:
    FlagFieldEditor(const QString& key, const QString& label, bool readOnly,
                    QWidget* parent = nullptr);

    QCheckBox& box() { return *box_; }
    void setValue(const Json& value) override;
    Json currentValue() const override { return shown_; }

protected:
    void clear() override;

private:
    QCheckBox* box_;
    Json shown_; // the model's value as last set or ticked
};
