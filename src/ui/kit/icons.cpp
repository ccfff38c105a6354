/*
 * Renders SVG icons from the resources in a given colour and keeps them in step with a widget's
 * palette. pixmap() draws and caches; icon() wraps one such picture, while themedIcon() returns an
 * icon whose engine looks up the palette colour each time it is painted. setThemedPixmap() stores
 * its request in a property of the label, from which paintLabel() draws again on a look change.
 */
#include "icons.h"

#include "look_changes.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QSvgRenderer>
#include <QWidget>

namespace icons {

namespace {

// Draws its icon in the colour its widget's palette holds for the role when asked.
class ThemedIconEngine : public QIconEngine {
public:
    ThemedIconEngine(const QWidget& widget, QString name, QPalette::ColorRole role, int size)
        : widget_(&widget)
        , name_(std::move(name))
        , role_(role)
        , size_(size) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // Icons are square: a rect of 40 by 24 gives a side of 24, placed about the middle.
        const int side = std::min(rect.width(), rect.height());
        painter->drawPixmap(QRect(rect.center() - QPoint(side / 2, side / 2), QSize(side, side)),
                            icons::pixmap(name_, colour(mode), side));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        return icons::pixmap(name_, colour(mode), std::min(size.width(), size.height()));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        // Never more than size_: with size_ 20, a request for 32 by 48 answers 20 by 20, and one
        // for 16 by 48 answers 16 by 16.
        const int side = std::min({size.width(), size.height(), size_});
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {{size_, size_}}; }
    bool isNull() override { return name_.isEmpty(); }
    // `size` counts device pixels: the picture is drawn for them, and says its ratio.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        // icons::pixmap() multiplies by the application's ratio itself, so the scale is divided
        // out first: 40 device pixels at scale 2 give a side of 20. A scale below 1 counts as 1.
        const int side = qRound(std::min(size.width(), size.height()) / std::max(scale, 1.0));
        return icons::pixmap(name_, colour(mode), side);
    }
    QIconEngine* clone() const override { return new ThemedIconEngine(*this); }
    QString key() const override { return QStringLiteral("TroviqueThemedIcon"); }

private:
    QColor colour(QIcon::Mode mode) const {
        // An icon can outlive its widget; the application's palette then takes over.
        const QPalette palette = widget_ ? widget_->palette() : QGuiApplication::palette();
        return palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active,
                             role_);
    }

    QPointer<const QWidget> widget_;
    QString name_;
    QPalette::ColorRole role_;
    int size_;
};

// Holds the icon's name, role number and size as three strings.
constexpr const char* themedPixmapProperty = "troviqueThemedPixmap";

void paintLabel(QLabel& label) {
    const QStringList parts = label.property(themedPixmapProperty).toStringList();
    if (parts.size() != 3)
        return;
    const auto role = QPalette::ColorRole(parts[1].toInt());
    label.setPixmap(pixmap(parts[0], label.palette().color(role), parts[2].toInt()));
}

} // namespace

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
    // A missing icon gives a null pixmap that is not cached, so the next call looks for the file
    // again.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    // The drawing gets the colour without its alpha, which the painter's opacity applies below.
    svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    // Size 20 at ratio 2 makes a buffer of 40 by 40, while the painter still works in coordinates
    // from 0 to 20.
    result = QPixmap(QSize(size, size) * ratio);
    result.setDevicePixelRatio(ratio);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setOpacity(color.alphaF());
    renderer.render(&painter, QRectF(0, 0, size, size));
    // The painter must let go of the pixmap before the cache takes its copy.
    painter.end();
    QPixmapCache::insert(key, result);
    return result;
}

QIcon icon(const QString& name, const QColor& color, int size) {
    return QIcon(pixmap(name, color, size));
}

QIcon themedIcon(const QWidget& widget, const QString& name, QPalette::ColorRole role, int size) {
    return QIcon(new ThemedIconEngine(widget, name, role, size));
}

void setThemedPixmap(QLabel& label, const QString& name, QPalette::ColorRole role, int size) {
    // One watcher per label is enough: it reads the property when it runs, so later calls need
    // only replace the value.
    const bool watched = label.property(themedPixmapProperty).isValid();
    label.setProperty(themedPixmapProperty,
                      QStringList{name, QString::number(int(role)), QString::number(size)});
    if (!watched)
        followLookChanges(
            label, LookChanges{.retranslate = {}, .repaint = [&label] { paintLabel(label); }});
    paintLabel(label);
}

} // namespace icons
