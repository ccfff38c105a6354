#pragma once

#include "field_editor.h"

class QLineEdit;

// A one-line text field. Numeric types ("float", "monetary", "integer") accept only
// their digits. Its text reaches the model when the field gains or loses the focus
// and when its edit is finished with Enter, which also moves on to the next field.
// Entering it (by the mouse or the keyboard) while a clipboard text is picked replaces
// its text with that text; Ctrl+Z brings back what it replaced, as after typing.
class TextFieldEditor : public FieldEditor {
    Q_OBJECT

public:
    TextFieldEditor(const QString& key, const QString& label, const QString& type, bool readOnly,
                    QWidget* parent = nullptr);
    ~TextFieldEditor() override;

    void setClipboardTake(ClipboardTake take) { take_ = std::move(take); }
    QLineEdit& line() { return *line_; }

    void setValue(const Json& value) override;
    Json currentValue() const override;
    // Put in as if typed, so that Ctrl+Z in the field takes it back.
    void takeFoundValue(const QString& value) override;
    bool hasPendingEdit() const override { return pending_; }
    void commit() override;
    QString validate() override;

Q_SIGNALS:
    // Enter finished the edit: the next field takes the focus.
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void clear() override;

private:
    void takeClipboardText();
    // Replaces the field's text as an edit of the user's, kept in its undo history.
    void replaceText(const QString& text);
    void refreshLook();

    QLineEdit* line_;
    bool numeric_ = false;
    bool decimals_ = false;
    bool pending_ = false;
    std::optional<bool> tinted_;
    QString shownValue_; // the model's text as last set or written
    ClipboardTake take_;
};
