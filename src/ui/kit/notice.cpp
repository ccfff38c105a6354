/*
 * Shows a message bar at the bottom of a window and takes it away again. show() removes the
 * notices already there, logs the text and creates the new one as a child of the window, with a
 * timer unless it is an error. Timeout, action, dismissal and replacement all end in
 * deleteLater(). An event filter on the window places the bar again on each resize.
 */
#include "notice.h"

#include "core/l10n/app_localizations.h"
#include "icons.h"
#include "kind_colours.h"
#include "plain_text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

Q_LOGGING_CATEGORY(logNotice, "Notice")

Notice* Notice::show(QWidget* context, const QString& message, Kind kind, Action action) {
    if (!context)
        return nullptr;
    QWidget* window = context->window();
    // Notices are direct children of their window, so those of a dialog nested in it are left
    // alone. deleteLater() also lets an old notice finish a handler it is still running.
    for (Notice* shown : window->findChildren<Notice*>(QString(), Qt::FindDirectChildrenOnly))
        shown->deleteLater();
    // Read now, because the action is moved into the notice below.
    const bool acts = bool(action.run);
    // A notice goes by itself: the log keeps what it said.
    qCInfo(logNotice).noquote() << message;
    auto* notice = new Notice(*window, message, kind, std::move(action));
    // The static show() hides the one of QWidget, so the base class has to be named.
    notice->QFrame::show();
    notice->raise();
    // An error stays until the user dismisses it (or another notice takes its place).
    if (kind != Kind::error) {
        // As the notice's child the timer goes with it when the notice is dismissed or replaced
        // early.
        auto* timer = new QTimer(notice);
        timer->setObjectName(QStringLiteral("noticeTimer"));
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, notice, &QObject::deleteLater);
        timer->start(acts ? actionDisplayMilliseconds : displayMilliseconds);
    }
    return notice;
}

Notice::Notice(QWidget& window, const QString& message, Kind kind, Action action)
    : QFrame(&window) {
    setObjectName(QStringLiteral("notice"));
    setProperty("kind", int(kind));
    const KindColours colours = kindColours(kind);
    // One arg() call fills each %2 with the same text colour, and HexArgb keeps the alpha of the
    // fill.
    setStyleSheet(QStringLiteral("#notice { background: %1; border-radius: 10px; }"
                                 "#notice QLabel { color: %2; background: transparent; }"
                                 "#notice QPushButton { color: %2; background: transparent;"
                                 " border: 1px solid %2; border-radius: 14px; padding: 4px 14px;"
                                 " min-height: 16px; }")
                      .arg(colours.fill.name(QColor::HexArgb), colours.onFill.name()));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(12);
    auto* icon = plainLabel();
    icon->setObjectName(QStringLiteral("noticeIcon"));
    icon->setPixmap(icons::pixmap(colours.iconName, colours.onFill, 20));
    layout->addWidget(icon, 0, Qt::AlignTop);
    auto* label = plainLabel(message);
    label->setObjectName(QStringLiteral("noticeText"));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label, 1);
    if (action.run) {
        auto* button = new QPushButton(action.text, this);
        button->setObjectName(QStringLiteral("noticeAction"));
        button->setCursor(Qt::PointingHandCursor);
        // The function moves into the connection, so action.run must not be used from here on.
        connect(button, &QPushButton::clicked, this, [this, run = std::move(action.run)] {
            // Once: the notice goes before what it runs may show another.
            hide();
            // Deletion waits for the event loop, so this lambda and the run it holds are still
            // alive for the call below.
            deleteLater();
            run();
        });
        layout->addWidget(button, 0, Qt::AlignVCenter);
    }
    if (kind == Kind::error) {
        auto* dismiss = new QToolButton(this);
        dismiss->setObjectName(QStringLiteral("noticeDismiss"));
        dismiss->setAutoRaise(true);
        dismiss->setCursor(Qt::PointingHandCursor);
        dismiss->setIcon(icons::icon(QStringLiteral("close"), colours.onFill, 18));
        // The button shows only an icon, so this text is both its tooltip and its name for screen
        // readers.
        const QString text = AppLocalizations::of(&window).dismiss();
        dismiss->setToolTip(plainToolTip(text));
        dismiss->setAccessibleName(text);
        connect(dismiss, &QToolButton::clicked, this, [this] {
            hide();
            deleteLater();
        });
        layout->addWidget(dismiss, 0, Qt::AlignTop);
    }
    window.installEventFilter(this);
    // Comes last, since the height it measures depends on the widgets in the layout.
    place();
}

bool Notice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize)
        place();
    // The base class returns false, so the window still gets its own resize event.
    return QFrame::eventFilter(watched, event);
}

void Notice::place() {
    const QWidget* window = parentWidget();
    const int margin = 16;
    // A window 1000 wide gives a width of 640 at x = 180; one 400 wide gives 368 at x = 16.
    const int width = std::min(640, window->width() - 2 * margin);
    setFixedWidth(width);
    // The wrapped text's height depends on the width fixed above, and the move needs that height:
    // a notice 48 high in a window 700 high lands at y = 636.
    adjustSize();
    move((window->width() - width) / 2, window->height() - height() - margin);
}
