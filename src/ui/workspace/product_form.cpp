/*
 * Shows the current product as a scrolling column of editors and carries values both ways: an edit
 * goes to the model under shownId_, and the model's signals bring changes back to the editors.
 * Most editors are built in batches over several turns of the event loop, so a Field's editor may
 * be null for a while; held_ counts those still to come. Loops over fields must allow for that or
 * call buildAllFields first. Typed text has to be committed before shownId_ moves on, which is why
 * the model announces a list change beforehand.
 */
#include "product_form.h"

#include "attributes_editor.h"
#include "core/clipboard/clipboard_view_model.h"
#include "core/l10n/app_localizations.h"
#include "core/products/product_view_model.h"
#include "field_editor_factory.h"
#include "picture_field_editor.h"
#include "text_field_editor.h"
#include "ui/kit/form_field.h"
#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"
#include "ui/kit/search_field.h"
#include "ui/kit/window_shortcut.h"
#include "ui/tutorial/tutorial_targets.h"
#include "ui/widgets/flow_layout.h"
#include "workspace_keys.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Fields built in one turn of the event loop: the first frame shows this many, each
// later turn this many more, about 3 ms each here.
constexpr int fieldsPerTurn = 8;

QLabel* heading() {
    auto* label = plainLabel();
    QFont font = label->font();
    font.setBold(true);
    // A tenth larger than the label's own font: 10 points become 11.
    font.setPointSizeF(font.pointSizeF() * 1.1);
    label->setFont(font);
    return label;
}

QFrame* line() {
    auto* divider = new QFrame;
    divider->setProperty("role", QStringLiteral("divider"));
    return divider;
}

// Has no margins, as the form's content layout gives them, and the same spacing of 12 as that
// layout.
QVBoxLayout* column(QWidget* parent) {
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    return layout;
}

// Puts the widgets of a layout in the given order, moving only when it differs.
void reorder(QLayout& layout, std::vector<FieldEditor*>& current,
             const std::vector<FieldEditor*>& wanted, int offset = 0) {
    // The caller's record must match what the layout holds now: when it equals the wanted order,
    // nothing is moved and no new layout is caused.
    if (current == wanted)
        return;
    current = wanted;
    // All are taken out before one goes back, so that the positions below count from a clean
    // start: A, B, C with C, A, B wanted is filled as 0, 1, 2. Taking a widget out of a layout
    // neither hides nor deletes it.
    for (FieldEditor* editor : wanted)
        layout.removeWidget(editor);
    // Other layouts are only appended to, which gives the right order as long as the wanted list
    // names everything they hold.
    auto* box = qobject_cast<QBoxLayout*>(&layout);
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (box)
            box->insertWidget(offset + int(i), wanted[i]);
        else
            layout.addWidget(wanted[i]);
    }
}

} // namespace

ProductForm::ProductForm(ProductViewModel& products, ClipboardViewModel& clipboard, QWidget* parent)
    : QWidget(parent)
    , products_(products)
    , clipboard_(clipboard)
    , search_(new QLineEdit)
    , requiredHeading_(heading())
    , otherDivider_(new QWidget)
    , otherLabel_(plainLabel())
    , attributesHeading_(heading())
    , attributes_(new AttributesEditor(products, clipboard))
    , picturesHeading_(heading())
    , picturesArea_(new QWidget)
    , optionalHeading_(heading()) {
    setObjectName(QStringLiteral("productForm"));
    setUpSearchField(*search_, QStringLiteral("fieldSearch"));
    connect(search_, &QLineEdit::textChanged, this, &ProductForm::applySearch);
    openPage_ = new QToolButton;
    openPage_->setObjectName(QStringLiteral("openProductPage"));
    openPage_->setAutoRaise(true);
    openPage_->setCursor(Qt::PointingHandCursor);
    openPage_->setIconSize(QSize(20, 20));
    openPage_->setIcon(
        icons::themedIcon(*openPage_, QStringLiteral("open_in_new"), QPalette::ButtonText, 20));
    // The address is read at the click, so the connection serves whichever product is shown then.
    connect(openPage_, &QToolButton::clicked, this,
            [this] { Q_EMIT openPageRequested(products_.currentProduct().sourceAddress); });
    windowShortcut(*this, workspace_keys::findField(), [this] {
        search_->setFocus(Qt::ShortcutFocusReason);
        // Selected, so that the next key typed replaces the former query.
        search_->selectAll();
    });

    requiredHeading_->setObjectName(QStringLiteral("requiredHeading"));
    requiredHeading_->setProperty("role", QStringLiteral("fieldError")); // the error colour
    otherDivider_->setObjectName(QStringLiteral("otherDivider"));
    otherLabel_->setProperty("role", QStringLiteral("secondary"));
    auto* dividerRow = new QHBoxLayout(otherDivider_);
    dividerRow->setContentsMargins(0, 4, 0, 4);
    dividerRow->addWidget(line(), 1, Qt::AlignVCenter);
    dividerRow->addWidget(otherLabel_);
    dividerRow->addWidget(line(), 1, Qt::AlignVCenter);
    attributesHeading_->setObjectName(QStringLiteral("attributesHeading"));
    picturesHeading_->setObjectName(QStringLiteral("picturesHeading"));
    picturesArea_->setObjectName(QStringLiteral("pictures"));
    pictures_ = new FlowLayout(picturesArea_, 12);
    optionalHeading_->setObjectName(QStringLiteral("optionalHeading"));

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("formContent"));
    auto* layout = new QVBoxLayout(content);
    // Kept for applySearch, which turns this layout off while fields come and go.
    formLayout_ = layout;
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    // Each group gets a widget and a column of its own, so that buildHeldFields can count
    // positions from the start of the group.
    auto* requiredArea = new QWidget;
    required_ = column(requiredArea);
    auto* otherArea = new QWidget;
    other_ = column(otherArea);
    auto* optionalArea = new QWidget;
    optionalArea->setObjectName(QStringLiteral("optionalFields"));
    optional_ = column(optionalArea);
    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(0, 0, 0, 0);
    searchRow->setSpacing(4);
    searchRow->addWidget(search_, 1);
    searchRow->addWidget(openPage_);
    layout->addLayout(searchRow);
    layout->addWidget(requiredHeading_);
    layout->addWidget(requiredArea);
    layout->addWidget(otherDivider_);
    layout->addWidget(otherArea);
    layout->addSpacing(8);
    layout->addWidget(attributesHeading_);
    layout->addWidget(attributes_);
    layout->addSpacing(8);
    layout->addWidget(picturesHeading_);
    layout->addWidget(picturesArea_);
    layout->addSpacing(8);
    layout->addWidget(optionalHeading_);
    layout->addWidget(optionalArea);
    layout->addStretch();

    scroll_ = new QScrollArea;
    scroll_->setObjectName(TutorialTargets::formFieldsAreaKey);
    // Without this the content would keep its own size instead of following the area's width.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidget(content);
    scroll_->viewport()->setAutoFillBackground(false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll_);

    // Set before the first editor is built, since edits are sent under this id. It must stay the
    // id of the current product: the show functions read currentProduct().
    shownId_ = products_.currentProduct().id;
    buildFields();
    // Typed text goes to the product it was typed into, before another is shown.
    connect(&products_, &ProductViewModel::aboutToChangeList, this,
            &ProductForm::commitPendingEdit);
    connect(&products_, &ProductViewModel::currentChanged, this, &ProductForm::showProduct);
    // The signal comes with a product's id; a change to a product that is not shown must not reach
    // the editors.
    connect(&products_, &ProductViewModel::fieldChanged, this,
            [this](quint64 id, const QString& key) {
                if (id == shownId_)
                    showField(key);
            });
    // Found values and attributes of the product shown.
    connect(&products_, &ProductViewModel::productChanged, this, [this](quint64 id) {
        if (id == shownId_)
            showFoundValuesAndAttributes();
    });
    showFoundValuesAndAttributes();
    // Covers the first batch; showBuiltFields does the same for later ones.
    arrangeSections();
    followLookChanges(*this, LookChanges{[this] { retranslate(); }, {}});
    retranslate();
    applySearch();
}

// Naming the form as receiver also cuts the lambdas connected with it as their context, among them
// the one that calls products_, which is held by reference.
ProductForm::~ProductForm() {
    // The focus leaves a field while the widgets go; the model may be gone by then
    // (whoever replaces the form commits first).
    for (const auto* group : {&main_, &optionalFields_, &pictureFields_})
        for (const Field& field : *group)
            if (field.editor)
                disconnect(field.editor, nullptr, this, nullptr);
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
}

// Sorts the schema's fields into three groups. Optional is tested first, so an optional picture
// field joins the optional fields, not the picture area; resizePictures looks through both groups
// for that reason.
void ProductForm::buildFields() {
    for (const FieldSpec& described : fieldSpecsOf(products_.fieldSchema())) {
        Field field{described};
        if (field.optional) {
            optionalFields_.push_back(field);
        } else if (field.kind == FieldKind::picture) {
            // A picture is never asked for before a save.
            field.required = false;
            // Picture editors are made at once, so they are not counted in held_.
            field.editor = buildEditor(field, false);
            pictureFields_.push_back(field);
        } else {
            main_.push_back(field);
        }
    }
    // The sorts are stable: fields with equal order keep the schema's sequence, so orders 2, 1, 2
    // give 1, then the first 2, then the second.
    const auto byOrder = [](const Field& a, const Field& b) { return a.order < b.order; };
    std::stable_sort(main_.begin(), main_.end(), byOrder);
    std::stable_sort(optionalFields_.begin(), optionalFields_.end(), byOrder);
    for (const Field& field : pictureFields_) {
        pictures_->addWidget(field.editor);
        // Records the layout's starting order, which reorder() compares with later.
        picturesOrder_.push_back(field.editor);
    }
    // Each editor built takes one off. With 5 main and 9 optional fields it starts at 14, and
    // batches of 8 leave 6, then 0.
    held_ = int(main_.size() + optionalFields_.size());
    buildHeldFields(fieldsPerTurn);
    chainFields();
    if (held_ > 0)
        QMetaObject::invokeMethod(this, &ProductForm::revealHeldFields, Qt::QueuedConnection);
}

// Builds up to the given number of missing editors, in the order required, other, optional. Each
// call walks from the start and passes over what is built, so no position has to be remembered
// between calls. Callers then bring the tab order, sections and search up to date.
void ProductForm::buildHeldFields(int most) {
    // The value is read from the model at this moment, so an editor built late has missed no
    // earlier change.
    const auto build = [this](Field& field, bool readOnly) {
        field.editor = buildEditor(field, readOnly);
        field.editor->setRequired(field.required);
        field.editor->retranslate();
        showValue(field);
    };
    int built = 0;
    int requiredAt = 0;
    int otherAt = 0;
    for (const bool required : {true, false}) {
        for (Field& field : main_) {
            if (field.required != required)
                continue;
            // The row within the field's own column. It moves past built editors too: with two
            // required fields in place, the third is inserted at 2.
            int& at = required ? requiredAt : otherAt;
            if (!field.editor) {
                if (built == most)
                    return;
                build(field, false);
                (required ? required_ : other_)->insertWidget(at, field.editor);
                ++built;
                --held_;
            }
            ++at;
        }
    }
    for (Field& field : optionalFields_) {
        if (field.editor)
            continue;
        if (built == most)
            return;
        // Made read-only, unlike the main fields.
        build(field, true);
        optional_->addWidget(field.editor);
        // Appended to the layout and to its record alike, or reorder() would compare against an
        // order the layout does not have.
        optionalOrder_.push_back(field.editor);
        ++built;
        --held_;
    }
}

void ProductForm::buildAllFields() {
    if (held_ == 0)
        return;
    // held_ is exactly the number of missing editors, so this builds the rest in one go. The limit
    // is passed as a copy and does not shrink as held_ falls.
    buildHeldFields(held_);
    showBuiltFields();
}

void ProductForm::revealHeldFields() {
    if (held_ == 0)
        return; // built meanwhile, for a check of every field
    buildHeldFields(fieldsPerTurn);
    showBuiltFields();
    // Queued again rather than looped, so that painting and input get their turn between batches.
    // Qt drops the call if the form is deleted first.
    if (held_ > 0)
        QMetaObject::invokeMethod(this, &ProductForm::revealHeldFields, Qt::QueuedConnection);
}

// New editors are not yet in the tab order, have no thumbnail size and ignore the present search;
// this catches them up after a batch.
void ProductForm::showBuiltFields() {
    chainFields();
    resizePictures();
    arrangeSections();
    applySearch();
}

// Made anew after each batch, as new editors go in between those already chained. An editor must
// have a focus proxy: that inner widget is what joins the chain.
void ProductForm::chainFields() {
    // The keyboard goes through the fields as they are shown.
    std::vector<QWidget*> chain{search_};
    for (const bool required : {true, false})
        for (const Field& field : main_)
            if (field.required == required && field.editor)
                chain.push_back(field.editor->focusProxy());
    chain.push_back(&attributes_->nameField().line());
    chain.push_back(&attributes_->valuesField().line());
    chain.push_back(&attributes_->addButton());
    for (const auto* group : {&pictureFields_, &optionalFields_})
        for (const Field& field : *group)
            if (field.editor)
                chain.push_back(field.editor->focusProxy());
    // Each call links one pair, so the pairs must follow the chain: a to b, then b to c.
    for (size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// Goes through the main fields as shown, required before other, and on to the attribute name after
// the last one. An editor outside that group, such as an optional field's, is not found and the
// focus stays put.
void ProductForm::focusFieldAfter(const FieldEditor* editor) {
    std::vector<FieldEditor*> order;
    for (const bool required : {true, false})
        for (const Field& field : main_)
            if (field.required == required && field.editor)
                order.push_back(field.editor);
    const auto at = std::find(order.begin(), order.end(), editor);
    if (at == order.end())
        return;
    for (auto next = at + 1; next != order.end(); ++next) {
        // Passes over fields the search has hidden and those that cannot be edited. Visibility is
        // asked relative to the form, so a hidden window or tab around it does not count.
        if ((*next)->isVisibleTo(this) && !(*next)->isReadOnly()) {
            (*next)->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    attributes_->nameField().line().setFocus(Qt::TabFocusReason);
}

// Each editor is made inside the form, so that it reads the window's language from the
// start: a language already the widget's own sends no change when it moves in.
FieldEditor* ProductForm::buildEditor(const Field& field, bool readOnly) {
    FieldEditor* editor = makeFieldEditor(field, readOnly, clipboard_, this);
    // The step to the next field is wired for text editors alone; for other kinds the cast gives
    // null.
    if (auto* text = qobject_cast<TextFieldEditor*>(editor))
        connect(text, &TextFieldEditor::finished, this, [this, text] { focusFieldAfter(text); });
    // Into the product the form shows, wherever it stands in the list now.
    connect(editor, &FieldEditor::edited, this, [this, key = field.key](const Json& value) {
        // The id is read when the edit arrives, not when the editor was made. The key is a copy,
        // because the Field passed in may be a local of buildFields.
        products_.updateField(shownId_, key, value);
    });
    return editor;
}

void ProductForm::showValue(const Field& field) {
    const Product& product = products_.currentProduct();
    // A key the product lacks is passed on as null rather than left out, so that the value of the
    // product shown before does not stay in the field. The editor must have been built.
    field.editor->setValue(product.values.value(field.key.toStdString(), Json()));
    showFoundValues(field);
}

void ProductForm::showFoundValues(const Field& field) {
    const Product& product = products_.currentProduct();
    const auto found = product.foundValues.find(field.key);
    // With nothing found, the editor is given an empty list, so it is told about each product, not
    // just those with offers.
    field.editor->offerFoundValues(
        found == product.foundValues.end() ? std::vector<FoundValue>() : found->second,
        valueText(product.values.value(field.key.toStdString(), Json())));
}

// Null for an unknown key, and also for a field whose editor is still held back.
FieldEditor* ProductForm::editor(const QString& key) const {
    for (const auto* group : {&main_, &optionalFields_, &pictureFields_})
        for (const Field& field : *group)
            if (field.key == key)
                return field.editor;
    return nullptr;
}

bool ProductForm::validate() {
    // The loop below uses each editor without a null check, and a required field not built yet has
    // to count as well.
    buildAllFields();
    bool valid = true;
    // The editor's check stands left of the &&, so it runs for each field even after one has
    // failed and can mark it; the other way round, the first failure would skip the rest. An empty
    // text means no error.
    for (const Field& field : main_)
        valid = field.editor->validate().isEmpty() && valid;
    return valid;
}

// Edits land under shownId_, so this must run while the form still shows the product the text was
// typed for. A field without an editor has nothing pending.
void ProductForm::commitPendingEdit() {
    for (const auto* group : {&main_, &optionalFields_})
        for (const Field& field : *group)
            if (field.editor && field.editor->hasPendingEdit())
                field.editor->commit();
}

// Another product is current: every field shows its values, from the top of the form.
// Text typed for the one before went to it as the list began to change.
void ProductForm::showProduct(quint64 id) {
    // The same product stayed current; changes to its values come through the other signals.
    if (id == shownId_)
        return;
    // While this is set, showField ignores what the model reports, so filling the editors does not
    // set them a second time. The guard restores the flag when the function ends.
    QScopedValueRollback guard(updating_, true);
    shownId_ = id;
    for (const auto* group : {&main_, &optionalFields_, &pictureFields_})
        for (const Field& field : *group)
            if (field.editor)
                showValue(field);
    attributes_->refresh();
    arrangeSections();
    showOpenPage();
    scroll_->verticalScrollBar()->setValue(0);
}

// A value of the product shown changed: its field shows it, unless the user is typing
// there (what the field holds then is newer).
void ProductForm::showField(const QString& key) {
    if (updating_)
        return;
    for (const auto* group : {&main_, &optionalFields_, &pictureFields_}) {
        for (const Field& field : *group) {
            if (field.key == key && field.editor && !field.editor->hasPendingEdit()) {
                QScopedValueRollback guard(updating_, true);
                field.editor->setValue(
                    products_.currentProduct().values.value(key.toStdString(), Json()));
            }
        }
    }
    // Done even when no editor was set, as the new value may move an optional or picture field
    // between the filled and the empty ones.
    arrangeSections();
}

// Leaves the values in the editors alone: here the offers beside them, the attributes and the page
// button follow the product.
void ProductForm::showFoundValuesAndAttributes() {
    for (const auto* group : {&main_, &optionalFields_, &pictureFields_})
        for (const Field& field : *group)
            if (field.editor)
                showFoundValues(field);
    attributes_->refresh();
    showOpenPage();
}

// Without an address the button is hidden. Its accessible name holds the address, so this must run
// for a new product as well as for a new language.
void ProductForm::showOpenPage() {
    const QString& address = products_.currentProduct().sourceAddress;
    openPage_->setVisible(!address.isEmpty());
    const AppLocalizations texts = AppLocalizations::of(this);
    openPage_->setToolTip(plainToolTip(texts.translate(QStringLiteral("open_product_page"))));
    openPage_->setAccessibleName(
        texts.translate(QStringLiteral("open_page_named"), {{QStringLiteral("name"), address}}));
}

// Puts filled optional and picture fields before empty ones; main fields stay where they are. The
// model's values decide, not the text in the editors.
void ProductForm::arrangeSections() {
    const Json& values = products_.currentProduct().values;
    const auto holds = [&values](const Field& field) {
        return !valueText(values.value(field.key.toStdString(), Json())).isEmpty();
    };
    // One pass for filled, one for empty, each in the group's own order: a, b, c, d with b and d
    // filled gives b, d, a, c.
    const auto filledFirst = [&holds](const std::vector<Field>& fields) {
        std::vector<FieldEditor*> order;
        for (const bool filled : {true, false})
            for (const Field& field : fields)
                if (field.editor && holds(field) == filled)
                    order.push_back(field.editor);
        return order;
    };
    reorder(*optional_, optionalOrder_, filledFirst(optionalFields_));
    reorder(*pictures_, picturesOrder_, filledFirst(pictureFields_));
}

void ProductForm::applySearch() {
    const QString query = search_->text();
    // The query may stand anywhere in the key or the label, in either case: PRI finds list_price.
    // An empty query finds every field.
    const auto matches = [&query](const Field& field) {
        return query.isEmpty() || field.key.contains(query, Qt::CaseInsensitive) ||
               (field.label.isEmpty() ? field.key : field.label)
                   .contains(query, Qt::CaseInsensitive);
    };
    // A field shown in a shown form lays the whole form out at once; with the layouts
    // off while the fields come and go, the form is laid out once, afterwards.
    QLayout* const columns[] = {required_, other_, optional_, formLayout_};
    for (QLayout* layout : columns)
        layout->setEnabled(false);
    int requiredShown = 0;
    int otherShown = 0;
    // A field not built yet counts among the fields found, as it shows soon.
    for (const Field& field : main_) {
        const bool found = matches(field);
        // An editor still to be built is hidden or shown later, when showBuiltFields calls this
        // again.
        if (field.editor)
            field.editor->setVisible(found);
        (field.required ? requiredShown : otherShown) += found ? 1 : 0;
    }
    int optionalShown = 0;
    for (const Field& field : optionalFields_) {
        const bool found = matches(field);
        if (field.editor)
            field.editor->setVisible(found);
        optionalShown += found ? 1 : 0;
    }
    const AppLocalizations texts = AppLocalizations::of(this);
    requiredHeading_->setVisible(requiredShown > 0);
    requiredHeading_->setText(QStringLiteral("%1 (%2)")
                                  .arg(texts.translate(QStringLiteral("required_fields")))
                                  .arg(requiredShown));
    // Stands between two groups, so both need a match: with no required field found and three
    // others, the divider goes along with the heading above.
    otherDivider_->setVisible(requiredShown > 0 && otherShown > 0);
    // The search leaves pictures alone; their section depends on whether the schema has picture
    // fields.
    picturesHeading_->setVisible(!pictureFields_.empty());
    picturesArea_->setVisible(!pictureFields_.empty());
    optionalHeading_->setVisible(optionalShown > 0);
    optionalHeading_->setText(texts.optionalCount(optionalShown));
    // Must follow the last change of visibility or text, and must not be left out: a layout that
    // is off no longer places its widgets.
    for (QLayout* layout : columns)
        layout->setEnabled(true);
}

void ProductForm::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    // Set first, since the accessible name, the tooltip and the search mark's text are read back
    // from it below.
    search_->setPlaceholderText(texts.translate(QStringLiteral("search_fields")));
    search_->setAccessibleName(search_->placeholderText());
    showOpenPage();
    search_->setToolTip(
        plainToolTip(withKeys(*this, search_->placeholderText(), workspace_keys::findField())));
    // The field's own buttons are named too: the search mark and the clear button.
    for (QAction* action : search_->actions()) {
        // Told apart by object name: an action called anything but searchIcon is taken for the
        // clear button.
        if (action->objectName() == QLatin1String("searchIcon"))
            action->setText(search_->placeholderText());
        else
            action->setText(texts.translate(QStringLiteral("tooltip_clear_field")));
    }
    otherLabel_->setText(texts.translate(QStringLiteral("other_fields")));
    attributesHeading_->setText(texts.translate(QStringLiteral("attributes")));
    picturesHeading_->setText(texts.translate(QStringLiteral("images")));
    // Editors still held back are passed over, as buildHeldFields gives them their texts when it
    // makes them.
    for (const auto* group : {&main_, &optionalFields_, &pictureFields_})
        for (const Field& field : *group)
            if (field.editor)
                field.editor->retranslate();
    attributes_->retranslate();
    // The required and optional headings carry counts, so they are written there and not here.
    applySearch();
}

void ProductForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The form may be put into another window between two shows; the filter moves with it, so that
    // one window is watched at a time.
    if (window() != watchedWindow_) {
        if (watchedWindow_)
            watchedWindow_->removeEventFilter(this);
        watchedWindow_ = window();
        watchedWindow_->installEventFilter(this);
    }
    // Changes of the window's size before the filter was set went unseen, so the size is taken
    // now.
    resizePictures();
}

// The form only listens: the base class result lets the resize go on to the window itself.
bool ProductForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_ && event->type() == QEvent::Resize)
        resizePictures();
    return QWidget::eventFilter(watched, event);
}

void ProductForm::resizePictures() {
    // A thumbnail is 5.5 % of the window's height high and 3.5 % of its width wide.
    const QSize window = this->window()->size();
    // Neither side goes below 24: a 1280 by 800 window gives 45 by 44, while 600 by 400 would give
    // 21 by 22 and is raised to 24 by 24.
    const QSize size(std::max(24, qRound(window.width() * 0.035)),
                     std::max(24, qRound(window.height() * 0.055)));
    // Optional fields are included because a picture field may be among them. The cast gives null
    // for other kinds and for editors not built yet.
    for (const auto* group : {&pictureFields_, &optionalFields_})
        for (const Field& field : *group)
            if (auto* picture = qobject_cast<PictureFieldEditor*>(field.editor))
                picture->setThumbnailSize(size);
}
