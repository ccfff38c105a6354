#pragma once

#include "ui/kit/view_list.h"

#include <QPointer>
#include <QWidget>

class ClipboardViewModel;
class EmptyState;
class ImageEntryView;
class QHBoxLayout;
class QLabel;
class QScrollArea;

// The clipboard's picture entries in one horizontally scrolling row of square
// thumbnails, their side 13 % of the window's height, with a hint in the bottom
// right corner; a note of what to do while there is none. Each view stands for its
// entry by the entry's id; views come and go as the entries join and leave.
class ClipboardImageItems : public QWidget {
    Q_OBJECT

public:
    explicit ClipboardImageItems(ClipboardViewModel& clipboard, QWidget* parent = nullptr);
    ~ClipboardImageItems() override;

    // The thumbnails' side for the current window.
    int thumbnailSide() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A picture, an address or a text dropped here joins the clipboard.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void insertEntries(const QList<int>& positions);
    void removeEntries(const QList<quint64>& ids);
    // Shows each view its entry again: the pick, its number among the pictures.
    void presentEntries();
    // Sizes the thumbnails by the window the strip is in now (shown again after a move).
    void followWindow();
    void applySide();
    void retranslate();
    void placeHint();

    ClipboardViewModel& clipboard_;
    QScrollArea* scroll_;
    QWidget* row_;
    QHBoxLayout* rowLayout_;
    EmptyState* empty_;
    QLabel* hint_;
    QPointer<QWidget> window_;
    int side_ = 0;
    ViewList<quint64, ImageEntryView> views_; // by the entry's id
};
