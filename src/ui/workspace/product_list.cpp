#include "product_list.h"

#include "core/l10n/app_localizations.h"
#include "core/products/product_view_model.h"
#include "product_card.h"
#include "ui/kit/icons.h"
#include "ui/kit/plain_text.h"

#include <QEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// `text` broken between words into lines no wider than `width`, or nothing when one
// word is wider.
QString linesWithin(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > width)
            return {};
        const QString longer = lines.isEmpty() ? word : lines.last() + QLatin1Char(' ') + word;
        if (!lines.isEmpty() && metrics.horizontalAdvance(longer) <= width)
            lines.last() = longer;
        else
            lines << word;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

ProductList::ProductList(ProductViewModel& products, QWidget* parent)
    : QWidget(parent)
    , products_(products)
    , add_(new QPushButton) {
    setObjectName(QStringLiteral("productList"));
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("productListColumn"));
    auto* inner = new QVBoxLayout(column);
    inner->setContentsMargins(0, 0, 4, 0);
    inner->setSpacing(8);
    // The cards' own column, as tall as the cards: what the guided tour points at.
    auto* cards = new QWidget;
    cards->setObjectName(QStringLiteral("productCards"));
    cards_ = new QVBoxLayout(cards);
    cards_->setContentsMargins(0, 0, 0, 0);
    cards_->setSpacing(8);
    inner->addWidget(cards);
    add_->setObjectName(QStringLiteral("addProductButton"));
    add_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    add_->setProperty("filled", true);
    connect(add_, &QPushButton::clicked, this, &ProductList::addRequested);
    inner->addWidget(add_);
    inner->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setWidget(column);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    // A product typed into shows again alone; a list that changed, whole.
    connect(&products_, &ProductViewModel::listChanged, this, &ProductList::refresh);
    connect(&products_, &ProductViewModel::productChanged, this, [this](quint64 id) {
        if (const auto index = products_.indexOfProduct(id))
            showCard(*index);
    });
    refresh();
}

void ProductList::refresh() {
    const auto& products = products_.products();
    while (shown_.size() > qsizetype(products.size()))
        delete shown_.takeLast();
    while (shown_.size() < qsizetype(products.size())) {
        auto* card = new ProductCard;
        const int index = int(shown_.size());
        connect(card, &ProductCard::chosen, this,
                [this, index] { products_.setCurrentProductIndex(index); });
        connect(card, &ProductCard::removeRequested, this,
                [this, index] { products_.removeProduct(index); });
        cards_->addWidget(card);
        shown_.append(card);
    }
    for (qsizetype i = 0; i < shown_.size(); ++i)
        showCard(int(i));
    const AppLocalizations texts = AppLocalizations::of(this);
    // The words go on as many lines as the column needs, beside the plus while there is
    // room for it, else alone; only a word wider than the column leaves the plus alone,
    // with the words as its tooltip.
    const QString label = texts.translate(QStringLiteral("add_product"));
    const int padding = 40;
    const int plus = 18 + 16;
    QString shown = linesWithin(label, add_->fontMetrics(), width() - padding - plus);
    bool withPlus = true;
    if (shown.isEmpty()) {
        shown = linesWithin(label, add_->fontMetrics(), width() - padding);
        withPlus = shown.isEmpty();
    }
    add_->setText(shown);
    add_->setToolTip(plainToolTip(label));
    add_->setAccessibleName(label);
    add_->setIcon(withPlus ? icons::icon(QStringLiteral("add"),
                                         palette().color(QPalette::HighlightedText), 18)
                           : QIcon());
}

void ProductList::showCard(int index) {
    if (index < 0 || index >= shown_.size())
        return;
    const int side = std::max(32, window()->width() * 45 / 1000);
    shown_[index]->display(products_.products()[size_t(index)].values,
                           index == products_.currentProductIndex(), AppLocalizations::of(this),
                           side);
}

void ProductList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::LanguageChange ||
        event->type() == QEvent::PaletteChange)
        refresh();
    QWidget::changeEvent(event);
}

void ProductList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    refresh();
}
