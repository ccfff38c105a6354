/*
 * Checks what happens to the product list when products are saved, one at a time or all together.
 * The real view model runs against a scripted destination that answers by product name, and a
 * recording screen context notes each question and popup and plays back the user's choices. A save
 * looks for a duplicate, may ask about it, sends the product, then removes it from the list if it
 * was saved or keeps it if it failed or was skipped. A lost session is a case of its own: it
 * raises a flag and ends a running series without counting as a product's failure. The tests set
 * answers by name before the save and afterwards compare what was looked up, sent, shown and left
 * over.
 */
#include "core/api/backend_api_client.h"
#include "core/crm/odoo_failure.h"
#include "core/errors/failure.h"
#include "core/net/request_error.h"
#include "core/products/product_repository.h"
#include "core/products/product_view_model.h"
#include "core/products/saved_products.h"
#include "core/storage/secure_storage_service.h"
#include "core/telemetry/error_reporting_service.h"
#include "support/fake_app_info.h"
#include "support/fake_secure_store.h"
#include "support/log_capture.h"
#include "support/qt_printers.h"
#include "support/recording_screen_context.h"
#include "support/run_task.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A destination that answers each product (by name) as told: a result, or a throw;
// and that already has the products named in `existing` (or fails to look them up).
class ScriptedRepository : public ProductRepository {
public:
    QCoro::Task<std::optional<ExistingProduct>> findExistingProduct(Json productData, Attributes,
                                                                    std::vector<ProductVariant>,
                                                                    ScreenContext&) override {
        // value() falls back to "" only when the key is missing and throws on a null, so a product
        // without a name has to arrive here without the key, as filterProduct leaves it.
        const std::string name = productData.value("name", "");
        lookedUp.push_back(name);
        if (!existing.contains(name))
            co_return std::nullopt;
        // The text "throw" makes the look-up itself fail, which is different from finding nothing.
        // Any other text is the name of the product found, with the same SKU-1 for each.
        if (existing[name] == "throw")
            throw Failure(QStringLiteral("Connection refused"));
        co_return ExistingProduct{QString::fromStdString(existing[name].get<std::string>()),
                                  QStringLiteral("SKU-1")};
    }
    QCoro::Task<Json> createProduct(Json productData, Attributes, std::vector<ProductVariant>,
                                    ScreenContext&) override {
        // The name and values are recorded before any answer is chosen, so `sent` lists attempts,
        // failed ones included, and not successes.
        const std::string name = productData.value("name", "");
        sent.push_back(name);
        sentValues.push_back(productData);
        // Runs in the middle of the save, after the values were taken and before the outcome is
        // known. Tests use it to change the model as a user would while a request is under way.
        if (whileSending)
            whileSending(name);
        // A name without a prepared answer is saved with id 1. Otherwise the answer's form
        // decides: an object with the key throw, refused, odoo or status raises the matching
        // exception, and anything else is returned as it is, including the texts "false" and
        // "Error: …" that the model must recognise as failures.
        const Json answer = answers.contains(name) ? answers[name] : Json{{"id", 1}};
        if (answer.is_object() && answer.contains("throw"))
            throw Failure(QString::fromStdString(answer["throw"].get<std::string>()));
        if (answer.is_object() && answer.contains("refused"))
            throw DestinationCredentialsExpired(QStringLiteral("The store refused its token"));
        if (answer.is_object() && answer.contains("odoo"))
            throw OdooFailure(OdooFailure::Reason::refused,
                              {{QStringLiteral("message"),
                                QString::fromStdString(answer["odoo"].get<std::string>())}});
        // The exception's text is the same for each status, so a test using this key shows that
        // the model looks at the number and not at the words.
        if (answer.is_object() && answer.contains("status"))
            throw RequestError(RequestError::Kind::BadResponse, QStringLiteral("Request failed"),
                               answer["status"].get<int>());
        co_return answer;
    }
    // Leaves out nulls and the "active" flag, so a product with nothing filled in comes out as an
    // empty object.
    Json filterProduct(const Json& values) const override {
        Json kept = Json::object();
        for (const auto& [key, value] : values.items()) {
            if (!value.is_null() && key != "active")
                kept[key] = value;
        }
        return kept;
    }
    QCoro::Task<> logout() override { co_return; }
    QString className() const override { return QStringLiteral("ScriptedRepository"); }
    bool isTroviqueService() const override { return troviqueService; }
    // Follows the flag, so one test can change from a shop to the service halfway through with the
    // same model and repository.
    SaveDestination destination() const override {
        return troviqueService
                   ? SaveDestination{}
                   : SaveDestination{SaveDestination::Kind::shopify, QStringLiteral("corner")};
    }

    bool troviqueService = false; // the service: no look-up of its own

    // Keyed by product name, the empty name standing for products without one. An entry stays
    // until it is replaced, so a product that failed fails again on the next save.
    Json answers = Json::object();
    Json existing = Json::object(); // name → the name of the product found, or "throw"
    std::vector<std::string> lookedUp;
    std::vector<std::string> sent;
    std::vector<Json> sentValues;
    std::function<void(const std::string&)> whileSending; // runs while a product is sent
};

// Gives each test a fresh model with two fields, a name and a price, and a repository whose
// answers the test can still change while the model uses it.
class Saving : public testing::Test {
protected:
    // The members' own initialisers have all run by the time this body does, so the client,
    // repository and storage handed over here are ready.
    Saving() {
        model = std::make_unique<ProductViewModel>(
            client, Json::parse(R"({"name": {"type": "char"}, "list_price": {"type": "float"}})"),
            repository, storage);
    }
    // Counts on the model holding exactly one product, as it does when new or after clearAll: the
    // first name goes into that product and only later names add one. An empty name leaves the
    // field null. With more products present, the positions used here would no longer match the
    // ones just added.
    void fill(std::initializer_list<const char*> names) {
        int index = 0;
        for (const char* name : names) {
            if (index > 0)
                model->addProduct();
            if (*name)
                model->updateField(model->products()[size_t(index)].id, QStringLiteral("name"),
                                   name);
            ++index;
        }
    }
    // Shows a product without a name as "-". The list is never empty even after the last product
    // is saved, so a lone "-" means that only a blank one is left.
    QStringList remaining() const {
        QStringList names;
        for (const Product& product : model->products())
            names << QString::fromStdString(product.values["name"].is_null()
                                                ? std::string("-")
                                                : product.values["name"].get<std::string>());
        return names;
    }

    // Order matters here too: the client refers to the network and the store, and the model is
    // declared after all it uses, so it is destroyed before them.
    QNetworkAccessManager network;
    FakeSecureStore store;
    BackendApiClient client{network, store, QUrl(QStringLiteral("http://127.0.0.1:1"))};
    SecureStorageService storage{store};
    std::shared_ptr<ScriptedRepository> repository = std::make_shared<ScriptedRepository>();
    std::unique_ptr<ProductViewModel> model;
    RecordingScreenContext context;
};

// A save waits on its destination; the product the user moved on to meanwhile stays.
TEST_F(Saving, ASaveRemovesTheProductItSavedNotTheOneShownWhenItEnds) {
    fill({"A", "B"});
    model->setCurrentProductIndex(0);
    // The current product changes from A to B while A is being sent. Removing the current product
    // afterwards, instead of the one sent, would delete B unsaved.
    repository->whileSending = [&](const std::string&) { model->setCurrentProductIndex(1); };
    runTask(model->saveProduct(context));
    EXPECT_EQ(remaining(), QStringList{"B"});
    EXPECT_EQ(model->currentProduct().values["name"], "B");
}

TEST_F(Saving, SaveAllKeepsWhatFailedAndSumsUp) {
    fill({"A", "B", "C", "D", "E"});
    // A text answer starting with "Error: " is a failure although nothing was thrown. The summary
    // drops that prefix and shows only "name is too short".
    repository->answers["C"] = "Error: name is too short";
    runTask(model->saveProducts(context));
    EXPECT_EQ(remaining(), QStringList{"C"});
    EXPECT_EQ(context.events, QStringList{"popup: Partial Success"});
    EXPECT_EQ(context.lastMessage, QStringLiteral("4 products saved successfully.\n1 failed:\n"
                                                  "• C: name is too short\n"
                                                  "Failed products remain in the list."));
    EXPECT_EQ(context.lastKind, ScreenContext::Kind::warning);
}

TEST_F(Saving, SaveAllSendsWhatArrivedWhileEarlierProductsWereSent) {
    fill({"A", "B"});
    // updateProduct writes to the current product, so B has to be current for the picture to land
    // there while A is being sent.
    model->setCurrentProductIndex(1);
    repository->whileSending = [&](const std::string& name) {
        if (name == "A") // B's picture finishes downloading while A is being sent
            model->updateProduct(QStringLiteral("image_1920"), "data:image/png;base64,AAAA");
    };
    runTask(model->saveProducts(context));
    // The series must take each product's values when its turn comes. Copies made at the start
    // would send B without its picture and then remove it from the list as saved.
    ASSERT_EQ(repository->sentValues.size(), 2u);
    EXPECT_EQ(repository->sentValues[1].value("image_1920", ""), "data:image/png;base64,AAAA");
    EXPECT_EQ(context.events, QStringList{"popup: Success"});
}

TEST_F(Saving, AFailedSaveIsReportedButALostSessionIsNot) {
    FakeAppInfo appInfo;
    auto reporting = std::make_shared<ErrorReportingService>(client, appInfo);
    reporting->setConsentGiven(true);
    model->setErrorReporting(reporting);
    fill({"A", "B"});
    model->setCurrentProductIndex(0);
    repository->answers["A"] = "Error: name is too short";
    runTask(model->saveProduct(context));
    EXPECT_EQ(reporting->queued(), 1u);
    // After the single save of A failed, the list is still A and B. The series sends A first,
    // which fails and is queued as the second report, then B, whose 401 ends the session.
    repository->answers["B"] = Json{{"status", 401}};
    runTask(model->saveProducts(context));
    EXPECT_EQ(reporting->queued(), 2u); // A again in the loop; B's lost session is not a fault
    EXPECT_TRUE(model->hasAuthError());
}

// Only a saved product gives up its entries, and its page is told where it went.
TEST_F(Saving, OnlySuccessfulSavesRemoveTheClipboardEntriesTheyUsed) {
    struct : UsedClipboardItems {
        void removeUsedItems() override { ++removals; }
        void pageSaved(const QString& url, const QString& destination) override {
            pages << url + QStringLiteral(" → ") + destination;
        }
        int removals = 0;
        QStringList pages;
    } clipboard;
    model->setClipboard(&clipboard);
    fill({"A", "B", "C"});
    model->setSourceAddress(0, QStringLiteral("https://shop.test/a"));
    model->setSourceAddress(1, QStringLiteral("https://shop.test/b"));
    // A fails first and must leave the count at zero; B then succeeds and raises it to one. A is
    // kept in the list, so it is tried again in the series below.
    repository->answers["A"] = "Error: name is too short";
    model->setCurrentProductIndex(0);
    runTask(model->saveProduct(context));
    EXPECT_EQ(clipboard.removals, 0);
    model->setCurrentProductIndex(1);
    runTask(model->saveProduct(context));
    EXPECT_EQ(clipboard.removals, 1);
    runTask(model->saveProducts(context)); // A fails again; C came from no page
    EXPECT_EQ(clipboard.pages, QStringList{"https://shop.test/b → shopify"});
}

// Signing out of a direct CRM destination must end the service session as well, or
// the next start signs the same user in again.
TEST_F(Saving, SigningOutOfADirectCrmEndsTheServiceSessionToo) {
    // The repository's own logout does nothing, so if the tokens are gone at the end, it was the
    // model that ended the client's session. Loading them first gives the client a session to end.
    store.values.insert(QStringLiteral("access_token"), QStringLiteral("access"));
    store.values.insert(QStringLiteral("refresh_token"), QStringLiteral("refresh"));
    runTask(client.loadTokens());
    runTask(model->logout());
    EXPECT_FALSE(store.values.contains(QStringLiteral("access_token")));
    EXPECT_FALSE(store.values.contains(QStringLiteral("refresh_token")));
}

TEST_F(Saving, SummaryTexts) {
    // Covers singular and plural, and the cut after three failures: five failed products give
    // three lines and "...and 2 more". The text "false" has no reason to show and becomes "Unknown
    // error", while the boolean false in the last row counts as saved.
    const struct {
        std::initializer_list<const char*> names;
        Json answers;
        const char* title;
        const char* message;
    } cases[] = {
        {{"A"}, Json::object(), "Success", "1 product saved successfully!"},
        {{"A", "B"}, Json::object(), "Success", "All 2 products saved successfully!"},
        {{"A", "B", "C", "D", "E"},
         Json{{"A", "false"},
              {"B", "Error: b"},
              {"C", {{"throw", "c broke"}}},
              {"D", "Error: d"},
              {"E", "Error: e"}},
         "Error",
         "Failed to save 5 products:\n• A: Unknown error\n• B: b\n• C: c broke\n"
         "...and 2 more"},
        {{"A", "B"},
         Json{{"B", "Error: reason"}},
         "Partial Success",
         "1 product saved successfully.\n1 failed:\n• B: reason\nFailed products remain in the "
         "list."},
        {{"A"}, Json{{"A", "Error: reason"}}, "Error", "Failed to save 1 product:\n• A: reason"},
        {{"A", "B"}, Json{{"A", false}}, "Success", "All 2 products saved successfully!"},
    };
    for (const auto& row : cases) {
        // Failed products of the row before are still in the list, and fill needs a single blank
        // one to start from.
        model->clearAll();
        context.events.clear();
        repository->answers = row.answers;
        fill(row.names);
        runTask(model->saveProducts(context));
        EXPECT_EQ(context.events, QStringList{QStringLiteral("popup: ") + row.title}) << row.title;
        EXPECT_EQ(context.lastMessage, QString::fromUtf8(row.message));
    }
}

// In another language every line of the summary is in it, with its plural forms: the
// counts, the unnamed product's label, the skipped duplicates, the title.
TEST_F(Saving, SummariesSpeakTheScreensLanguage) {
    context.locale = QLocale(QStringLiteral("de"));
    // The third product gets a price and no name, so it is not blank and is sent. A fails, B is
    // skipped and the nameless one is saved, which puts all three counts into one summary.
    fill({"A", "B", ""});
    model->updateField(model->products()[2].id, QStringLiteral("list_price"),
                       12); // a product without a name
    repository->answers["A"] = "false";
    repository->existing["B"] = "B (alt)";
    // The choices in a series are skip all, save anyway and skip, so 2 skips B alone.
    context.answers = {2}; // skip B
    runTask(model->saveProducts(context));
    EXPECT_EQ(context.lastChoices,
              (QStringList{"Alle Duplikate überspringen", "Trotzdem speichern", "Überspringen"}));
    EXPECT_EQ(context.events.last(), QStringLiteral("popup: Teilweise gespeichert"));
    EXPECT_EQ(context.lastMessage,
              QStringLiteral("1 Produkt erfolgreich gespeichert.\n"
                             "1 Produkt konnte nicht gespeichert werden:\n"
                             "• A: Unbekannter Fehler\n"
                             "Nicht gespeicherte Produkte bleiben in der Liste.\n"
                             "1 Produkt wurde übersprungen, weil es bereits vorhanden ist. Es "
                             "bleibt in der Liste."));

    // Polish counts five in its third form; products without a name go by their place.
    context.locale = QLocale(QStringLiteral("pl"));
    model->clearAll();
    // Five products with nothing but prices from 10 to 14. All share the empty name and so the one
    // answer below; the summary can tell them apart only by position, from "Produkt 1" on.
    fill({"", "", "", "", ""});
    for (int index = 0; index < 5; ++index)
        model->updateField(model->products()[size_t(index)].id, QStringLiteral("list_price"),
                           10 + index);
    repository->answers = Json{{"", "Error: x"}};
    runTask(model->saveProducts(context));
    EXPECT_EQ(context.events.last(), QStringLiteral("popup: Błąd"));
    EXPECT_EQ(context.lastMessage,
              QStringLiteral("Nie udało się zapisać 5 produktów:\n• Produkt 1: x\n• Produkt 2: x\n"
                             "• Produkt 3: x\n… i jeszcze 2"));

    // A single save the service refused: the title and the program's words for it.
    context.locale = QLocale(QStringLiteral("fr"));
    model->clearAll();
    fill({"Chaise"});
    // For a plain server error the popup shows the program's own sentence and not the exception's
    // English "Request failed".
    repository->answers = Json{{"Chaise", {{"status", 500}}}};
    runTask(model->saveProduct(context));
    EXPECT_EQ(context.events.last(),
              QStringLiteral("popup: Impossible d'enregistrer «\u00a0Chaise\u00a0»"));
    EXPECT_EQ(context.lastMessage,
              QStringLiteral("Erreur du serveur. Veuillez réessayer plus tard."));

    // A peer's refusal: the program's sentence in the screen's language, the peer's words in it.
    fill({"Tabouret"});
    // The refused product is still the only one in the list, and fill has just renamed it, so the
    // answer has to be given under the new name.
    repository->answers = Json{{"Tabouret", {{"odoo", "Wrong value for product.template.type"}}}};
    runTask(model->saveProduct(context));
    EXPECT_EQ(
        context.lastMessage,
        QStringLiteral("Odoo a refusé la demande\u00a0: Wrong value for product.template.type"));
}

TEST_F(Saving, ALostSessionStopsTheLoop) {
    fill({"A", "B", "C"});
    // Returned as text, not thrown, and still recognised as a lost session. A is already saved and
    // gone; C is never sent, since it would only be refused as well, and stays in the list behind
    // B.
    repository->answers["B"] = "Error: Not authenticated. Please login first.";
    runTask(model->saveProducts(context));
    EXPECT_TRUE(model->hasAuthError());
    EXPECT_EQ(repository->sent, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(remaining(), (QStringList{"B", "C"}));
    EXPECT_FALSE(model->clearAuthError());
    EXPECT_FALSE(model->hasAuthError());

    // The same loss as an exception whose text carries the status. B stands first now that A has
    // been saved, hence index 0.
    repository->answers["B"] = Json{{"throw", "POST /api/products answered with status 401"}};
    model->setCurrentProductIndex(0);
    context.events.clear();
    runTask(model->saveProduct(context));
    EXPECT_TRUE(model->hasAuthError());
    EXPECT_TRUE(context.events.isEmpty()); // no error popup for a lost session

    // A request refused with 401 whatever its text says.
    model->clearAuthError();
    // The text is only "Request failed", so this time the status number alone must raise the flag.
    repository->answers["B"] = Json{{"status", 401}};
    runTask(model->saveProduct(context));
    EXPECT_TRUE(model->hasAuthError());
    EXPECT_TRUE(context.events.isEmpty());
}

TEST_F(Saving, SingleSave) {
    fill({"A", "B"});
    model->setCurrentProductIndex(1);
    // A single save shows the destination's text as it came, "false", where the summary of a
    // series would say "Unknown error".
    repository->answers["B"] = "false";
    runTask(model->saveProduct(context));
    EXPECT_EQ(context.events, QStringList{"popup: Error saving product B"});
    EXPECT_EQ(context.lastMessage, QStringLiteral("false"));
    EXPECT_EQ(remaining(), (QStringList{"A", "B"}));

    // The failed B is still current, so saving again without selecting anything sends it a second
    // time.
    repository->answers["B"] = Json{{"id", 9}};
    runTask(model->saveProduct(context));
    EXPECT_EQ(context.events.last(), QStringLiteral("popup: Success"));
    EXPECT_EQ(remaining(), QStringList{"A"});

    // A blank product gives no data to send. The user sees a notice instead of an error popup, and
    // the unchanged count shows that the repository was not called.
    model->clearAll(); // nothing to send: the user is told, nothing is sent
    const size_t before = repository->sent.size();
    runTask(model->saveProduct(context));
    EXPECT_EQ(context.events.last(), QStringLiteral("notice: No product data to save"));
    EXPECT_EQ(repository->sent.size(), before);
}

// The question's answers: 0 "Save anyway", 1 "Skip", nothing when dismissed.
TEST_F(Saving, ASingleSaveOfAProductTheDestinationHasAsks) {
    // Dismissing the question counts as skipping: nothing is sent without a clear yes.
    const struct {
        std::optional<int> answer;
        bool saved;
    } cases[] = {{0, true}, {1, false}, {std::nullopt, false}};
    for (const auto& row : cases) {
        model->clearAll();
        fill({"A"});
        repository->existing["A"] = "A (old)";
        repository->sent.clear();
        context.events.clear();
        context.answers = {row.answer};
        runTask(model->saveProduct(context));
        EXPECT_EQ(context.events.first(), QStringLiteral("ask: Product already exists"));
        EXPECT_EQ(context.lastChoices, (QStringList{"Save anyway", "Skip"}));
        EXPECT_EQ(repository->sent.size(), row.saved ? 1u : 0u);
        // Saving the only product leaves one blank in its place, shown as "-"; a skipped A stays
        // with its values.
        EXPECT_EQ(remaining(), row.saved ? QStringList{"-"} : QStringList{"A"});
        EXPECT_EQ(context.events.last(), row.saved
                                             ? QStringLiteral("popup: Success")
                                             : QStringLiteral("notice: Not saved: the product "
                                                              "stays in the list"));
    }
    // The question names both products and the SKU it was found by.
    context.events.clear();
    // A is still in the list from the dismissed last row, and so is its older namesake at the
    // destination, so the same question comes again.
    context.answers = {1};
    runTask(model->saveProduct(context));
    EXPECT_EQ(context.lastMessage, QStringLiteral("A product with the SKU SKU-1 already exists: "
                                                  "“A (old)”. Save “A” as a new product anyway?"));
    EXPECT_EQ(remaining(), QStringList{"A"});
}

TEST_F(Saving, SaveAllAsksPerDuplicateUntilTheUserSkipsThemAll) {
    fill({"A", "B", "C", "D", "E"});
    for (const char* name : {"B", "C", "D", "E"})
        repository->existing[name] = std::string(name) + " (old)";
    // Answers are used up in the order of the questions. A has no duplicate and uses none, so the
    // 1 goes to B and the 0 to C.
    context.answers = {1, 0}; // B: save anyway; C: skip all duplicates
    runTask(model->saveProducts(context));
    // D and E are still looked up after "Skip all duplicates", because a later product without a
    // duplicate must still be saved. Only the questions stop: two were asked for four duplicates.
    EXPECT_EQ(repository->lookedUp, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(repository->sent, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(context.lastChoices, (QStringList{"Skip all duplicates", "Save anyway", "Skip"}));
    EXPECT_EQ(remaining(), (QStringList{"C", "D", "E"}));
    EXPECT_EQ(context.events, (QStringList{"ask: Product already exists",
                                           "ask: Product already exists", "popup: Success"}));
    const QString skippedThree = QStringLiteral(
        "3 products were skipped because they already exist; they stay in the list.");
    EXPECT_EQ(context.lastMessage,
              QStringLiteral("2 products saved successfully.\n") + skippedThree);

    // Only duplicates left, the first skipped alone, the next dismissed: nothing saved.
    context.events.clear();
    // One answer for three products: C is skipped by it, and the questions after that are
    // dismissed.
    context.answers = {2};
    runTask(model->saveProducts(context));
    EXPECT_EQ(remaining(), (QStringList{"C", "D", "E"}));
    EXPECT_EQ(context.events.last(), QStringLiteral("popup: No product was saved"));
    EXPECT_EQ(context.lastMessage, skippedThree);
    // Three questions for three products: a dismissal skips one product and not the rest, and the
    // "Skip all duplicates" chosen in the earlier run no longer holds.
    EXPECT_EQ(context.events.count(QStringLiteral("ask: Product already exists")), 3);
}

// The service cannot look its products up: what this computer saved before stands in for
// it, found by SKU, by the page the product came from or by its name, and each save is
// noted there, for every destination.
TEST_F(Saving, ASaveToTheServiceAsksAboutAProductSavedFromThisComputer) {
    QTemporaryDir folder;
    auto saved =
        std::make_shared<SavedProducts>(folder.path(), QStringLiteral("c"), QStringLiteral("u"));
    model->setSavedProducts(saved);
    // Leaves exactly one product in the list, with the given name, SKU and page. The record of
    // saved products is separate from the list, so clearing the list does not touch it.
    const auto product = [this](const char* name, const char* sku, const char* address) {
        model->clearAll();
        fill({name});
        model->updateProduct(QStringLiteral("default_code"), sku);
        model->setSourceAddress(0, QString::fromUtf8(address));
    };
    // Sent to a destination of its own look-up, a product is noted but not looked up here.
    product("Oak Stool", "ST-OAK", "https://shop.test/stool");
    runTask(model->saveProduct(context));
    ASSERT_EQ(saved->products().size(), 1u);
    EXPECT_EQ(saved->products()[0].sku, QStringLiteral("ST-OAK"));
    EXPECT_EQ(saved->products()[0].sourceAddress, QStringLiteral("https://shop.test/stool"));
    EXPECT_EQ(saved->products()[0].destination, QStringLiteral("shopify"));
    EXPECT_EQ(repository->lookedUp, std::vector<std::string>{"Oak Stool"});

    // From here on the same repository plays the service. Its look-up count stays at the one made
    // for the stool, which the check after the loop relies on.
    repository->troviqueService = true;
    // The question gives the time in the screen's language, local time and short format, so the
    // expected text is built the same way from the noted time.
    const QString at = context.language().toString(saved->products()[0].savedAt.toLocalTime(),
                                                   QLocale::ShortFormat);
    // The first three share just one trait each with the noted Oak Stool: the SKU, the page or the
    // name. The other traits are empty or different, so each question can come only from the match
    // it is named for.
    const struct {
        const char* what;
        const char *name, *sku, *address;
        QString asked; // empty: no question
    } cases[] = {
        {"the same SKU", "Stool", "ST-OAK", "",
         QStringLiteral("“Oak Stool” with the SKU ST-OAK was saved from this computer on ") + at +
             QStringLiteral(". Save “Stool” again as a new product?")},
        {"the same page", "Stool", "", "https://shop.test/stool",
         QStringLiteral("“Oak Stool” was saved from the same page on ") + at +
             QStringLiteral(". Save “Stool” again as a new product?")},
        {"the same name", "Oak Stool", "ST-2", "https://shop.test/other",
         QStringLiteral("A product named “Oak Stool” was saved from this computer on ") + at +
             QStringLiteral(". Save “Oak Stool” again as a new product?")},
        {"nothing alike", "Pine Crate", "PC-1", "https://shop.test/crate", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        product(c.name, c.sku, c.address);
        context.events.clear();
        // A skipped product is not noted, so the record still holds the stool alone when the next
        // case is compared with it.
        context.answers = {std::nullopt}; // dismissed: skipped
        runTask(model->saveProduct(context));
        if (c.asked.isEmpty()) {
            EXPECT_EQ(context.events, QStringList{"popup: Success"});
            continue;
        }
        EXPECT_EQ(context.events.first(), QStringLiteral("ask: Product already exists"));
        EXPECT_EQ(context.lastMessage, c.asked);
        EXPECT_EQ(remaining(), QStringList{QString::fromUtf8(c.name)});
    }
    // The stool from the first save and the crate, the one case that went through without a
    // question. The three skipped ones added nothing.
    EXPECT_EQ(saved->products().size(), 2u); // the crate went
    EXPECT_EQ(saved->products()[1].destination, QStringLiteral("service"));
    EXPECT_EQ(repository->lookedUp.size(), 1u); // the service was never asked to look

    // Saved all the same, when the user says so.
    product("Oak Stool", "ST-OAK", "");
    context.answers = {1}; // of "Skip all duplicates", "Save anyway", "Skip"
    runTask(model->saveProducts(context));
    // Saving a known product again adds a third entry and does not replace the first one.
    EXPECT_EQ(saved->products().size(), 3u);
}

// A destination that cannot be asked must not stand in the way: the save goes on and
// tells its own outcome.
TEST_F(Saving, ALookUpThatFailsIsLoggedAndTheSaveGoesOn) {
    LogCapture log;
    fill({"A", "B"});
    // The look-up fails for both products, but only B is refused when sent. The one failure in the
    // summary is therefore B's save, and the look-up errors show up only in the log, one line for
    // each.
    repository->existing["A"] = "throw";
    repository->existing["B"] = "throw";
    repository->answers["B"] = "Error: refused";
    runTask(model->saveProducts(context));
    EXPECT_EQ(repository->sent, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(context.events, QStringList{"popup: Partial Success"});
    EXPECT_EQ(remaining(), QStringList{"B"});
    EXPECT_TRUE(log.lines().filter(QStringLiteral("Connection refused")).size() == 2)
        << log.lines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Saving, CredentialsThatAllowSaving) {
    // Without a session the result is empty and nothing is thrown: this is the plain signed-out
    // state.
    EXPECT_FALSE(runTask(model->getApiKeyAndUid()));
    runTask(client.saveTokens(QStringLiteral("token-1"), QStringLiteral("r")));
    EXPECT_EQ(runTask(model->getApiKeyAndUid()),
              std::pair(QStringLiteral("token-1"), QStringLiteral("jwt_user")));
    // A keychain that gives nothing while the session is open is locked, not signed out.
    store.values.clear();
    // An empty result here would look like the signed-out state above, although the client still
    // has its session, so it has to be an exception.
    EXPECT_THROW(runTask(model->getApiKeyAndUid()), Failure);
    store.failing = true;
    EXPECT_THROW(runTask(model->getApiKeyAndUid()), Failure);
}

TEST(LostSession, OnlyAnHttpStatusOrASessionPhraseMeansIt) {
    // The number 401 counts only beside words such as HTTP, status or Unauthorized. In a SKU, a
    // price like 1401.00 or a product's name it means nothing; taking it for a lost session would
    // stop a series over an ordinary refusal.
    const std::pair<const char*, bool> cases[] = {
        {"Session Expired", true},
        {"Not authenticated. Please login first.", true},
        {"Unauthorized", true},
        {"HTTP 401", true},
        {"401 Unauthorized", true},
        {"POST /api/products answered with status 401", true},
        {"Request failed with status code 401", true},
        {"Name too short", false},
        {"SKU 401-B already exists", false},
        {"Price 1401.00 is above the limit", false},
        {"Product 401 has no name", false},
    };
    for (const auto& [message, lost] : cases)
        EXPECT_EQ(ProductViewModel::isAuthError(QString::fromUtf8(message)), lost) << message;
}

} // namespace

// Every product sent says how its save ended, by the product's id: the views follow
// the outcome, not the model's flags.
TEST_F(Saving, EachSaveSaysHowItEnded) {
    using Outcome = ProductViewModel::SaveOutcome;
    // Both lists are filled as the signals arrive, so their order is the order in which the model
    // announced each start and end.
    std::vector<std::pair<quint64, Outcome>> ended;
    std::vector<quint64> started;
    QObject::connect(model.get(), &ProductViewModel::saveStarted,
                     [&](quint64 id) { started.push_back(id); });
    QObject::connect(model.get(), &ProductViewModel::saveFinished,
                     [&](quint64 id, Outcome outcome) { ended.emplace_back(id, outcome); });
    fill({"A", "B", "C", "D"});
    // The ids are taken before saving: saved products leave the list, and afterwards a position
    // would point to a different product.
    std::vector<quint64> ids;
    for (const Product& product : model->products())
        ids.push_back(product.id);
    repository->existing["B"] = "B (old)";
    repository->answers["C"] = "Error: name is too short";
    repository->answers["D"] = Json{{"status", 401}};
    context.answers = {2}; // B: skip
    runTask(model->saveProducts(context));
    // B is missing here because a skipped product is never sent, yet it does get a finish below. A
    // view must not expect a start before every finish.
    EXPECT_EQ(started, (std::vector<quint64>{ids[0], ids[2], ids[3]}));
    EXPECT_EQ(ended, (std::vector<std::pair<quint64, Outcome>>{{ids[0], Outcome::saved},
                                                               {ids[1], Outcome::skipped},
                                                               {ids[2], Outcome::failed},
                                                               {ids[3], Outcome::sessionEnded}}));

    // B, C and D are still in the list. Without this, the first single save would stop to ask
    // about B.
    repository->existing = Json::object();
    // The first answer saves B, which leaves C in front. The second is refused and keeps C, so the
    // third replaces C's answer and sends it again.
    const std::pair<Json, Outcome> singles[] = {
        {Json{{"id", 7}}, Outcome::saved},
        {Json{{"refused", true}}, Outcome::crmRefused},
        // A peer's own words are never the Trovique session's end.
        {Json{{"odoo", "Session expired"}}, Outcome::failed},
    };
    for (const auto& [answer, outcome] : singles) {
        ended.clear();
        model->setCurrentProductIndex(0);
        const quint64 id = model->currentProduct().id;
        // The answer goes under the name of whichever product is first now, because the list
        // changes from one round to the next.
        repository->answers[model->currentProduct().values["name"].get<std::string>()] = answer;
        runTask(model->saveProduct(context));
        EXPECT_EQ(ended, (std::vector<std::pair<quint64, Outcome>>{{id, outcome}}))
            << answer.dump();
    }
}
