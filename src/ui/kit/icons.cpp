#include "icons.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace icons {

QPixmap pixmap(const QString& name, const QColor& color, int size) {
    // Lists and forms ask for the same few icons again on every refresh: each is drawn
    // once for its colour, size and pixel ratio.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    const QString key =
        QStringLiteral("icons:%1:%2:%3:%4").arg(name).arg(color.rgba(), 0, 16).arg(size).arg(ratio);
    QPixmap result;
    if (QPixmapCache::find(key, &result))
        return result;
    QFile file(QStringLiteral(":/icons/%1.svg").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    result = QPixmap(QSize(size, size) * ratio);
    result.setDevicePixelRatio(ratio);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setOpacity(color.alphaF());
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    QPixmapCache::insert(key, result);
    return result;
}

QIcon icon(const QString& name, const QColor& color, int size) {
    return QIcon(pixmap(name, color, size));
}

} // namespace icons
