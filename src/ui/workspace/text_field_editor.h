#pragma once

#include "field_editor.h"

class QLineEdit;

// A one-line text field. Numeric types ("float", "monetary", "integer") accept only
// their digits. Its text reaches the model when the field gains or loses the focus
// and when its edit is finished with Enter, which also moves on to the next field.
// Entering it while a clipboard text is picked replaces its text with that text.
class TextFieldEditor : public FieldEditor {
    Q_OBJECT

public:
    TextFieldEditor(const QString& key, const QString& label, const QString& type, bool readOnly,
                    QWidget* parent = nullptr);
    ~TextFieldEditor() override;

    void setClipboardTake(ClipboardTake take) { take_ = std::move(take); }
    QLineEdit& line() { return *line_; }

    void setValue(const Json& value) override;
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
    void refreshLook();

    QLineEdit* line_;
    bool numeric_ = false;
    bool decimals_ = false;
    bool pending_ = false;
    std::optional<bool> tinted_;
    QString shownValue_; // the model's text as last set or written
    ClipboardTake take_;
};
