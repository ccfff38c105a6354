/*
 * Checks how data fetched from a product page, by rules or by a model, becomes a product,
 * clipboard entries and form values. The first tests call the conversion and picture functions
 * directly. Those on the `Fetched` fixture run the clipboard and product view models over fakes,
 * with pictures given as data addresses so that their bytes come without a server. Asynchronous
 * steps are run to their end with `runTask` before their results are read. The later tests cover
 * the clipboard's signals and clearing, the fields told to the models when a workspace opens, and
 * the cutting of overlong values.
 */
#include "core/api/backend_api_client.h"
#include "core/clipboard/ai_result_conversion.h"
#include "core/clipboard/clipboard_manager.h"
#include "core/clipboard/clipboard_service.h"
#include "core/clipboard/clipboard_view_model.h"
#include "core/clipboard/form_filling.h"
#include "core/clipboard/product_fetch.h"
#include "core/clipboard/raw_value_text.h"
#include "core/clipboard/value_lengths.h"
#include "core/errors/failure.h"
#include "core/net/picture_download.h"
#include "core/ports/platform_ports.h"
#include "core/products/backend_repository.h"
#include "core/products/product_view_model.h"
#include "core/registry/crm_registration.h"
#include "core/registry/service_locator.h"
#include "core/registry/setup_service_locator.h"
#include "core/storage/secure_storage_service.h"
#include "support/fake_app_info.h"
#include "support/fake_clipboard.h"
#include "support/fake_preference_store.h"
#include "support/fake_script_page_loader.h"
#include "support/fake_secure_store.h"
#include "support/log_capture.h"
#include "support/offline_clipboard.h"
#include "support/qt_printers.h"
#include "support/recording_screen_context.h"
#include "support/rule_extraction.h"
#include "support/run_task.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Bytes of a picture and the data address that carries them.
const QByteArray pictureBytes("\x89PNG\r\n\x1a\n picture bytes", 22);
// The page the products are fetched from.
const QString pageAddress = QStringLiteral("https://shop.test/linen-cushion");
// Built from `pictureBytes`, so tests can compare a downloaded picture with the same bytes. It
// must stay below that constant, because constants of one file are initialised in the order they
// are written.
const QString pictureAddress =
    QStringLiteral("data:image/png;base64,") + QString::fromLatin1(pictureBytes.toBase64());

// Returns an optional because the product's fields are optionals: comparing the two directly makes
// an absent field a failed expectation instead of a read of an empty optional.
std::optional<QString> text(const char* value) {
    return QString::fromUtf8(value);
}

TEST(AIResultConversion, TheModelsAnswerAsAProduct) {
    // Leaves the method and the provider at their defaults, so these cases stand for an answer not
    // marked as a model's. The case that needs the mark builds its own result below.
    const auto convert = [](const char* data) {
        return convertAIResultToProduct(ExtractionResult{.data = Json::parse(data)},
                                        QStringLiteral("https://shop.test/p"));
    };
    const auto full = convert(R"({"name": "Lamp", "price": 19.5, "currency": "EUR",
        "brand": "Lumo", "imageUrls": ["https://a.test/1.png", "https://a.test/2.png"],
        "material": "brass"})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->name, text("Lamp"));
    EXPECT_EQ(full->price, text("19.5")); // a number becomes its text
    EXPECT_EQ(full->currency, text("EUR"));
    EXPECT_EQ(full->imageUrls, (QStringList{"https://a.test/1.png", "https://a.test/2.png"}));
    EXPECT_EQ(full->url, text("https://shop.test/p"));
    EXPECT_EQ(full->rawData["material"], "brass");
    EXPECT_TRUE(full->found.empty()); // the rules' answer through the models' service

    // A model's values are marked as the model's.
    const auto byModel = convertAIResultToProduct(
        ExtractionResult{.data = Json::parse(R"({"name": "Lamp", "price": 19.5})"),
                         .method = ExtractionMethod::ai,
                         .providerName = QStringLiteral("Claude")},
        QStringLiteral("https://shop.test/p"));
    ASSERT_TRUE(byModel);
    // The found price is written with two decimals, so 19.5 is kept as "19.50", while the
    // product's own price above reads "19.5". Both values carry the method and the provider's
    // name.
    EXPECT_EQ(byModel->found, (std::vector<FoundValue>{
                                  {"name", "Lamp", ValueSource::ai, "Claude"},
                                  {"price", "19.50", ValueSource::ai, "Claude"},
                              }));

    // Without a name the first text stands in; a single picture may come as a text.
    const auto unnamed = convert(R"({"list_price": 12, "x_title": "", "default_code": "A-1",
                                     "imageUrls": "https://a.test/only.png"})");
    ASSERT_TRUE(unnamed);
    // `list_price` is a number and `x_title` is empty, so "A-1" is the first text that can serve
    // as a name. The picture's address is a text too, but must not be taken before it.
    EXPECT_EQ(unnamed->name, text("A-1"));
    EXPECT_EQ(unnamed->imageUrls, QStringList{"https://a.test/only.png"});
    // Neither a null nor the word "null" counts as text for the name. The product itself still
    // comes back, since the arrow needs a filled optional.
    EXPECT_FALSE(convert(R"({"a": null, "b": "null"})")->name);

    // An answer with no entries gives no product at all, unlike the one above, which gives a
    // product without a name.
    EXPECT_FALSE(convert("{}"));
    EXPECT_FALSE(convertAIResultToProduct(ExtractionResult{}, QString()));
    // An SKU of digits may come as a number; a list under a text key voids the answer.
    EXPECT_EQ(convert(R"({"name": "Lamp", "sku": 4711, "brand": 7.5})")->sku, text("4711"));
    EXPECT_EQ(convert(R"({"name": "Lamp", "brand": 7.5})")->brand, text("7.5"));
    // A list cannot be one SKU, so the conversion throws instead of picking "A" or leaving the
    // field out. Callers have to expect a `Failure` as well as an empty result.
    EXPECT_THROW(convert(R"({"name": "Lamp", "sku": ["A", "B"]})"), Failure);
}

// Texts go before numbers inside an object: {"a": "", "b": 3, "c": "third"} gives "third" although
// 3 comes earlier, and only without a text does the first number count. An offer's own address is
// passed over for its price. List entries are joined by line breaks with nulls left out, and a
// text nested too deeply gives an empty result, which bounds the descent.
TEST(AIResultConversion, ValueTextOfRawEntries) {
    const struct {
        const char* value;
        const char* text;
    } cases[] = {
        {R"("plain")", "plain"},
        {"12.5", "12.5"},
        {"true", "true"},
        {R"({"@type": "Brand", "name": "Nordhus"})", "Nordhus"},
        {R"({"a": "", "b": 3, "c": "third"})", "third"},
        {R"({"a": 3, "b": 4})", "3"},
        {"{}", ""},
        {R"(["red", null, 2])", "red\n2"},
        // Never JSON: objects in lists and objects read by their readable members.
        {R"([{"@type": "Review", "author": {"@type": "Person", "name": "Ann"},
             "reviewBody": "Sturdy"}, {"@type": "Review", "reviewRating": {"ratingValue": 4}}])",
         "Sturdy\n4"},
        {R"({"@type": "AggregateRating", "ratingValue": 4.5, "reviewCount": 12})", "4.5"},
        {R"({"@type": "Offer", "seller": {"@type": "Organization", "name": "Shop"}})", "Shop"},
        {R"({"@type": "Offer", "url": "https://shop.test/p", "price": "45"})", "45"},
        {R"({"@type": "Thing"})", ""},
        {R"([[[[[[["deep"]]]]]]])", ""},
        // The vocabulary's addresses by their terms.
        {R"("https://schema.org/InStock")", "InStock"},
        {R"({"availability": "http://schema.org/OutOfStock"})", "OutOfStock"},
        {R"("https://schema.org")", ""},
        {R"("https://schema.org.evil.test/x")", "https://schema.org.evil.test/x"},
    };
    // The JSON source is added to the failure message, because the compared texts alone would not
    // tell which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(rawValueText(Json::parse(c.value)), QString::fromUtf8(c.text)) << c.value;
}

// A good source gives the base64 text, not the decoded bytes. Each bad one must give an empty
// optional and not throw, because callers go on to the next picture after a failure. The data
// addresses cover three ways to be malformed: a character outside the alphabet, no comma, and
// nothing after the comma.
TEST(PictureDownload, DataAddressesAndAddressesThatAreNoPictures) {
    QNetworkAccessManager network;
    PictureDownloader pictures(network);
    const QString base64 = QString::fromLatin1(pictureBytes.toBase64());
    const struct {
        QString source;
        std::optional<QString> result;
    } cases[] = {
        {pictureAddress, base64},
        {QStringLiteral("data:image/png;base64,not*base64"), std::nullopt},
        {QStringLiteral("data:image/png;base64"), std::nullopt},  // no comma
        {QStringLiteral("data:image/png;base64,"), std::nullopt}, // comma last
        {QStringLiteral("ftp://pictures.test/a.png"), std::nullopt},
        {QStringLiteral("/images/relative.png"), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runTask(pictures.convertImageToBase64(c.source)), c.result)
            << c.source.toStdString();
}

// Holds the field names of both kinds of CRM used here: `list_price`, `default_code` and
// `image_1920` for "odoo", `title`, `price` and `images` for "shopify". One schema can therefore
// serve both, and the name passed to the filling functions decides which fields are used. It has
// no `brand_id` and no `weight`, which some expectations rely on.
const Json schema = Json::parse(R"({
    "name": {"type": "char"}, "list_price": {"type": "monetary"},
    "default_code": {"type": "char"}, "brand": {"type": "char"},
    "description_sale": {"type": "text"}, "categ_id": {"type": "many2one"},
    "image_1920": {"type": "binary"},
    "title": {"type": "char"}, "price": {"type": "char"}, "images": {"type": "char"}})");

// The order of the members matters: `offline` owns the network, the system clipboard, the monitor
// and the view model that the references below it name, and `client`, `storage` and `products` are
// built from members above them. Destruction runs the other way, so `products` goes before the
// clipboard it points to.
class Fetched : public testing::Test {
protected:
    // Runs after all members are built, so the pointer names a finished view model.
    Fetched() { products.setClipboard(&clipboard); }

    // Gives the list in its own order, with a fixed word for each picture. The text is read only
    // for entries of the text type, since other entries need not have one.
    QStringList entries() const {
        QStringList shown;
        for (const ClipboardItem& item : clipboard.clipboardItems())
            shown << (item.type == ClipboardItemType::text ? *item.text
                                                           : QStringLiteral("<picture>"));
        return shown;
    }
    // Looks up the current product on each call, so after `addProduct` or a change of index it
    // reads another product. The reference should not be kept across such a change.
    const Json& values() const { return products.currentProduct().values; }

    OfflineClipboard offline;
    QNetworkAccessManager& network = offline.network;
    FakeClipboard& system = offline.system;
    ClipboardService& monitor = offline.monitor;
    ClipboardViewModel& clipboard = offline.clipboard;
    PictureDownloader pictures{network};
    FakeSecureStore store;
    BackendApiClient client{network, store, QUrl(QStringLiteral("http://127.0.0.1:1"))};
    SecureStorageService storage{store};
    ProductViewModel products{client, schema, std::make_shared<BackendRepository>(client), storage};
    RecordingScreenContext context;
};

TEST_F(Fetched, RawDataBecomesReadableEntriesOnceEach) {
    ExtractedProduct product;
    product.name = QStringLiteral("Oak Chair");
    // The address of the page itself must not become an entry, even though it differs from the raw
    // data's `url`; `sameAs` repeats it below to check that.
    product.url = QStringLiteral("http://127.0.0.1:8000/oak-chair.html"); // a saved copy
    product.rawData = Json::parse(R"({"@context": "https://schema.org", "@type": "Product",
        "@id": "https://shop.test/oak-chair#product", "name": "Oak Chair",
        "alternateName": "Oak Chair", "url": "https://shop.test/oak-chair",
        "sameAs": "http://127.0.0.1:8000/oak-chair.html",
        "brand": {"@type": "Brand", "name": "Nordhus"}, "categ_id": "Chairs", "sku": null,
        "description_sale": "", "imageUrls": ["ignored"], "material": ["oak", "paper"],
        "offers": {"@type": "Offer", "price": "45.00", "priceCurrency": "EUR",
                   "availability": "https://schema.org/InStock"},
        "review": [{"@type": "Review", "reviewBody": "Sturdy",
                    "author": {"@type": "Person", "name": "Ann"}}]})");

    QSignalSpy changes(&clipboard, &ClipboardViewModel::changed);
    addExtractedTextsToClipboard(clipboard, product);
    // Six entries remain. The name appears once although three places state it; the brand gives
    // its name, the offer its price and the review its body. Keys beginning with @, addresses, the
    // null `sku`, the empty description and `imageUrls` give nothing.
    EXPECT_EQ(entries(),
              (QStringList{"Oak Chair", "Nordhus", "Chairs", "oak\npaper", "45.00", "Sturdy"}));
    EXPECT_EQ(changes.size(), 6);
    for (const ClipboardItem& item : clipboard.clipboardItems())
        EXPECT_FALSE(ClipboardViewModel::isUrlItem(item)) << item.text->toStdString();
    // A schema.org address names a term of a vocabulary and is no product page, so it is not
    // offered as an address, while an https address of a shop is.
    EXPECT_FALSE(ClipboardViewModel::isUrlItem(ClipboardItem::fromText("https://schema.org")));

    // A second fetch of the same page adds its values again.
    addExtractedTextsToClipboard(clipboard, product);
    // Repeats are dropped within one call only, not against what the list already holds: 6 + 6 =
    // 12.
    EXPECT_EQ(entries().size(), 12);
}

TEST_F(Fetched, TheRecordsValuesFillTheirFieldsThenTheRawDataFillsWhatIsStillEmpty) {
    ExtractedProduct product;
    product.name = QStringLiteral("Oak Chair (page)");
    product.price = QStringLiteral("45.00");
    product.sku = QStringLiteral("OC-1");
    product.brand = QStringLiteral("Nordhus");
    product.description = QStringLiteral("Solid oak.");
    product.category = QStringLiteral("Chairs");
    product.gtin = QStringLiteral("4006381333931");
    product.weight = QStringLiteral("4.5");
    // The raw name and brand differ from the record's on purpose, so that the checks below show
    // which source won. `color` is found only here, and `material` has no field in the schema.
    product.rawData = Json::parse(R"({"@type": "Product", "name": "Oak Chair",
        "brand": {"@type": "Brand", "name": "Nordhus Ltd"}, "sku": null, "material": "oak",
        "color": "natural"})");
    const Json withDefaults = Json::parse(R"({
        "name": {"type": "char"}, "list_price": {"type": "monetary", "defaultValue": 0},
        "default_code": {"type": "char"}, "brand": {"type": "char"},
        "description_sale": {"type": "text"}, "categ_id": {"type": "many2one"},
        "barcode": {"type": "char"}, "weight": {"type": "float"}, "color": {"type": "char"}})");
    ProductViewModel odoo{client, withDefaults, std::make_shared<BackendRepository>(client),
                          storage};
    // Has to come before the filling: it makes the field non-empty, which is what keeps the
    // record's "Solid oak." out.
    odoo.updateField(0, QStringLiteral("description_sale"), "Typed by hand");

    form_filling::fillFields(odoo, product, QStringLiteral("odoo"));
    const Json& filled = odoo.currentProduct().values;
    EXPECT_EQ(filled["name"], "Oak Chair (page)");          // the record's merged value
    EXPECT_EQ(filled["brand"], "Nordhus");                  // the same
    EXPECT_EQ(filled["color"], "natural");                  // a raw key named like a field
    EXPECT_EQ(filled["barcode"], "4006381333931");          // the page's GTIN
    EXPECT_EQ(filled["weight"], "4.5");                     // in kilograms
    // The price also loses its trailing zeros on the way into the field: "45.00" becomes "45".
    EXPECT_EQ(filled["list_price"], "45");                  // the schema's 0 counts as empty
    EXPECT_EQ(filled["default_code"], "OC-1");              // through Odoo's name for the SKU
    EXPECT_EQ(filled["description_sale"], "Typed by hand"); // typed text stays
    // The key exists and holds null. Reading an absent key through a const `Json` is not allowed,
    // which is why the next check asks `contains` instead.
    EXPECT_TRUE(filled["categ_id"].is_null());              // a link field is never filled
    EXPECT_FALSE(filled.contains("material"));

    // A model's answer without a price: the rules' price, read beside it, fills the field.
    ExtractedProduct answered;
    answered.rawData = Json::parse(R"({"name": "Oak Chair"})");
    answered.found = {{"price", "39", ValueSource::pageSelectors, {}},
                      {"price", "41", ValueSource::jsonLd, {}}};
    ProductViewModel byModel{client, withDefaults, std::make_shared<BackendRepository>(client),
                             storage};
    form_filling::fillFields(byModel, answered, QStringLiteral("odoo"));
    // Two prices were found, 39 by the page's selectors and 41 in the JSON-LD. The 39, listed
    // first, fills the field, and the two are not mixed.
    EXPECT_EQ(byModel.currentProduct().values["list_price"], "39");
    EXPECT_TRUE(byModel.currentProduct().values["default_code"].is_null());

    // The same record under the other name: the name goes to `title` and the price to `price`,
    // which the "odoo" filling did not use.
    ProductViewModel shopify{client, schema, std::make_shared<BackendRepository>(client), storage};
    form_filling::fillFields(shopify, product, QStringLiteral("shopify"));
    EXPECT_EQ(shopify.currentProduct().values["title"], "Oak Chair (page)");
    EXPECT_EQ(shopify.currentProduct().values["price"], "45");
    EXPECT_FALSE(shopify.currentProduct().values.contains("weight")); // no such field
}

TEST_F(Fetched, WithoutRawDataTheCommonValuesGoThroughTheCrmsFieldNames) {
    ExtractedProduct product;
    product.name = QStringLiteral("Linen Cushion");
    // Dot for thousands and comma for decimals: the clipboard entry keeps this spelling and gets
    // the currency appended, while the form field receives the plain number 1299.
    product.price = QStringLiteral("€ 1.299,00");
    product.currency = QStringLiteral("EUR");
    // A set but empty SKU, unlike an absent one. It must not become an empty clipboard entry.
    product.sku = QString();
    product.brand = QStringLiteral("Textila");
    product.imageUrls = {QStringLiteral("ftp://nowhere.test/a.png"), pictureAddress};

    addExtractedTextsToClipboard(clipboard, product);
    EXPECT_EQ(entries(), (QStringList{"Linen Cushion", "€ 1.299,00 EUR", "Textila"}));

    // Has to exist before the task runs, because the failed download is reported in the log and
    // not to the caller.
    LogCapture log;
    runTask(populateFormFromExtractedProduct(context, products, pictures, product,
                                             QStringLiteral("odoo"), pageAddress));
    EXPECT_EQ(values()["name"], "Linen Cushion");
    EXPECT_EQ(products.currentProduct().sourceAddress, pageAddress); // for the record of saves
    EXPECT_EQ(values()["list_price"], "1299");
    EXPECT_EQ(values()["brand"], "Textila"); // no brand_id: the field named so
    // The first address fails and the second one's picture fills the field, so one bad address
    // does not cost the product its picture. The form holds base64 text, not bytes.
    EXPECT_EQ(values()["image_1920"], pictureBytes.toBase64().toStdString());
    EXPECT_TRUE(log.lines().contains(
        QStringLiteral("[ImageAutoLoad] Failed to download: ftp://nowhere.test/a.png")));

    // The new product becomes the current one, so `values()` below reads a form that the first
    // filling did not touch.
    products.addProduct();
    runTask(populateFormFromExtractedProduct(context, products, pictures, product,
                                             QStringLiteral("shopify"), pageAddress));
    EXPECT_EQ(values()["title"], "Linen Cushion");
    EXPECT_EQ(values()["price"], "1299");
    EXPECT_EQ(values()["images"], pictureBytes.toBase64().toStdString());
}

TEST_F(Fetched, PicturesArriveAfterwardsInThePagesOrderIntoTheProductTheyBelongTo) {
    const QString address = pictureAddress;
    const QString other = QStringLiteral("data:image/png;base64,") +
                          QString::fromLatin1(QByteArray("GIF89a other picture bytes").toBase64());
    QStringList addresses{QStringLiteral("ftp://nowhere.test/a.png"), address, other};
    // Makes 3 + 12 = 15 addresses, more than the ten that are tried. The repeats are not merged:
    // the nine entries are one picture of the first kind and eight of the other.
    for (int i = 0; i < 12; ++i)
        addresses << other;
    // The product is remembered by id, not by position or as the current one, because the list and
    // the selection may change while the downloads run.
    const quint64 fetchedInto = products.currentProduct().id;
    products.addProduct(); // the user moved on meanwhile

    runTask(loadFetchedPictures(context, &clipboard, &products, pictures, addresses, fetchedInto,
                                QStringLiteral("image_1920")));
    EXPECT_EQ(entries().size(), 9); // at most ten downloads, one of them failing
    // The failed first address leaves no gap, so the first picture that arrived heads the list.
    EXPECT_EQ(clipboard.clipboardItems().front().imageData, pictureBytes);
    // The product now on screen stays empty; the picture goes to the one at position 0, where the
    // fetch began.
    EXPECT_TRUE(values()["image_1920"].is_null());
    EXPECT_EQ(products.products()[0].values["image_1920"], pictureBytes.toBase64().toStdString());

    // A picture put in by hand stays; a product that left the list gets nothing.
    products.updateField(1, QStringLiteral("image_1920"), "by hand");
    runTask(loadFetchedPictures(context, &clipboard, &products, pictures, {other},
                                products.currentProduct().id, QStringLiteral("image_1920")));
    EXPECT_EQ(values()["image_1920"], "by hand");
    products.removeProduct(0);
    // The id no longer matches a product. The picture must not fall back to the current product,
    // whose value would then be replaced.
    runTask(loadFetchedPictures(context, &clipboard, &products, pictures, {other}, fetchedInto,
                                QStringLiteral("image_1920")));
    EXPECT_EQ(values()["image_1920"], "by hand");

    // Nothing more arrives once the screen has gone.
    context.alive = false;
    const auto before = entries().size();
    // Without a product id and a field name only the clipboard could receive the picture, so the
    // unchanged count shows that the dead context stopped it.
    runTask(loadFetchedPictures(context, &clipboard, &products, pictures, {other}, std::nullopt,
                                std::nullopt));
    EXPECT_EQ(entries().size(), before);
}

TEST_F(Fetched, ValuesEachMethodFoundAreKeptByTheFieldTheyWouldFill) {
    ExtractedProduct product;
    product.name = QStringLiteral("Oak Chair");
    product.price = QStringLiteral("12");
    // Nine values for three fields. Equal values for one field are merged even when different
    // methods found them, and the order of first appearance is kept, so the prices end as 12, 10,
    // 9.5.
    product.found = {
        {"name", "Oak Chair", ValueSource::pageSelectors, {}},
        {"price", "12", ValueSource::pageSelectors, {}},
        {"price", "10", ValueSource::jsonLd, {}},
        {"name", "Oak Chair", ValueSource::jsonLd, {}}, // the same value once
        {"price", "9.5", ValueSource::ai, "Claude"},
        {"category", "Chairs", ValueSource::jsonLd, {}}, // categ_id links to a record
        {"currency", "EUR", ValueSource::jsonLd, {}},    // no field takes it
        {"brand", "Nordhus", ValueSource::jsonLd, {}},   // no brand_id: the field named so
        {"price", "10", ValueSource::pageSelectors, {}, PriceKind::sale}, // says what it is
    };
    runTask(populateFormFromExtractedProduct(context, products, pictures, product,
                                             QStringLiteral("odoo"), pageAddress));
    // Refers into the current product, so it is not used again after `addProduct` below, where the
    // list of products may move; the later checks ask for it anew.
    const auto& found = products.currentProduct().foundValues;
    // Uses `at`, which throws for a missing key, so a field that was not kept ends the test
    // instead of looking like an empty list.
    const auto values = [&found](const char* key) {
        QStringList texts;
        for (const FoundValue& value : found.at(QString::fromLatin1(key)))
            texts << value.value;
        return texts;
    };
    EXPECT_EQ(found.size(), 3u);
    EXPECT_EQ(values("name"), QStringList{"Oak Chair"});
    EXPECT_EQ(values("brand"), QStringList{"Nordhus"});
    EXPECT_EQ(values("list_price"), (QStringList{"12", "10", "9.5"}));
    EXPECT_EQ(found.at("list_price").back().provider, QStringLiteral("Claude"));
    // The 10 was first found in the JSON-LD without a kind. The later equal value from the
    // selectors adds no entry but hands over its kind, so merging must not simply discard the
    // second one.
    EXPECT_EQ(found.at("list_price")[1].priceKind, PriceKind::sale);

    // Each product keeps its own.
    products.addProduct();
    EXPECT_TRUE(products.currentProduct().foundValues.empty());
    products.setCurrentProductIndex(0);
    EXPECT_EQ(products.currentProduct().foundValues.size(), 3u);
}

TEST_F(Fetched, ThePagesVariantsFillAProductWithoutAttributes) {
    ExtractedProduct product;
    product.name = QStringLiteral("Linen shirt");
    ProductVariant small;
    small.optionValues.set(QStringLiteral("Size"), QStringLiteral("S"));
    small.sku = QStringLiteral("LS-S");
    small.price = QStringLiteral("39");
    product.variants = {small};
    // The options name the attributes and their values, while the variants give the combinations
    // with their SKU and price. Both are needed: the first becomes `attributes`, the second
    // `variants`.
    product.options = {{QStringLiteral("Size"), {QStringLiteral("S")}}};
    runTask(populateFormFromExtractedProduct(context, products, pictures, product,
                                             QStringLiteral("shopify"), pageAddress));
    EXPECT_EQ(products.currentProduct().attributes, (Attributes{{"Size", {"S"}}}));
    EXPECT_EQ(products.currentProduct().variants, std::vector<ProductVariant>{small});

    // Attributes the product has stay as they are.
    products.addProduct();
    products.addAttribute(1, QStringLiteral("Colour"), {QStringLiteral("Red")});
    runTask(populateFormFromExtractedProduct(context, products, pictures, product,
                                             QStringLiteral("shopify"), pageAddress));
    EXPECT_EQ(products.currentProduct().attributes, (Attributes{{"Colour", {"Red"}}}));
    // Attributes and variants are taken together or not at all. Variants by Size beside an
    // attribute Colour would refer to options the product does not have.
    EXPECT_TRUE(products.currentProduct().variants.empty());
}

TEST_F(Fetched, SelectionAndMonitoringFromTheViewModel) {
    QSignalSpy changes(&clipboard, &ClipboardViewModel::changed);
    // The fake only holds the new text; it enters the list when `checkClipboard` looks. Two copies
    // without a check between them would leave just the second to be captured.
    system.copy(QStringLiteral("https://shop.test/chair"));
    monitor.checkClipboard();
    system.copy(QStringLiteral("just words"));
    monitor.checkClipboard();
    EXPECT_EQ(changes.size(), 2); // each capture is told
    EXPECT_TRUE(ClipboardViewModel::isUrlItem(clipboard.clipboardItems()[0]));
    EXPECT_FALSE(ClipboardViewModel::isUrlItem(clipboard.clipboardItems()[1]));
    EXPECT_FALSE(ClipboardViewModel::isUrlItem(ClipboardItem::fromImage(pictureBytes)));

    clipboard.setSelectedClipboardItemIndex(1);
    clipboard.removeClipboardItem(0);
    // The selection follows its entry and not its number: with entry 0 gone, the selected entry
    // moves from 1 to 0.
    EXPECT_EQ(clipboard.selectedClipboardItemIndex(), 0);
    clipboard.toggleMonitoring();
    EXPECT_TRUE(clipboard.isMonitoringPaused());
    clipboard.toggleMonitoring();
    EXPECT_FALSE(clipboard.isMonitoringPaused());

    // A save removes the entries it used; the newest goes with the system clipboard.
    clipboard.markUsed(0);
    // Called through the base class, the view of the list that knows only about used entries. The
    // one entry left is also the text on the system clipboard, so removing it empties that too,
    // unlike `clearClipboardList`.
    static_cast<UsedClipboardItems&>(clipboard).removeUsedItems();
    EXPECT_TRUE(clipboard.clipboardItems().empty());
    EXPECT_FALSE(clipboard.selectedClipboardItemIndex());
    EXPECT_EQ(system.text, QString());
}

// Entries that join are told by their positions, entries that leave by their ids, each
// before the change that goes with them; the pick alone tells neither.
TEST_F(Fetched, JoiningAndLeavingEntriesAreToldByPositionAndId) {
    QStringList told;
    QHash<quint64, QString> names; // the texts of the entries a step began with
    QObject::connect(&clipboard, &ClipboardViewModel::clipboardItemsInserted,
                     [&](const QList<int>& positions) {
                         QStringList shown;
                         for (const int position : positions)
                             shown << QString::number(position);
                         told << QStringLiteral("joined ") + shown.join(u',');
                     });
    // When this signal arrives the entries have already left the list, so their texts come from
    // `names`. An id not recorded there shows as "?" and fails the comparison.
    QObject::connect(&clipboard, &ClipboardViewModel::clipboardItemsRemoved,
                     [&](const QList<quint64>& ids) {
                         QStringList shown;
                         for (const quint64 id : ids)
                             shown << names.value(id, QStringLiteral("?"));
                         told << QStringLiteral("left ") + shown.join(u',');
                     });
    QObject::connect(&clipboard, &ClipboardViewModel::changed,
                     [&] { told << QStringLiteral("changed"); });
    // Runs one action and returns a copy of what was told during it. The log is cleared first, and
    // the ids and texts are recorded before the action, while the entries it may remove are still
    // there. It reads the text of each entry, so it suits lists of texts only.
    const auto step = [&](const std::function<void()>& action) {
        told.clear();
        for (const ClipboardItem& item : clipboard.clipboardItems())
            names.insert(item.id, *item.text);
        action();
        return told;
    };

    EXPECT_EQ(step([&] {
                  system.copy(QStringLiteral("a"));
                  monitor.checkClipboard();
              }),
              (QStringList{"joined 0", "changed"}));
    EXPECT_EQ(step([&] {
                  for (const char* value : {"b", "c", "d"})
                      clipboard.addClipboardItem(ClipboardItem::fromText(QString::fromUtf8(value)));
              }),
              (QStringList{"joined 1", "changed", "joined 2", "changed", "joined 3", "changed"}));
    EXPECT_EQ(step([&] { clipboard.setSelectedClipboardItemIndex(2); }), QStringList{"changed"});
    EXPECT_EQ(step([&] { clipboard.removeClipboardItem(1); }), (QStringList{"left b", "changed"}));
    // The list is a, c, d at this point, so positions 0 and 2 are a and d. Both leave in one
    // signal with one change, not one per entry.
    EXPECT_EQ(step([&] {
                  clipboard.markUsed(0);
                  clipboard.markUsed(2);
                  clipboard.removeClipboardItems();
              }),
              (QStringList{"left a,d", "changed"}));
    EXPECT_EQ(entries(), QStringList{"c"});

    // At the limit the oldest leaves as the newest joins.
    for (int i = 1; i < int(ClipboardService::itemLimit); ++i)
        clipboard.addClipboardItem(ClipboardItem::fromText(QString::number(i)));
    // The loop filled the list to its limit with c at the front and "49" at the end. The new entry
    // pushes c out and takes position 49, the last of 50. The removal is told first, so the
    // position already counts for the shortened list.
    EXPECT_EQ(step([&] { clipboard.addClipboardItem(ClipboardItem::fromText("last")); }),
              (QStringList{"left c", "joined 49", "changed"}));
    // Only the last two messages matter, those of the clearing; the single removals before them
    // are cut off. Two entries are left for it, "49" and "last", and they go in one signal.
    EXPECT_EQ(step([&] {
                  while (clipboard.clipboardItems().size() > 2)
                      clipboard.removeClipboardItem(0);
                  clipboard.clearClipboardList();
              }).last(2),
              (QStringList{"left 49,last", "changed"}));
}

// The list of a session that ended is emptied for the next user; the system
// clipboard keeps what the user copied, and that is not taken into the list again.
TEST_F(Fetched, ClearingTheListLeavesTheSystemClipboardAlone) {
    system.copy(QStringLiteral("https://shop.test/chair"));
    monitor.checkClipboard();
    system.copy(QStringLiteral("TB-WAL-02"));
    monitor.checkClipboard();
    clipboard.setSelectedClipboardItemIndex(1);
    // Created after the two captures, so it counts the clearing alone: two entries gone, one
    // change.
    QSignalSpy changes(&clipboard, &ClipboardViewModel::changed);

    clipboard.clearClipboardList();
    EXPECT_TRUE(clipboard.clipboardItems().empty());
    EXPECT_FALSE(clipboard.selectedClipboardItemIndex());
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(system.text, QStringLiteral("TB-WAL-02"));
    // An unchanged text is not enough, since writing the same text back would also pass; the count
    // shows that the clipboard was not written to.
    EXPECT_EQ(system.writes, 0);
    // The text is still on the system clipboard but was captured before. Clearing the list must
    // not make the monitor forget that, or the next user would get it back.
    monitor.checkClipboard();
    EXPECT_TRUE(clipboard.clipboardItems().empty());

    system.copy(QStringLiteral("copied by the next user"));
    monitor.checkClipboard();
    EXPECT_EQ(entries(), QStringList{"copied by the next user"});
}

// Each opening of the workspace tells the models the company's fields: a second
// sign-in in the same run must not ask for the first company's.
TEST(WorkspaceOpening, TheModelsAreAskedForTheSchemasFields) {
    ServiceLocator locator;
    setupServiceLocatorWithBackend(locator,
                                   {.preferences = std::make_shared<FakePreferenceStore>(),
                                    .appInfo = std::make_shared<FakeAppInfo>(),
                                    .secureStore = std::make_shared<FakeSecureStore>(),
                                    .clipboard = std::make_shared<FakeClipboard>(),
                                    .scriptPages = std::make_shared<FakeScriptPageLoader>()},
                                   QUrl(QStringLiteral("http://127.0.0.1:1")));
    // A reference to the locator's own view model, so the changes made by the calls below show
    // through it.
    const auto& clipboard = locator.get<ClipboardViewModel>();
    EXPECT_FALSE(clipboard.aiFields());

    // The returned view model is not needed: what counts is that creating it also sets the fields
    // on the clipboard's view model.
    createProductViewModel(locator, schema);
    ASSERT_TRUE(clipboard.aiFields());
    EXPECT_EQ(clipboard.aiFields(), AIFieldDefinition::fromBackendFields(schema));
    createProductViewModel(locator, Json::object()); // a company without a CRM
    // An empty schema must clear the fields, not leave the earlier ones, and the result is an
    // empty optional, not a set of no fields.
    EXPECT_FALSE(clipboard.aiFields());
}

// A page may state a name of megabytes: each value reaches the form, the board and the
// chips at most as long as a form shows, a character whole, and pictures whole.
TEST(ValueLengths, APagesValuesAreCutToWhatAFormShows) {
    using value_lengths::description;
    using value_lengths::shortValue;
    // Takes two units of a `QString`, which counts in UTF-16. That is what lets a cut fall inside
    // the character.
    const QString emoji = QStringLiteral("\U0001F600");
    const QString huge(4 * 1024 * 1024, QLatin1Char('n'));
    const std::string picture = "data:image/png;base64," + std::string(2 * shortValue, 'A');
    ExtractedProduct product;
    // The limit falls between the two halves of the emoji: `shortValue` - 1 letters leave room for
    // one unit and the character needs two. It is dropped whole, so the result is one unit shorter
    // than the limit.
    product.name = QString(shortValue - 1, QLatin1Char('n')) + emoji + huge;
    product.description = huge;
    product.sku = QStringLiteral("SKU-1");
    product.imageUrls = {QString::fromStdString(picture)};
    // The limit depends on the key, as `description_sale` gets the one for descriptions, and it
    // also reaches nested objects such as `offers`. The picture is longer than `shortValue` but
    // has to stay whole, since cut base64 is no picture.
    product.rawData = {{"name", huge.toStdString()},
                       {"description_sale", huge.toStdString()},
                       {"image", picture},
                       {"offers", {{"sku", huge.toStdString()}}}};
    product.found = {{QStringLiteral("name"), huge, ValueSource::jsonLd, {}}};
    TextMap options;
    options.set(QStringLiteral("Size"), huge);
    product.variants = {{options, huge, std::nullopt, std::nullopt}};
    const LogCapture log;
    value_lengths::cut(product);
    EXPECT_EQ(product.name, QString(shortValue - 1, QLatin1Char('n')));
    EXPECT_EQ(product.description->size(), description);
    EXPECT_EQ(product.sku, QStringLiteral("SKU-1"));
    EXPECT_EQ(product.imageUrls.constFirst().size(), qsizetype(picture.size()));
    // The size of a `std::string` counts bytes. It equals the number of characters here only
    // because the text is plain ASCII.
    EXPECT_EQ(product.rawData["name"].get<std::string>().size(), size_t(shortValue));
    EXPECT_EQ(product.rawData["description_sale"].get<std::string>().size(), size_t(description));
    EXPECT_EQ(product.rawData["image"], picture);
    EXPECT_EQ(product.rawData["offers"]["sku"].get<std::string>().size(), size_t(shortValue));
    EXPECT_EQ(product.found[0].value.size(), shortValue);
    EXPECT_EQ(product.variants[0].optionValues.find(QStringLiteral("Size"))->size(), shortValue);
    EXPECT_EQ(product.variants[0].sku->size(), shortValue);
    // Many values of this product were cut, yet one line reports them all, so a hostile or
    // careless page cannot flood the log.
    EXPECT_EQ(log.lines().filter(QStringLiteral("were cut")).size(), 1);
}

} // namespace
