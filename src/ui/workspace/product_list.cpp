/*
 * Shows the model's products as a column of cards under a search box, with a button below that
 * asks for a new product. The model stays the one holder of the products: a click on a card
 * changes the model, and the model's signals then add, remove or redraw cards here, found by
 * product id. The pairs in cards_ stand in the same order as the widgets in the layout. Drawing a
 * card also applies the search to it, so a redraw can hide a card or bring it back.
 */
#include "product_list.h"

#include "core/l10n/app_localizations.h"
#include "core/products/product_view_model.h"
#include "product_card.h"
#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/notice.h"
#include "ui/kit/plain_text.h"
#include "ui/kit/search_field.h"
#include "ui/kit/window_shortcut.h"
#include "ui/tutorial/tutorial_targets.h"
#include "workspace_keys.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// `text` broken between words into lines no wider than `width`, or nothing when one
// word is wider.
QString linesWithin(const QString& text, const QFontMetrics& metrics, int width) {
    // Fills lines greedily: a word joins the last line while both fit, else it begins a new one.
    // With a width of 70, words 30, 30 and 60 wide and a space of 5, the first two share a line
    // (65) and the third goes below. A text without words gives nothing too.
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
    , add_(new QPushButton)
    , search_(new QLineEdit) {
    setObjectName(QStringLiteral("productList"));
    setUpSearchField(*search_, QStringLiteral("productSearch"));
    connect(search_, &QLineEdit::textChanged, this, &ProductList::refresh);
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("productListColumn"));
    auto* inner = new QVBoxLayout(column);
    inner->setContentsMargins(0, 0, 4, 0);
    inner->setSpacing(8);
    // The cards' own column, as tall as the cards: what the guided tour points at.
    auto* cards = new QWidget;
    cards->setObjectName(TutorialTargets::productListKey);
    cardsLayout_ = new QVBoxLayout(cards);
    cardsLayout_->setContentsMargins(0, 0, 0, 0);
    cardsLayout_->setSpacing(8);
    inner->addWidget(cards);
    add_->setObjectName(TutorialTargets::addProductButtonKey);
    // Ignored lets the column set the button's width, whatever its text asks for; labelAddButton
    // then breaks the words to suit that width.
    add_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    add_->setProperty("filled", true);
    connect(add_, &QPushButton::clicked, this, &ProductList::addRequested);
    // The keys click the button, so they take the same way as the mouse, through addRequested.
    windowShortcut(*this, workspace_keys::addProduct(), [this] { add_->click(); });
    inner->addWidget(add_);
    inner->addStretch();

    auto* scroll = new QScrollArea;
    scroll->setWidget(column);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The search box stays outside the scroll area, so it keeps its place while the cards scroll.
    layout->addWidget(search_);
    layout->addWidget(scroll);

    // Each change redraws the cards it concerns: a product typed into, one that came
    // or went, the current one and the one before it.
    connect(&products_, &ProductViewModel::productAdded, this, &ProductList::addCard);
    connect(&products_, &ProductViewModel::productRemoved, this, &ProductList::removeCard);
    connect(&products_, &ProductViewModel::currentChanged, this, [this](quint64 id) {
        // current_ has to change before the cards are drawn, since showCard compares each id with
        // it: the old card loses its mark and the new one gets it. An id without a card, such as
        // that of a product just removed, is passed over.
        const quint64 before = std::exchange(current_, id);
        showCard(before);
        showCard(id);
    });
    connect(&products_, &ProductViewModel::fieldChanged, this,
            [this](quint64 id) { showCard(id); });
    // The products already in the model were added before the connections above, so their cards
    // are made by hand. current_ is read first, for addCard draws the card at once.
    current_ = products_.currentProduct().id;
    for (const Product& product : products_.products())
        addCard(product.id);
    followLookChanges(*this, [this] { refresh(); });
    labelAddButton();
}

void ProductList::addCard(quint64 id) {
    const std::optional<int> index = products_.indexOfProduct(id);
    if (!index)
        return;
    auto* card = new ProductCard;
    // The card's handlers hold the product's id and look its index up when they run, because an
    // index taken now would be out of date once a product before it came or went.
    connect(card, &ProductCard::chosen, this, [this, id] {
        if (const auto at = products_.indexOfProduct(id))
            products_.setCurrentProductIndex(*at);
    });
    connect(card, &ProductCard::removeRequested, this, [this, id] { remove(id); });
    // The card goes to its product's place in the model, but no further than the end: index 3 with
    // two cards gives place 2. The vector and the layout get the same place, which keeps them in
    // step.
    const auto place = std::min(size_t(*index), cards_.size());
    cards_.insert(cards_.begin() + std::ptrdiff_t(place), {id, card});
    cardsLayout_->insertWidget(int(place), card);
    showCard(id);
    refreshSearch();
}

void ProductList::remove(quint64 id) {
    const auto at = products_.indexOfProduct(id);
    if (!at)
        return;
    // Only the model is changed here; the card goes when productRemoved reaches removeCard.
    products_.removeProduct(*at);
    const Product* removed = products_.lastRemovedProduct();
    if (!products_.canUndoRemoval() || !removed)
        return; // nothing of the user's went
    const AppLocalizations texts = AppLocalizations::of(this);
    const QString name = ProductCard::displayName(removed->values, false, texts);
    // One step back, offered while the notice shows.
    Notice::show(
        this, texts.translate(QStringLiteral("product_removed"), {{QStringLiteral("name"), name}}),
        Notice::Kind::info,
        {texts.translate(QStringLiteral("undo")),
         [products = QPointer<ProductViewModel>(&products_)] {
             // The notice can outlive the model, so undo holds a guarded pointer and does nothing
             // once the model is gone.
             if (products)
                 products->undoRemoval();
         }});
}

void ProductList::removeCard(quint64 id) {
    const auto found = std::find_if(cards_.begin(), cards_.end(),
                                    [id](const auto& card) { return card.first == id; });
    if (found == cards_.end())
        return;
    // Deleting the widget also takes it out of the layout, so only the pair is left to erase.
    delete found->second;
    cards_.erase(found);
    refreshSearch();
}

void ProductList::refresh() {
    for (const auto& card : cards_)
        showCard(card.first);
    refreshSearch();
    labelAddButton();
}

void ProductList::labelAddButton() {
    const AppLocalizations texts = AppLocalizations::of(this);
    // The words go on as many lines as the column needs, beside the plus while there is
    // room for it, else alone; only a word wider than the column leaves the plus alone,
    // with the words as its tooltip.
    const QString label = texts.translate(QStringLiteral("add_product"));
    const int padding = 40;
    const int plus = 18 + 16;
    // In a column 200 wide the words get 200 - 40 - 34 = 126 beside the plus. If a word is wider
    // than that, the second try allows 160 and drops the plus.
    QString shown = linesWithin(label, add_->fontMetrics(), width() - padding - plus);
    bool withPlus = true;
    if (shown.isEmpty()) {
        shown = linesWithin(label, add_->fontMetrics(), width() - padding);
        withPlus = shown.isEmpty();
    }
    add_->setText(shown);
    add_->setToolTip(plainToolTip(withKeys(*this, label, workspace_keys::addProduct())));
    add_->setAccessibleName(label);
    add_->setIcon(withPlus
                      ? icons::themedIcon(*add_, QStringLiteral("add"), QPalette::ButtonText, 18)
                      : QIcon());
}

void ProductList::showCard(quint64 id) {
    const auto card = std::find_if(cards_.begin(), cards_.end(),
                                   [id](const auto& shown) { return shown.first == id; });
    const std::optional<int> index = products_.indexOfProduct(id);
    if (card == cards_.end() || !index)
        return;
    // A card's side is 4.5% of the window's width and at least 32: a window 1280 wide gives 57,
    // one 600 wide would give 27 and so gets 32.
    const int side = std::max(32, window()->width() * 45 / 1000);
    const AppLocalizations texts = AppLocalizations::of(this);
    const Json& values = products_.products()[size_t(*index)].values;
    card->second->display(values, id == current_, texts, side);
    const QString query = search_->text().trimmed();
    // The whole query must occur in the displayed name as one piece, in either case. The name is
    // asked for with the same arguments as the card's own state, and an empty query shows the
    // card.
    card->second->setVisible(query.isEmpty() ||
                             ProductCard::displayName(values, id == current_, texts)
                                 .contains(query, Qt::CaseInsensitive));
}

void ProductList::refreshSearch() {
    const AppLocalizations texts = AppLocalizations::of(this);
    search_->setPlaceholderText(texts.translate(QStringLiteral("search_products")));
    search_->setAccessibleName(search_->placeholderText());
    for (QAction* action : search_->actions()) {
        const bool mark = action->objectName() == QLatin1String("searchIcon");
        action->setText(mark ? search_->placeholderText()
                             : texts.translate(QStringLiteral("tooltip_clear_field")));
    }
    // One product needs no search, yet the box stays while it holds text, so that a filter still
    // at work can be seen and cleared.
    search_->setVisible(cards_.size() >= 2 || !search_->text().isEmpty());
}

void ProductList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The button's line breaks depend on this width and the cards' side on the window's, so both
    // are worked out again.
    refresh();
}
