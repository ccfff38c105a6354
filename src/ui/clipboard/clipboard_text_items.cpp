/*
 * Turns the view model's clipboard items into a list of chips and cards and keeps it in step with
 * them. Each change the model reports, and each retranslation, runs showEntries(), which collects
 * the non-empty texts and has the view list match them by id to TextEntryView widgets, each then
 * given its current state through present(). User actions go the other way: a view calls one of
 * its callbacks with the index it was last given, and that callback changes the model or emits
 * fetchRequested. Sizing and painting share one cached line layout per view, so the height asked
 * for and the lines drawn agree.
 */
#include "clipboard_text_items.h"

#include "core/clipboard/clipboard_view_model.h"
#include "core/l10n/app_localizations.h"
#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"
#include "ui/widgets/flow_layout.h"

#include <QEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The cap includes the padding, so a chip's text gets at most 280 - 2 * 12 = 256 pixels before it
// wraps.
constexpr int chipMaxWidth = 280;
constexpr int chipPaddingX = 12;
constexpr int chipPaddingY = 8;
constexpr int cardPadding = 12;
constexpr int linkIconSize = 20;
constexpr int fetchWidth = 36;
constexpr int deleteSize = 20;
constexpr int maxLines = 2;
constexpr qreal radius = 10;

// `amount` (0..1) of the way from `base` to `over`.
QColor mix(const QColor& base, const QColor& over, qreal amount) {
    // Only red, green and blue are mixed and the result is opaque. With a base of 0.2, an over of
    // 1.0 and an amount of 0.24, a channel becomes 0.2 + 0.8 * 0.24 = 0.392.
    return QColor::fromRgbF(float(base.redF() + (over.redF() - base.redF()) * amount),
                            float(base.greenF() + (over.greenF() - base.greenF()) * amount),
                            float(base.blueF() + (over.blueF() - base.blueF()) * amount));
}

// `text` wrapped into `width` (anywhere when a word is too long), at most `lines`
// lines, the last one cut with an ellipsis when text remains.
QStringList fittedLines(const QString& text, const QFont& font, int width, int lines) {
    // QTextLayout breaks lines at LineSeparator, not at a newline. The replacement is one
    // character for one, and the layout is built from `flat`, so line positions must be looked up
    // in `flat` and not in `text`, which may still hold carriage returns.
    QString flat = text;
    flat.remove(QLatin1Char('\r'));
    flat.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(flat, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const QFontMetrics metrics(font);
    QStringList result;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the line's start and length are read, since it decides
        // how much text the line takes.
        line.setLineWidth(width);
        // The last allowed line takes all the remaining text, not just its wrapped share, so that
        // elidedText() can tell whether anything has to be cut. With two lines, "a\nb\nc" gives
        // "a" and then "b c", with an ellipsis only if that is too wide.
        if (result.size() == lines - 1) {
            QString rest = flat.mid(line.textStart());
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            result << metrics.elidedText(rest, Qt::ElideRight, width);
            break;
        }
        QString shown = flat.mid(line.textStart(), line.textLength());
        // A separator that ends the line can be part of its range and must not reach the painter.
        shown.remove(QChar::LineSeparator);
        result << shown;
    }
    layout.endLayout();
    // At least one line is returned, even for no text, so heights computed from the count never
    // fall to zero lines.
    return result.isEmpty() ? QStringList{QString()} : result;
}

// What became of a page address: where a product of it was saved, else that it was
// fetched (into a product, or without product data); nothing while nothing did.
QString fateText(const std::optional<PageAddressFate>& fate, const AppLocalizations& texts) {
    // The order ranks the outcomes: a known place of saving wins over a made product, and that
    // over a mere fetch. Any other `savedTo` value falls through to the two flags, and a fate with
    // neither flag set gives an empty text, so the card has no status line.
    if (!fate)
        return {};
    if (fate->savedTo == QLatin1String("service"))
        return texts.translate(QStringLiteral("page_saved_service"));
    if (fate->savedTo == QLatin1String("odoo"))
        return texts.translate(QStringLiteral("page_saved_odoo"));
    if (fate->savedTo == QLatin1String("shopify"))
        return texts.translate(QStringLiteral("page_saved_shopify"));
    if (fate->madeProduct)
        return texts.translate(QStringLiteral("page_fetched"));
    return fate->fetched ? texts.translate(QStringLiteral("page_fetched_no_data")) : QString();
}

// The widest line of `text` as written, without wrapping, rounded up so that the
// line still fits when laid out at that width.
int naturalWidth(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // A widest line of 57.2 pixels gives 58 + 1 = 59.
    return int(std::ceil(widest)) + 1;
}

} // namespace

EntryButton::EntryButton(QString iconName, Shape shape, QWidget* parent)
    : QAbstractButton(parent)
    , iconName_(std::move(iconName))
    , shape_(shape)
    , opacity_(new QGraphicsOpacityEffect(this))
    , fade_(new QPropertyAnimation(opacity_, "opacity", this)) {
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the button, but a click on it does not move the keyboard focus.
    setFocusPolicy(Qt::TabFocus);
    // Makes Qt repaint the button when the pointer enters or leaves, which paintEvent() relies on
    // for its hover colour.
    setAttribute(Qt::WA_Hover);
    // The effect's own default is partly transparent; a button that is shown without fadeIn(),
    // such as the fetch strip, has to be fully opaque.
    opacity_->setOpacity(1.0);
    setGraphicsEffect(opacity_);
    fade_->setDuration(150);
    fade_->setStartValue(0.0);
    fade_->setEndValue(1.0);
}

void EntryButton::fadeIn() {
    // isHidden() tells whether the button itself was hidden, whatever its parent's state, so a
    // repeated call does not restart the fade of a button already showing.
    if (!isHidden())
        return;
    // Set before show(), or the button could flash at its former opacity before the animation's
    // first step.
    opacity_->setOpacity(0.0);
    show();
    fade_->start();
}

void EntryButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool hot = underMouse() || hasFocus() || isDown();
    QColor fill;
    QColor glyph;
    QPainterPath shape;
    if (shape_ == Shape::circle) {
        fill = palette().color(QPalette::BrightText);
        glyph = palette().color(QPalette::Base);
        // The half-pixel inset keeps the smoothed edge of the circle inside the widget.
        shape.addEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
        fill = palette().color(QPalette::Highlight);
        glyph = palette().color(QPalette::HighlightedText);
        // Square on the left, rounded like the card on the right.
        const QRectF box(rect());
        // The rounded box is united with a plain rectangle over its left half, which fills in the
        // two left corners. The radius is 10 - 2 = 8 because the strip lies just inside the card's
        // border.
        shape.addRoundedRect(box, radius - 2, radius - 2);
        QPainterPath left;
        left.addRect(box.adjusted(0, 0, -box.width() / 2, 0));
        shape = shape.united(left);
    }
    if (hot)
        fill = fill.lighter(115);
    painter.fillPath(shape, fill);
    // A round button's icon takes seven tenths of its width: 14 pixels in the 20-pixel delete
    // button.
    const int side = shape_ == Shape::circle ? width() * 7 / 10 : 20;
    const QPixmap pixmap = icons::pixmap(iconName_, glyph, side);
    painter.drawPixmap(QRect(QPoint(0, 0), QSize(side, side))
                           .translated(rect().center() - QPoint(side / 2, side / 2)),
                       pixmap);
}

// One text entry: a chip, or a card when the text is a page address.
class TextEntryView : public QWidget {
public:
    // The view knows nothing of the view model; it reports through these, and each call passes the
    // index from the latest present().
    struct Actions {
        std::function<void(int)> tap;
        std::function<void(int)> remove;
        std::function<void(int, const QString&)> fetch;
    };

    // The kind is fixed for the view's life: only a card gets a fetch button, so fetch_ stays null
    // in a chip and code outside the card branches has to check it.
    TextEntryView(bool card, Actions actions, QWidget* parent = nullptr)
        : QWidget(parent)
        , card_(card)
        , actions_(std::move(actions))
        , delete_(new EntryButton(QStringLiteral("close"), EntryButton::Shape::circle, this)) {
        setProperty("kind", card ? QStringLiteral("card") : QStringLiteral("chip"));
        followLookChanges(*this,
                          LookChanges{.retranslate = [this] { retranslate(); }, .repaint = {}});
        setCursor(Qt::PointingHandCursor);
        // Focus is needed for keyPressEvent() to receive the keys that pick or remove the entry.
        setFocusPolicy(Qt::StrongFocus);
        delete_->setObjectName(QStringLiteral("deleteButton"));
        delete_->setFixedSize(deleteSize, deleteSize);
        delete_->hide();
        // The index is read at the click, not captured here, so it is still right after present()
        // has renumbered the view.
        connect(delete_, &QAbstractButton::clicked, this, [this] { actions_.remove(index_); });
        if (card) {
            fetch_ =
                new EntryButton(QStringLiteral("download"), EntryButton::Shape::rightEdge, this);
            fetch_->setObjectName(QStringLiteral("fetchButton"));
            connect(fetch_, &QAbstractButton::clicked, this,
                    [this] { actions_.fetch(index_, text_); });
            QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            // A card's height follows from its width through heightForWidth(), as a narrower card
            // may wrap its text onto a second line; a chip keeps to its size hint.
            policy.setHeightForWidth(true);
            setSizePolicy(policy);
        } else {
            setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        }
    }

    // `status` says what became of a page address ("Fetched"); empty for none.
    void present(int index, const QString& text, bool selected, const QString& status) {
        // Compared before the fields are overwritten. A status that appears or goes away changes a
        // card's height, while one status replacing another takes the same single line and needs
        // only a repaint.
        const bool textChanged = text != text_ || status.isEmpty() != status_.isEmpty();
        index_ = index;
        text_ = text;
        selected_ = selected;
        status_ = status;
        setAccessibleDescription(status);
        setProperty("selected", selected);
        setObjectName(QStringLiteral("clipboard_text_%1").arg(index));
        // The tooltip and the accessible names contain the entry's text, so they are rebuilt with
        // it.
        retranslate();
        if (textChanged)
            updateGeometry();
        update();
    }

    QSize sizeHint() const override {
        if (card_)
            return {320, heightForWidth(320)};
        // The text sets the width up to the 256-pixel cap, where it starts to wrap. The floor
        // leaves room for the delete button: a text 10 pixels wide would give 34, so the chip
        // becomes 20 + 24 = 44 wide.
        const int content = std::min(measured().natural, chipMaxWidth - 2 * chipPaddingX);
        const int width = std::max(content + 2 * chipPaddingX, deleteSize + 2 * chipPaddingX);
        return {width, int(lines(content).size()) * fontMetrics().lineSpacing() + 2 * chipPaddingY};
    }
    QSize minimumSizeHint() const override { return card_ ? QSize(160, 44) : sizeHint(); }
    bool hasHeightForWidth() const override { return card_; }
    int heightForWidth(int width) const override {
        if (!card_)
            return sizeHint().height();
        const int used =
            int(lines(cardTextWidth(width)).size()) * fontMetrics().lineSpacing() + statusHeight();
        // With a line spacing of 16 and no status, one line needs 16 + 24 = 40 and is raised to
        // 44; two lines need 32 + 24 = 56.
        return std::max(44, used + 2 * cardPadding);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPalette& colours = palette();
        const QColor surface = colours.color(QPalette::AlternateBase);
        const QColor primary = colours.color(QPalette::Highlight);
        const qreal border = selected_ ? 2 : 1;
        QColor fill = surface;
        if (selected_)
            fill = mix(surface, primary, card_ ? 0.24 : 0.14);
        else if (card_)
            fill = mix(surface, primary, 0.05);
        QColor edge = selected_ ? primary : colours.color(QPalette::Mid);
        // Focus darkens the edge only of an unselected entry; a selected one keeps its accent
        // edge.
        if (!selected_ && hasFocus())
            edge = colours.color(QPalette::Dark);
        painter.setPen(QPen(edge, border));
        painter.setBrush(fill);
        // A pen is centred on the path it draws, so the box is inset by half the border to keep
        // the whole stroke inside the widget.
        painter.drawRoundedRect(
            QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2), radius,
            radius);

        const QFontMetrics metrics = fontMetrics();
        QFont font = this->font();
        int left = chipPaddingX;
        int top = chipPaddingY;
        int textWidth = width() - 2 * chipPaddingX;
        if (card_) {
            // Centres the text and its status line as one block, using the same line count and
            // status height as heightForWidth(). In a card 44 high, one line of 16 without a
            // status starts at 14.
            top = (height() - int(lines(cardTextWidth(width())).size()) * metrics.lineSpacing() -
                   statusHeight()) /
                  2;
            textWidth = cardTextWidth(width());
            const QPixmap link = icons::pixmap(QStringLiteral("link"), primary, linkIconSize);
            painter.drawPixmap(cardPadding, (height() - linkIconSize) / 2, link);
            left = cardPadding + linkIconSize + 8;
            font.setUnderline(true);
            painter.setPen(colours.color(QPalette::Link));
        } else {
            painter.setPen(colours.color(QPalette::WindowText));
        }
        painter.setFont(font);
        // drawText() takes the baseline, not the top of the line.
        int baseline = top + metrics.ascent();
        for (const QString& line : lines(textWidth)) {
            painter.drawText(left, baseline, line);
            baseline += metrics.lineSpacing();
        }
        if (card_ && !status_.isEmpty()) {
            const QFont small = statusFont();
            const QFontMetrics smallMetrics(small);
            painter.setFont(small);
            painter.setPen(colours.color(QPalette::PlaceholderText));
            // After the loop `baseline` is one line past the last one drawn, so taking off the
            // ascent gives the bottom of the text. The 2 is the gap that statusHeight() reserves.
            painter.drawText(left, baseline - metrics.ascent() + 2 + smallMetrics.ascent(),
                             smallMetrics.elidedText(status_, Qt::ElideRight, textWidth));
        }
    }

    void resizeEvent(QResizeEvent*) override {
        if (card_) {
            // The strip keeps one pixel clear of the card's outer edge. In a card 320 wide it
            // starts at 283 and the delete button at 259, past the text, which ends at 252.
            fetch_->setGeometry(width() - fetchWidth - 1, 1, fetchWidth, height() - 2);
            delete_->move(fetch_->x() - deleteSize - 4, 4);
        } else {
            delete_->move(width() - deleteSize - 2, 2);
        }
    }

    void enterEvent(QEnterEvent*) override { delete_->fadeIn(); }
    // Moving onto a child button does not count as leaving this widget, so the delete button stays
    // while the pointer is on it.
    void leaveEvent(QEvent*) override { delete_->hide(); }

    // The default handler ignores the press and lets it pass to the parent; accepting it makes the
    // matching release arrive here.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Releasing outside the entry cancels the click, as with an ordinary button.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            actions_.tap(index_);
    }
    // The keyboard's way to the hover-only delete button: the Delete key.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
            event->key() == Qt::Key_Enter)
            actions_.tap(index_);
        else if (event->key() == Qt::Key_Delete)
            actions_.remove(index_);
        else
            QWidget::keyPressEvent(event);
    }

private:
    QFont statusFont() const {
        QFont small = font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        return small;
    }
    int statusHeight() const {
        return card_ && !status_.isEmpty() ? QFontMetrics(statusFont()).lineSpacing() + 2 : 0;
    }

    static int cardTextWidth(int width) {
        // What is left after the padding, the link icon and its gap, the fetch strip, the delete
        // button and 12 pixels of spacing: 320 gives 212. The floor of 40 keeps the layout width
        // positive in a very narrow card.
        return std::max(40, width - cardPadding - linkIconSize - 8 - fetchWidth - deleteSize - 12);
    }

    // The text measured in the font it is drawn in; measured again after a change of
    // either (a new font also makes Qt ask for the size again).
    struct Measures {
        QString text;
        QFont font;
        int natural = 0; // the text's width on one line
        // No real width equals -1, so the first lines() call after a reset always lays the text
        // out.
        int linesWidth = -1;
        QStringList lines;
    };

    const Measures& measured() const {
        // Replacing the whole struct also drops the lines wrapped for the former text or font.
        if (measures_.text != text_ || measures_.font != font())
            measures_ = {text_, font(), naturalWidth(text_, font()), -1, {}};
        return measures_;
    }

    // The shown lines for a text width, kept until the text, font or width changes.
    const QStringList& lines(int width) const {
        // Called for its effect: it discards stale lines before the width is compared. The
        // returned reference points into the cache, so its contents change with the next layout at
        // another width.
        measured();
        if (width != measures_.linesWidth) {
            measures_.lines = fittedLines(text_, font(), width, maxLines);
            measures_.linesWidth = width;
        }
        return measures_.lines;
    }

    void retranslate() {
        const AppLocalizations texts = AppLocalizations::of(this);
        const QString deleteText = texts.translate(QStringLiteral("delete"));
        setAccessibleName(text_);
        setToolTip(plainToolTip(text_.size() > 80 ? text_.left(80) + QChar(0x2026) : text_));
        delete_->setToolTip(plainToolTip(deleteText));
        // The entry's text goes into the buttons' accessible names so that a screen reader can
        // tell one entry's buttons from another's.
        const AppLocalizations::Params entry{{QStringLiteral("name"), text_}};
        delete_->setAccessibleName(texts.translate(QStringLiteral("delete_named"), entry));
        if (fetch_) {
            const QString fetchText = texts.translate(QStringLiteral("fetch_product_data"));
            fetch_->setToolTip(plainToolTip(fetchText));
            fetch_->setAccessibleName(
                texts.translate(QStringLiteral("fetch_product_data_from"), entry));
        }
    }

    bool card_;
    Actions actions_;
    EntryButton* delete_;
    EntryButton* fetch_ = nullptr;
    int index_ = -1;
    QString text_;
    QString status_;
    bool selected_ = false;
    // Mutable because the const size functions fill this cache.
    mutable Measures measures_;
};

ClipboardTextItems::ClipboardTextItems(ClipboardViewModel& clipboard, QWidget* parent)
    : QWidget(parent)
    , clipboard_(clipboard)
    , flow_(new FlowLayout(this, 8))
    , views_(*flow_) {
    setObjectName(QStringLiteral("clipboardTextItems"));
    connect(&clipboard_, &ClipboardViewModel::changed, this, &ClipboardTextItems::showEntries);
    // What became of the addresses is said in the window's language.
    followLookChanges(*this, LookChanges{.retranslate = [this] { showEntries(); }, .repaint = {}});
    // The model may already hold entries, and its signal tells only of later changes.
    showEntries();
}

// Defined here, where TextEntryView and FlowLayout are complete types; the header only declares
// them.
ClipboardTextItems::~ClipboardTextItems() = default;

void ClipboardTextItems::showEntries() {
    struct Shown {
        int index;
        quint64 id;
        QString text;
        bool card;
        QString status;
    };
    std::vector<Shown> shown;
    const AppLocalizations texts = AppLocalizations::of(this);
    const std::vector<ClipboardItem>& items = clipboard_.clipboardItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ClipboardItem& item = items[i];
        // Other kinds of item and empty texts get no view. The presence check has to come before
        // the text is read.
        if (item.type != ClipboardItemType::text || !item.text || item.text->isEmpty())
            continue;
        const bool card = ClipboardViewModel::isUrlItem(item);
        const QString status =
            card ? fateText(clipboard_.pageAddressFate(*item.text), texts) : QString();
        // The index is the place in the model's full list, not among the shown entries: if the
        // first of three items is skipped, the others keep 1 and 2. The model's calls need that
        // number.
        shown.push_back({int(i), item.id, *item.text, card, status});
    }
    const std::optional<int> selected = clipboard_.selectedClipboardItemIndex();

    const TextEntryView::Actions actions{
        .tap = [this](int index) { clipboard_.setSelectedClipboardItemIndex(index); },
        .remove = [this](int index) { clipboard_.removeClipboardItem(index); },
        .fetch = [this](int index, const QString& url) { emit fetchRequested(index, url); },
    };
    // An entry keeps its text, and so its view's kind, as long as it stays.
    views_.sync(
        shown, [](const Shown& entry) { return entry.id; },
        [&](const Shown& entry) { return new TextEntryView(entry.card, actions, this); },
        [&](TextEntryView& view, const Shown& entry) {
            // An empty optional equals no index, so without a selection every view is shown
            // unselected.
            view.present(entry.index, entry.text, selected == entry.index, entry.status);
        });
}
