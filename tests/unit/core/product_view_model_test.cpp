/*
 * Exercises the product list behind an editor: the defaults a new product starts with, field and
 * attribute edits, removal with a one-step undo, the signals that announce changes, and sign-out.
 * Each test gets its view model from the shared fixture, drives it by list index, then reads back
 * the values or looks at the Qt signals that were recorded. The API client and the storage service
 * share one in-memory store, so a single look at it shows what sign-out left behind. Within a test
 * the steps build on the list left by the earlier ones, so reordering them changes the indices and
 * the expected results.
 */
#include "core/api/backend_api_client.h"
#include "core/auth/session_view_model.h"
#include "core/products/backend_repository.h"
#include "core/products/product_view_model.h"
#include "core/storage/secure_storage_service.h"
#include "support/fake_secure_store.h"
#include "support/qt_printers.h"
#include "support/run_task.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A destination that only wants the Odoo defaults.
class OdooLikeRepository : public BackendRepository {
public:
    using BackendRepository::BackendRepository;
    bool wantsOdooDefaults() const override { return true; }
};

// The defaults cover the shapes a many2one can arrive in: an [id, label] pair, a bare id and an
// empty string. The tests expect the pair to be reduced to its id, 7, and the other two to be kept
// as they are.
const Json schema = Json::parse(R"({
    "name": {"string": "Name", "type": "char", "defaultValue": null},
    "categ_id": {"string": "Category", "type": "many2one", "defaultValue": [7, "All / Chairs"]},
    "uom_id": {"string": "Unit", "type": "many2one", "defaultValue": 1},
    "uom_po_id": {"string": "Purchase Unit", "type": "many2one", "defaultValue": ""},
    "sale_ok": {"string": "Can be sold", "type": "boolean", "defaultValue": false}})");

class ProductModel : public testing::Test {
protected:
    // The schema is taken by value, so each model gets its own copy and the shared constant stays
    // unchanged. The client and storage are passed as fixture members, which outlive a model held
    // in a test's local variable.
    std::unique_ptr<ProductViewModel> model(Json fieldSchema, bool odoo = false) {
        std::shared_ptr<ProductRepository> repository =
            odoo ? std::make_shared<OdooLikeRepository>(client)
                 : std::make_shared<BackendRepository>(client);
        return std::make_unique<ProductViewModel>(client, std::move(fieldSchema), repository,
                                                  storage);
    }
    // Declaration order matters here: the client is built from the network manager and the store,
    // and the storage service from the store, so both must come first.
    QNetworkAccessManager network;
    FakeSecureStore store;
    // A loopback address where no service is expected to answer, so the tests run without a
    // backend.
    BackendApiClient client{network, store, QUrl(QStringLiteral("http://127.0.0.1:1"))};
    SecureStorageService storage{store};
};

TEST_F(ProductModel, NewProductsStartWithTheSchemaDefaults) {
    const auto service = model(schema);
    // The active flag is expected although the schema has no such field: the model adds it itself.
    EXPECT_EQ(service->currentProduct().values,
              Json::parse(R"({"name": null, "categ_id": 7, "uom_id": 1, "uom_po_id": "",
                              "sale_ok": false, "active": true})"));
    // With an empty schema, whatever appears besides active comes from the repository asking for
    // the Odoo defaults.
    const auto odoo = model(Json::object(), true);
    EXPECT_EQ(odoo->currentProduct().values,
              Json::parse(R"({"type": "consu", "sale_ok": true, "purchase_ok": true,
                              "active": true})"));
    // A schema default wins over the Odoo defaults.
    EXPECT_EQ(model(schema, true)->currentProduct().values["sale_ok"], false);
}

TEST_F(ProductModel, ListKeepsOneProductAndAValidIndex) {
    const auto products = model(schema);
    products->updateField(0, QStringLiteral("name"), "A");
    products->addProduct();
    products->updateField(1, QStringLiteral("name"), "B");
    products->addProduct();
    products->updateField(2, QStringLiteral("name"), "C");
    products->setCurrentProductIndex(1);
    // The index stays at 1 while the list shrinks from A, B, C to B, C, so the product shown moves
    // from B to C.
    products->removeProduct(0); // B, C with C shown
    EXPECT_EQ(products->products().size(), 2u);
    EXPECT_EQ(products->currentProduct().values["name"], "C");
    // Index 5 lies outside a list of two; the current index must still be 1 afterwards.
    products->setCurrentProductIndex(5);
    EXPECT_EQ(products->currentProductIndex(), 1);
    // Removing the last entry while it is current leaves index 1 past the end, so the index has to
    // drop to 0.
    products->removeProduct(1);
    EXPECT_EQ(products->currentProductIndex(), 0);
    products->removeProduct(0); // the only one: a fresh one takes its place
    ASSERT_EQ(products->products().size(), 1u);
    // The category default of 7 shows that the replacement was built from the schema and is not an
    // empty object.
    EXPECT_EQ(products->currentProduct().values["categ_id"], 7);
    EXPECT_EQ(products->currentProductIndex(), 0);
}

TEST_F(ProductModel, FieldsUnitsAndAttributes) {
    const auto products = model(schema);
    QSignalSpy changes(products.get(), &ProductViewModel::changed);
    // updateField drops a key the schema lacks, and likewise an index past the end, without
    // emitting a signal. updateProduct, used further down, takes the same key without that check.
    products->updateField(0, QStringLiteral("not_in_schema"), "x");
    products->updateField(3, QStringLiteral("name"), "x");
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(products->currentProduct().values.contains("not_in_schema"));
    products->updateProduct(QStringLiteral("not_in_schema"), "x");
    EXPECT_EQ(products->currentProduct().values["not_in_schema"], "x");

    // The unit was already 1 by default, yet setting it still fills the empty purchase unit. Once
    // that holds 1, changing the unit to 2 leaves it alone.
    products->updateField(0, QStringLiteral("uom_id"), 1);
    EXPECT_EQ(products->currentProduct().values["uom_po_id"], 1); // follows the sales unit
    products->updateField(0, QStringLiteral("uom_id"), 2);
    EXPECT_EQ(products->currentProduct().values["uom_po_id"], 1); // until it has its own

    products->addAttribute(0, QStringLiteral("Color"), {QStringLiteral("Blue")});
    // Adding to an existing attribute merges the values: Blue is already there, so only Red is new
    // and Blue is not listed twice.
    products->addAttribute(0, QStringLiteral("Color"),
                           {QStringLiteral("Red"), QStringLiteral("Blue")});
    EXPECT_EQ(*products->currentProduct().attribute(QStringLiteral("Color")),
              (QStringList{"Blue", "Red"}));
    products->removeAttributeByName(0, QStringLiteral("Color"));
    EXPECT_TRUE(products->currentProduct().attributes.empty());
}

// Work is what the user or a fetch put in: never what every new product starts with.
TEST_F(ProductModel, UnsavedWorkIsWhatWasPutInNotTheDefaults) {
    // An empty string as the default must count as unfilled, just as null and false do.
    const Json plain = Json::parse(R"({"name": {"type": "char", "defaultValue": ""}})");
    EXPECT_FALSE(model(plain)->hasAnyFilledData());
    EXPECT_FALSE(model(Json::object(), true)->hasAnyFilledData()); // the Odoo defaults
    EXPECT_FALSE(model(schema)->hasAnyFilledData());               // a default of false
    const auto products = model(schema);
    products->updateField(0, QStringLiteral("sale_ok"), true); // a default changed
    EXPECT_TRUE(products->hasAnyFilledData());
    products->addProduct();
    products->addProduct(); // two more, untouched
    EXPECT_EQ(products->filledProductCount(), 1);
    // Values are not the only work that counts: product 2 still has its default fields, but one
    // attribute raises the count from 1 to 2.
    products->addAttribute(2, QStringLiteral("Size"), {QStringLiteral("S")});
    EXPECT_EQ(products->filledProductCount(), 2);
    products->clearAll();
    products->addProduct();
    EXPECT_FALSE(products->hasAnyFilledData());
}

// What the user removes comes back, once, as it was and where it stood: one product, or
// all of them; a blank product left in their place gives way, what came since stays.
TEST_F(ProductModel, ARemovalIsUndoneOnce) {
    // Shows the list as names, with "-" for a product whose name is still null. The products are
    // const here, so the lookup needs the key to exist; the schema's name field provides it.
    const auto names = [](const ProductViewModel& products) {
        QStringList list;
        for (const Product& product : products.products())
            list << QString::fromStdString(product.values["name"].is_string()
                                               ? product.values["name"].get<std::string>()
                                               : std::string("-"));
        return list;
    };
    const auto products = model(schema);
    for (const char* name : {"A", "B", "C"}) {
        // The first pass finds the initial blank product and names it A. Later passes find a name
        // already set, so they add a product, which becomes current, and name that one.
        if (products->currentProduct().values["name"].is_string())
            products->addProduct();
        products->updateField(products->currentProductIndex(), QStringLiteral("name"), name);
    }
    // Gives B more than a name, so the undo below also has to bring back its attributes.
    products->addAttribute(1, QStringLiteral("Size"), {QStringLiteral("S")});
    products->setCurrentProductIndex(1);

    products->removeProduct(1);
    EXPECT_EQ(names(*products), (QStringList{"A", "C"}));
    ASSERT_TRUE(products->canUndoRemoval());
    EXPECT_EQ(products->lastRemovedProduct()->values["name"], "B");
    EXPECT_TRUE(products->undoRemoval());
    EXPECT_EQ(names(*products), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(products->currentProduct().values["name"], "B");
    EXPECT_EQ(*products->currentProduct().attribute(QStringLiteral("Size")), QStringList{"S"});
    EXPECT_FALSE(products->undoRemoval()); // one step

    products->clearAll();
    EXPECT_EQ(names(*products), QStringList{"-"});
    // With a second product in the list, the blank at index 0 is no longer alone, so the undo
    // keeps both and puts the restored three in front of them.
    products->addProduct();
    products->updateField(1, QStringLiteral("name"), "D"); // begun since
    EXPECT_TRUE(products->undoRemoval());
    EXPECT_EQ(names(*products), (QStringList{"A", "B", "C", "-", "D"}));
    // Removing from the end keeps index 3 valid for the second call. The clearAll that follows
    // replaces the remembered removal, so the undo returns A, B and C, not D.
    products->removeProduct(4);
    products->removeProduct(3);
    products->clearAll();
    EXPECT_TRUE(products->undoRemoval());
    EXPECT_EQ(names(*products), (QStringList{"A", "B", "C"})); // the blank one gave way

    // A blank product's removal takes no work: nothing to undo, even of an earlier removal.
    products->removeProduct(0);
    products->addProduct();
    // addProduct made the blank one current, so this index points at it and not at B or C.
    products->removeProduct(products->currentProductIndex());
    EXPECT_FALSE(products->canUndoRemoval());
}

// A view updates what changed: one product's card when it was typed into, the whole
// list when products came, went or another became current.
TEST_F(ProductModel, ChangesSayWhatChanged) {
    const auto products = model(schema);
    products->addProduct();
    // Ids identify a product independently of its position, so the signals are compared with this
    // id and not with index 1.
    const quint64 second = products->products()[1].id;
    // The spies are attached after the setup, so adding the second product is not counted.
    QSignalSpy list(products.get(), &ProductViewModel::listChanged);
    QSignalSpy product(products.get(), &ProductViewModel::productChanged);
    // The order matters: Size must be added before it can be removed. The picture edit takes no
    // index and reaches the second product because that one is current.
    const std::pair<const char*, std::function<void()>> productEdits[] = {
        {"field", [&] { products->updateField(1, QStringLiteral("name"), "Lamp"); }},
        {"attribute", [&] { products->addAttribute(1, QStringLiteral("Size"), {"L"}); }},
        {"attribute gone", [&] { products->removeAttributeByName(1, QStringLiteral("Size")); }},
        {"picture", [&] { products->updateProduct(QStringLiteral("image_1920"), "cGlj"); }},
    };
    for (const auto& [name, edit] : productEdits) {
        product.clear();
        edit();
        // Stops the test unless there is exactly one signal, since the next line reads the first
        // entry.
        ASSERT_EQ(product.size(), 1) << name;
        EXPECT_EQ(product[0][0].value<quint64>(), second) << name;
    }
    EXPECT_EQ(list.size(), 0);
    // These also run in sequence: the added product makes three, which is what makes index 2 valid
    // for the removal. That removal takes away the current product too, yet must still give a
    // single listChanged.
    const std::pair<const char*, std::function<void()>> listEdits[] = {
        {"current", [&] { products->setCurrentProductIndex(0); }},
        {"added", [&] { products->addProduct(); }},
        {"removed", [&] { products->removeProduct(2); }},
        {"cleared", [&] { products->clearAll(); }},
    };
    // Before each, an editor holding typed text hands it to its own product.
    QSignalSpy about(products.get(), &ProductViewModel::aboutToChangeList);
    for (const auto& [name, edit] : listEdits) {
        list.clear();
        product.clear();
        about.clear();
        edit();
        EXPECT_EQ(about.size(), 1) << name;
        EXPECT_EQ(list.size(), 1) << name;
        EXPECT_EQ(product.size(), 0) << name;
    }
}

TEST_F(ProductModel, UserAndSignOut) {
    runTask(client.saveTokens(QStringLiteral("a"), QStringLiteral("r"), QStringLiteral("u@x.test"),
                              QStringLiteral("Ulla"), QStringLiteral("admin")));
    // These credentials land in the same store as the tokens above, so the final check covers
    // both.
    runTask(storage.saveCrmCredentials(QStringLiteral("key"), QStringLiteral("db"),
                                       QStringLiteral("2"), QStringLiteral("http://odoo"),
                                       QStringLiteral("u-1"), QStringLiteral("19.0")));
    SessionViewModel session(client);
    QSignalSpy changed(&session, &SessionViewModel::changed);
    runTask(session.load());
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(session.email(), QStringLiteral("u@x.test"));
    EXPECT_EQ(session.name(), QStringLiteral("Ulla"));
    EXPECT_TRUE(session.isAdmin());
    const auto products = model(schema);
    // The service cannot be reached: the session and the CRM credentials go anyway.
    runTask(products->logout());
    EXPECT_TRUE(store.values.isEmpty());
}

} // namespace

// A list view adds, removes and marks the cards the events name, in the list's order;
// a form shows again the field that changed.
TEST_F(ProductModel, ListEventsNameTheProducts) {
    const auto products = model(schema);
    std::vector<std::string> events;
    // Makes a slot that writes a prefix and the product id, such as "+5", into the shared event
    // list, so the order across different signals can be checked.
    const auto record = [&](const char* what) {
        return [&events, what](quint64 id) { events.push_back(what + std::to_string(id)); };
    };
    QObject::connect(products.get(), &ProductViewModel::productAdded, record("+"));
    QObject::connect(products.get(), &ProductViewModel::productRemoved, record("-"));
    QObject::connect(products.get(), &ProductViewModel::currentChanged, record("*"));
    QObject::connect(products.get(), &ProductViewModel::fieldChanged,
                     [&](quint64 id, const QString& key) {
                         events.push_back(std::to_string(id) + "." + key.toStdString());
                     });
    const quint64 first = products->products()[0].id;
    // Expected ids are counted from the first product's, so the test relies on consecutive
    // numbering but not on where it starts.
    const auto id = [first](int offset) { return std::to_string(first + quint64(offset)); };
    // Removing index 1 while index 0 is current gives no "*" event, as the current product stays
    // the same. Removing index 0 then does, because current passes to id 2. Clearing removes id 2
    // and adds a blank one with id 3: ids are not reused.
    const std::pair<std::function<void()>, std::vector<std::string>> steps[] = {
        {[&] { products->addProduct(); }, {"+" + id(1), "*" + id(1)}},
        {[&] { products->addProduct(); }, {"+" + id(2), "*" + id(2)}},
        {[&] { products->setCurrentProductIndex(0); }, {"*" + id(0)}},
        {[&] { products->removeProduct(1); }, {"-" + id(1)}},
        {[&] { products->removeProduct(0); }, {"-" + id(0), "*" + id(2)}},
        {[&] { products->updateField(0, QStringLiteral("name"), "Lamp"); }, {id(2) + ".name"}},
        {[&] { products->updateProduct(QStringLiteral("image_1920"), "cGlj"); },
         {id(2) + ".image_1920"}},
        {[&] { products->clearAll(); }, {"-" + id(2), "+" + id(3), "*" + id(3)}},
    };
    for (const auto& [step, expected] : steps) {
        events.clear();
        step();
        EXPECT_EQ(events, expected);
    }
}
