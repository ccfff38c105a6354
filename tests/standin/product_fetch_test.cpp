#include "core/ai/ai_analysis_service.h"
#include "core/clipboard/batch_fetch.h"
#include "core/clipboard/clipboard_manager.h"
#include "core/clipboard/clipboard_service.h"
#include "core/clipboard/clipboard_view_model.h"
#include "core/clipboard/product_fetch.h"
#include "core/l10n/app_localizations.h"
#include "core/net/picture_download.h"
#include "core/products/backend_repository.h"
#include "core/products/product_view_model.h"
#include "core/storage/secure_storage_service.h"
#include "core/telemetry/error_reporting_service.h"
#include "model_config.h"
#include "standin_fixture.h"
#include "support/fake_app_info.h"
#include "support/fake_clipboard.h"
#include "support/fake_script_page_loader.h"
#include "support/log_capture.h"
#include "support/recording_screen_context.h"
#include "support/rule_extraction.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QThreadPool>

namespace {

// A screen that shows the English texts.
using EnglishScreen = RecordingScreenContext;

// Both view models are built from this one schema, so an extracted field has a place in the form.
// The types matter to the cases: the binary field receives the picture as text, and the many2one
// field has to stay unfilled by a fetch.
const Json odooSchema = Json::parse(R"({
    "name": {"string": "Product Name", "type": "char"},
    "list_price": {"string": "Sales Price", "type": "monetary"},
    "default_code": {"string": "Internal Reference", "type": "char"},
    "brand": {"string": "Brand", "type": "char"},
    "description_sale": {"string": "Sales Description", "type": "text"},
    "categ_id": {"string": "Product Category", "type": "many2one"},
    "image_1920": {"string": "Image", "type": "binary"}})");

// The run's progress as a list: "1/3 <page>", ..., "close"; the user cancels once
// `cancelAfter` pages were shown.
class RecordingProgress : public BatchProgress {
public:
    // Keeps just the last path segment, so the expected lists do not depend on the server's
    // address: page 1 of 3 at /shop/walnut-table becomes "1/3 walnut-table".
    void show(int current, int total, const QString& url) override {
        events << QStringLiteral("%1/%2 %3").arg(current).arg(total).arg(url.section('/', -1));
    }
    // Counts recorded events, not finished pages. With cancelAfter 1 it turns true as soon as the
    // first page is announced, so the cancel arrives while that page is still being worked on.
    bool isCancelled() const override { return cancelAfter && events.size() >= *cancelAfter; }
    void close() override { events << QStringLiteral("close"); }

    // Unset means the run is not cancelled; 0 would cancel it before a page is shown.
    std::optional<qsizetype> cancelAfter;
    QStringList events;
};

using Kind = ScreenContext::Kind;
constexpr Kind success = Kind::success;
constexpr Kind warning = Kind::warning;
constexpr Kind error = Kind::error;

// The order of the members is a rule here: they are built from top to bottom and destroyed in
// reverse, and later ones hold references to earlier ones. The monitor needs the system clipboard
// and the selection, and the clipboard view model needs the monitor, the selection, the rules and
// the reporting.
class ProductFetch : public StandinTest {
protected:
    // Runs once the members exist. The product view model gets a plain pointer to the clipboard
    // view model, which stays valid because products is declared after clipboard and so goes
    // first. Consent is given because cases count the queued error reports.
    ProductFetch() {
        products.setClipboard(&clipboard);
        reporting.setConsentGiven(true);
        clipboard.setAiFields(AIFieldDefinition::fromBackendFields(odooSchema));
    }

    // The picture every shop page of the stand-in shows, as a picture field holds it.
    static std::string shopPicture() {
        // Encoded as base64 text so that it compares directly with the form value. The check is an
        // EXPECT because an ASSERT returns without a value and does not compile in a function that
        // has a result; a failed open is therefore reported and the function goes on.
        QFile file(QStringLiteral(":/standin/pictures/product.png"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toBase64().toStdString();
    }
    QString page(const char* name) const {
        return url(QStringLiteral("/shop/") + QLatin1String(name)).toString();
    }
    // The texts shown: the emptied system clipboard, read by a poll that may come
    // while a case runs, gives an empty entry that the panel hides.
    QStringList textEntries() const {
        QStringList texts;
        for (const ClipboardItem& item : clipboard.clipboardItems())
            if (item.text && !item.text->isEmpty())
                texts << *item.text;
        return texts;
    }
    int pictureEntries() const {
        return int(std::count_if(
            clipboard.clipboardItems().begin(), clipboard.clipboardItems().end(),
            [](const ClipboardItem& item) { return item.type == ClipboardItemType::image; }));
    }
    // Refers to the product that is current at the time of the call, so a comparison of before and
    // after needs a copy. The Json is const, so [] requires a key that exists; value() with a
    // default suits a key that may be missing.
    const Json& values() const { return products.currentProduct().values; }
    // A missing or null name becomes an empty string instead of being skipped, so a blank product
    // still shows up in the compared list.
    QStringList productNames() const {
        QStringList names;
        for (const Product& product : products.products()) {
            const Json name = product.values.value("name", Json());
            names << (name.is_string() ? QString::fromStdString(name.get<std::string>())
                                       : QString());
        }
        return names;
    }

    // Null until a test sets it, and a fetch then works by the rules alone. The view model asks
    // for it through a lambda, so a new service takes effect without rebuilding the view model.
    std::shared_ptr<AIAnalysisService> models;
    // Completes without a value by default; a test puts a throwing coroutine here to play a failed
    // reload.
    std::function<QCoro::Task<std::optional<QString>>()> reload =
        []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; };

    FakeClipboard system;
    ClipboardManager selection;
    ClipboardService monitor{system, selection};
    RuleExtraction rules{network};
    FakeAppInfo appInfo;
    ErrorReportingService reporting{client, appInfo};
    // The lambdas capture this and not the current values, so changes to reload and models made
    // later in a test are seen. The shared pointer to reporting has a deleter that does nothing,
    // because the fixture owns that member and deleting it through the pointer would destroy it
    // twice.
    ClipboardViewModel clipboard{
        monitor, selection, rules.extractor,
        AIServiceAccess{[this] { return reload(); }, [this] { return models; }},
        std::shared_ptr<ErrorReportingService>(&reporting, [](auto*) {})};
    PictureDownloader pictures{network};
    SecureStorageService storage{store};
    ProductViewModel products{client, odooSchema, std::make_shared<BackendRepository>(client),
                              storage};
};

// Each row makes one fetch in a cleared session and is checked for its notice, form values,
// clipboard entries, picture and the source of the name. The rows go from a model that answers,
// through models that fail, to models that are switched off.
TEST_F(ProductFetch, ByTheModelsThenByTheRules) {
    // Form values are compared as the strings each route writes, so one price has several
    // spellings: for the walnut table the model route gives "249.0", the rules give "249" in the
    // form, and the rules' clipboard entry reads "249.00". Only the listed keys and entries are
    // compared; others may be present.
    const struct {
        const char* what;
        std::initializer_list<StandinModel> models;
        bool aiOn;
        const char* page;
        const char* notice;
        Kind kind;
        std::size_t reports; // error reports of the AI attempt
        Json filled;         // form fields and their values afterwards
        QStringList entries; // some of the text entries added
        ValueSource nameFoundBy;
    } cases[] = {
        {"a model answers with the schema's fields",
         {{"claude", "standin-normal"}},
         true,
         "walnut-table",
         "Product data extracted (AI: Model 1)",
         success,
         2,
         {{"name", "Walnut Side Table"},
          {"default_code", "TB-WAL-02"},
          {"description_sale", "A round side table in oiled walnut."},
          {"list_price", "249.0"}},
         {"Walnut Side Table", "TB-WAL-02"},
         ValueSource::ai},
        {"a rate limit passes the page to the next model",
         {{"claude", "standin-rate-limit", 0}, {"openai", "standin-normal", 1}},
         true,
         "walnut-table",
         "Product data extracted (AI: Model 2)",
         success,
         2,
         {{"name", "Walnut Side Table"}, {"default_code", "TB-WAL-02"}},
         {"Walnut Side Table"},
         ValueSource::ai},
        {"a refused request ends with the models' own rules",
         {{"claude", "standin-busy", 0}, {"openai", "standin-normal", 1}},
         true,
         "walnut-table",
         "AI unavailable: Too many requests, please slow down. Used rule-based extraction.",
         warning,
         2,
         {{"name", "Walnut Side Table"}, {"brand", "Nordhus"}, {"default_code", "TB-WAL-02"}},
         {"Walnut Side Table"},
         ValueSource::pageSelectors},
        {"without models, a structured-data block fills the fields named like its keys",
         {{"claude", "standin-normal"}},
         false,
         "walnut-table",
         "Product data extracted (rule-based)",
         success,
         0,
         {{"name", "Walnut Side Table"},
          {"brand", "Nordhus"},
          {"default_code", "TB-WAL-02"},
          {"list_price", "249"}},
         {"Walnut Side Table", "Nordhus", "249.00"},
         ValueSource::pageSelectors},
        {"without models or structured data, the common fields by their Odoo names",
         {{"claude", "standin-normal"}},
         false,
         "linen-cushion",
         "Product data extracted (rule-based)",
         success,
         0,
         {{"name", "Linen Cushion"},
          {"list_price", "34.90"},
          {"description_sale", "A washed linen cushion cover, 50 × 50 cm."}},
         {"Linen Cushion", "34,90 EUR"}, // the price with the currency its sign names
         ValueSource::pageSelectors},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clipboard.clearClipboardList(); // a new session: the page was not fetched yet
        products.clearAll();
        // Rows with aiOn false still list a model, so they show that the switch, and not an empty
        // list, leaves the page to the rules.
        models = std::make_shared<AIAnalysisService>(
            standinModels(url(QString()), c.models, c.aiOn), network);
        // The queue belongs to the fixture and keeps the reports of earlier rows, so only the
        // difference counts for this one.
        const std::size_t reportsBefore = reporting.queued();
        EnglishScreen screen;
        LogCapture log;

        runTask(handleFetchProductFromUrl(screen, clipboard, products, pictures, std::nullopt,
                                          page(c.page)));

        // The whole list is compared: the progress has to close before the notice appears, and a
        // second notice or a question would fail the row.
        EXPECT_EQ(screen.events,
                  (QStringList{"step progress: Extracting product data…", "close progress",
                               QStringLiteral("notice: ") + c.notice}));
        EXPECT_EQ(screen.lastKind, c.kind);
        EXPECT_EQ(reporting.queued() - reportsBefore, c.reports);
        EXPECT_FALSE(clipboard.isExtracting());
        for (const auto& [key, value] : c.filled.items())
            EXPECT_EQ(values()[key], value) << key;
        // The default makes a missing key and a null value pass alike; only a text would fail.
        EXPECT_FALSE(values().value("categ_id", Json()).is_string()); // a link: never filled
        for (const QString& entry : c.entries)
            EXPECT_TRUE(textEntries().contains(entry))
                << entry.toStdString() << " among " << textEntries().join(" | ").toStdString();
        // No keyword, no JSON, no card for the vocabulary or the page itself.
        for (const QString& entry : textEntries())
            EXPECT_TRUE(entry != "Product" && !entry.startsWith('{') && !entry.startsWith('[') &&
                        !ClipboardViewModel::isUrlItem(ClipboardItem::fromText(entry)))
                << entry.toStdString();
        // The hot-link guard's page is no picture: the second address gives it.
        EXPECT_TRUE(values()["image_1920"] == shopPicture());
        // Exactly one entry, although more than one address was tried: an address that gives no
        // picture must not leave an entry behind.
        EXPECT_EQ(pictureEntries(), 1);
        // The rules read the page beside the models: their price is offered in any case.
        const auto& found = products.currentProduct().foundValues;
        // An ASSERT, because at() below throws for a missing key. Its failure also ends the
        // remaining rows.
        ASSERT_TRUE(found.count("name") && found.count("list_price"));
        // The first value found shows which route led. When the models are refused or switched off
        // it comes from the page selectors, even though the form value may read the same.
        EXPECT_EQ(found.at("name").front().source, c.nameFoundBy);
        EXPECT_EQ(found.at("list_price").front().source, ValueSource::pageSelectors);
    }
}

// Each way a shop states its variants fills a new product's attributes, and keeps each
// stated variant's SKU and price for the destinations.
TEST_F(ProductFetch, ThePagesVariantsFillTheAttributes) {
    // The variants are those the page states, not every combination of its options. The linen
    // shirt has 2 sizes and 2 colors, which would make 4, but 3 are expected: there is no blue
    // shirt in size S. The apron has an option without stated variants, and the chair has neither.
    const struct {
        const char* page;
        Attributes attributes;
        QStringList variants; // SKU and price of each
    } cases[] = {
        {"linen-shirt",
         {{"Size", {"S", "M"}}, {"Color", {"White", "Blue"}}},
         {"LS-S-WHT 39", "LS-M-WHT 39", "LS-M-BLU 42"}},
        {"wool-scarf",
         {{"Length", {"Short", "Long"}}, {"Colour", {"Grey"}}},
         {"WS-SHORT-GRY 29", "WS-LONG-GRY 34.50"}},
        {"canvas-bag", {{"Size", {"Small", "Large"}}}, {"CB-SMALL 24", "CB-LARGE 29"}},
        {"cotton-apron", {{"Colour", {"Natural", "Charcoal", "Sage"}}}, {}},
        {"oak-chair", {}, {}},
    };
    // The models answer the fields beside the rules, which read the variants.
    for (const bool aiOn : {false, true}) {
        // One service serves all rows of a pass, since only the page differs between them. Both
        // passes expect the same attributes and variants.
        models = std::make_shared<AIAnalysisService>(
            standinModels(url(QString()), {{"claude", "standin-normal"}}, aiOn), network);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.page) + (aiOn ? " with the models" : ""));
            // The second pass fetches the same pages again. Without clearing, a page that had
            // already made a product would bring up the question about fetching it again.
            clipboard.clearClipboardList();
            products.clearAll();
            EnglishScreen screen;
            runTask(handleFetchProductFromUrl(screen, clipboard, products, pictures, std::nullopt,
                                              page(c.page)));
            EXPECT_EQ(products.currentProduct().attributes, c.attributes);
            QStringList variants;
            // A missing SKU or price becomes an empty text around the space, so it fails the
            // comparison visibly instead of dropping the variant. The order of the variants is
            // compared too.
            for (const ProductVariant& variant : products.currentProduct().variants)
                variants << variant.sku.value_or(QString()) + QLatin1Char(' ') +
                                variant.price.value_or(QString());
            EXPECT_EQ(variants, c.variants);
        }
    }
}

// Shopify takes 3 options: a page that states more keeps the first ones and says so.
TEST_F(ProductFetch, MoreOptionsThanAProductTakesAreToldInTheNotice) {
    // No models are set in this test, so the rules read the page and the notice names them.
    EnglishScreen screen;
    runTask(handleFetchProductFromUrl(screen, clipboard, products, pictures, std::nullopt,
                                      page("wool-socks")));
    EXPECT_EQ(screen.events.last(),
              QStringLiteral(
                  "notice: Product data extracted (rule-based). The page states more "
                  "variants than a product can have (at most 3 options and 2,048 variants): the "
                  "first ones were kept."));
    // Further options of the page are left out entirely, while the three that are kept hold their
    // values.
    EXPECT_EQ(
        products.currentProduct().attributes,
        (Attributes{{"Size", {"39-42", "43-46"}}, {"Color", {"Grey"}}, {"Material", {"Merino"}}}));
}

// Two ways to end without a product: a page that holds no data gives a warning, and a failed
// reload gives an error. Both have to leave the view model ready for another fetch.
TEST_F(ProductFetch, NothingFoundAndFailures) {
    models = std::make_shared<AIAnalysisService>(
        standinModels(url(QString()), {{"claude", "standin-normal"}}, false), network);
    // A copy, not a reference, because the form is compared with it after the fetch.
    const Json before = values();
    EnglishScreen screen;
    runTask(handleFetchProductFromUrl(screen, clipboard, products, pictures, std::nullopt,
                                      page("plain-note")));
    EXPECT_EQ(screen.events.last(), QStringLiteral("notice: No product data found at this URL"));
    EXPECT_EQ(screen.lastKind, warning);
    EXPECT_EQ(values(), before);
    EXPECT_TRUE(clipboard.clipboardItems().empty());

    // A failure of the configuration reload reaches the screen.
    reload = []() -> QCoro::Task<std::optional<QString>> {
        // The co_return after the throw is not reached but makes the lambda a coroutine. The
        // exception is therefore stored in the task and thrown where the task is awaited, as with
        // a real failure during the reload.
        throw Failure(QStringLiteral("The service is down"));
        co_return std::nullopt;
    };
    EnglishScreen failing;
    runTask(handleFetchProductFromUrl(failing, clipboard, products, pictures, std::nullopt,
                                      page("walnut-table")));
    // The models are switched off here, and still the failed reload ends the fetch instead of
    // falling back to the rules. The progress is closed before the error shows.
    EXPECT_EQ(failing.events,
              (QStringList{"step progress: Extracting product data…", "close progress",
                           "notice: Extraction failed: The service is down"}));
    EXPECT_EQ(failing.lastKind, error);
    EXPECT_FALSE(clipboard.isExtracting());
}

// A page that made a product in this session makes another only when the user says so:
// the question's "Cancel" (also Escape, or a dismissal) leaves everything as it was.
TEST_F(ProductFetch, ASecondFetchOfAPageAsksBeforeItMakesAnotherProduct) {
    models = std::make_shared<AIAnalysisService>(
        standinModels(url(QString()), {{"claude", "standin-normal"}}, false), network);
    // The screen is passed in, so several fetches can record into the same list of events.
    const auto fetch = [this](EnglishScreen& screen, const char* name) {
        runTask(handleFetchProductFromUrl(screen, clipboard, products, pictures, std::nullopt,
                                          page(name)));
    };
    EnglishScreen first;
    fetch(first, "plain-note"); // no product made of it: it may be fetched again unasked
    fetch(first, "plain-note");
    fetch(first, "walnut-table");
    EXPECT_FALSE(first.events.contains(QStringLiteral("ask: Page fetched already")));
    const auto table = clipboard.pageAddressFate(page("walnut-table"));
    const auto note = clipboard.pageAddressFate(page("plain-note"));
    // Stops the test before an empty result is dereferenced below.
    ASSERT_TRUE(table && note);
    EXPECT_TRUE(table->fetched && table->madeProduct);
    EXPECT_TRUE(note->fetched && !note->madeProduct);
    // Taken after the first product was made, as the count that a declined question must leave
    // unchanged.
    const size_t entries = textEntries().size();

    // The answer is an index into the choices "Fetch again" and "Cancel": 1 is Cancel, and an
    // empty answer is a dismissal. Both must have the same effect.
    for (const std::optional<int> answer : {std::optional<int>(1), std::optional<int>()}) {
        EnglishScreen again;
        again.answers = {answer};
        fetch(again, "walnut-table");
        // The question is the only event. No progress step was opened, so a declined fetch ends
        // before the extraction is shown as started.
        EXPECT_EQ(again.events, QStringList{"ask: Page fetched already"});
        EXPECT_EQ(again.lastChoices, (QStringList{"Fetch again", "Cancel"}));
        EXPECT_EQ(again.lastMessage,
                  QStringLiteral("A product was made from %1 in this session already. Fetch the "
                                 "page again into a new product?")
                      .arg(page("walnut-table")));
        EXPECT_EQ(products.products().size(), 1u);
        EXPECT_EQ(textEntries().size(), entries);
    }

    EnglishScreen again;
    // Index 0 is "Fetch again".
    again.answers = {0};
    fetch(again, "walnut-table");
    EXPECT_EQ(again.events.first(), QStringLiteral("ask: Page fetched already"));
    // An ASSERT, because the checks below rely on the second product being there.
    ASSERT_EQ(products.products().size(), 2u);
    // The new product is added behind the first and becomes the current one, so values() now reads
    // the second product.
    EXPECT_EQ(products.currentProductIndex(), 1);
    EXPECT_EQ(values()["name"], "Walnut Side Table");
    EXPECT_EQ(products.currentProduct().sourceAddress, page("walnut-table"));
}

// A page that cannot be read ends the fetch with what became of it, whichever way
// (the rules alone, or the models first) it was read.
TEST_F(ProductFetch, APageThatCannotBeReadSaysWhatBecameOfIt) {
    using namespace std::chrono_literals;
    models = std::make_shared<AIAnalysisService>(
        standinModels(url(QString()), {{"claude", "standin-normal"}}, false), network);
    const struct {
        const char* what;
        QString address;
        // A budget of 0 ms is used up at once, so a page that other tests read without trouble
        // counts as too slow. The other rows use the regular budget, so their own failure decides
        // the notice.
        std::chrono::milliseconds readingBudget;
        bool byModels;
        QString notice;
    } cases[] = {
        {"read too long", page("walnut-table"), 0ms, false,
         QStringLiteral("The page took too long to read")},
        {"missing", page("no-such-page"), pageReadingBudget, false,
         QStringLiteral("The page could not be fetched: it answered with status 404")},
        {"missing, by the models", page("no-such-page"), pageReadingBudget, true,
         QStringLiteral("The page could not be fetched: it answered with status 404")},
        {"unreachable", QStringLiteral("http://127.0.0.1:1/shop/oak-chair"), pageReadingBudget,
         false, QStringLiteral("The page could not be reached")},
    };
    for (const auto& c : cases) {
        // The reading budget is given when the rules are built, so each row builds its own chain
        // up to the view model. These locals hide the fixture's members of the same names;
        // products and pictures are still the fixture's.
        FakeClipboard system;
        ClipboardManager selection;
        ClipboardService monitor{system, selection};
        RuleExtraction rules{network, c.readingBudget};
        // Captured by value below, so the lambda itself keeps the service alive. Null gives the
        // view model no service at all, and both routes must end in the same notice for the
        // missing page.
        const auto withModels = c.byModels ? models : nullptr;
        ClipboardViewModel fetching{monitor, selection, rules.extractor,
                                    AIServiceAccess{reload, [withModels] { return withModels; }},
                                    nullptr};
        EnglishScreen screen;
        runTask(handleFetchProductFromUrl(screen, fetching, products, pictures, std::nullopt,
                                          c.address));
        EXPECT_EQ(screen.events, (QStringList{"step progress: Extracting product data…",
                                              "close progress", "notice: " + c.notice}))
            << c.what;
        EXPECT_EQ(screen.lastKind, error) << c.what;
        EXPECT_FALSE(fetching.isExtracting()) << c.what;
        // A read given up for time may still be running in the thread pool. Waiting for it and
        // then handling the queued events lets its late results arrive while this row's objects
        // still exist, as they are destroyed at the end of the iteration.
        QThreadPool::globalInstance()->waitForDone(); // an abandoned read ends by itself
        QCoreApplication::processEvents();
    }
}

// Each row is a whole run over three pages. Together they cover the reuse of a blank product, the
// keeping of typed work, a page without data and a cancel on the way.
TEST_F(ProductFetch, FetchAllFillsAProductPerPageWithData) {
    models = std::make_shared<AIAnalysisService>(
        standinModels(url(QString()), {{"claude", "standin-normal"}}, false), network);
    const struct {
        const char* what;
        QStringList pages;
        const char* typed; // a name typed into the current product first
        std::optional<qsizetype> cancelAfter;
        QStringList progress;
        // In order: pages asked for, pages read, pages with data, and whether the run was
        // cancelled. {3, 3, 2, false} is a full run in which one page had no data; {3, 1, 1, true}
        // stopped after the first page, which had some.
        BatchFetchOutcome outcome;
        QStringList names; // of the products afterwards
        int pictured;      // products with the page's picture (the oak chair's do not load)
        const char* notice;
        Kind kind;
        QStringList unused; // addresses left to fetch
    } cases[] = {
        {"each page into a product, the blank one first",
         {"walnut-table", "linen-cushion", "oak-chair"},
         nullptr,
         std::nullopt,
         {"1/3 walnut-table", "2/3 linen-cushion", "3/3 oak-chair", "close"},
         {3, 3, 3, false},
         {"Walnut Side Table", "Linen Cushion", "Oak Dining Chair"},
         2,
         "Product data found on 3 of 3 pages",
         success,
         {}},
        {"a page without data adds no product; typed work stays",
         {"walnut-table", "plain-note", "linen-cushion"},
         "Typed before",
         std::nullopt,
         {"1/3 walnut-table", "2/3 plain-note", "3/3 linen-cushion", "close"},
         {3, 3, 2, false},
         {"Typed before", "Walnut Side Table", "Linen Cushion"},
         2,
         "Product data found on 2 of 3 pages",
         warning,
         {}},
        {"cancelled during the first page: it is kept, the rest wait",
         {"walnut-table", "linen-cushion", "oak-chair"},
         nullptr,
         1,
         {"1/3 walnut-table", "close"},
         {3, 1, 1, true},
         {"Walnut Side Table"},
         1,
         "Cancelled after 1 of 3 pages; product data found on 1",
         warning,
         {"linen-cushion", "oak-chair"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clipboard.clearClipboardList(); // a new session: no page fetched yet
        products.clearAll();
        // The name goes into the blank product left after clearing. That product then no longer
        // counts as blank, so the first page has to get a new one: "Typed before" stays first in
        // the names.
        if (c.typed)
            products.updateProduct(QStringLiteral("name"), c.typed);
        QStringList urls;
        for (const QString& name : c.pages) {
            urls << page(name.toLatin1().constData());
            // The addresses are put on the clipboard list because pageAddressesToFetch is checked
            // against them after the run.
            clipboard.addClipboardItem(ClipboardItem::fromText(urls.last()));
        }
        EnglishScreen screen;
        RecordingProgress progress;
        progress.cancelAfter = c.cancelAfter;

        const BatchFetchOutcome outcome = runTask(fetchAllPages(
            screen, progress, clipboard, products, pictures, QStringLiteral("odoo"), urls));

        EXPECT_EQ(progress.events, c.progress);
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(productNames(), c.names);
        // One notice sums up the whole run; single pages show none of their own.
        EXPECT_EQ(screen.events, QStringList{QStringLiteral("notice: ") + c.notice});
        EXPECT_EQ(screen.lastKind, c.kind);
        // The first picture that loads goes into each product; the values and pictures
        // stay off the clipboard.
        const std::string picture = shopPicture();
        // Counts the products whose picture field equals the shop picture. In the first row that
        // is 2 of 3, because the chair's product stays without one.
        EXPECT_EQ(std::count_if(products.products().begin(), products.products().end(),
                                [&picture](const Product& product) {
                                    return product.values["image_1920"] == picture;
                                }),
                  c.pictured);
        // Equality, not containment: the entries are still just the addresses added above, in the
        // same order.
        EXPECT_EQ(textEntries(), urls);
        EXPECT_EQ(pictureEntries(), 0);
        QStringList unused;
        for (const QString& name : c.unused)
            unused << page(name.toLatin1().constData());
        // A page read (with data or without) is fetched in this session; the others wait.
        EXPECT_EQ(clipboard.pageAddressesToFetch(false), unused);
        // With true, addresses that were fetched already are listed as well, so the full list
        // comes back even after a complete run.
        EXPECT_EQ(clipboard.pageAddressesToFetch(true), urls);
        for (const Product& product : products.products()) {
            // A product made from a page carries that page's address; the typed one must not carry
            // any of them. The comparison of the two truth values checks both directions.
            const bool typed = c.typed && product.values["name"] == c.typed;
            EXPECT_EQ(urls.contains(product.sourceAddress), !typed);
        }
    }
}

TEST_F(ProductFetch, FetchAllEndsQuietlyWhenTheWorkspaceCloses) {
    models = std::make_shared<AIAnalysisService>(
        standinModels(url(QString()), {{"claude", "standin-normal"}}, false), network);
    EnglishScreen screen;
    RecordingProgress progress;
    // The task starts running at the call and returns here at its first wait, so the first page is
    // already announced when the screen is closed on the next line.
    auto run = fetchAllPages(screen, progress, clipboard, products, pictures,
                             QStringLiteral("odoo"), {page("walnut-table"), page("oak-chair")});
    screen.alive = false; // the workspace closed while the first page loads
    const BatchFetchOutcome outcome = runTask(std::move(run));
    EXPECT_EQ(progress.events, (QStringList{"1/2 walnut-table", "close"}));
    // Two pages were asked for, none counts as read, and the run is not marked as cancelled: a
    // closed workspace is different from a user's cancel. The progress is closed all the same.
    EXPECT_EQ(outcome, (BatchFetchOutcome{2, 0, 0, false}));
    EXPECT_TRUE(screen.events.isEmpty());
    // Only the blank product of the start is left; the interrupted page added none.
    EXPECT_EQ(products.products().size(), 1u);
}

TEST_F(ProductFetch, AScreenClosedMidwayIsLeftAlone) {
    // The slow model keeps the fetch waiting long enough for the screen to close in between.
    models = std::make_shared<AIAnalysisService>(
        standinModels(url(QString()), {{"claude", "standin-slow"}}), network);
    EnglishScreen screen;
    auto fetch = handleFetchProductFromUrl(screen, clipboard, products, pictures,
                                           Json{{"crmType", "odoo"}}, page("walnut-table"));
    screen.alive = false; // the workspace closed while the model thinks
    runTask(std::move(fetch));
    // Nothing more shows; the progress lies over the window, which outlives the screen,
    // so it goes.
    EXPECT_EQ(screen.events,
              (QStringList{"step progress: Extracting product data…", "close progress"}));
    // Unlike the run over several pages above, a single fetch still delivers its result after its
    // screen has closed.
    EXPECT_EQ(values()["name"], "Walnut Side Table"); // the product model still exists
}

// A model or a page that answers slowly keeps nobody waiting: Cancel gives the
// workspace back at once, nothing of the fetch reaches the form or the board, and the
// fetch ends on its own within its limits.
TEST_F(ProductFetch, ACancelledFetchChangesNothing) {
    models = std::make_shared<AIAnalysisService>(
        standinModels(url(QString()), {{"claude", "standin-slow"}}), network);
    EnglishScreen screen;
    // Counted before the fetch starts, so anything the fetch adds would show as a difference.
    const size_t entries = clipboard.clipboardItems().size();
    auto fetch = handleFetchProductFromUrl(screen, clipboard, products, pictures,
                                           Json{{"crmType", "odoo"}}, page("walnut-table"));
    // The call has returned at the first wait with the progress open, which is what the Cancel
    // below acts on.
    ASSERT_TRUE(screen.progressOpen);
    screen.cancel(); // while the model thinks
    // This returns after the cancel although the extraction may still be running, which is why its
    // end is awaited separately below.
    runTask(std::move(fetch));
    EXPECT_EQ(screen.events, (QStringList{"step progress: Extracting product data…"}));
    EXPECT_TRUE(values()["name"].is_null());
    EXPECT_EQ(clipboard.clipboardItems().size(), entries);
    // Waits up to 30 seconds for the abandoned extraction. Without it, the checks below could pass
    // simply because the late answer had not come yet, and the fixture could be torn down under a
    // running extraction.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !clipboard.isExtracting(); }, 30'000));
    // The same checks as before the wait, repeated because a late answer could reach the form or
    // the list only now.
    EXPECT_TRUE(values()["name"].is_null());
    EXPECT_EQ(clipboard.clipboardItems().size(), entries);
}

} // namespace
