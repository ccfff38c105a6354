#pragma once

#include "field_editor.h"

class PictureDecoder;
class QToolButton;

// A picture field: the picture's thumbnail with a round delete badge at its top
// right, or an empty box with a picture icon. Tapping either takes the picture
// picked in the clipboard, when one is; Ctrl+Z brings back the one it replaced.
class PictureFieldEditor : public FieldEditor {
    Q_OBJECT

public:
    PictureFieldEditor(const QString& key, const QString& label, QWidget* parent = nullptr);

    void setPictureTake(ClipboardTake take) { take_ = std::move(take); }
    // The thumbnail's size follows the window's (set by the form).
    void setThumbnailSize(const QSize& size);
    bool holdsPicture() const { return holds_; }
    QToolButton& box() { return *box_; }
    QToolButton& badge() { return *badge_; }

    void setValue(const Json& value) override;
    Json currentValue() const override { return shownValue_; }
    void retranslate() override;

protected:
    void clear() override;

private:
    void refresh();

    QToolButton* box_;
    QToolButton* badge_;
    bool holds_ = false;
    Json shownValue_;
    QPixmap picture_;
    PictureDecoder* decoder_;
    ClipboardTake take_;
};
