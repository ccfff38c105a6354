#pragma once

#include "field_editor.h"

class PictureDecoder;
class QToolButton;

// A picture field: the picture's thumbnail, or an empty box with a picture icon, and
// the field's clear button beside it. Tapping the box takes the picture picked in the
// clipboard when one is; otherwise it shows the picture at full size. A picture dropped on the box
// is put in too. Ctrl+Z brings back the one it replaced.
class PictureFieldEditor : public FieldEditor {
    Q_OBJECT

public:
    PictureFieldEditor(const QString& key, const QString& label, QWidget* parent = nullptr);

    void setPictureTake(ClipboardTake take) { take_ = std::move(take); }
    // The thumbnail's size follows the window's (set by the form).
    void setThumbnailSize(const QSize& size);
    bool holdsPicture() const { return holds_; }
    QToolButton& box() { return *box_; }

    void setValue(const Json& value) override;
    Json currentValue() const override { return shownValue_; }
    // A picture chosen elsewhere (the viewer, a drop), as the user's edit.
    void takePicture(const QString& base64);
    void retranslate() override;

protected:
    void clear() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    QToolButton* box_;
    bool holds_ = false;
    Json shownValue_;
    QPixmap picture_;
    PictureDecoder* decoder_;
    ClipboardTake take_;
};
