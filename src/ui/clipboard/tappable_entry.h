#pragma once

#include <QWidget>

#include <functional>

class EntryButton;
class QMenu;
class QPainter;

// One clipboard entry on show, by the id of its entry: a click, Space or Enter picks
// it, Delete or its round × removes it, and its menu (the context menu key, a right
// click) offers what it does. The × shows beside the content, never over it, while
// the pointer is over the entry or the entry has the keyboard's focus.
class TappableEntry : public QWidget {
    Q_OBJECT

public:
    struct Actions {
        std::function<void(quint64 id)> tap;
        std::function<void(quint64 id)> remove;
    };

    static constexpr int deleteSize = 20;

    TappableEntry(Actions actions, QWidget* parent = nullptr);

    quint64 entryId() const { return id_; }
    bool isSelected() const { return selected_; }

protected:
    // Shows the entry `id`: picked or not, and named (for the × too) by `name`.
    void present(quint64 id, bool selected, const QString& name);
    EntryButton& deleteButton() { return *delete_; }
    // Buttons that show and hide with the ×.
    void addHoverButton(EntryButton& button);
    // What the entry's own menu offers before "Delete".
    virtual void addMenuActions(QMenu& menu);
    // The entry's frame: thicker and in the accent when picked, darker when focused.
    void paintEdge(QPainter& painter, const QRectF& box, qreal radius, qreal pickedWidth) const;

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void showButtons(bool shown);

    Actions actions_;
    EntryButton* delete_;
    std::vector<EntryButton*> hoverButtons_;
    quint64 id_ = 0;
    bool selected_ = false;
};
