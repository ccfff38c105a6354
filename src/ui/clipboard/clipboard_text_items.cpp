#include "clipboard_text_items.h"

#include "core/clipboard/clipboard_view_model.h"
#include "core/l10n/app_localizations.h"
#include "entry_button.h"
#include "tappable_entry.h"
#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"
#include "ui/widgets/flow_layout.h"

#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr int chipMaxWidth = 280;
constexpr int chipPaddingX = 12;
constexpr int chipPaddingY = 8;
constexpr int cardPadding = 12;
constexpr int linkIconSize = 20;
constexpr int fetchWidth = 36;
constexpr int deleteSize = TappableEntry::deleteSize;
// The room beside a chip's text that its × takes, whether it shows or not.
constexpr int deleteRoom = deleteSize + 6;
constexpr int maxLines = 2;
constexpr qreal radius = 10;

// `amount` (0..1) of the way from `base` to `over`.
QColor mix(const QColor& base, const QColor& over, qreal amount) {
    return QColor::fromRgbF(float(base.redF() + (over.redF() - base.redF()) * amount),
                            float(base.greenF() + (over.greenF() - base.greenF()) * amount),
                            float(base.blueF() + (over.blueF() - base.blueF()) * amount));
}

// `text` wrapped into `width` (anywhere when a word is too long), at most `lines`
// lines, the last one cut with an ellipsis when text remains.
QStringList fittedLines(const QString& text, const QFont& font, int width, int lines) {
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
        line.setLineWidth(width);
        if (result.size() == lines - 1) {
            QString rest = flat.mid(line.textStart());
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            result << metrics.elidedText(rest, Qt::ElideRight, width);
            break;
        }
        QString shown = flat.mid(line.textStart(), line.textLength());
        shown.remove(QChar::LineSeparator);
        result << shown;
    }
    layout.endLayout();
    return result.isEmpty() ? QStringList{QString()} : result;
}

// What became of a page address: where a product of it was saved, else that it was
// fetched (into a product, or without product data); nothing while nothing did.
QString fateText(const std::optional<PageAddressFate>& fate, const AppLocalizations& texts) {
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
    return int(std::ceil(widest)) + 1;
}

} // namespace

// One text entry: a chip, or a card when the text is a page address.
class TextEntryView : public TappableEntry {
public:
    struct CardActions {
        std::function<void(quint64, const QString&)> fetch;
        std::function<void(const QString&)> open;
    };

    TextEntryView(bool card, Actions actions, CardActions cardActions, QWidget* parent = nullptr)
        : TappableEntry(std::move(actions), parent)
        , card_(card)
        , cardActions_(std::move(cardActions)) {
        setProperty("kind", card ? QStringLiteral("card") : QStringLiteral("chip"));
        followLookChanges(*this,
                          LookChanges{.retranslate = [this] { retranslate(); }, .repaint = {}});
        if (card) {
            fetch_ =
                new EntryButton(QStringLiteral("download"), EntryButton::Shape::rightEdge, this);
            fetch_->setObjectName(QStringLiteral("fetchButton"));
            connect(fetch_, &QAbstractButton::clicked, this,
                    [this] { cardActions_.fetch(entryId(), text_); });
            open_ = new EntryButton(QStringLiteral("open_in_new"), EntryButton::Shape::quietCircle,
                                    this);
            open_->setObjectName(QStringLiteral("openPageButton"));
            open_->setFixedSize(deleteSize, deleteSize);
            addHoverButton(*open_);
            connect(open_, &QAbstractButton::clicked, this, [this] { cardActions_.open(text_); });
            QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            policy.setHeightForWidth(true);
            setSizePolicy(policy);
        } else {
            setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        }
    }

    const QString& text() const { return text_; }

    // `status` says what became of a page address ("Fetched"); empty for none.
    void present(quint64 id, const QString& text, bool selected, const QString& status) {
        const bool textChanged = text != text_ || status.isEmpty() != status_.isEmpty();
        text_ = text;
        status_ = status;
        setAccessibleDescription(status);
        setObjectName(QStringLiteral("clipboard_text_%1").arg(id));
        TappableEntry::present(id, selected, text);
        retranslate();
        if (textChanged)
            updateGeometry();
    }

    QSize sizeHint() const override {
        if (card_)
            return {320, heightForWidth(320)};
        const int content =
            std::min(measured().natural, chipMaxWidth - 2 * chipPaddingX - deleteRoom);
        const int width = content + 2 * chipPaddingX + deleteRoom;
        return {width, int(lines(content).size()) * fontMetrics().lineSpacing() + 2 * chipPaddingY};
    }
    QSize minimumSizeHint() const override { return card_ ? QSize(160, 44) : sizeHint(); }
    bool hasHeightForWidth() const override { return card_; }
    int heightForWidth(int width) const override {
        if (!card_)
            return sizeHint().height();
        const int used =
            int(lines(cardTextWidth(width)).size()) * fontMetrics().lineSpacing() + statusHeight();
        return std::max(44, used + 2 * cardPadding);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPalette& colours = palette();
        const QColor surface = colours.color(QPalette::AlternateBase);
        const QColor primary = colours.color(QPalette::Highlight);
        QColor fill = surface;
        if (isSelected())
            fill = mix(surface, primary, card_ ? 0.24 : 0.14);
        else if (card_)
            fill = mix(surface, primary, 0.05);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
        paintEdge(painter, QRectF(rect()), radius, 2);

        const QFontMetrics metrics = fontMetrics();
        QFont font = this->font();
        int left = chipPaddingX;
        int top = chipPaddingY;
        int textWidth = width() - 2 * chipPaddingX - deleteRoom;
        if (card_) {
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
            painter.drawText(left, baseline - metrics.ascent() + 2 + smallMetrics.ascent(),
                             smallMetrics.elidedText(status_, Qt::ElideRight, textWidth));
        }
    }

    void resizeEvent(QResizeEvent*) override {
        EntryButton& remove = deleteButton();
        if (card_) {
            fetch_->setGeometry(width() - fetchWidth - 1, 1, fetchWidth, height() - 2);
            remove.move(fetch_->x() - deleteSize - 4, 4);
            open_->move(remove.x() - deleteSize - 4, 4);
        } else {
            remove.move(width() - deleteSize - 4, (height() - deleteSize) / 2);
        }
    }

    void addMenuActions(QMenu& menu) override {
        if (!card_)
            return;
        const AppLocalizations texts = AppLocalizations::of(this);
        const quint64 id = entryId();
        const QString url = text_;
        const CardActions actions = cardActions_;
        menu.addAction(texts.translate(QStringLiteral("fetch_product_data")), &menu,
                       [actions, id, url] { actions.fetch(id, url); });
        menu.addAction(texts.translate(QStringLiteral("open_page")), &menu,
                       [actions, url] { actions.open(url); });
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

    // Beside the link icon, left of the open and delete buttons and the fetch strip.
    static int cardTextWidth(int width) {
        return std::max(40, width - cardPadding - linkIconSize - 8 - fetchWidth -
                                2 * (deleteSize + 4) - 8);
    }

    // The text measured in the font it is drawn in; measured again after a change of
    // either (a new font also makes Qt ask for the size again).
    struct Measures {
        QString text;
        QFont font;
        int natural = 0; // the text's width on one line
        int linesWidth = -1;
        QStringList lines;
    };

    const Measures& measured() const {
        if (measures_.text != text_ || measures_.font != font())
            measures_ = {text_, font(), naturalWidth(text_, font()), -1, {}};
        return measures_;
    }

    // The shown lines for a text width, kept until the text, font or width changes.
    const QStringList& lines(int width) const {
        measured();
        if (width != measures_.linesWidth) {
            measures_.lines = fittedLines(text_, font(), width, maxLines);
            measures_.linesWidth = width;
        }
        return measures_.lines;
    }

    void retranslate() {
        const AppLocalizations texts = AppLocalizations::of(this);
        setToolTip(plainToolTip(text_.size() > 80 ? text_.left(80) + QChar(0x2026) : text_));
        if (!card_)
            return;
        const AppLocalizations::Params entry{{QStringLiteral("name"), text_}};
        fetch_->setToolTip(plainToolTip(texts.translate(QStringLiteral("fetch_product_data"))));
        fetch_->setAccessibleName(
            texts.translate(QStringLiteral("fetch_product_data_from"), entry));
        open_->setToolTip(plainToolTip(texts.translate(QStringLiteral("open_page"))));
        open_->setAccessibleName(texts.translate(QStringLiteral("open_page_named"), entry));
    }

    bool card_;
    CardActions cardActions_;
    EntryButton* fetch_ = nullptr;
    EntryButton* open_ = nullptr;
    QString text_;
    QString status_;
    mutable Measures measures_;
};

ClipboardTextItems::ClipboardTextItems(ClipboardViewModel& clipboard, QWidget* parent)
    : QWidget(parent)
    , clipboard_(clipboard)
    , flow_(new FlowLayout(this, 8))
    , views_(*flow_) {
    setObjectName(QStringLiteral("clipboardTextItems"));
    connect(&clipboard_, &ClipboardViewModel::clipboardItemsRemoved, this,
            &ClipboardTextItems::removeEntries);
    connect(&clipboard_, &ClipboardViewModel::clipboardItemsInserted, this,
            &ClipboardTextItems::insertEntries);
    // The pick and what became of the pages; said in the window's language.
    connect(&clipboard_, &ClipboardViewModel::changed, this, &ClipboardTextItems::presentEntries);
    followLookChanges(*this,
                      LookChanges{.retranslate = [this] { presentEntries(); }, .repaint = {}});
    QList<int> all;
    for (int i = 0; i < int(clipboard_.clipboardItems().size()); ++i)
        all << i;
    insertEntries(all);
}

ClipboardTextItems::~ClipboardTextItems() = default;

namespace {

bool isShownText(const ClipboardItem& item) {
    return item.type == ClipboardItemType::text && item.text && !item.text->isEmpty();
}

} // namespace

TextEntryView* ClipboardTextItems::makeView(bool card) {
    const TappableEntry::Actions actions{
        .tap = [this](quint64 id) { clipboard_.selectEntry(id); },
        .remove = [this](quint64 id) { clipboard_.removeEntry(id); },
    };
    const TextEntryView::CardActions cardActions{
        .fetch = [this](quint64 id, const QString& url) { Q_EMIT fetchRequested(id, url); },
        .open = [this](const QString& url) { Q_EMIT openRequested(url); },
    };
    return new TextEntryView(card, actions, cardActions, this);
}

// Each new entry's view goes where its entry stands among those shown.
void ClipboardTextItems::insertEntries(const QList<int>& positions) {
    const std::vector<ClipboardItem>& items = clipboard_.clipboardItems();
    for (const int position : positions) {
        if (position < 0 || std::size_t(position) >= items.size())
            continue;
        const ClipboardItem& item = items[std::size_t(position)];
        if (!isShownText(item) || views_.viewOf(item.id))
            continue;
        int before = 0;
        for (int i = 0; i < position; ++i)
            before += views_.viewOf(items[std::size_t(i)].id) ? 1 : 0;
        views_.insert(before, item.id, makeView(ClipboardViewModel::isUrlItem(item)));
    }
    presentEntries();
}

void ClipboardTextItems::removeEntries(const QList<quint64>& ids) {
    for (const quint64 id : ids)
        views_.remove(id);
    Q_EMIT entriesChanged();
}

void ClipboardTextItems::setFilter(const QString& query) {
    filter_ = query.trimmed();
    presentEntries();
}

int ClipboardTextItems::shownCount() const {
    return int(std::count_if(views_.views().begin(), views_.views().end(),
                             [](const TextEntryView* view) { return !view->isHidden(); }));
}

void ClipboardTextItems::presentEntries() {
    const AppLocalizations texts = AppLocalizations::of(this);
    const std::optional<quint64> selected = clipboard_.selectedEntryId();
    const std::vector<ClipboardItem>& items = clipboard_.clipboardItems();
    for (const ClipboardItem& item : items) {
        TextEntryView* view = views_.viewOf(item.id);
        if (!view)
            continue;
        const bool card = ClipboardViewModel::isUrlItem(item);
        const QString status =
            card ? fateText(clipboard_.pageAddressFate(*item.text), texts) : QString();
        view->present(item.id, *item.text, selected == item.id, status);
        view->setVisible(filter_.isEmpty() || item.text->contains(filter_, Qt::CaseInsensitive));
    }
    Q_EMIT entriesChanged();
}
