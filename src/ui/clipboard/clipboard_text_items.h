#pragma once

#include "ui/kit/view_list.h"

#include <QAbstractButton>
#include <QWidget>

class ClipboardViewModel;
class FlowLayout;
class QGraphicsOpacityEffect;
class QPropertyAnimation;
class TextEntryView;

// A small icon button laid over a clipboard entry: the round delete button, or the
// fetch strip along a page-address card's right edge.
class EntryButton : public QAbstractButton {
public:
    enum class Shape { circle, rightEdge };

    EntryButton(QString iconName, Shape shape, QWidget* parent = nullptr);

    // Shows the button, fading it in over 150 ms.
    void fadeIn();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString iconName_;
    Shape shape_;
    QGraphicsOpacityEffect* opacity_;
    QPropertyAnimation* fade_;
};

// The clipboard's text entries, oldest first, in a wrapping flow: page addresses as
// full-width cards with a fetch button, other texts as compact chips. Empty texts are
// left out; each view keeps the index of its entry in the whole list (pictures
// included), which is what its actions pass on.
class ClipboardTextItems : public QWidget {
    Q_OBJECT

public:
    explicit ClipboardTextItems(ClipboardViewModel& clipboard, QWidget* parent = nullptr);
    ~ClipboardTextItems() override;

Q_SIGNALS:
    // The fetch button of a page-address card: the entry's index and its text.
    void fetchRequested(int index, const QString& url);

private:
    // Brings the views in line with the entries: an entry that stays keeps its view.
    void showEntries();

    ClipboardViewModel& clipboard_;
    FlowLayout* flow_;
    ViewList<quint64, TextEntryView, FlowLayout> views_; // by the entry's id
};
