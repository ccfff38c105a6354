#pragma once

#include "extract/found_value.h"
#include "extract/json.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;
class ValueChips;

// A value as a text field shows it: the text itself, numbers and flags written out,
// empty for null.
QString valueText(const Json& value);

// The selected clipboard entry handed to a field, when it is of the kind the field
// takes; taking it marks the entry used and clears the selection.
using ClipboardTake = std::function<std::optional<QString>()>;

// One editor of a schema field, built once per schema: its label above, the control
// with a clear button while it holds a value, and the field's error below. Values
// set from the model emit nothing; a change by the user emits `edited`.
class FieldEditor : public QWidget {
    Q_OBJECT

public:
    FieldEditor(const QString& key, const QString& label, bool readOnly, QWidget* parent = nullptr);

    const QString& key() const { return key_; }
    const QString& label() const { return label_; }
    bool isReadOnly() const { return readOnly_; }
    bool isRequired() const { return required_; }
    void setRequired(bool required) { required_ = required; }

    virtual void setValue(const Json& value) = 0;
    // The value the field shows now.
    virtual Json currentValue() const = 0;
    // A value a fetch found for the field (a chip) replaces the field's, as the user's
    // edit; the keyboard focus goes to the field, where Ctrl+Z brings the value before
    // back.
    virtual void takeFoundValue(const QString& value);
    // Typed text that the model has not received yet; the form leaves such an
    // editor alone while the same product stays shown.
    virtual bool hasPendingEdit() const { return false; }
    // Writes the pending typed text (through `edited`).
    virtual void commit() {}
    // Shows the field's error and returns it; empty when the value passes.
    virtual QString validate() { return {}; }
    // Offers the values a fetch found for the field, other than `current`, under it.
    void offerFoundValues(const std::vector<FoundValue>& found, const QString& current);
    virtual void retranslate();
    QString error() const;

Q_SIGNALS:
    void edited(const Json& value);

protected:
    void setControl(QWidget* control);
    void showError(const QString& message);
    // The clear button shows while the field holds a value, unless it is read-only.
    void setHoldsValue(bool holds);
    // Puts a value in from elsewhere (a chip, the clipboard), as the user's edit: Ctrl+Z
    // in the field brings back the one it replaced, once. Text fields leave this to
    // their own undo.
    void replaceValue(const Json& value);
    virtual void clear() = 0;

private:
    QString key_;
    QString label_;
    bool readOnly_;
    bool required_ = false;
    QLabel* title_;
    QVBoxLayout* layout_;
    QHBoxLayout* row_;
    QToolButton* clear_;
    ValueChips* chips_ = nullptr; // built when there is something to offer
    QLabel* error_;
    std::optional<Json> replaced_; // what the last replaceValue took
};
