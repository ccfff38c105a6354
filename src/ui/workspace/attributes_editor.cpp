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

namespace {} // namespace

AttributesEditor::AttributesEditor(ProductViewModel& products, ClipboardViewModel& clipboard,
                                   QWidget* parent)
    : QWidget(parent)
    , products_(products)
    , clipboard_(clipboard)
    , name_(new FormField)
    , values_(new FormField)
    , add_(new QPushButton)
    , cards_(new QVBoxLayout) {
    setObjectName(QStringLiteral("attributes"));
    name_->setObjectName(QStringLiteral("attributeName"));
    values_->setObjectName(QStringLiteral("attributeValues"));
    add_->setObjectName(QStringLiteral("addAttribute"));
    add_->setCursor(Qt::PointingHandCursor);
    name_->line().installEventFilter(this);
    values_->line().installEventFilter(this);
    connect(add_, &QPushButton::clicked, this, &AttributesEditor::add);

    auto* divider = new QFrame;
    divider->setProperty("role", QStringLiteral("divider"));
    cards_->setContentsMargins(0, 0, 0, 0);
    cards_->setSpacing(8);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(name_);
    layout->addWidget(values_);
    layout->addWidget(add_, 0, Qt::AlignLeft);
    layout->addWidget(divider);
    layout->addLayout(cards_);
    retranslate();
    refresh();
}

void AttributesEditor::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    name_->setLabel(texts.translate(QStringLiteral("attribute_name")));
    values_->setLabel(texts.translate(QStringLiteral("attribute_values")));
    add_->setText(texts.translate(QStringLiteral("add_attribute")));
    add_->setIcon(
        icons::icon(QStringLiteral("add"), palette().color(QPalette::HighlightedText), 18));
}

void AttributesEditor::refresh() {
    const Attributes& attributes = products_.currentProduct().attributes;
    if (attributes == shown_ && cards_->count() == int(shown_.size()))
        return;
    shown_ = attributes;
    while (QLayoutItem* item = cards_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const auto& [name, values] : shown_) {
        auto* card = new QFrame;
        card->setObjectName(QStringLiteral("attributeCard"));
        card->setFrameShape(QFrame::StyledPanel);
        auto* title = plainLabel(name);
        title->setObjectName(QStringLiteral("attributeTitle"));
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        auto* subtitle = plainLabel(values.join(QStringLiteral(", ")));
        subtitle->setObjectName(QStringLiteral("attributeValuesText"));
        subtitle->setProperty("role", QStringLiteral("secondary"));
        subtitle->setWordWrap(true);
        auto* remove = new QToolButton;
        remove->setObjectName(QStringLiteral("removeAttribute"));
        remove->setAutoRaise(true);
        remove->setCursor(Qt::PointingHandCursor);
        remove->setIcon(icons::icon(QStringLiteral("delete"), errorColour(*this), 20));
        remove->setAccessibleName(name);
        connect(remove, &QToolButton::clicked, this, [this, name = name] {
            products_.removeAttributeByName(products_.currentProductIndex(), name);
        });
        auto* texts = new QVBoxLayout;
        texts->addWidget(title);
        texts->addWidget(subtitle);
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(12, 8, 8, 8);
        row->addLayout(texts, 1);
        row->addWidget(remove);
        cards_->addWidget(card);
    }
}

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
    if (!index || *index < 0 || size_t(*index) >= items.size())
        return;
    const ClipboardItem& item = items[size_t(*index)];
    if (item.type != ClipboardItemType::text || !item.text || item.text->isEmpty())
        return;
    field.line().setText(*item.text);
    field.line().end(false);
    clipboard_.markUsed(*index);
    // The selection ends a moment later, once the tap that used it is over.
    QTimer::singleShot(100, &clipboard_,
                       [clipboard = &clipboard_] { clipboard->clearSelectedClipboardItemIndex(); });
}

void AttributesEditor::add() {
    const QString name = name_->text();
    QStringList values = values_->text().split(u',');
    for (QString& value : values)
        value = value.trimmed();
    if (name.isEmpty())
        return;
    products_.addAttribute(products_.currentProductIndex(), name, values);
    name_->line().clear();
    values_->line().clear();
}
