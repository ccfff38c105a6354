/*
 * Builds a scroll area around a widget and gives it ownership, leaving the caller to place the
 * area itself.
 */
#include "column_scroll.h"

#include <QScrollArea>

QScrollArea* columnScroll(QWidget* content, const QString& objectName) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(objectName);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    return scroll;
}
