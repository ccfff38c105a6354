/*
 * Keeps one thumbnail view for each picture entry of the clipboard model, in the model's order,
 * inside a scrolling row. The model's signals drive it: insertions and removals change the set of
 * views, and presentEntries then numbers them and marks the selected one. The thumbnail side is
 * worked out from the height of the window, which an event filter watches, and is handed to each
 * view. Taps, deletions and drops call the model and leave the views to its signals.
 */
#include "clipboard_image_items.h"

#include "clipboard_drop.h"
#include "core/clipboard/clipboard_view_model.h"
#include "core/l10n/app_localizations.h"
#include "entry_button.h"
#include "tappable_entry.h"
#include "ui/kit/empty_state.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/picture_decoder.h"
#include "ui/kit/picture_viewer.h"
#include "ui/kit/plain_text.h"

#include <QDropEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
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
constexpr int deleteSize = TappableEntry::deleteSize;
// The × stands in a margin right of the picture, level with its top.
constexpr int deleteRoom = deleteSize + 4;
constexpr qreal radius = 8;

} // namespace

// One picture entry: its thumbnail in a frame, thicker and in the primary colour when
// picked, with its × beside it while the pointer is over it or it has the focus.
class ImageEntryView : public TappableEntry {
public:
    // The decoder hands its picture to the callback, which keeps it in source_ so that each new
    // side is scaled from it and not from an already reduced thumbnail.
    ImageEntryView(Actions actions, std::function<void(quint64)> view, QWidget* parent = nullptr)
        : TappableEntry(std::move(actions), parent)
        , view_(std::move(view))
        , decoder_(new PictureDecoder(*this, [this](const QImage& picture) {
            source_ = picture;
            scaleThumbnail();
        })) {
        // Only the translated name needs renewing here; the frame's fill colour is read from the
        // palette at each paint.
        followLookChanges(*this,
                          LookChanges{.retranslate = [this] { retranslate(); }, .repaint = {}});
    }

    // Runs for every view at each change of the model, so it must stay cheap: the bytes are
    // decoded again only when they are not the ones already held.
    void present(quint64 id, int position, const QByteArray& bytes, bool selected) {
        position_ = position;
        // An entry's bytes are shared, never copied: the same data is the same picture.
        if (bytes_.isNull() || bytes.constData() != bytes_.constData()) {
            // Holding a share of the data also keeps its address from being reused, which the
            // pointer comparison above depends on.
            bytes_ = bytes;
            // Dropping the old picture leaves the frame empty until the new one is decoded, rather
            // than showing the wrong entry.
            source_ = QImage();
            pixmap_ = QPixmap();
            decoder_->decode(bytes);
        }
        setObjectName(QStringLiteral("clipboard_image_%1").arg(id));
        TappableEntry::present(id, selected, name());
    }

    // The decoded picture (reduced to the decoder's kept side); null until decoded.
    const QImage& picture() const { return source_; }

    // The widget is wider than its square by deleteRoom, so the × has its place whether or not it
    // is showing and the row does not shift.
    void setSide(int side) {
        if (side == side_)
            return;
        side_ = side;
        setFixedSize(side + deleteRoom, side);
        scaleThumbnail();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF box(0, 0, side_, side_);
        QPainterPath frame;
        frame.addRoundedRect(box, radius, radius);
        painter.fillPath(frame, palette().color(QPalette::AlternateBase));
        painter.save();
        painter.setClipPath(frame);
        if (!pixmap_.isNull()) {
            // The size in logical units, as the pixmap holds more pixels on a scaled screen: 200
            // pixels at a ratio of 2 count as 100 here.
            const QSizeF size = pixmap_.deviceIndependentSize();
            painter.drawPixmap(
                QPointF((box.width() - size.width()) / 2, (box.height() - size.height()) / 2),
                pixmap_);
        }
        // Lifts the clip before the edge is drawn; otherwise the part of its stroke outside the
        // frame would be cut off.
        painter.restore();
        paintEdge(painter, box, radius, 3);
    }

    // Starts 4 past the square, and deleteRoom is deleteSize + 4, so the button ends exactly at
    // the widget's right edge.
    void resizeEvent(QResizeEvent*) override { deleteButton().move(side_ + 4, 0); }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            view_(entryId());
    }
    void addMenuActions(QMenu& menu) override {
        // The id and the callback are copied into the action, so choosing it reads nothing from
        // this view, which may be removed while the menu is open.
        const quint64 id = entryId();
        const auto view = view_;
        menu.addAction(AppLocalizations::of(this).translate(QStringLiteral("view_full_size")),
                       &menu, [view, id] { view(id); });
    }

private:
    // Positions start at 0 and the numbers shown at 1, so the first picture is number 1.
    QString name() const {
        return AppLocalizations::of(this).translate(
            QStringLiteral("copied_image_number"),
            {{QStringLiteral("number"), QString::number(position_ + 1)}});
    }

    // The decoded picture filling the square, cut to its middle.
    void scaleThumbnail() {
        // The side and the picture can arrive in either order; whichever comes second finds both
        // present and does the scaling.
        if (source_.isNull() || side_ <= 0)
            return;
        const qreal ratio = devicePixelRatioF();
        const int pixels = int(side_ * ratio);
        // Scales until the shorter side fills the square, then cuts the middle out. With side 100
        // and ratio 2 the target is 200 pixels: a 400 by 300 picture becomes 266 by 200, and the
        // copy starts at x = 33, y = 0.
        const QImage cover = source_.scaled(pixels, pixels, Qt::KeepAspectRatioByExpanding,
                                            Qt::SmoothTransformation);
        pixmap_ = QPixmap::fromImage(cover.copy((cover.width() - pixels) / 2,
                                                (cover.height() - pixels) / 2, pixels, pixels));
        // Without the ratio the pixmap would be drawn at its pixel size, twice too large on a
        // screen with ratio 2.
        pixmap_.setDevicePixelRatio(ratio);
        update();
    }

    void retranslate() { TappableEntry::present(entryId(), isSelected(), name()); }

    std::function<void(quint64)> view_;
    int position_ = 0;
    QByteArray bytes_;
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
    , empty_(new EmptyState(QStringLiteral("image"), this))
    , hint_(plainLabel({}, this))
    , views_(*rowLayout_) {
    setObjectName(QStringLiteral("clipboardImageArea"));
    setAcceptDrops(true);
    scroll_->setObjectName(QStringLiteral("clipboardImageScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->viewport()->setAutoFillBackground(false);
    row_->setAutoFillBackground(false);
    rowLayout_->setContentsMargins(gap, gap, gap, gap);
    rowLayout_->setSpacing(gap);
    // The stretch takes up the spare width, so a few thumbnails stay together instead of spreading
    // over the row.
    rowLayout_->addStretch();
    scroll_->setWidget(row_);
    empty_->setObjectName(QStringLiteral("pictureStripEmpty"));
    empty_->setCompact(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scroll_);
    layout->addWidget(empty_);

    hint_->setObjectName(QStringLiteral("clipboardImageHint"));
    hint_->setProperty("role", QStringLiteral("secondary"));
    // The hint lies over the row, so clicks have to pass through it to the pictures beneath.
    hint_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont small = hint_->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    hint_->setFont(small);
    hint_->raise();

    connect(&clipboard_, &ClipboardViewModel::clipboardItemsRemoved, this,
            &ClipboardImageItems::removeEntries);
    connect(&clipboard_, &ClipboardViewModel::clipboardItemsInserted, this,
            &ClipboardImageItems::insertEntries);
    connect(&clipboard_, &ClipboardViewModel::changed, this, &ClipboardImageItems::presentEntries);
    followLookChanges(*this, LookChanges{.retranslate = [this] { retranslate(); }, .repaint = {}});
    retranslate();
    // Must come before the first insertEntries, which gives each new view the side worked out
    // here.
    followWindow();
    // The entries already there take the same path as later ones; insertEntries skips those that
    // are not pictures.
    QList<int> all;
    for (int i = 0; i < int(clipboard_.clipboardItems().size()); ++i)
        all << i;
    insertEntries(all);
}

// The window drops this filter by itself when the strip goes.
ClipboardImageItems::~ClipboardImageItems() = default;

int ClipboardImageItems::thumbnailSide() const {
    // Whole-number arithmetic with a floor of 24: a window 800 high gives 104, while one 150 high
    // would give 19 and gets 24.
    return std::max(24, window()->height() * 13 / 100);
}

bool ClipboardImageItems::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed: it goes on to the base class, and the window handles its resize
    // as usual.
    if (watched == window_ && event->type() == QEvent::Resize)
        applySide();
    return QWidget::eventFilter(watched, event);
}

void ClipboardImageItems::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The hint belongs to no layout, so it has to be put back in its corner after each change of
    // size.
    placeHint();
}

void ClipboardImageItems::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    followWindow();
}

void ClipboardImageItems::followWindow() {
    QWidget* top = window();
    if (top != window_) {
        // window_ is a QPointer and turns null when the old window is destroyed, in which case
        // there is no filter left to remove. A strip that is its own window has no filter
        // installed on itself, so none is removed either.
        if (window_ && window_ != this)
            window_->removeEventFilter(this);
        window_ = top;
        if (top != this)
            top->installEventFilter(this);
    }
    // Runs for an unchanged window as well, since its height may differ from the last time the
    // side was set.
    applySide();
}

void ClipboardImageItems::applySide() {
    const int side = thumbnailSide();
    // Many resizes end here: heights of 800 and 807 both give a side of 104, and no picture is
    // scaled again.
    if (side == side_)
        return;
    side_ = side;
    for (ImageEntryView* view : views_.views())
        view->setSide(side_);
    const int scrollBar = scroll_->horizontalScrollBar()->sizeHint().height();
    // Room for the scroll bar is kept even while it is hidden, so the strip's height does not jump
    // when the row grows too long. A side of 104 gives 104 + 16 plus the bar's height.
    setFixedHeight(side_ + 2 * gap + scrollBar);
}

// Takes positions in the model's whole list, text entries included, and makes a view for each
// picture that has none yet. Positions out of range and repeated ones are skipped.
void ClipboardImageItems::insertEntries(const QList<int>& positions) {
    const std::vector<ClipboardItem>& items = clipboard_.clipboardItems();
    // Actions name the entry by id, because positions shift as entries come and go.
    const TappableEntry::Actions actions{
        .tap = [this](quint64 id) { clipboard_.selectEntry(id); },
        .remove = [this](quint64 id) { clipboard_.removeEntry(id); },
    };
    // The picture at full size, under its number among the pictures.
    const auto view = [this](quint64 id) {
        // The view is looked up again by id, so nothing opens if the entry has left in the
        // meantime.
        if (const ImageEntryView* entry = views_.viewOf(id))
            showPictureViewer(this, entry->picture(), entry->accessibleName());
    };
    for (const int position : positions) {
        if (position < 0 || std::size_t(position) >= items.size())
            continue;
        const ClipboardItem& item = items[std::size_t(position)];
        if (item.type != ClipboardItemType::image || views_.viewOf(item.id))
            continue;
        // Turns a position in the model into one among the views by counting the earlier entries
        // that have a view. For text, picture, text, picture and position 3, with the first
        // picture already shown, the new view goes in at 1.
        int before = 0;
        for (int i = 0; i < position; ++i)
            before += views_.viewOf(items[std::size_t(i)].id) ? 1 : 0;
        auto* entry = new ImageEntryView(actions, view, row_);
        entry->setSide(side_);
        views_.insert(before, item.id, entry);
    }
    // The new views get their picture, name and selection here, and the ones after them their new
    // numbers.
    presentEntries();
}

void ClipboardImageItems::removeEntries(const QList<quint64>& ids) {
    for (const quint64 id : ids)
        views_.remove(id);
    // Renumbers what remains: when the first of three pictures goes, the second and third become
    // numbers 1 and 2.
    presentEntries();
}

void ClipboardImageItems::presentEntries() {
    const std::optional<quint64> selected = clipboard_.selectedEntryId();
    // Advances only for entries that have a view, so text entries between the pictures leave no
    // gaps in the numbering.
    int position = 0;
    for (const ClipboardItem& item : clipboard_.clipboardItems()) {
        ImageEntryView* view = views_.viewOf(item.id);
        if (!view)
            continue;
        view->present(item.id, position++, item.imageData.value_or(QByteArray()),
                      selected == item.id);
    }
    const bool none = views_.views().empty();
    empty_->setVisible(none);
    scroll_->setVisible(!none);
    hint_->setVisible(!none);
}

void ClipboardImageItems::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    hint_->setText(texts.translate(QStringLiteral("clipboard_image_hint")));
    empty_->setText(texts.translate(QStringLiteral("picture_strip_empty")));
    // The new text may be wider or narrower, so the hint is sized and placed again.
    placeHint();
}

void ClipboardImageItems::placeHint() {
    hint_->adjustSize();
    // Keeps 6 from the right and 2 from the bottom edge: a hint 150 wide in a strip 600 wide
    // starts at x = 444.
    hint_->move(width() - hint_->width() - 6, height() - hint_->height() - 2);
    hint_->raise();
}

void ClipboardImageItems::dragEnterEvent(QDragEnterEvent* event) {
    // Unless the drag is accepted on entering, Qt delivers no drop here.
    if (clipboard_drop::accepts(*event->mimeData()))
        event->acceptProposedAction();
}

void ClipboardImageItems::dropEvent(QDropEvent* event) {
    if (clipboard_drop::take(clipboard_, *event->mimeData()))
        event->acceptProposedAction();
}
