#pragma once

#include "ui/kit/view_list.h"

#include <QPointer>
#include <QWidget>

class ClipboardViewModel;
class ImageEntryView;
class QHBoxLayout;
class QLabel;
class QScrollArea;

// The clipboard's picture entries in one horizontally scrolling row of square
// thumbnails, their side 13 % of the window's height, with a hint in the bottom
// right corner. Each view keeps the index of its entry in the whole list.
class ClipboardImageItems : public QWidget {
    Q_OBJECT

public:
    explicit ClipboardImageItems(ClipboardViewModel& clipboard, QWidget* parent = nullptr);
    ~ClipboardImageItems() override;

    // The thumbnails' side for the current window.
    int thumbnailSide() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Brings the views in line with the entries: an entry that stays keeps its view.
    void showEntries();
    // Sizes the thumbnails by the window the strip is in now (shown again after a move).
    void followWindow();
    void applySide();
    void retranslate();
    void placeHint();

    ClipboardViewModel& clipboard_;
    QScrollArea* scroll_;
    QWidget* row_;
    QHBoxLayout* rowLayout_;
    QLabel* hint_;
    QPointer<QWidget> window_;
    int side_ = 0;
    ViewList<quint64, ImageEntryView> views_; // by the entry's id
};
