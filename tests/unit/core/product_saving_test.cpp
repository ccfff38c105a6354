#include "core/api/backend_api_client.h"
#include "core/errors/failure.h"
#include "core/net/request_error.h"
#include "core/products/product_repository.h"
#include "core/products/product_view_model.h"
#include "core/storage/secure_storage_service.h"
#include "core/telemetry/error_reporting_service.h"
#include "support/fake_app_info.h"
#include "support/fake_secure_store.h"
#include "support/log_capture.h"
#include "support/qt_printers.h"
#include "support/recording_screen_context.h"
#include "support/run_task.h"

#include <QNetworkAccessManager>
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
        const std::string name = productData.value("name", "");
        lookedUp.push_back(name);
        if (!existing.contains(name))
            co_return std::nullopt;
        if (existing[name] == "throw")
            throw Failure(QStringLiteral("Connection refused"));
        co_return ExistingProduct{QString::fromStdString(existing[name].get<std::string>()),
                                  QStringLiteral("SKU-1")};
    }
    QCoro::Task<Json> createProduct(Json productData, Attributes, std::vector<ProductVariant>,
                                    ScreenContext&) override {
        const std::string name = productData.value("name", "");
        sent.push_back(name);
        sentValues.push_back(productData);
        if (whileSending)
            whileSending(name);
        const Json answer = answers.contains(name) ? answers[name] : Json{{"id", 1}};
        if (answer.is_object() && answer.contains("throw"))
            throw Failure(QString::fromStdString(answer["throw"].get<std::string>()));
        if (answer.is_object() && answer.contains("status"))
            throw RequestError(RequestError::Kind::BadResponse, QStringLiteral("Request failed"),
                               answer["status"].get<int>());
        co_return answer;
    }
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

    Json answers = Json::object();
    Json existing = Json::object(); // name → the name of the product found, or "throw"
    std::vector<std::string> lookedUp;
    std::vector<std::string> sent;
    std::vector<Json> sentValues;
    std::function<void(const std::string&)> whileSending; // runs while a product is sent
};

class Saving : public testing::Test {
protected:
    Saving() {
        model = std::make_unique<ProductViewModel>(
            client, Json::parse(R"({"name": {"type": "char"}})"), repository, storage);
    }
    void fill(std::initializer_list<const char*> names) {
        int index = 0;
        for (const char* name : names) {
            if (index > 0)
                model->addProduct();
            if (*name)
                model->updateField(index, QStringLiteral("name"), name);
            ++index;
        }
    }
    QStringList remaining() const {
        QStringList names;
        for (const Product& product : model->products())
            names << QString::fromStdString(product.values["name"].is_null()
                                                ? std::string("-")
                                                : product.values["name"].get<std::string>());
        return names;
    }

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
    repository->whileSending = [&](const std::string&) { model->setCurrentProductIndex(1); };
    runTask(model->saveProduct(context));
    EXPECT_EQ(remaining(), QStringList{"B"});
    EXPECT_EQ(model->currentProduct().values["name"], "B");
}

TEST_F(Saving, SaveAllKeepsWhatFailedAndSumsUp) {
    fill({"A", "B", "C", "D", "E"});
    repository->answers["C"] = "Error: name is too short";
    runTask(model->saveProducts(context));
    EXPECT_EQ(remaining(), QStringList{"C"});
    EXPECT_EQ(context.events, QStringList{"popup: Partial Success"});
    EXPECT_EQ(context.lastMessage, QStringLiteral("4 products saved successfully.\n1 failed:\n"
                                                  "• C: name is too short\n"
                                                  "Failed products remain in the list."));
    EXPECT_EQ(context.lastColour, 0xFFF59E0Bu);
}

TEST_F(Saving, SaveAllSendsWhatArrivedWhileEarlierProductsWereSent) {
    fill({"A", "B"});
    model->setCurrentProductIndex(1);
    repository->whileSending = [&](const std::string& name) {
        if (name == "A") // B's picture finishes downloading while A is being sent
            model->updateProduct(QStringLiteral("image_1920"), "data:image/png;base64,AAAA");
    };
    runTask(model->saveProducts(context));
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
    repository->answers["B"] = Json{{"status", 401}};
    runTask(model->saveProducts(context));
    EXPECT_EQ(reporting->queued(), 2u); // A again in the loop; B's lost session is not a fault
    EXPECT_TRUE(model->hasAuthError());
}

TEST_F(Saving, OnlySuccessfulSavesRemoveTheClipboardEntriesTheyUsed) {
    struct : UsedClipboardItems {
        void removeUsedItems() override { ++removals; }
        int removals = 0;
    } clipboard;
    model->setClipboard(&clipboard);
    fill({"A", "B"});
    repository->answers["A"] = "Error: name is too short";
    model->setCurrentProductIndex(0);
    runTask(model->saveProduct(context));
    EXPECT_EQ(clipboard.removals, 0);
    model->setCurrentProductIndex(1);
    runTask(model->saveProduct(context));
    EXPECT_EQ(clipboard.removals, 1);
}

// Signing out of a direct CRM destination must end the service session as well, or
// the next start signs the same user in again.
TEST_F(Saving, SigningOutOfADirectCrmEndsTheServiceSessionToo) {
    store.values.insert(QStringLiteral("access_token"), QStringLiteral("access"));
    store.values.insert(QStringLiteral("refresh_token"), QStringLiteral("refresh"));
    runTask(client.loadTokens());
    runTask(model->logout());
    EXPECT_FALSE(store.values.contains(QStringLiteral("access_token")));
    EXPECT_FALSE(store.values.contains(QStringLiteral("refresh_token")));
}

TEST_F(Saving, SummaryTexts) {
    const struct {
        std::initializer_list<const char*> names;
        Json answers;
        const char* title;
        const char* message;
    } cases[] = {
        {{"A"}, Json::object(), "Success", "All 1 product saved successfully!"},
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
        {{"A", "B"}, Json{{"A", false}}, "Success", "All 2 products saved successfully!"},
    };
    for (const auto& row : cases) {
        model->clearAll();
        context.events.clear();
        repository->answers = row.answers;
        fill(row.names);
        runTask(model->saveProducts(context));
        EXPECT_EQ(context.events, QStringList{QStringLiteral("popup: ") + row.title}) << row.title;
        EXPECT_EQ(context.lastMessage, QString::fromUtf8(row.message));
    }
}

TEST_F(Saving, ALostSessionStopsTheLoop) {
    fill({"A", "B", "C"});
    repository->answers["B"] = "Error: Not authenticated. Please login first.";
    runTask(model->saveProducts(context));
    EXPECT_TRUE(model->hasAuthError());
    EXPECT_EQ(repository->sent, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(remaining(), (QStringList{"B", "C"}));
    EXPECT_FALSE(model->clearAuthError());
    EXPECT_FALSE(model->hasAuthError());

    repository->answers["B"] = Json{{"throw", "POST /api/products answered with status 401"}};
    model->setCurrentProductIndex(0);
    context.events.clear();
    runTask(model->saveProduct(context));
    EXPECT_TRUE(model->hasAuthError());
    EXPECT_TRUE(context.events.isEmpty()); // no error popup for a lost session

    // A request refused with 401 whatever its text says.
    model->clearAuthError();
    repository->answers["B"] = Json{{"status", 401}};
    runTask(model->saveProduct(context));
    EXPECT_TRUE(model->hasAuthError());
    EXPECT_TRUE(context.events.isEmpty());
}

TEST_F(Saving, SingleSave) {
    fill({"A", "B"});
    model->setCurrentProductIndex(1);
    repository->answers["B"] = "false";
    runTask(model->saveProduct(context));
    EXPECT_EQ(context.events, QStringList{"popup: Error saving product B"});
    EXPECT_EQ(context.lastMessage, QStringLiteral("false"));
    EXPECT_EQ(remaining(), (QStringList{"A", "B"}));

    repository->answers["B"] = Json{{"id", 9}};
    runTask(model->saveProduct(context));
    EXPECT_EQ(context.events.last(), QStringLiteral("popup: Success"));
    EXPECT_EQ(remaining(), QStringList{"A"});

    model->clearAll(); // nothing to send: the user is told, nothing is sent
    const size_t before = repository->sent.size();
    runTask(model->saveProduct(context));
    EXPECT_EQ(context.events.last(), QStringLiteral("notice: tooltip_no_product_data"));
    EXPECT_EQ(repository->sent.size(), before);
}

// The question's answers: 0 "Save anyway", 1 "Skip", nothing when dismissed.
TEST_F(Saving, ASingleSaveOfAProductTheDestinationHasAsks) {
    const struct {
        std::optional<int> answer;
        bool saved;
    } cases[] = {{0, true}, {1, false}, {std::nullopt, false}};
    context.texts.insert(QStringLiteral("duplicate_product_same_sku"),
                         QStringLiteral("{existing} has {sku}: save {product}?"));
    for (const auto& row : cases) {
        model->clearAll();
        fill({"A"});
        repository->existing["A"] = "A (old)";
        repository->sent.clear();
        context.events.clear();
        context.answers = {row.answer};
        runTask(model->saveProduct(context));
        EXPECT_EQ(context.events.first(), QStringLiteral("ask: duplicate_product_title"));
        EXPECT_EQ(context.lastChoices, (QStringList{"save_anyway", "skip_duplicate"}));
        EXPECT_EQ(repository->sent.size(), row.saved ? 1u : 0u);
        EXPECT_EQ(remaining(), row.saved ? QStringList{"-"} : QStringList{"A"});
        EXPECT_EQ(context.events.last(), row.saved ? QStringLiteral("popup: Success")
                                                   : QStringLiteral("notice: duplicate_skipped"));
    }
    // The question names both products and the SKU it was found by.
    context.events.clear();
    context.answers = {1};
    runTask(model->saveProduct(context));
    EXPECT_EQ(context.lastMessage, QStringLiteral("A (old) has SKU-1: save A?"));
    EXPECT_EQ(remaining(), QStringList{"A"});
}

TEST_F(Saving, SaveAllAsksPerDuplicateUntilTheUserSkipsThemAll) {
    context.texts.insert(QStringLiteral("duplicates_skipped_count"),
                         QStringLiteral("Skipped: {count}"));
    fill({"A", "B", "C", "D", "E"});
    for (const char* name : {"B", "C", "D", "E"})
        repository->existing[name] = std::string(name) + " (old)";
    context.answers = {1, 0}; // B: save anyway; C: skip all duplicates
    runTask(model->saveProducts(context));
    EXPECT_EQ(repository->lookedUp, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(repository->sent, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(context.lastChoices,
              (QStringList{"skip_all_duplicates", "save_anyway", "skip_duplicate"}));
    EXPECT_EQ(remaining(), (QStringList{"C", "D", "E"}));
    EXPECT_EQ(context.events, (QStringList{"ask: duplicate_product_title",
                                           "ask: duplicate_product_title", "popup: Success"}));
    EXPECT_EQ(context.lastMessage, QStringLiteral("2 products saved successfully.\nSkipped: 3"));

    // Only duplicates left, the first skipped alone, the next dismissed: nothing saved.
    context.events.clear();
    context.answers = {2};
    runTask(model->saveProducts(context));
    EXPECT_EQ(remaining(), (QStringList{"C", "D", "E"}));
    EXPECT_EQ(context.events.last(), QStringLiteral("popup: no_product_saved"));
    EXPECT_EQ(context.lastMessage, QStringLiteral("Skipped: 3"));
    EXPECT_EQ(context.events.count(QStringLiteral("ask: duplicate_product_title")), 3);
}

// A destination that cannot be asked must not stand in the way: the save goes on and
// tells its own outcome.
TEST_F(Saving, ALookUpThatFailsIsLoggedAndTheSaveGoesOn) {
    LogCapture log;
    fill({"A", "B"});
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
    EXPECT_FALSE(runTask(model->getApiKeyAndUid()));
    runTask(client.saveTokens(QStringLiteral("token-1"), QStringLiteral("r")));
    EXPECT_EQ(runTask(model->getApiKeyAndUid()),
              std::pair(QStringLiteral("token-1"), QStringLiteral("jwt_user")));
}

TEST(LostSession, OnlyAnHttpStatusOrASessionPhraseMeansIt) {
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
