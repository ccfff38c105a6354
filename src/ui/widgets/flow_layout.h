#pragma once

#include <QLayout>
#include <QList>

// Lays its widgets out left to right and wraps them onto the next line when the
// width runs out, `spacing` apart both ways. A widget that expands horizontally
// takes a line of its own at the layout's full width (with its height for that
// width when it has one).
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr, int spacing = 8);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    // Puts `widget` at `index` among the items (at the end when out of range).
    void insertWidget(int index, QWidget* widget);
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in `rect` (only measures when `apply` is false); returns the
    // height used.
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
};
