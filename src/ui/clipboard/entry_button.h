#pragma once

#include <QAbstractButton>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// A small icon button beside a clipboard entry: the round delete button (in the error
// colour), a quiet round one (an icon in the accent), or the fetch strip along a
// page-address card's right edge.
class EntryButton : public QAbstractButton {
public:
    enum class Shape { circle, quietCircle, rightEdge };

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
