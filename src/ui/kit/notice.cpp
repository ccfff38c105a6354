#include "notice.h"

#include "icons.h"
#include "plain_text.h"
#include "ui/theme/app_theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {

QColor readableOn(const QColor& background) {
    return QColor::fromRgba(contrastColor(background.rgba()));
}

} // namespace

Notice* Notice::show(QWidget* context, const QString& message, QColor background,
                     const QString& iconName) {
    if (!context)
        return nullptr;
    QWidget* window = context->window();
    for (Notice* shown : window->findChildren<Notice*>(QString(), Qt::FindDirectChildrenOnly))
        shown->deleteLater();
    if (!background.isValid())
        background = window->palette().color(QPalette::ToolTipBase);
    auto* notice = new Notice(*window, message, background, iconName);
    notice->QFrame::show();
    notice->raise();
    QTimer::singleShot(displayMilliseconds, notice, &QObject::deleteLater);
    return notice;
}

Notice::Notice(QWidget& window, const QString& message, const QColor& background,
               const QString& iconName)
    : QFrame(&window) {
    setObjectName(QStringLiteral("notice"));
    const QColor text = readableOn(background);
    setStyleSheet(QStringLiteral("#notice { background: %1; border-radius: 10px; }"
                                 "#notice QLabel { color: %2; background: transparent; }")
                      .arg(background.name(QColor::HexArgb), text.name()));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(12);
    if (!iconName.isEmpty()) {
        auto* icon = plainLabel();
        icon->setPixmap(icons::pixmap(iconName, text, 20));
        layout->addWidget(icon, 0, Qt::AlignTop);
    }
    auto* label = plainLabel(message);
    label->setObjectName(QStringLiteral("noticeText"));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label, 1);
    window.installEventFilter(this);
    place();
}

bool Notice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize)
        place();
    return QFrame::eventFilter(watched, event);
}

void Notice::place() {
    const QWidget* window = parentWidget();
    const int margin = 16;
    const int width = std::min(640, window->width() - 2 * margin);
    setFixedWidth(width);
    adjustSize();
    move((window->width() - width) / 2, window->height() - height() - margin);
}
