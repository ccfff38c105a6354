/*
 * Turns mouse, keyboard and menu input on one entry into calls of the callbacks in actions_, with
 * the id last given to present(). A subclass calls present() to say what the widget stands for,
 * and may add hover buttons and menu items and draw the frame with paintEdge(). The hover buttons
 * appear when the pointer enters or the focus arrives, and each leaving event checks the other
 * condition before it hides them.
 */
#include "tappable_entry.h"

#include "core/l10n/app_localizations.h"
#include "entry_button.h"
#include "ui/kit/plain_text.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

TappableEntry::TappableEntry(Actions actions, QWidget* parent)
    : QWidget(parent)
    , actions_(std::move(actions))
    , delete_(new EntryButton(QStringLiteral("close"), EntryButton::Shape::circle, this)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    delete_->setObjectName(QStringLiteral("deleteButton"));
    delete_->setFixedSize(deleteSize, deleteSize);
    addHoverButton(*delete_);
    // The id is read at the time of the click, so a widget presented again with another id removes
    // the entry it shows now.
    connect(delete_, &QAbstractButton::clicked, this, [this] { actions_.remove(id_); });
}

void TappableEntry::present(quint64 id, bool selected, const QString& name) {
    id_ = id;
    selected_ = selected;
    setProperty("selected", selected);
    setAccessibleName(name);
    const AppLocalizations texts = AppLocalizations::of(this);
    delete_->setToolTip(plainToolTip(texts.translate(QStringLiteral("delete"))));
    delete_->setAccessibleName(
        texts.translate(QStringLiteral("delete_named"), {{QStringLiteral("name"), name}}));
    update();
}

void TappableEntry::addHoverButton(EntryButton& button) {
    // The list holds plain pointers that later events use, so a button added here must live as
    // long as this widget.
    hoverButtons_.push_back(&button);
    button.hide();
}

void TappableEntry::addMenuActions(QMenu&) {}

void TappableEntry::paintEdge(QPainter& painter, const QRectF& box, qreal radius,
                              qreal pickedWidth) const {
    const QPalette& colours = palette();
    const qreal width = selected_ ? pickedWidth : 1;
    QColor edge = selected_ ? colours.color(QPalette::Highlight) : colours.color(QPalette::Mid);
    // Being picked wins over focus: a picked entry keeps the highlight colour when it is focused.
    if (!selected_ && hasFocus())
        edge = colours.color(QPalette::Dark);
    painter.setPen(QPen(edge, width));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the box shrinks by half the width: an edge 2 pixels wide
    // moves each side in by 1 and stays inside the box.
    painter.drawRoundedRect(box.adjusted(width / 2, width / 2, -width / 2, -width / 2), radius,
                            radius);
}

void TappableEntry::showButtons(bool shown) {
    for (EntryButton* button : hoverButtons_) {
        if (shown)
            button->fadeIn();
        else
            button->hide();
    }
}

void TappableEntry::enterEvent(QEnterEvent*) {
    showButtons(true);
}

void TappableEntry::leaveEvent(QEvent*) {
    if (!hasFocus())
        showButtons(false);
}

void TappableEntry::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    showButtons(true);
    update();
}

void TappableEntry::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (!underMouse())
        showButtons(false);
    update();
}

void TappableEntry::mousePressEvent(QMouseEvent* event) {
    // Accepting the press keeps it from the parent and brings the matching release to this widget.
    event->accept();
}

void TappableEntry::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go outside the entry calls the tap off, as with a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        actions_.tap(id_);
}

// The keyboard's way to the hover-only buttons: Delete, and the entry's menu.
void TappableEntry::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter)
        actions_.tap(id_);
    else if (event->key() == Qt::Key_Delete)
        actions_.remove(id_);
    else
        QWidget::keyPressEvent(event);
}

// The menu goes by itself once closed; what it runs may take this entry away.
void TappableEntry::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("entryMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    addMenuActions(*menu);
    // The id and the callback are copied, so the item acts on the entry the menu was opened for,
    // even if present() changes id_ meanwhile, and it needs no member of this widget when it runs.
    const quint64 id = id_;
    const auto remove = actions_.remove;
    menu->addAction(AppLocalizations::of(this).translate(QStringLiteral("delete")), menu,
                    [remove, id] { remove(id); });
    // A menu asked for by key opens at the middle of the entry, since the pointer may be
    // elsewhere: an entry of 200 by 60 gives (100, 30), mapped to the screen.
    const QPoint at = event->reason() == QContextMenuEvent::Mouse
                          ? event->globalPos()
                          : mapToGlobal(QPoint(width() / 2, height() / 2));
    menu->popup(at);
}
