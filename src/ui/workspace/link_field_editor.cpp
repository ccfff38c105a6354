/*
 * Shows a link field as a combo box with one item, whose text is the chosen option's name, and a
 * popup with a search box and a list. The constructor reads the options once into `names_`, and
 * the list items carry their ids as user data. A value from the model goes through idText() to
 * showId(); a choice in the list goes through choose(), which calls showId() too and then emits
 * the id. `id_` is the state that validate() and currentValue() read.
 */
#include "link_field_editor.h"

#include "core/l10n/app_localizations.h"
#include "ui/kit/icons.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// Looks like the other drop-down lists but opens the searchable list instead.
class LinkCombo : public QComboBox {
public:
    explicit LinkCombo(std::function<void()> open)
        : open_(std::move(open)) {
        // The single item has to exist, because showId() writes the name into item 0.
        addItem(QString());
    }
    // The base version is not called, so the combo box's own list stays closed.
    void showPopup() override { open_(); }

private:
    std::function<void()> open_;
};

// The id of a link value: a number, its text, or the first element of an
// (id, name) pair.
QString idText(const Json& value) {
    // For example [7, "Ann"] and 7 both give "7"; an empty array and null give an empty text.
    if (value.is_array())
        return value.empty() ? QString() : valueText(value[0]);
    return valueText(value);
}

} // namespace

LinkFieldEditor::LinkFieldEditor(const QString& key, const QString& label, const Json& options,
                                 bool readOnly, QWidget* parent)
    : FieldEditor(key, label, readOnly, parent)
    , button_(new LinkCombo([this] { openList(); }))
    , popup_(new QFrame(this, Qt::Popup))
    , search_(new QLineEdit)
    , list_(new QListWidget) {
    button_->setObjectName(QStringLiteral("linkButton"));
    button_->setEnabled(!readOnly);
    setControl(button_);

    popup_->setObjectName(QStringLiteral("linkPopup"));
    popup_->setFrameShape(QFrame::StyledPanel);
    search_->setObjectName(QStringLiteral("linkSearch"));
    search_->setClearButtonEnabled(true);
    list_->setObjectName(QStringLiteral("linkList"));
    list_->setMaximumHeight(350);
    auto* layout = new QVBoxLayout(popup_);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(search_);
    layout->addWidget(list_);

    if (options.is_array()) {
        for (const Json& option : options) {
            // Entries that are not objects are skipped; a missing id or name becomes an empty
            // text.
            if (!option.is_object())
                continue;
            names_.emplace_back(valueText(option.value("id", Json())),
                                valueText(option.value("name", Json())));
            // openList() refuses a read-only field, so its list stays empty, but the name is still
            // needed to show the value.
            if (readOnly)
                continue;
            auto* item = new QListWidgetItem(names_.back().second, list_);
            item->setData(Qt::UserRole, names_.back().first);
        }
    }

    connect(search_, &QLineEdit::textChanged, this, &LinkFieldEditor::filter);
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { choose(item->data(Qt::UserRole).toString()); });
    // Serves the keyboard: Enter on the current row activates it without a click.
    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { choose(item->data(Qt::UserRole).toString()); });
    // The base constructor could reach only its own version, before the search box existed.
    retranslate();
}

void LinkFieldEditor::retranslate() {
    FieldEditor::retranslate();
    search_->setPlaceholderText(AppLocalizations::of(this).translate(QStringLiteral("search")));
    search_->setAccessibleName(search_->placeholderText());
    // addAction() would put one more icon in the box at each language change, so the earlier one
    // is found by its name and deleted first. The loop runs over its own copy of the list, since
    // deleting an action removes it from the widget's.
    const QList<QAction*> actions = search_->actions();
    for (QAction* action : actions)
        if (action->objectName() == QLatin1String("searchIcon"))
            delete action;
    QAction* icon = search_->addAction(
        icons::themedIcon(*search_, QStringLiteral("search"), QPalette::PlaceholderText, 18),
        QLineEdit::LeadingPosition);
    icon->setObjectName(QStringLiteral("searchIcon"));
    icon->setText(search_->placeholderText());
}

void LinkFieldEditor::setValue(const Json& value) {
    showId(idText(value));
}

QString LinkFieldEditor::validate() {
    const QString message =
        isRequired() && id_.isEmpty()
            ? AppLocalizations::of(this).translate(QStringLiteral("field_required"))
            : QString();
    showError(message);
    return message;
}

void LinkFieldEditor::openList() {
    if (isReadOnly())
        return;
    // Clearing the text runs filter() with an empty string, which every name contains, so the rows
    // hidden by the last search show again.
    search_->clear();
    popup_->setMinimumWidth(button_->width());
    // The popup is a window of its own, so the button's lower left corner is turned into screen
    // coordinates.
    popup_->move(button_->mapToGlobal(QPoint(0, button_->height())));
    popup_->show();
    search_->setFocus();
}

void LinkFieldEditor::clear() {
    showId(QString());
    Q_EMIT edited(Json());
}

// Rows are hidden, not removed, so a shorter search text can bring them back.
void LinkFieldEditor::filter(const QString& text) {
    for (int row = 0; row < list_->count(); ++row) {
        QListWidgetItem* item = list_->item(row);
        item->setHidden(!item->text().contains(text, Qt::CaseInsensitive));
    }
}

void LinkFieldEditor::choose(const QString& id) {
    popup_->hide();
    showId(id);
    showError({});
    // The id leaves as text even if the option gave a number: 7 is emitted as "7".
    Q_EMIT edited(Json(id.toStdString()));
}

// An id that matches no option is kept, so currentValue() still returns it, while the button shows
// no name. With duplicate ids the first option's name is used.
void LinkFieldEditor::showId(const QString& id) {
    id_ = id;
    QString name;
    for (const auto& [optionId, optionName] : names_) {
        if (optionId == id) {
            name = optionName;
            break;
        }
    }
    button_->setItemText(0, name);
    setHoldsValue(!id.isEmpty());
}
