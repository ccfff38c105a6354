/*
 * Leads the user through a list of steps by darkening the window, leaving a hole around one
 * element and placing that step's panel beside it. start() shows the first step, and next() moves
 * on until the last one ends the tour with finished(); skip() ends it early with skipped().
 * showStep() swaps the panel and the watched element, and layoutStep() works out the hole and
 * positions that paintEvent() then draws. Event filters on the window and the element run the
 * layout again when either changes. The overlay deletes itself at the end, so an owner should not
 * keep a plain pointer to it.
 */
#include "coach_mark_overlay.h"

#include "core/l10n/app_localizations.h"
#include "ui/kit/look_changes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

// The darkened layer: a very deep shade of the primary colour, mostly opaque, darker
// than the background of the darkest theme, so that it darkens in every theme.
QColor tint(const QPalette& palette) {
    // Works in HSL to keep the hue while fixing the lightness at 18 of 255. Saturation drops to
    // six tenths, so 200 becomes 120, and alpha 215 lets about 16 percent of the window through.
    const QColor primary = palette.color(QPalette::Highlight).toHsl();
    return QColor::fromHsl(primary.hslHue(), primary.hslSaturation() * 6 / 10, 18, 215);
}

} // namespace

CoachMarkOverlay::CoachMarkOverlay(QWidget& window, QList<CoachMark> marks)
    : QWidget(&window)
    , window_(&window)
    , marks_(std::move(marks))
    , skip_(new QPushButton(this)) {
    setObjectName(QStringLiteral("coachMarkOverlay"));
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);
    skip_->setObjectName(QStringLiteral("tutorialSkip"));
    skip_->setCursor(Qt::PointingHandCursor);
    connect(skip_, &QPushButton::clicked, this, &CoachMarkOverlay::skip);
    // The overlay is not in the window's layout, so it has to follow the window's size through
    // this filter.
    window.installEventFilter(this);
    retranslate();
    const auto relayout = [this] {
        retranslate();
        // Once the panel has its new texts too.
        QTimer::singleShot(0, this, &CoachMarkOverlay::layoutStep);
    };
    followLookChanges(*this, LookChanges{.retranslate = relayout, .repaint = [this] { update(); }});
    hide();
}

void CoachMarkOverlay::start() {
    if (!window_ || ended_)
        return;
    setGeometry(window_->rect());
    show();
    raise();
    // A tour without steps still reports finished(), so a caller waiting for the signal is not
    // left hanging.
    if (marks_.isEmpty()) {
        end();
        Q_EMIT finished();
        return;
    }
    showStep(0);
}

void CoachMarkOverlay::showStep(int index) {
    current_ = index;
    // The old element must be let go first, or its later moves would still reach the filter.
    if (watchedTarget_)
        watchedTarget_->removeEventFilter(this);
    if (panel_) {
        // It may be the panel whose button is calling: it goes once that call returns.
        panel_->hide();
        panel_->deleteLater();
    }
    const CoachMark& mark = marks_[index];
    // Null both for a step without an element and for an element that has since been deleted;
    // targetArea() tells the two apart.
    watchedTarget_ = mark.target ? mark.target->data() : nullptr;
    if (watchedTarget_)
        watchedTarget_->installEventFilter(this);
    panel_ = mark.content(*this, [this] { next(); });
    panel_->show();
    layoutStep();
    update();
    // Gives the keyboard to the panel's first button, so the tour can go on without the mouse; a
    // panel without buttons leaves the focus to skip.
    if (auto* button = panel_->findChild<QAbstractButton*>())
        button->setFocus(Qt::OtherFocusReason);
    else
        skip_->setFocus(Qt::OtherFocusReason);
}

void CoachMarkOverlay::next() {
    if (ended_)
        return;
    // With three steps, index 1 goes on to 2, and index 2 ends the tour.
    if (current_ + 1 < stepCount()) {
        showStep(current_ + 1);
        return;
    }
    end();
    Q_EMIT finished();
}

void CoachMarkOverlay::skip() {
    if (ended_)
        return;
    end();
    Q_EMIT skipped();
}

void CoachMarkOverlay::end() {
    // Set before anything else, because hiding or a queued layout can still call back into the
    // overlay, and next(), skip() and layoutStep() return early on it.
    ended_ = true;
    if (window_)
        window_->removeEventFilter(this);
    if (watchedTarget_)
        watchedTarget_->removeEventFilter(this);
    hide();
    // Deletion waits for the event loop, so the callers can still emit their signal after end()
    // returns.
    deleteLater();
}

// The element's visible part; a step without an element points at the window's centre.
QRect CoachMarkOverlay::targetArea() const {
    const CoachMark& mark = marks_[current_];
    if (!mark.target)
        return QRect(width() / 2, height() / 2, 1, 1);
    // A deleted element gives an empty area, which removes the hole and sends a panel with a side
    // to the middle.
    return *mark.target && window_ ? visibleArea(**mark.target, *window_) : QRect();
}

void CoachMarkOverlay::layoutStep() {
    // A resize can arrive before the first step is shown, when there is no panel to place yet.
    if (current_ < 0 || ended_)
        return;
    const CoachMark& mark = marks_[current_];
    const QRect area = targetArea();
    if (area.isEmpty()) {
        highlight_ = QRect();
    } else if (mark.shape == CoachMark::Shape::circle) {
        // The longer side decides the radius, so a 40 by 20 element gets 20 plus the padding. The
        // one-pixel centre point gives 0 plus the padding.
        const int radius = std::max(area.width(), area.height()) / 2 + highlightPadding;
        highlight_ = QRect(area.center() - QPoint(radius, radius), QSize(radius, radius) * 2);
    } else {
        highlight_ =
            area.adjusted(-highlightPadding, -highlightPadding, highlightPadding, highlightPadding);
    }

    const QRect bounds = rect().adjusted(windowMargin, windowMargin, -windowMargin, -windowMargin);
    // Applies the panel's style first, since fonts and padding from the style sheet change its
    // size hint.
    panel_->ensurePolished();
    const int width = std::clamp(panel_->sizeHint().width(), panel_->minimumWidth(),
                                 std::min(panel_->maximumWidth(), bounds.width()));
    // Wrapped text grows taller as it gets narrower, so the height can be asked for only once the
    // width is fixed.
    const int height =
        panel_->hasHeightForWidth() ? panel_->heightForWidth(width) : panel_->sizeHint().height();
    panel_->setGeometry(placePanel(QSize(width, height), highlight_, mark, bounds));

    const QSize skip = skip_->sizeHint();
    // QRect's right() and bottom() name the last pixel inside, so 1 is added here and below to get
    // the outer edge.
    const int top = mark.skipCorner == CoachMark::SkipCorner::topRight
                        ? bounds.top()
                        : bounds.bottom() + 1 - skip.height();
    skip_->setGeometry(QRect(QPoint(bounds.right() + 1 - skip.width(), top), skip));
    // The panel was created after the skip button and would otherwise cover it where they overlap.
    skip_->raise();
    update();
}

QRect CoachMarkOverlay::placePanel(QSize panel, const QRect& highlight, const CoachMark& mark,
                                   const QRect& bounds) {
    QRect placed(QPoint(0, 0), panel);
    if (!mark.side) {
        // The position gives the middle of the top edge: for x 400 and a panel 300 wide, the left
        // edge starts at 250.
        placed.moveTopLeft(QPoint(mark.position.x() - panel.width() / 2, mark.position.y()));
    } else if (highlight.isEmpty()) {
        // The element went away: the panel stays readable in the middle.
        placed.moveCenter(bounds.center());
    } else {
        const QPoint centre = highlight.center();
        switch (*mark.side) {
        case CoachMark::Side::right:
            // One step past the last highlighted pixel plus the gap; the left and above cases
            // subtract the panel's own size instead.
            placed.moveTopLeft(
                QPoint(highlight.right() + 1 + panelGap, centre.y() - panel.height() / 2));
            break;
        case CoachMark::Side::left:
            placed.moveTopLeft(QPoint(highlight.left() - panelGap - panel.width(),
                                      centre.y() - panel.height() / 2));
            break;
        case CoachMark::Side::below:
            placed.moveTopLeft(
                QPoint(centre.x() - panel.width() / 2, highlight.bottom() + 1 + panelGap));
            break;
        case CoachMark::Side::above:
            placed.moveTopLeft(QPoint(centre.x() - panel.width() / 2,
                                      highlight.top() - panelGap - panel.height()));
            break;
        }
    }
    // Inside the bounds; a panel taller or wider than they are keeps its top left there.
    placed.moveLeft(
        std::max(bounds.left(), std::min(placed.left(), bounds.right() + 1 - panel.width())));
    // With bounds from 10 to 589 and a panel 200 high, a top of 450 is pulled back to 390. The
    // outer max() comes last, so the top edge wins when the panel does not fit.
    placed.moveTop(
        std::max(bounds.top(), std::min(placed.top(), bounds.bottom() + 1 - panel.height())));
    return placed;
}

bool CoachMarkOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize) {
        setGeometry(window_->rect());
        // The window's layout moves the elements after this: place the step again then.
        QTimer::singleShot(0, this, &CoachMarkOverlay::layoutStep);
    } else if (watched == watchedTarget_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            // The element's geometry or visibility has already changed when these events arrive,
            // so the step can be placed again at once.
            layoutStep();
            break;
        default:
            break;
        }
    }
    // The events are only observed; the window and the element still receive them.
    return QWidget::eventFilter(watched, event);
}

void CoachMarkOverlay::retranslate() {
    const QString text = AppLocalizations::of(this).tutorialSkip();
    skip_->setText(text);
    skip_->setAccessibleName(text);
}

void CoachMarkOverlay::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        skip();
    // Nothing else reaches the window beneath.
    event->accept();
}

void CoachMarkOverlay::mousePressEvent(QMouseEvent* event) {
    // Accepting the press keeps a click on the dark layer from going on to the window.
    event->accept();
}

void CoachMarkOverlay::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutStep();
}

// Tab moves between the panel's buttons and the skip button only.
bool CoachMarkOverlay::focusNextPrevChild(bool next) {
    QList<QWidget*> chain;
    if (panel_)
        for (QAbstractButton* button : panel_->findChildren<QAbstractButton*>())
            if (button->isVisible())
                chain.append(button);
    chain.append(skip_);
    // Gives -1 when the focus is elsewhere, and the chain then starts at its first button in
    // either direction.
    const qsizetype at = chain.indexOf(QApplication::focusWidget());
    const qsizetype count = chain.size();
    // Going back adds count - 1 instead of subtracting 1, which avoids a negative remainder: with
    // three buttons, 0 goes to 2.
    const qsizetype to = at < 0 ? 0 : (at + (next ? 1 : count - 1)) % count;
    chain[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Reports the move as handled, so Qt does not look for a next widget outside the overlay.
    return true;
}

void CoachMarkOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath layer;
    layer.addRect(rect());
    QPainterPath cutOut;
    if (!highlight_.isEmpty()) {
        if (current_ >= 0 && marks_[current_].shape == CoachMark::Shape::circle)
            cutOut.addEllipse(QRectF(highlight_));
        else
            cutOut.addRoundedRect(QRectF(highlight_), highlightRadius, highlightRadius);
    }
    // The hole is taken out of the shape before filling, so the element shows in its own colours.
    // With no highlight the path is empty and the whole window is darkened.
    painter.fillPath(layer.subtracted(cutOut), tint(palette()));
    if (!cutOut.isEmpty()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawPath(cutOut);
    }
}
