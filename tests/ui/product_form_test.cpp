/*
 * Drives the product form, the product list and the flag editor with key, mouse, focus and wheel
 * events and checks what reaches the model. The fixture joins one product model and one clipboard
 * model to a shown form: edits travel from a field's editor into the current product's values,
 * model changes travel back into the editors, and a picked clipboard item goes into the field the
 * user enters. Typed text waits in its field until Enter, a loss of focus, a commit or a change of
 * product, so a test must cause one of these before it reads the model.
 */
#include "core/api/backend_api_client.h"
#include "core/clipboard/clipboard_manager.h"
#include "core/clipboard/clipboard_service.h"
#include "core/clipboard/clipboard_view_model.h"
#include "core/l10n/app_localizations.h"
#include "core/products/backend_repository.h"
#include "core/products/field_spec.h"
#include "core/products/product_view_model.h"
#include "core/storage/secure_storage_service.h"
#include "support/fake_clipboard.h"
#include "support/fake_secure_store.h"
#include "support/offline_clipboard.h"
#include "support/plain_png.h"
#include "support/qt_printers.h"
#include "support/rule_extraction.h"
#include "ui/kit/form_field.h"
#include "ui/workspace/choice_field_editor.h"
#include "ui/workspace/field_editor_factory.h"
#include "ui/workspace/flag_field_editor.h"
#include "ui/workspace/link_field_editor.h"
#include "ui/workspace/picture_field_editor.h"
#include "ui/workspace/product_card.h"
#include "ui/workspace/product_form.h"
#include "ui/workspace/product_list.h"
#include "ui/workspace/text_field_editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The order numbers disagree with the order of the entries, so a form that ignored them would
// fail. They count within a group: list_price and standard_price both have 1, but one is required
// and the other optional. The pictures have none. The selection mixes three notations for an
// option: a pair, an object and a bare string.
const Json schema = Json::parse(R"({
    "ID": {"type": "integer", "string": "ID", "order": 0},
    "name": {"type": "char", "string": "Product Name", "required": true, "order": 3},
    "list_price": {"type": "monetary", "string": "Sales Price", "required": true, "order": 1},
    "price_extra": {"type": "float", "string": "Surcharge", "order": 2},
    "pieces": {"type": "integer", "string": "Pieces", "order": 4},
    "categ_id": {"type": "many2one", "string": "Category", "required": true, "order": 5,
                 "options": [{"id": 1, "name": "All"}, {"id": 2, "name": "All / Furniture"},
                             {"id": 3, "name": "Lighting"}]},
    "detailed_type": {"type": "selection", "string": "Product Type", "order": 6,
                      "selection": [["consu", "Consumable"], {"value": "product", "label": "Storable"},
                                    "service"]},
    "image_1920": {"type": "binary", "string": "Image"},
    "image_back": {"type": "binary", "string": "Back view"},
    "barcode": {"type": "char", "string": "Barcode", "optional": true, "order": 2},
    "standard_price": {"type": "float", "string": "Cost Price", "optional": true, "order": 1}})");

// A small real PNG in the form the picture fields store, base64 text.
QString pngBase64() {
    return QString::fromLatin1(plainPng(8, 8, Qt::darkCyan).toBase64());
}

class ProductFormTest : public testing::Test {
protected:
    // Keyboard focus and its events reach a widget only in an active window, so the tests cannot
    // start before the form is one.
    ProductFormTest() {
        form.resize(600, 1400);
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // The key must name an editor that is already built and is of the requested class, since the
    // result is a reference. Without a class given, the common base is enough for errors, names
    // and buttons.
    template <typename Editor = FieldEditor> Editor& editor(const char* key) {
        auto* found = form.findChild<Editor*>(QStringLiteral("field_") + QLatin1String(key));
        EXPECT_NE(found, nullptr) << key;
        return *found;
    }
    QLineEdit& line(const char* key) { return editor<TextFieldEditor>(key).line(); }
    // A negative index means the current product. A key that was never written reads as null, the
    // same as a cleared field.
    Json value(const char* key, int index = -1) const {
        const Product& product =
            index < 0 ? products.currentProduct() : products.products()[size_t(index)];
        return product.values.value(key, Json());
    }
    // The keys of the shown editors inside `area`, top to bottom.
    QStringList shownKeys(const QWidget* area = nullptr) {
        // Reads the order from the screen rather than from the widget tree: positions are mapped
        // to the form, sorted by height and, at equal height, from left to right. Layouts must be
        // up to date before the call, or the positions are old ones.
        QList<FieldEditor*> shown;
        for (FieldEditor* editor : form.findChildren<FieldEditor*>())
            if (editor->isVisibleTo(&form) && (!area || area->isAncestorOf(editor)))
                shown << editor;
        std::sort(shown.begin(), shown.end(), [this](FieldEditor* a, FieldEditor* b) {
            const QPoint pa = a->mapTo(&form, QPoint()), pb = b->mapTo(&form, QPoint());
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        QStringList keys;
        for (FieldEditor* editor : shown)
            keys << editor->key();
        return keys;
    }
    // Picks by place, relying on a new item being added at the end of the list.
    void pick(const ClipboardItem& item) {
        clipboard.addClipboardItem(item);
        clipboard.setSelectedClipboardItemIndex(int(clipboard.clipboardItems().size()) - 1);
    }
    // Looks the text up in the form's own language, so expectations do not repeat the wording.
    QString translated(const char* key) {
        return AppLocalizations::of(&form).translate(QLatin1String(key));
    }

    // The order of these members matters. The references below are names for parts of this object,
    // the clients need the network and the store, and the form comes last so that it is destroyed
    // before the models it watches.
    OfflineClipboard offline;
    QNetworkAccessManager& network = offline.network;
    ClipboardManager& selection = offline.selection;
    ClipboardViewModel& clipboard = offline.clipboard;
    FakeSecureStore store;
    // A loopback address: a request would not leave this machine.
    BackendApiClient client{network, store, QUrl(QStringLiteral("http://127.0.0.1:1"))};
    SecureStorageService storage{store};
    ProductViewModel products{client, schema, std::make_shared<BackendRepository>(client), storage};
    ProductForm form{products, clipboard};
};

TEST_F(ProductFormTest, GroupsInOrderWithoutTheIdField) {
    // Lets the layouts run, because the order of the fields is read from their positions.
    QCoreApplication::processEvents();
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("field_ID")), nullptr);
    // Four groups follow one another, sorted by order inside: required (1, 3, 5), other (2, 4, 6),
    // pictures, then optional (1, 2).
    EXPECT_EQ(shownKeys(), (QStringList{"list_price", "name", "categ_id", "price_extra", "pieces",
                                        "detailed_type", "image_1920", "image_back",
                                        "standard_price", "barcode"}));
    auto* required = form.findChild<QLabel*>(QStringLiteral("requiredHeading"));
    EXPECT_EQ(required->text(), translated("required_fields") + QStringLiteral(" (3)"));
    EXPECT_EQ(required->property("role"), QStringLiteral("fieldError"));
    EXPECT_TRUE(form.findChild<QWidget*>(QStringLiteral("otherDivider"))->isVisibleTo(&form));
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("optionalHeading"))->text(),
              AppLocalizations::of(&form).optionalCount(2));
    EXPECT_EQ(editor("name").accessibleName(), QStringLiteral("Product Name"));
    // Its buttons say what they do to which field.
    EXPECT_EQ(editor("name").findChild<QToolButton*>("clearField")->accessibleName(),
              QStringLiteral("Clear Product Name"));
    EXPECT_EQ(editor("image_1920").findChild<QToolButton*>("clearField")->accessibleName(),
              QStringLiteral("Clear Image"));

    // Optional fields are read-only; a filled one comes first.
    EXPECT_FALSE(line("barcode").isEnabled());
    EXPECT_FALSE(editor("barcode").findChild<QToolButton*>("clearField")->isVisibleTo(&form));
    // By its order, barcode (2) stands after standard_price (1); holding a value moves it ahead.
    products.updateProduct(QStringLiteral("barcode"), "4006381333931");
    auto* optional = form.findChild<QWidget*>(QStringLiteral("optionalFields"));
    QCoreApplication::processEvents();
    EXPECT_EQ(shownKeys(optional), (QStringList{"barcode", "standard_price"}));
    EXPECT_EQ(line("barcode").text(), QStringLiteral("4006381333931"));
    // The field now has a value, yet as a read-only one it still offers no clear button.
    EXPECT_FALSE(editor("barcode").findChild<QToolButton*>("clearField")->isVisibleTo(&form));

    // Pictures that hold a value come first.
    products.updateField(products.products()[0].id, QStringLiteral("image_back"),
                         pngBase64().toStdString());
    QCoreApplication::processEvents();
    EXPECT_EQ(shownKeys(form.findChild<QWidget*>(QStringLiteral("pictures"))),
              (QStringList{"image_back", "image_1920"}));
}

TEST_F(ProductFormTest, SearchNarrowsTheFieldsButNotThePictures) {
    // The search looks at the key as well as the label and ignores case: "PRI" finds "Sales Price"
    // and "Cost Price" by label, but price_extra, labelled "Surcharge", by its key alone.
    form.searchBox().setText(QStringLiteral("PRI"));
    EXPECT_EQ(shownKeys(), (QStringList{"list_price", "price_extra", "image_1920", "image_back",
                                        "standard_price"}));
    // The headings count the fields that match, not those that exist: one of three required, one
    // of two optional.
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("requiredHeading"))->text(),
              translated("required_fields") + QStringLiteral(" (1)"));
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("optionalHeading"))->text(),
              AppLocalizations::of(&form).optionalCount(1));

    // This finds price_extra by its label. Both headings go with their last field, and the divider
    // goes as well although price_extra is still shown, since no required field is left.
    form.searchBox().setText(QStringLiteral("surch"));
    EXPECT_FALSE(form.findChild<QWidget*>(QStringLiteral("requiredHeading"))->isVisibleTo(&form));
    EXPECT_FALSE(form.findChild<QWidget*>(QStringLiteral("otherDivider"))->isVisibleTo(&form));
    EXPECT_FALSE(form.findChild<QWidget*>(QStringLiteral("optionalHeading"))->isVisibleTo(&form));

    form.searchBox().clear();
    // Eleven schema entries less the hidden ID.
    EXPECT_EQ(shownKeys().size(), 10);
}

TEST_F(ProductFormTest, ChoiceListShowsLabelsAndWritesValues) {
    auto& choice = editor<ChoiceFieldEditor>("detailed_type");
    QComboBox& combo = choice.combo();
    EXPECT_EQ(combo.count(), 3);
    // An option given as a bare string serves as both its value and its label.
    EXPECT_EQ(combo.itemText(2), QStringLiteral("service"));
    // An empty product type shows no choice: nothing is shown that would not be saved.
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_TRUE(value("detailed_type").is_null());
    auto* clear = choice.findChild<QToolButton*>("clearField");
    EXPECT_FALSE(clear->isVisibleTo(&form));

    combo.setFocus();
    // From no choice at all, Down goes to the first entry. The model gets the option's value
    // "consu", not the label "Consumable".
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(value("detailed_type"), "consu");
    EXPECT_TRUE(clear->isVisibleTo(&form));
    // Clearing writes null instead of falling back to the first option.
    clear->click();
    EXPECT_TRUE(value("detailed_type").is_null());
}

TEST_F(ProductFormTest, LinkListFiltersByNameAndWritesTheIdText) {
    auto& link = editor<LinkFieldEditor>("categ_id");
    // Filtering hides rows and does not remove them, so the visible names have to be collected by
    // skipping hidden ones.
    const auto shownNames = [&link] {
        QStringList names;
        for (int row = 0; row < link.list().count(); ++row)
            if (!link.list().item(row)->isHidden())
                names << link.list().item(row)->text();
        return names;
    };
    QTest::mouseClick(&link.button(), Qt::LeftButton);
    ASSERT_TRUE(link.list().isVisible());
    EXPECT_LE(link.list().maximumHeight(), 350);
    // Typed in capitals, it still finds "All" and "All / Furniture"; "Lighting" does not contain
    // it.
    QTest::keyClicks(&link.search(), QStringLiteral("ALL"));
    EXPECT_EQ(shownNames(), (QStringList{"All", "All / Furniture"}));
    link.search().setText(QStringLiteral("furn"));
    EXPECT_EQ(shownNames(), QStringList{"All / Furniture"});

    // Row numbers are not changed by the filter, so the second option is still at row 1 although
    // it is the one name shown.
    QListWidgetItem* furniture = link.list().item(1);
    // visualItemRect gives viewport coordinates, so the click must go to the viewport and not to
    // the list around it.
    QTest::mouseClick(link.list().viewport(), Qt::LeftButton, {},
                      link.list().visualItemRect(furniture).center());
    // The schema gives the id as the number 2; the field writes it as text.
    EXPECT_EQ(value("categ_id"), "2");
    EXPECT_EQ(link.button().currentText(), QStringLiteral("All / Furniture"));
    EXPECT_FALSE(link.list().isVisible());

    // A value from the CRM may be a number or an (id, name) pair.
    products.updateField(products.products()[0].id, QStringLiteral("categ_id"),
                         Json::parse(R"([3, "Lighting"])"));
    EXPECT_EQ(link.button().currentText(), QStringLiteral("Lighting"));
    link.findChild<QToolButton*>("clearField")->click();
    EXPECT_TRUE(value("categ_id").is_null());
    EXPECT_TRUE(link.button().currentText().isEmpty());
}

TEST_F(ProductFormTest, EnteringATextFieldTakesThePickedClipboardText) {
    // The same text is picked for each case and the field's type decides what is taken from it.
    // The dot is read as grouping and the comma as the decimal mark, which gives 1299.99; the
    // integer field cuts the fraction off, giving 1299 and not 1300.
    const struct {
        const char* key;
        const char* expected;
    } cases[] = {
        {"list_price", "1299.99"},  // monetary
        {"price_extra", "1299.99"}, // float
        {"pieces", "1299"},         // integer
        {"name", "€ 1.299,99"},     // plain text keeps the whole text
    };
    for (const auto& c : cases) {
        // Focus has to be elsewhere first, because setting it on a field that already has it sends
        // no focus event.
        form.setFocus();
        pick(ClipboardItem::fromText(QStringLiteral("€ 1.299,99")));
        // Remembered before use: taking the item ends the selection, and the index is still needed
        // to see that the item was marked as used.
        const int picked = *clipboard.selectedClipboardItemIndex();
        // The focus coming back to a field (a dialog closed) takes nothing.
        line(c.key).setFocus(Qt::OtherFocusReason);
        EXPECT_TRUE(clipboard.selectedClipboardItemIndex()) << c.key;
        form.setFocus();
        line(c.key).setFocus(Qt::MouseFocusReason); // the user clicks into it
        EXPECT_EQ(line(c.key).text(), QString::fromUtf8(c.expected)) << c.key;
        EXPECT_EQ(value(c.key), c.expected) << c.key;
        EXPECT_TRUE(clipboard.clipboardItems()[size_t(picked)].isUsed) << c.key;
        EXPECT_FALSE(clipboard.selectedClipboardItemIndex()) << c.key;
    }
    // What it replaced comes back with Ctrl+Z in the field, as after typing.
    QTest::keyClick(&line("name"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(line("name").text(), QString());
    // Leaving the field writes the undone text. It is an empty string, not null: null is what the
    // clear button writes. Nothing is picked at this point, so price_extra takes nothing when it
    // is entered.
    line("price_extra").setFocus(Qt::TabFocusReason);
    EXPECT_EQ(value("name"), "");

    // A picked picture leaves a text field alone and stays picked for a picture box.
    form.setFocus();
    // The item is built from the PNG's bytes, and the value expected below is the same base64
    // again: the picture goes into the product without being encoded anew.
    pick(ClipboardItem::fromImage(QByteArray::fromBase64(pngBase64().toLatin1())));
    line("name").setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(line("name").text(), QString());
    ASSERT_TRUE(clipboard.selectedClipboardItemIndex());
    auto& picture = editor<PictureFieldEditor>("image_1920");
    EXPECT_FALSE(picture.holdsPicture());
    // For a picture field the click on its box is the act that takes the picked item; as with
    // text, that ends the selection.
    picture.box().click();
    EXPECT_EQ(value("image_1920"), pngBase64().toStdString());
    EXPECT_TRUE(picture.holdsPicture());
    auto& clearPicture = *picture.findChild<QToolButton*>("clearField");
    EXPECT_TRUE(clearPicture.isVisibleTo(&form));
    EXPECT_FALSE(clipboard.selectedClipboardItemIndex());
    // Ctrl+Z in the field brings back what the picture replaced, once.
    picture.box().setFocus();
    // The field was empty before the picture came, so undoing it gives null.
    QTest::keyClick(&picture.box(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(value("image_1920").is_null());
    EXPECT_FALSE(picture.holdsPicture());
    // The model now sets a picture itself. The one undo step is used up, so a second Ctrl+Z must
    // leave this value in place.
    products.updateField(products.products()[0].id, QStringLiteral("image_1920"),
                         pngBase64().toStdString());
    QTest::keyClick(&picture.box(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(value("image_1920"), pngBase64().toStdString());

    // Without a picked picture the box changes nothing; the clear button beside it deletes.
    editor<PictureFieldEditor>("image_back").box().click();
    EXPECT_TRUE(value("image_back").is_null());
    clearPicture.click();
    EXPECT_TRUE(value("image_1920").is_null());
    EXPECT_FALSE(picture.holdsPicture());

    // Text that is no base64 shows the empty box.
    products.updateField(products.products()[0].id, QStringLiteral("image_back"), "not base64!");
    // The box goes by whether the value can be decoded, not by whether there is one.
    EXPECT_FALSE(editor<PictureFieldEditor>("image_back").holdsPicture());
}

TEST_F(ProductFormTest, NumericFieldsRefuseOtherCharacters) {
    line("pieces").setFocus();
    // Refused characters are dropped one by one and typing goes on: without the dot and the
    // letter, "12.5a3" leaves 1253.
    QTest::keyClicks(&line("pieces"), QStringLiteral("12.5a3"));
    EXPECT_EQ(line("pieces").text(), QStringLiteral("1253"));
    line("list_price").setFocus();
    // A decimal field takes one dot. Of "1.2.5,x" the second dot, the comma and the letter are
    // refused, which leaves 1.25.
    QTest::keyClicks(&line("list_price"), QStringLiteral("1.2.5,x"));
    EXPECT_EQ(line("list_price").text(), QStringLiteral("1.25"));
    line("name").setFocus();
    // The same kinds of characters pass unchanged into a text field.
    QTest::keyClicks(&line("name"), QStringLiteral("1.2,a"));
    EXPECT_EQ(line("name").text(), QStringLiteral("1.2,a"));
}

TEST_F(ProductFormTest, TypedTextReachesTheModelOnEnterFocusLossAndProductSwitch) {
    line("name").setFocus();
    QTest::keyClicks(&line("name"), QStringLiteral("Oak"));
    EXPECT_TRUE(value("name").is_null()); // not yet
    // A change of another field by the model leaves the typed text alone.
    products.updateField(products.products()[0].id, QStringLiteral("pieces"), 4);
    EXPECT_EQ(line("name").text(), QStringLiteral("Oak"));
    EXPECT_EQ(line("pieces").text(), QStringLiteral("4"));
    // Enter writes the text and moves on to the next field as shown: after name (3) comes categ_id
    // (5), although pieces (4) lies between them in the schema's order, because pieces is not
    // required. In a link field the button takes the focus.
    QTest::keyClick(&line("name"), Qt::Key_Return);
    EXPECT_EQ(value("name"), "Oak");
    EXPECT_EQ(QApplication::focusWidget(), &editor<LinkFieldEditor>("categ_id").button())
        << QApplication::focusWidget()->parentWidget()->objectName().toStdString();

    // Tab follows the fields as shown, not as the schema lists them.
    line("list_price").setFocus();
    QTest::keyClick(&line("list_price"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &line("name"));

    line("name").end(false); // Tab selected the whole text
    QTest::keyClicks(&line("name"), QStringLiteral(" Chair"));
    // Moving the focus away writes the text without Enter.
    line("price_extra").setFocus();
    EXPECT_EQ(value("name"), "Oak Chair");

    // Switching product writes the typed text to the product it was typed for.
    line("name").setFocus();
    QTest::keyClicks(&line("name"), QStringLiteral("s"));
    // Adding makes the new product current. The pending text must be written before the form shows
    // the new product, or "Oak Chairs" would be lost or land in the wrong one.
    products.addProduct();
    EXPECT_EQ(value("name", 0), "Oak Chairs");
    EXPECT_EQ(line("name").text(), QString());
    // The field kept the focus across the switch, so typing goes on at once, now for the second
    // product.
    QTest::keyClicks(&line("name"), QStringLiteral("Lamp"));
    // Writes the typed text while the focus stays in the field.
    form.commitPendingEdit();
    EXPECT_EQ(value("name", 1), "Lamp");
    products.setCurrentProductIndex(0);
    EXPECT_EQ(line("name").text(), QStringLiteral("Oak Chairs"));
    products.setCurrentProductIndex(1);
    EXPECT_EQ(line("name").text(), QStringLiteral("Lamp"));

    // After a removal the same place may hold another product: typed text never
    // reaches it, and goes to the product it was typed for first.
    products.addProduct();
    products.updateField(products.products()[2].id, QStringLiteral("name"), "Desk");
    products.setCurrentProductIndex(1);
    line("name").setFocus();
    QTest::keyClicks(&line("name"), QStringLiteral(" shade"));
    products.removeProduct(0);
    ASSERT_EQ(products.currentProductIndex(), 1);
    EXPECT_EQ(line("name").text(), QStringLiteral("Desk"));
    // The later loss of focus is a second chance to write to the wrong product: the pending text
    // must be gone by now.
    form.setFocus();
    EXPECT_EQ(value("name", 1), "Desk");
    EXPECT_EQ(value("name", 0), "Lamp shade");

    // The clear button writes null.
    auto* clear = editor("name").findChild<QToolButton*>("clearField");
    ASSERT_TRUE(clear->isVisibleTo(&form));
    clear->click();
    EXPECT_TRUE(value("name").is_null());
    EXPECT_FALSE(clear->isVisibleTo(&form));
}

// Three fields are required and empty, and each gets its own error. Fields that are not required
// stay without one, empty or not.
TEST_F(ProductFormTest, ValidationAsksForRequiredTextAndLinkFields) {
    EXPECT_FALSE(form.validate());
    const QString required = translated("field_required");
    EXPECT_EQ(editor("name").error(), required);
    EXPECT_EQ(editor("list_price").error(), required);
    EXPECT_EQ(editor("categ_id").error(), required);
    EXPECT_EQ(editor("price_extra").error(), QString());
    EXPECT_EQ(editor("barcode").error(), QString());

    products.updateField(products.products()[0].id, QStringLiteral("name"), "Oak Chair");
    products.updateField(products.products()[0].id, QStringLiteral("list_price"), 120);
    // Two of the three are filled, so the check still fails because of the category, while the
    // error at the name has gone.
    EXPECT_FALSE(form.validate());
    EXPECT_EQ(editor("name").error(), QString());
    // A plain number is accepted as a link's value, as well as the text that the list writes.
    products.updateField(products.products()[0].id, QStringLiteral("categ_id"), 1);
    EXPECT_TRUE(form.validate());
    EXPECT_EQ(editor("categ_id").error(), QString());
}

TEST_F(ProductFormTest, TextsFollowTheLanguage) {
    // Puts error messages on show first, so that the change of language has to translate those
    // too.
    form.validate();
    const QLocale french(QLocale::French);
    // The scope property is set first, so French is already in place when setLocale sends its
    // change event to the widgets.
    form.setProperty(AppLocalizations::scopeProperty(), french);
    form.setLocale(french);
    const AppLocalizations texts(french);
    // Makes sure that the two languages differ in this text; otherwise the comparisons below could
    // pass without any translation.
    EXPECT_NE(
        texts.translate(QStringLiteral("search_fields")),
        AppLocalizations(QLocale(QLocale::English)).translate(QStringLiteral("search_fields")));
    EXPECT_EQ(form.searchBox().placeholderText(), texts.translate(QStringLiteral("search_fields")));
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("requiredHeading"))->text(),
              texts.translate(QStringLiteral("required_fields")) + QStringLiteral(" (3)"));
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("optionalHeading"))->text(),
              texts.optionalCount(2));
    EXPECT_EQ(editor("name").error(), texts.translate(QStringLiteral("field_required")));
    EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("addAttribute"))->text(),
              texts.translate(QStringLiteral("add_attribute")));
}

TEST_F(ProductFormTest, AttributesAddKeepEmptyPiecesAndDelete) {
    auto& name = *form.findChild<FormField*>(QStringLiteral("attributeName"));
    auto& values = *form.findChild<FormField*>(QStringLiteral("attributeValues"));
    auto& add = *form.findChild<QPushButton*>(QStringLiteral("addAttribute"));
    // Their right edges line up with the schema's fields'.
    const auto rightEdge = [this](QWidget& control) {
        return control.mapTo(&form, QPoint(control.width(), 0)).x();
    };
    EXPECT_EQ(rightEdge(name.line()), rightEdge(line("name")));
    EXPECT_EQ(rightEdge(values.line()), rightEdge(line("name")));

    values.line().setText(QStringLiteral("red, ,blue"));
    add.click(); // no name: nothing happens
    EXPECT_TRUE(products.currentProduct().attributes.empty());
    // The refused click leaves the typed values where they were.
    EXPECT_EQ(values.text(), QStringLiteral("red, ,blue"));

    name.line().setText(QStringLiteral("Colour"));
    add.click();
    ASSERT_EQ(products.currentProduct().attributes.size(), 1u);
    // The text is split at commas and the pieces are trimmed. The blank between two commas stays
    // as an empty piece, so "red, ,blue" gives three values, not two.
    EXPECT_EQ(products.currentProduct().attributes[0].second, (QStringList{"red", "", "blue"}));
    // After a successful add both inputs are emptied for the next attribute.
    EXPECT_TRUE(name.text().isEmpty());
    EXPECT_TRUE(values.text().isEmpty());
    auto* card = form.findChild<QLabel*>(QStringLiteral("attributeValuesText"));
    ASSERT_NE(card, nullptr);
    // The card joins the pieces with a comma and a space, so the empty one shows as two commas
    // with a space between.
    EXPECT_EQ(card->text(), QStringLiteral("red, , blue"));

    // A tap fills a field from the picked clipboard text.
    pick(ClipboardItem::fromText(QStringLiteral("Size")));
    QTest::mouseClick(&name.line(), Qt::LeftButton);
    EXPECT_EQ(name.text(), QStringLiteral("Size"));
    // The item picked last was also added last, so it is the one at the back.
    EXPECT_TRUE(clipboard.clipboardItems().back().isUsed);

    QTest::keyClick(&name.line(), Qt::Key_Z, Qt::ControlModifier); // as after typing
    EXPECT_TRUE(name.text().isEmpty());

    // The delete button says what it does.
    auto* remove = form.findChild<QToolButton*>(QStringLiteral("removeAttribute"));
    EXPECT_EQ(remove->accessibleName(), QStringLiteral("Remove attribute Colour"));
    remove->click();
    EXPECT_TRUE(products.currentProduct().attributes.empty());
    // The card has to be gone as soon as the click returns; no event loop runs in between.
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("attributeValuesText")), nullptr);

    // From the keyboard: Enter goes from the name to the values, and there adds the
    // attribute and starts the next one.
    name.line().setFocus();
    QTest::keyClicks(&name.line(), QStringLiteral("Finish"));
    QTest::keyClick(&name.line(), Qt::Key_Return);
    EXPECT_TRUE(values.line().hasFocus());
    QTest::keyClicks(&values.line(), QStringLiteral("Oak, Walnut"));
    // Enter here does the same as the add button: the values are trimmed, the pair is stored, and
    // the focus goes back to the name.
    QTest::keyClick(&values.line(), Qt::Key_Return);
    ASSERT_EQ(products.currentProduct().attributes.size(), 1u);
    EXPECT_EQ(products.currentProduct().attributes[0].first, QStringLiteral("Finish"));
    EXPECT_EQ(products.currentProduct().attributes[0].second, (QStringList{"Oak", "Walnut"}));
    EXPECT_TRUE(name.line().hasFocus());
}

// A product fetched from a page offers to open that page beside the search; one typed in
// by hand has no page to open.
TEST_F(ProductFormTest, AFetchedProductOpensItsPage) {
    auto* open = form.findChild<QToolButton*>(QStringLiteral("openProductPage"));
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(open->isVisible());
    // The form does not open a browser itself. It emits a request that carries the address, and
    // the spy catches that.
    QSignalSpy asked(&form, &ProductForm::openPageRequested);
    // The address belongs to a product, given by its index. The button has to appear at once,
    // since visibility is checked without a turn of the event loop.
    products.setSourceAddress(0, QStringLiteral("https://shop.test/oak"));
    ASSERT_TRUE(open->isVisible());
    EXPECT_EQ(open->accessibleName(), QStringLiteral("Open https://shop.test/oak in the browser"));
    open->click();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0][0].toString(), QStringLiteral("https://shop.test/oak"));
    products.updateField(products.products()[0].id, QStringLiteral("name"), "Oak Chair");
    products.addProduct();
    // The added product is current now and has no address; the first one keeps its own.
    EXPECT_FALSE(open->isVisible());
}

// Another product becomes current: its form shows from the top, whatever the last one's
// scroll position was.
TEST_F(ProductFormTest, AnotherProductShowsFromTheTop) {
    // Low enough that the fields do not fit and the form has to scroll.
    form.resize(600, 320);
    QApplication::processEvents();
    QScrollBar* bar =
        form.findChild<QScrollArea*>(QStringLiteral("formScroll"))->verticalScrollBar();
    products.updateField(products.products()[0].id, QStringLiteral("name"), "Oak Chair");
    // Covers both ways to another product: adding one, which becomes current, and choosing the
    // first again. The lambdas have different types, so std::function gives the list a common one.
    for (const auto& show : {std::function<void()>([&] { products.addProduct(); }),
                             std::function<void()>([&] { products.setCurrentProductIndex(0); })}) {
        bar->setValue(bar->maximum());
        // Without this the test would prove nothing, as a form too short to scroll is at 0 anyway.
        ASSERT_GT(bar->value(), 0);
        show();
        // Read straight after the switch: the scroll position is reset within the call and not in
        // a later event.
        EXPECT_EQ(bar->value(), 0);
    }
}

// A wheel turned over `target` as Qt delivers one from the window system: to the widget
// under the pointer, then on to its parents until one takes it.
void turnWheelOver(QWidget& target, int notches) {
    // Kept in the coordinates of the widget that gets the event. Each step up adds the child's
    // place in its parent, so the point on the screen stays the same.
    QPointF at = QRectF(target.rect()).center();
    const QPointF global = target.mapToGlobal(at);
    for (QWidget* widget = &target; widget; widget = widget->parentWidget()) {
        // One notch is 120 units of angle; a positive number scrolls up, a negative one down. A
        // new event is made for each widget, so the accepted flag tells what that widget did.
        QWheelEvent wheel(at, global, QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &wheel);
        // Stops at the widget that took the event, or at the window, beyond which a wheel event
        // does not travel.
        if (wheel.isAccepted() || widget->isWindow())
            return;
        at += widget->pos();
    }
}

// Scrolling the form with the wheel over each kind of field scrolls the form, and no
// value changes: only a deliberate act of the user's changes one.
TEST_F(ProductFormTest, TheWheelOverAnyFieldScrollsTheFormAndChangesNothing) {
    form.resize(600, 320);
    // The fields get values first, so that a wheel step that changed one would show in the
    // comparison at the end.
    products.updateField(products.products()[0].id, QStringLiteral("detailed_type"), "consu");
    products.updateField(products.products()[0].id, QStringLiteral("categ_id"), "2");
    products.updateField(products.products()[0].id, QStringLiteral("name"), "Oak Chair");
    products.updateField(products.products()[0].id, QStringLiteral("image_1920"),
                         pngBase64().toStdString());
    // Parks the focus away from the tested controls, so a control found with focus later must have
    // got it from the wheel.
    form.searchBox().setFocus();
    // A copy, not a reference: it has to keep the state from before the scrolling.
    const Json before = products.currentProduct().values;
    auto* scroll = form.findChild<QScrollArea*>(QStringLiteral("formScroll"));
    ASSERT_NE(scroll, nullptr);
    QScrollBar* bar = scroll->verticalScrollBar();
    auto& attribute = *form.findChild<FormField*>(QStringLiteral("attributeName"));
    const std::pair<const char*, QWidget*> controls[] = {
        {"text", &line("name")},
        {"number", &line("list_price")},
        {"choice", &editor<ChoiceFieldEditor>("detailed_type").combo()},
        {"link", &editor<LinkFieldEditor>("categ_id").button()},
        {"picture", &editor<PictureFieldEditor>("image_1920").box()},
        {"attribute", &attribute.line()},
    };
    for (const auto& [kind, control] : controls) {
        SCOPED_TRACE(kind);
        // The loop jumps between distant fields, so the control is brought into view before the
        // wheel turns over it.
        scroll->ensureWidgetVisible(control);
        const int at = bar->value();
        // Turns down unless the form is already at its end, where there is no room left and the
        // turn goes up instead. Either way the bar has to move.
        const int notches = at == bar->maximum() ? 1 : -1;
        turnWheelOver(*control, notches);
        EXPECT_NE(bar->value(), at);
        EXPECT_FALSE(control->hasFocus());
    }
    EXPECT_EQ(products.currentProduct().values, before);
}

// A value found on the page replaces the field's as the user's edit would: the keyboard
// stays in that field, where Ctrl+Z brings the value before back; a picked clipboard
// text is not taken by it.
TEST_F(ProductFormTest, AChosenValueKeepsTheFocusInItsFieldAndCtrlZTakesItBack) {
    products.updateField(products.products()[0].id, QStringLiteral("list_price"), "45");
    // Each field key goes with the list of values found for it; here a single 59 stands against
    // the 45 in the field.
    products.setFoundValues(
        {{QStringLiteral("list_price"),
          {FoundValue{QStringLiteral("price"), QStringLiteral("59"), ValueSource::jsonLd, {}}}}});
    // Picked as bait: entering a field with the mouse would take this text, so it shows whether
    // choosing a value counts as entering.
    pick(ClipboardItem::fromText(QStringLiteral("Walnut")));
    QPushButton* chip = nullptr;
    // The editor may hold other buttons, so the chip is told apart by its variant property.
    for (QPushButton* button : editor("list_price").findChildren<QPushButton*>())
        if (button->property("variant") == QStringLiteral("valueChip"))
            chip = button;
    ASSERT_NE(chip, nullptr);
    QTest::mouseClick(chip, Qt::LeftButton);
    // The value is in the model at once, with no Enter or loss of focus needed.
    EXPECT_EQ(value("list_price"), "59");
    EXPECT_EQ(line("list_price").text(), QStringLiteral("59"));
    EXPECT_EQ(QApplication::focusWidget(), &line("list_price"));
    EXPECT_TRUE(clipboard.selectedClipboardItemIndex());

    // Works because the chip replaced the text as an edit of the line and not as a fresh text,
    // which would have dropped the undo history.
    QTest::keyClick(&line("list_price"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(line("list_price").text(), QStringLiteral("45"));
    // The undone text counts as typed text and reaches the model when the focus leaves.
    form.searchBox().setFocus();
    EXPECT_EQ(value("list_price"), "45");
}

// A form of many fields shows its first ones at once and builds the others in later
// turns of the event loop, each in its place and with its value; a check of the fields
// made before then sees them all.
TEST(ProductFormOfManyFields, BuildsTheRestLaterInPlaceAndChecksThemAll) {
    Json many = Json::object();
    // Two digits with a leading zero, as in f07, so that sorting the keys as text gives the same
    // order as their numbers.
    const auto key = [](int i) { return QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0')); };
    // Forty fields in which f30 alone is required: it moves to the top of the form, though it
    // stands late in the schema.
    for (int i = 0; i < 40; ++i)
        many[key(i).toStdString()] = {{"type", "char"},
                                      {"string", "Field " + std::to_string(i)},
                                      {"order", i},
                                      {"required", i == 30}};
    OfflineClipboard offline;
    FakeSecureStore store;
    BackendApiClient client{offline.network, store, QUrl(QStringLiteral("http://127.0.0.1:1"))};
    SecureStorageService storage{store};
    ProductViewModel products{client, many, std::make_shared<BackendRepository>(client), storage};
    // Set before a form exists, so an editor built late must fetch its value when it is made.
    products.updateField(products.products()[0].id, key(35), "kept");
    const auto built = [](const ProductForm& form) {
        return form.findChildren<FieldEditor*>().size();
    };

    // This form is not shown and gets no turn of the event loop, so the check itself has to build
    // the remaining fields.
    ProductForm checked{products, offline.clipboard};
    EXPECT_LT(built(checked), 40);
    EXPECT_FALSE(checked.validate()); // the required field, built for the check, is empty
    EXPECT_EQ(built(checked), 40);

    ProductForm form{products, offline.clipboard};
    form.resize(600, 3000);
    form.show();
    EXPECT_LT(built(form), 40);
    // The required field comes first, the other thirty-nine follow in order without it.
    QStringList expected{key(30)};
    for (int i = 0; i < 40; ++i)
        if (i != 30)
            expected << key(i);
    // The fields shown, top to bottom, once the last turn's are laid out.
    const auto shownKeys = [&form] {
        QList<FieldEditor*> shown;
        for (FieldEditor* editor : form.findChildren<FieldEditor*>())
            if (editor->isVisibleTo(&form))
                shown << editor;
        std::sort(shown.begin(), shown.end(), [&form](FieldEditor* a, FieldEditor* b) {
            return a->mapTo(&form, QPoint()).y() < b->mapTo(&form, QPoint()).y();
        });
        QStringList keys;
        for (FieldEditor* editor : shown)
            keys << editor->key();
        return keys;
    };
    // The number of editors alone is not enough: the last ones exist before the layout has placed
    // them, and the order is read from positions. On failure the keys are printed as they stood.
    ASSERT_TRUE(QTest::qWaitFor([&] { return built(form) == 40 && shownKeys() == expected; }))
        << shownKeys().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(form.findChild<TextFieldEditor*>(QStringLiteral("field_f35"))->line().text(),
              QStringLiteral("kept"));
}

} // namespace

// The list makes a card only for a product that came and keeps every other card as it
// was: typing, choosing, adding and removing leave the other cards' widgets alone.
TEST_F(ProductFormTest, TheProductListMakesOnlyTheCardsOfNewProducts) {
    // The list works on the fixture's model next to the form, and both follow the same changes.
    ProductList list(products);
    list.resize(240, 600);
    list.show();
    const auto cards = [&list] { return list.findChildren<ProductCard*>(); };
    const auto name = [](ProductCard* card) {
        return card->findChild<QLabel*>(QStringLiteral("productCardName"))->text();
    };
    products.updateField(products.products()[0].id, QStringLiteral("name"), "Lamp");
    products.addProduct();
    products.updateField(products.products()[1].id, QStringLiteral("name"), "Chair");
    // Pointers to the cards: comparing them later tells a card that was kept from one that was
    // rebuilt with the same text.
    const QList<ProductCard*> before = cards();
    ASSERT_EQ(before.size(), 2);
    int made = 0;
    int gone = 0;
    // Serves as context for the connections. It is declared after the list and so destroyed before
    // it, which cuts them before the cards' own end could reach the counters.
    const QObject counting; // the cards go with the list, after the counts
    QObject::connect(&products, &ProductViewModel::productAdded, &counting, [&] { ++made; });
    for (ProductCard* card : before)
        QObject::connect(card, &QObject::destroyed, &counting, [&] { ++gone; });

    products.updateField(products.products()[1].id, QStringLiteral("name"), "Armchair");
    products.setCurrentProductIndex(0);
    // Same pointers in the same order, while the names checked next show that the text inside was
    // updated.
    EXPECT_EQ(cards(), before);
    EXPECT_EQ(name(before[0]), QStringLiteral("Lamp"));
    EXPECT_EQ(name(before[1]), QStringLiteral("Armchair"));

    products.addProduct();
    const QList<ProductCard*> three = cards();
    ASSERT_EQ(three.size(), 3);
    // The new card joins the old two; neither was replaced to make room for it.
    EXPECT_TRUE(three.contains(before[0]) && three.contains(before[1]));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(gone, 0);

    // The first goes: its card alone; a click on the one that stood second chooses it.
    products.removeProduct(0);
    EXPECT_EQ(gone, 1);
    EXPECT_TRUE(cards().contains(before[1]));
    // This card was made for the product at index 1, which is at 0 now. The click must find the
    // product itself and not its old place.
    QTest::mouseClick(before[1], Qt::LeftButton);
    EXPECT_EQ(products.currentProduct().values["name"], "Armchair");
}

// With two products or more a search above the cards keeps those whose name holds its
// words, ignoring case.
TEST_F(ProductFormTest, TheProductListSearchKeepsTheCardsThatMatch) {
    ProductList list(products);
    list.resize(240, 600);
    list.show();
    auto* search = list.findChild<QLineEdit*>(QStringLiteral("productSearch"));
    ASSERT_NE(search, nullptr);
    EXPECT_FALSE(search->isVisible()); // one product: nothing to search
    products.updateField(products.products()[0].id, QStringLiteral("name"), "Oak Lamp");
    products.addProduct();
    // The second product makes the search appear, without the list being built again.
    products.updateField(products.products()[1].id, QStringLiteral("name"), "Walnut Chair");
    ASSERT_TRUE(search->isVisible());
    EXPECT_EQ(search->accessibleName(), QStringLiteral("Search products..."));
    // Cards that do not match are hidden and stay in the tree, so visibility decides what counts
    // as shown.
    const auto shown = [&list] {
        QStringList names;
        for (ProductCard* card : list.findChildren<ProductCard*>())
            if (card->isVisible())
                names << card->findChild<QLabel*>(QStringLiteral("productCardName"))->text();
        return names;
    };
    search->setText(QStringLiteral("lamp"));
    EXPECT_EQ(shown(), QStringList{"Oak Lamp"});
    // No match leaves an empty list; clearing the search brings both cards back.
    search->setText(QStringLiteral("teak"));
    EXPECT_TRUE(shown().isEmpty());
    search->clear();
    EXPECT_EQ(shown().size(), 2);
}

// A card's × takes a product with work away at once, and the notice that says so brings
// it back; a blank product's card goes without a word.
TEST_F(ProductFormTest, ACardsRemovalIsOfferedForUndo) {
    ProductList list(products);
    list.resize(240, 600);
    list.show();
    // Finds the card by its place among the list's children, which here follows the order of the
    // products.
    const auto removeButton = [&list](int at) {
        return list.findChildren<ProductCard*>()[at]->findChild<QToolButton*>(
            QStringLiteral("productCardRemove"));
    };
    products.updateField(products.products()[0].id, QStringLiteral("name"), "Lamp");
    products.addProduct();
    QTest::mouseClick(removeButton(1), Qt::LeftButton); // blank: nothing to undo
    // The list has no parent, so it is its own window, and a notice would be found inside it.
    EXPECT_EQ(list.window()->findChild<QPushButton*>(QStringLiteral("noticeAction")), nullptr);
    ASSERT_EQ(products.products().size(), 1u);

    // The list laid out again without the card that went.
    ASSERT_TRUE(QTest::qWaitFor([&] { return removeButton(0)->height() > 0; }));
    QTest::mouseClick(removeButton(0), Qt::LeftButton);
    // Removing the only product does not leave the model without one: a blank product is current
    // afterwards.
    EXPECT_TRUE(products.currentProduct().values["name"].is_null());
    // The button in the notice is the way back, so it has to be there as soon as the removal is
    // done.
    auto* undo = list.window()->findChild<QPushButton*>(QStringLiteral("noticeAction"));
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(list.window()->findChild<QLabel*>(QStringLiteral("noticeText"))->text(),
              QStringLiteral("“Lamp” was removed from the list"));
    QTest::mouseClick(undo, Qt::LeftButton);
    ASSERT_EQ(products.products().size(), 1u); // the blank one gave way
    EXPECT_EQ(products.currentProduct().values["name"], "Lamp");
}

// A yes-or-no field is a check box under its own label: a tick writes true or false, the
// clear button nothing, and the model's plain flags ("true", 1) show ticked.
TEST(FlagFieldEditor, ATickWritesAFlagAndTheModelsFlagsShowAsTicks) {
    OfflineClipboard offline;
    const std::vector<FieldSpec> specs =
        fieldSpecsOf(Json::parse(R"({"sale_ok": {"string": "Can be Sold", "type": "boolean"}})"));
    ASSERT_EQ(specs.size(), 1U);
    QWidget window;
    // The factory returns the common base; the cast proves that the type "boolean" led to the
    // check box editor. The window is the parent and deletes it.
    auto* editor = dynamic_cast<FlagFieldEditor*>(
        makeFieldEditor(specs[0], false, offline.clipboard, &window));
    ASSERT_NE(editor, nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(editor->box().text(), QStringLiteral("Can be Sold"));
    EXPECT_EQ(editor->box().accessibleName(), QStringLiteral("Can be Sold"));
    // Collects what the editor reports as edits, in order, so that both a missing and a surplus
    // signal would show.
    std::vector<Json> written;
    QObject::connect(editor, &FieldEditor::edited,
                     [&](const Json& value) { written.push_back(value); });

    // The text "true" and the number 1 tick the box as true does; "no", false and null leave it
    // unticked.
    const struct {
        Json value;
        bool ticked;
    } shown[] = {{true, true},   {"true", true}, {1, true},
                 {false, false}, {"no", false},  {Json(), false}};
    for (const auto& c : shown) {
        editor->setValue(c.value);
        EXPECT_EQ(editor->box().isChecked(), c.ticked) << c.value.dump();
    }
    EXPECT_TRUE(written.empty()); // values from the model are no edits

    // The last value shown was null, so the box starts unticked and two clicks give true, then
    // false.
    QTest::mouseClick(&editor->box(), Qt::LeftButton);
    QTest::mouseClick(&editor->box(), Qt::LeftButton);
    EXPECT_EQ(written, (std::vector<Json>{true, false}));
    auto* clear = editor->findChild<QToolButton*>(QStringLiteral("clearField"));
    // The box is unticked, yet the field can be cleared: false is a value, unlike null.
    ASSERT_TRUE(clear->isVisible());
    clear->click();
    EXPECT_EQ(written.back(), Json());
    EXPECT_FALSE(editor->box().isChecked());

    // The second argument makes the editor read-only, which for a flag means a disabled box.
    auto* readOnly = makeFieldEditor(specs[0], true, offline.clipboard, &window);
    EXPECT_FALSE(readOnly->findChild<QCheckBox*>()->isEnabled());
}
