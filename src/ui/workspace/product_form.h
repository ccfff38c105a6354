#pragma once

#include "core/products/field_spec.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class AttributesEditor;
class ClipboardViewModel;
class FieldEditor;
class PictureFieldEditor;
class ProductViewModel;
class QBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QScrollArea;
class QToolButton;

// The form of the current product, generated from the field schema: a search box,
// the required and the other fields, the attributes, the pictures and the optional
// fields (read-only). Its editors are built once; when the model changes they only
// receive the values, except one holding typed text while the same product stays.
class ProductForm : public QWidget {
    Q_OBJECT

public:
    ProductForm(ProductViewModel& products, ClipboardViewModel& clipboard,
                QWidget* parent = nullptr);
    ~ProductForm() override;

    // Shows the fields' errors; true when every field passes.
    bool validate();
    // Writes typed text that has not reached the model yet to the product it was
    // typed for. Call it before the current product changes or the form is replaced.
    void commitPendingEdit();

    QLineEdit& searchBox() { return *search_; }

Q_SIGNALS:
    // The button beside the search: the page the product shown was fetched from.
    void openPageRequested(const QString& address);

public:
    // The field's editor; none for a field not built yet.
    FieldEditor* editor(const QString& key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Field : FieldSpec {
        FieldEditor* editor = nullptr; // none until built
    };

    void buildFields();
    // A form of many fields is built a screenful at a time, one turn of the event
    // loop each, so that the window keeps answering: the first screenful at once,
    // the next ones in their order (required, other, optional), the rest before a
    // check of every field.
    void buildHeldFields(int most);
    void revealHeldFields();
    void buildAllFields();
    void showBuiltFields();
    void chainFields();
    FieldEditor* buildEditor(const Field& field, bool readOnly);
    // The current product's value of the field and the other values found for it.
    void showValue(const Field& field);
    void showFoundValues(const Field& field);
    void showProduct(quint64 id);
    void showField(const QString& key);
    void showFoundValuesAndAttributes();
    void showOpenPage();
    void focusFieldAfter(const FieldEditor* editor);
    void applySearch();
    void arrangeSections();
    void resizePictures();
    void retranslate();

    ProductViewModel& products_;
    ClipboardViewModel& clipboard_;
    QScrollArea* scroll_;
    QLineEdit* search_;
    QToolButton* openPage_; // shows while the product came from a page
    QLabel* requiredHeading_;
    QWidget* otherDivider_;
    QLabel* otherLabel_;
    QLabel* attributesHeading_;
    AttributesEditor* attributes_;
    QLabel* picturesHeading_;
    QWidget* picturesArea_;
    QLayout* pictures_;
    QLabel* optionalHeading_;
    QBoxLayout* optional_;
    QBoxLayout* required_;
    QBoxLayout* other_;
    QBoxLayout* formLayout_;
    std::vector<Field> main_;
    std::vector<Field> optionalFields_;
    std::vector<Field> pictureFields_;
    std::vector<FieldEditor*> optionalOrder_;
    std::vector<FieldEditor*> picturesOrder_;
    int held_ = 0;        // fields not built yet
    quint64 shownId_ = 0; // the product the fields show
    bool updating_ = false;
    QPointer<QWidget> watchedWindow_;
};
