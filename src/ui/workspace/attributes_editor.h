#pragma once

#include "core/products/product.h"
#include "ui/kit/view_list.h"

#include <QWidget>

class AttributeCard;
class ClipboardViewModel;
class FormField;
class ProductViewModel;
class QPushButton;
class QVBoxLayout;

// The current product's attributes: a name and a comma-separated values text that
// add one, and a card per attribute with a delete button. Tapping either text field
// takes the text picked in the clipboard.
class AttributesEditor : public QWidget {
    Q_OBJECT

public:
    AttributesEditor(ProductViewModel& products, ClipboardViewModel& clipboard,
                     QWidget* parent = nullptr);

    FormField& nameField() { return *name_; }
    FormField& valuesField() { return *values_; }
    QPushButton& addButton() { return *add_; }
    // Shows the current product's attributes; an attribute that stays keeps its card.
    void refresh();
    void retranslate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void add();
    void fillFromClipboard(FormField& field);

    ProductViewModel& products_;
    ClipboardViewModel& clipboard_;
    FormField* name_;
    FormField* values_;
    QPushButton* add_;
    QVBoxLayout* cardColumn_;
    ViewList<QString, AttributeCard> cards_; // by the attribute's name
    Attributes shown_;
};
