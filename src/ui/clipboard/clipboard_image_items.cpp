#include "clipboard_image_items.h"

#include "clipboard_text_items.h"
#include "core/clipboard/clipboard_view_model.h"
#include "core/l10n/app_localizations.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/picture_decoder.h"
#include "ui/kit/plain_text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

constexpr int gap = 8;
constexpr int deleteSize = 22;
constexpr qreal radius = 8;

} // namespace

// One picture entry: its thumbnail in a frame, thicker and in the primary colour
// when selected, with a delete button while the pointer is over it.
class ImageEntryView : public QWidget {
public:
    ImageEntryView(std::function<void(int)> tap, std::function<void(int)> remove,
                   QWidget* parent = nullptr)
        : QWidget(parent)
        , tap_(std::move(tap))
        , remove_(std::move(remove))
        , delete_(new EntryButton(QStringLiteral("close"), EntryButton::Shape::circle, this))
        , decoder_(new PictureDecoder(*this, [this](const QImage& picture) {
            source_ = picture;
            scaleThumbnail();
        })) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        delete_->setObjectName(QStringLiteral("deleteButton"));
        delete_->setFixedSize(deleteSize, deleteSize);
        delete_->hide();
        connect(delete_, &QAbstractButton::clicked, this, [this] { remove_(index_); });
        followLookChanges(*this,
                          LookChanges{.retranslate = [this] { retranslate(); }, .repaint = {}});
    }

    void present(int index, int position, const QByteArray& bytes, bool selected) {
        index_ = index;
        position_ = position;
        // An entry's bytes are shared, never copied: the same data is the same picture.
        if (bytes_.isNull() || bytes.constData() != bytes_.constData()) {
            bytes_ = bytes;
            source_ = QImage();
            pixmap_ = QPixmap();
            decoder_->decode(bytes);
        }
        selected_ = selected;
        setProperty("selected", selected);
        setObjectName(QStringLiteral("clipboard_image_%1").arg(index));
        retranslate();
        update();
    }

    void setSide(int side) {
        if (side == side_)
            return;
        side_ = side;
        setFixedSize(side, side);
        scaleThumbnail();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF box(rect());
        QPainterPath frame;
        frame.addRoundedRect(box, radius, radius);
        painter.fillPath(frame, palette().color(QPalette::AlternateBase));
        painter.save();
        painter.setClipPath(frame);
        if (!pixmap_.isNull()) {
            const QSizeF size = pixmap_.deviceIndependentSize();
            painter.drawPixmap(
                QPointF((box.width() - size.width()) / 2, (box.height() - size.height()) / 2),
                pixmap_);
        }
        painter.restore();
        const qreal border = selected_ ? 3 : 1;
        QColor edge =
            selected_ ? palette().color(QPalette::Highlight) : palette().color(QPalette::Mid);
        if (!selected_ && hasFocus())
            edge = palette().color(QPalette::Dark);
        painter.setPen(QPen(edge, border));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(border / 2, border / 2, -border / 2, -border / 2),
                                radius, radius);
    }

    void resizeEvent(QResizeEvent*) override { delete_->move(width() - deleteSize - 4, 4); }
    void enterEvent(QEnterEvent*) override { delete_->fadeIn(); }
    void leaveEvent(QEvent*) override { delete_->hide(); }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            tap_(index_);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
            event->key() == Qt::Key_Enter)
            tap_(index_);
        else if (event->key() == Qt::Key_Delete)
            remove_(index_);
        else
            QWidget::keyPressEvent(event);
    }

private:
    // The decoded picture filling the square, cut to its middle.
    void scaleThumbnail() {
        if (source_.isNull() || side_ <= 0)
            return;
        const qreal ratio = devicePixelRatioF();
        const int pixels = int(side_ * ratio);
        const QImage cover = source_.scaled(pixels, pixels, Qt::KeepAspectRatioByExpanding,
                                            Qt::SmoothTransformation);
        pixmap_ = QPixmap::fromImage(cover.copy((cover.width() - pixels) / 2,
                                                (cover.height() - pixels) / 2, pixels, pixels));
        pixmap_.setDevicePixelRatio(ratio);
        update();
    }

    void retranslate() {
        const AppLocalizations texts = AppLocalizations::of(this);
        const QString name =
            texts.translate(QStringLiteral("copied_image_number"),
                            {{QStringLiteral("number"), QString::number(position_ + 1)}});
        setAccessibleName(name);
        delete_->setToolTip(plainToolTip(texts.translate(QStringLiteral("delete"))));
        delete_->setAccessibleName(
            texts.translate(QStringLiteral("delete_named"), {{QStringLiteral("name"), name}}));
    }

    std::function<void(int)> tap_;
    std::function<void(int)> remove_;
    EntryButton* delete_;
    int index_ = -1;
    int position_ = 0;
    QByteArray bytes_;
    bool selected_ = false;
    int side_ = 0;
    QImage source_; // reduced to the decoder's kept side
    QPixmap pixmap_;
    PictureDecoder* decoder_;
};

ClipboardImageItems::ClipboardImageItems(ClipboardViewModel& clipboard, QWidget* parent)
    : QWidget(parent)
    , clipboard_(clipboard)
    , scroll_(new QScrollArea(this))
    , row_(new QWidget)
    , rowLayout_(new QHBoxLayout(row_))
    , hint_(plainLabel({}, this))
    , views_(*rowLayout_) {
    setObjectName(QStringLiteral("clipboardImageArea"));
    scroll_->setObjectName(QStringLiteral("clipboardImageScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->viewport()->setAutoFillBackground(false);
    row_->setAutoFillBackground(false);
    rowLayout_->setContentsMargins(gap, gap, gap, gap);
    rowLayout_->setSpacing(gap);
    rowLayout_->addStretch();
    scroll_->setWidget(row_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);

    hint_->setObjectName(QStringLiteral("clipboardImageHint"));
    hint_->setProperty("role", QStringLiteral("secondary"));
    hint_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont small = hint_->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    hint_->setFont(small);
    hint_->raise();

    connect(&clipboard_, &ClipboardViewModel::changed, this, &ClipboardImageItems::showEntries);
    followLookChanges(*this, LookChanges{.retranslate = [this] { retranslate(); }, .repaint = {}});
    retranslate();
    followWindow();
    showEntries();
}

// The window drops this filter by itself when the strip goes.
ClipboardImageItems::~ClipboardImageItems() = default;

int ClipboardImageItems::thumbnailSide() const {
    return std::max(24, window()->height() * 13 / 100);
}

bool ClipboardImageItems::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize)
        applySide();
    return QWidget::eventFilter(watched, event);
}

void ClipboardImageItems::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeHint();
}

void ClipboardImageItems::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    followWindow();
}

void ClipboardImageItems::followWindow() {
    QWidget* top = window();
    if (top != window_) {
        if (window_ && window_ != this)
            window_->removeEventFilter(this);
        window_ = top;
        if (top != this)
            top->installEventFilter(this);
    }
    applySide();
}

void ClipboardImageItems::applySide() {
    const int side = thumbnailSide();
    if (side == side_)
        return;
    side_ = side;
    for (ImageEntryView* view : views_.views())
        view->setSide(side_);
    const int scrollBar = scroll_->horizontalScrollBar()->sizeHint().height();
    setFixedHeight(side_ + 2 * gap + scrollBar);
}

void ClipboardImageItems::showEntries() {
    struct Shown {
        int index;
        int position; // among the pictures
        quint64 id;
        QByteArray bytes;
    };
    std::vector<Shown> shown;
    const std::vector<ClipboardItem>& items = clipboard_.clipboardItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].type == ClipboardItemType::image)
            shown.push_back({int(i), int(shown.size()), items[i].id,
                             items[i].imageData.value_or(QByteArray())});
    const std::optional<int> selected = clipboard_.selectedClipboardItemIndex();

    const auto tap = [this](int index) { clipboard_.setSelectedClipboardItemIndex(index); };
    const auto remove = [this](int index) { clipboard_.removeClipboardItem(index); };
    views_.sync(
        shown, [](const Shown& entry) { return entry.id; },
        [&](const Shown&) { return new ImageEntryView(tap, remove, row_); },
        [&](ImageEntryView& view, const Shown& entry) {
            view.present(entry.index, entry.position, entry.bytes, selected == entry.index);
            view.setSide(side_);
        });
}

void ClipboardImageItems::retranslate() {
    hint_->setText(AppLocalizations::of(this).translate(QStringLiteral("clipboard_image_hint")));
    placeHint();
}

void ClipboardImageItems::placeHint() {
    hint_->adjustSize();
    hint_->move(width() - hint_->width() - 6, height() - hint_->height() - 2);
    hint_->raise();
}
