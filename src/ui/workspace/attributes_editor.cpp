/*
 * Edits the attributes of the current product through two fields and a column of cards. Adding and
 * removing go to the product view model, and the cards change only when refresh() compares the
 * model's attributes with the copy last shown. A press in either field also pastes the selected
 * clipboard text into it, through an event filter on the inner line edits. Both view models are
 * held by reference and must outlive the editor.
 */
#include "attributes_editor.h"

#include "core/clipboard/clipboard_view_model.h"
#include "core/l10n/app_localizations.h"
#include "core/products/product_view_model.h"
#include "ui/kit/form_field.h"
#include "ui/kit/icons.h"
#include "ui/kit/plain_text.h"
#include "ui/kit/theme_colours.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

// One attribute: its name in bold over its values, and the button that deletes it.
class AttributeCard : public QFrame {
public:
    // The card knows nothing of products: deleting is the caller's function, run on each click.
    // The name is fixed for the card's lifetime, while the values and the translated words are
    // filled in later by showValues() and retranslate().
    AttributeCard(const QString& name, std::function<void()> remove)
        : name_(name)
        , values_(plainLabel())
        , remove_(new QToolButton) {
        setObjectName(QStringLiteral("attributeCard"));
        setFrameShape(QFrame::StyledPanel);
        auto* title = plainLabel(name);
        title->setObjectName(QStringLiteral("attributeTitle"));
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        values_->setObjectName(QStringLiteral("attributeValuesText"));
        values_->setProperty("role", QStringLiteral("secondary"));
        values_->setWordWrap(true);
        remove_->setObjectName(QStringLiteral("removeAttribute"));
        remove_->setAutoRaise(true);
        remove_->setCursor(Qt::PointingHandCursor);
        remove_->setIcon(
            icons::themedIcon(*remove_, QStringLiteral("delete"), QPalette::BrightText, 20));
        // Having the card as context ends the connection when the card is destroyed.
        connect(remove_, &QToolButton::clicked, this, std::move(remove));
        auto* texts = new QVBoxLayout;
        texts->addWidget(title);
        texts->addWidget(values_);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 8, 8, 8);
        row->addLayout(texts, 1);
        row->addWidget(remove_);
    }

    void showValues(const QStringList& values) {
        values_->setText(values.join(QStringLiteral(", ")));
    }

    // The delete button says what it does: "Remove attribute Size".
    void retranslate(const AppLocalizations& texts) {
        const QString action = texts.translate(QStringLiteral("remove_attribute_named"),
                                               {{QStringLiteral("name"), name_}});
        remove_->setAccessibleName(action);
        remove_->setToolTip(plainToolTip(action));
    }

private:
    QString name_;
    QLabel* values_;
    QToolButton* remove_;
};

// cards_ works on *cardColumn_, so the column has to exist before it. The column gets its parent
// only when it is added to the main layout below.
AttributesEditor::AttributesEditor(ProductViewModel& products, ClipboardViewModel& clipboard,
                                   QWidget* parent)
    : QWidget(parent)
    , products_(products)
    , clipboard_(clipboard)
    , name_(new FormField)
    , values_(new FormField)
    , add_(new QPushButton)
    , cardColumn_(new QVBoxLayout)
    , cards_(*cardColumn_) {
    setObjectName(QStringLiteral("attributes"));
    name_->setObjectName(QStringLiteral("attributeName"));
    values_->setObjectName(QStringLiteral("attributeValues"));
    add_->setObjectName(QStringLiteral("addAttribute"));
    add_->setCursor(Qt::PointingHandCursor);
    // The filter goes on the inner line edit because that is the widget receiving the mouse press,
    // not the surrounding FormField.
    name_->line().installEventFilter(this);
    values_->line().installEventFilter(this);
    // Their right edges line up with the schema's fields, which keep room for a clear button.
    name_->reserveTrailingRoom();
    values_->reserveTrailingRoom();
    connect(add_, &QPushButton::clicked, this, &AttributesEditor::add);
    // Enter goes from the name on to its values, and from the values adds the attribute
    // and starts the next one.
    connect(&name_->line(), &QLineEdit::returnPressed, this,
            [this] { values_->line().setFocus(Qt::TabFocusReason); });
    // With an empty name nothing is added and the focus stays here, so values already typed are
    // not lost.
    connect(&values_->line(), &QLineEdit::returnPressed, this, [this] {
        if (name_->text().isEmpty())
            return;
        add();
        name_->line().setFocus(Qt::TabFocusReason);
    });

    auto* divider = new QFrame;
    divider->setProperty("role", QStringLiteral("divider"));
    cardColumn_->setContentsMargins(0, 0, 0, 0);
    cardColumn_->setSpacing(8);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(name_);
    layout->addWidget(values_);
    layout->addWidget(add_, 0, Qt::AlignLeft);
    layout->addWidget(divider);
    layout->addLayout(cardColumn_);
    retranslate();
    // Needs the finished column, as it may add cards at once. It gives new cards their words
    // itself, so the earlier retranslate() has no cards to deal with.
    refresh();
}

void AttributesEditor::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    name_->setLabel(texts.translate(QStringLiteral("attribute_name")));
    values_->setLabel(texts.translate(QStringLiteral("attribute_values")));
    add_->setText(texts.translate(QStringLiteral("add_attribute")));
    add_->setIcon(icons::themedIcon(*add_, QStringLiteral("add"), QPalette::ButtonText, 18));
    // Existing cards are updated in place; refresh() would return early here, because a change of
    // language leaves the attributes equal.
    for (AttributeCard* card : cards_.views())
        card->retranslate(texts);
}

void AttributesEditor::refresh() {
    const Attributes& attributes = products_.currentProduct().attributes;
    // Skips all card work when nothing differs, so refresh() can be called after any change to the
    // model. A product without attributes also ends here on the first call, when the shown copy is
    // still empty.
    if (attributes == shown_)
        return;
    shown_ = attributes;
    // The attribute's name is the key that ties a card to its entry. The other two functions
    // create a card for a name and bring a card's values and words up to date.
    cards_.sync(
        shown_, [](const Attributes::value_type& attribute) { return attribute.first; },
        [this](const Attributes::value_type& attribute) {
            // The name is captured by value because the attribute reference points into shown_,
            // which the next refresh() replaces. The product index is read at the click, so the
            // removal applies to the product that is current then.
            return new AttributeCard(attribute.first, [this, name = attribute.first] {
                products_.removeAttributeByName(products_.currentProductIndex(), name);
            });
        },
        [texts = AppLocalizations::of(this)](AttributeCard& card,
                                             const Attributes::value_type& attribute) {
            card.showValues(attribute.second);
            card.retranslate(texts);
        });
}

// An event filter runs before the line edit sees the press, so the text is already in place when
// the click sets the caret. The event is not consumed, and the field still takes the focus as
// usual.
bool AttributesEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == &name_->line())
            fillFromClipboard(*name_);
        else if (watched == &values_->line())
            fillFromClipboard(*values_);
    }
    return QWidget::eventFilter(watched, event);
}

void AttributesEditor::fillFromClipboard(FormField& field) {
    const std::optional<int> index = clipboard_.selectedClipboardItemIndex();
    const auto& items = clipboard_.clipboardItems();
    // Without a selection, or with an index the list no longer holds, the press is an ordinary
    // click. The negative check must come before the cast, which would turn -1 into a huge number.
    if (!index || *index < 0 || size_t(*index) >= items.size())
        return;
    const ClipboardItem& item = items[size_t(*index)];
    // Items of another type and empty texts leave the field as it was, and the selection stays for
    // another use.
    if (item.type != ClipboardItemType::text || !item.text || item.text->isEmpty())
        return;
    // As if typed: Ctrl+Z in the field brings back what it held.
    field.line().selectAll();
    // insert() replaces the selected text as one edit, whereas setText() would clear the undo
    // history.
    field.line().insert(*item.text);
    field.line().end(false);
    // Comes after the last use of item, which refers into the clipboard's own list. The timer
    // below captures the view model, not this editor, and has it as context: the selection is
    // cleared even if the editor is gone, and the call is dropped if the view model is.
    clipboard_.markUsed(*index);
    // The selection ends a moment later, once the tap that used it is over.
    QTimer::singleShot(100, &clipboard_,
                       [clipboard = &clipboard_] { clipboard->clearSelectedClipboardItemIndex(); });
}

// Serves both the button and Enter in the values field. It does not touch the cards; they follow
// when refresh() runs.
void AttributesEditor::add() {
    const QString name = name_->text();
    // Splits at commas and trims each part, so "S, M ,L" becomes S, M and L. Blank parts are kept:
    // an empty field gives a list with one empty string.
    QStringList values = values_->text().split(u',');
    for (QString& value : values)
        value = value.trimmed();
    if (name.isEmpty())
        return;
    products_.addAttribute(products_.currentProductIndex(), name, values);
    // Cleared only after the attribute was handed over; with an empty name the method has already
    // returned and both fields keep their text.
    name_->line().clear();
    values_->line().clear();
}
