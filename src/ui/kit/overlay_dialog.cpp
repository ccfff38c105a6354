#include "overlay_dialog.h"

#include <QApplication>
#include <QCoro/QCoroSignal>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

OverlayDialog::OverlayDialog(QWidget* context, bool dismissible)
    : QWidget(context ? context->window() : nullptr)
    , window_(context ? context->window() : nullptr)
    , card_(new QFrame(this))
    , content_(new QVBoxLayout(card_))
    , dismissible_(dismissible) {
    setAttribute(Qt::WA_StyledBackground, false);
    setFocusPolicy(Qt::StrongFocus);
    card_->setObjectName(QStringLiteral("dialogCard"));
    auto* shadow = new QGraphicsDropShadowEffect(card_);
    shadow->setBlurRadius(32);
    shadow->setOffset(0, 8);
    shadow->setColor(QColor(0, 0, 0, 70));
    card_->setGraphicsEffect(shadow);
    content_->setContentsMargins(24, 20, 24, 16);
    content_->setSpacing(12);
    auto* centre = new QVBoxLayout(this);
    centre->addWidget(card_, 0, Qt::AlignCenter);
    if (window_)
        window_->installEventFilter(this);
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget*, QWidget* now) { keepFocusInside(now); });
}

OverlayDialog::~OverlayDialog() {
    // Focus moves while the widget part is torn down; this part must not hear it.
    disconnect(focusWatch_);
    if (!finished_)
        Q_EMIT finished(0);
}

void OverlayDialog::setCardWidth(int width) {
    card_->setFixedWidth(width);
}

void OverlayDialog::setDefaultButton(QPushButton* button) {
    defaultButton_ = button;
}

void OverlayDialog::setCardTransparent() {
    card_->setProperty("transparent", true);
    card_->setGraphicsEffect(nullptr);
}

void OverlayDialog::open() {
    focusBefore_ = QApplication::focusWidget();
    if (window_)
        setGeometry(window_->rect());
    show();
    raise();
    card_->setFocus();
    focusNextChild();
}

void OverlayDialog::done(int result) {
    if (finished_)
        return;
    finished_ = true;
    result_ = result;
    hide();
    if (focusBefore_)
        focusBefore_->setFocus();
    Q_EMIT finished(result);
    deleteLater();
}

namespace {

// Waits for a dialog's answer. The waiter resumes in the next turn of the event loop
// through the application object, not the dialog: a dialog deleted before that turn
// (its window closed) still lets the waiter go on, with the answer 0.
struct Answer {
    explicit Answer(OverlayDialog* waitedFor)
        : dialog(waitedFor) {}

    OverlayDialog* dialog;
    int value = 0;
    QMetaObject::Connection connection;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) {
        connection = QObject::connect(
            dialog, &OverlayDialog::finished, QCoreApplication::instance(),
            [this, waiter](int result) {
                QObject::disconnect(connection);
                value = result;
                waiter.resume();
            },
            Qt::QueuedConnection);
    }
    int await_resume() const noexcept { return value; }
    // A waiter that is dropped unanswered must not be resumed later.
    ~Answer() { QObject::disconnect(connection); }
};

} // namespace

QCoro::Task<int> OverlayDialog::result() {
    if (finished_)
        co_return result_;
    Answer answer(this);
    co_return co_await answer;
}

bool OverlayDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize)
        setGeometry(window_->rect());
    return QWidget::eventFilter(watched, event);
}

void OverlayDialog::mousePressEvent(QMouseEvent* event) {
    if (dismissible_ && !card_->geometry().contains(event->position().toPoint()))
        done(dismissResult_);
}

void OverlayDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (dismissible_)
            done(dismissResult_);
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && defaultButton_ &&
        defaultButton_->isEnabled()) {
        defaultButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void OverlayDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 110));
}

void OverlayDialog::keepFocusInside(QWidget* now) {
    if (!isVisible() || finished_ || !now || now->window() != window() || isCovered())
        return;
    if (now != this && !isAncestorOf(now))
        card_->setFocus();
}

// Another dialog opened over this one (a message over a progress dialog) holds the
// focus; two dialogs pulling it back and forth would never end.
bool OverlayDialog::isCovered() const {
    if (!parentWidget())
        return false;
    const QObjectList siblings = parentWidget()->children();
    for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i) {
        const auto* other = qobject_cast<const OverlayDialog*>(siblings[i]);
        if (other && other->isVisible() && !other->finished_)
            return true;
    }
    return false;
}
