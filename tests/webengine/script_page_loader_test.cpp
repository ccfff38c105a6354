#include "core/extraction/extraction_script.h"
#include "core/extraction/page_fetcher.h"
#include "core/extraction/product_extractor_service.h"
#include "core/extraction/url_product_extractor.h"
#include "core/extraction/web_view_product_extractor.h"
#include "extract/sites/site_selectors.h"
#include "platform/web_helper_script_page_loader.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/standin_suite.h"
#include "support/test_http_server.h"
#include "webengine/webengine_script_page_loader.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QTcpServer>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <gtest/gtest.h>

#include <memory>

namespace {

using std::chrono::milliseconds;

// The retail host the tests play. The test main sends the web engine's requests for
// it to 127.0.0.1; page downloads go there through LocalRetailNetwork.
const QString retailHost = QStringLiteral("www.zara.com");

class LocalRetailNetwork : public QNetworkAccessManager {
protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* body) override {
        QUrl url = request.url();
        if (url.host() != retailHost)
            return QNetworkAccessManager::createRequest(operation, request, body);
        url.setHost(QStringLiteral("127.0.0.1"));
        // The request comes in const, so a copy takes the new address; the headers and attributes
        // the caller set stay on it.
        QNetworkRequest routed(request);
        routed.setUrl(url);
        return QNetworkAccessManager::createRequest(operation, routed, body);
    }
};

// ended with an empty answer is an evaluation that finished with nothing; ended still false means
// it was running when the patience ran out.
struct Outcome {
    bool ended = false;
    std::optional<QVariant> answer;
};

// Both parameters are taken by value so that they live in the coroutine frame: after a timeout
// awaitEnd has returned, yet the evaluation may still finish and write here. An exception from the
// evaluation skips the last line and leaves ended false.
QCoro::Task<> driveInto(QCoro::Task<std::optional<QVariant>> evaluation,
                        std::shared_ptr<Outcome> outcome) {
    outcome->answer = co_await std::move(evaluation);
    outcome->ended = true;
}

// Drives an evaluation until it ends, or gives up after `patience` (ended stays
// false), so that a loader that never ends fails instead of hanging the suite.
Outcome awaitEnd(QCoro::Task<std::optional<QVariant>> task,
                 milliseconds patience = milliseconds(30'000)) {
    const auto outcome = std::make_shared<Outcome>();
    // The returned task is dropped on purpose. A QCoro task starts when it is called and runs on
    // without its handle; the shared outcome is the link back.
    driveInto(std::move(task), outcome);
    (void)QTest::qWaitFor([&] { return outcome->ended; }, int(patience.count()));
    // A copy, so an evaluation that ends late cannot change what the case is checking.
    return *outcome;
}

// Looks for an exact path in what the server has received so far. Cases also poll it, to learn how
// far a page has got.
bool requested(const TestHttpServer& server, const QByteArray& path) {
    for (const TestHttpServer::Request& request : server.requests()) {
        if (request.head.value(":path") == path)
            return true;
    }
    return false;
}

// The loader itself, against a local server whose pages the cases shape.
class HiddenPage : public testing::Test {
protected:
    void SetUp() override {
        server.answer("/lamp", {.body = "<title>Lamp</title><h1>Lamp</h1>"});
        // A page's load event waits for its pictures, so the hanging one keeps this page loading
        // for as long as the evaluation lasts.
        server.answer("/stuck", {.body = "<h1>Lamp</h1><img src='/stuck.png'>"});
        server.answer("/stuck.png", {.hang = true});
    }

    // Starts an evaluation and keeps hold of its page and profile while it lasts.
    QCoro::Task<std::optional<QVariant>> start(const QString& url, const QString& script,
                                               milliseconds settle, milliseconds limit) {
        auto task =
            loader->evaluateAfterLoad(QUrl(url), PageFetcher::userAgent, script, settle, limit);
        // The evaluation has already run up to its first suspension when the call returns, so its
        // page can be picked up before anyone awaits the task. The QPointers turn null when page
        // and profile are deleted, which expectReleased relies on.
        page = loader->currentPage();
        profile = page ? page->profile() : nullptr;
        return task;
    }
    Outcome evaluate(const QString& url, const QString& script, milliseconds settle,
                     milliseconds limit = milliseconds(10'000)) {
        return awaitEnd(start(url, script, settle, limit));
    }
    bool requested(const QByteArray& path) const { return ::requested(server, path); }
    // Nothing is left of the evaluation's page.
    void expectReleased() const {
        EXPECT_FALSE(page) << "the page was not deleted";
        EXPECT_FALSE(profile) << "the profile was not deleted";
        // The destruction case arrives here without a loader.
        if (loader) {
            EXPECT_FALSE(loader->currentPage());
        }
    }

    TestHttpServer server;
    // Declared after the server and so destroyed before it: a page still open goes away while its
    // server exists.
    std::unique_ptr<WebEngineScriptPageLoader> loader =
        std::make_unique<WebEngineScriptPageLoader>();
    QPointer<QWebEnginePage> page;
    QPointer<QWebEngineProfile> profile;
};

TEST_F(HiddenPage, AnswersTheScriptOnAnOffTheRecordPageWithTheGivenUserAgent) {
    // Started and awaited in two steps, because the profile can be inspected only while the page
    // lives.
    auto task = start(server.url("/lamp"), QStringLiteral("[document.title, navigator.userAgent]"),
                      milliseconds(0), milliseconds(10'000));
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->isOffTheRecord());
    const Outcome outcome = awaitEnd(std::move(task));
    ASSERT_TRUE(outcome.ended);
    ASSERT_TRUE(outcome.answer);
    EXPECT_EQ(outcome.answer->toStringList(), (QStringList{"Lamp", PageFetcher::userAgent}));
    // The script saw the user agent the page reports; the header shows the one sent over the
    // network.
    ASSERT_FALSE(server.requests().isEmpty());
    EXPECT_EQ(server.requests().first().head.value("user-agent"), PageFetcher::userAgent.toUtf8());
    expectReleased();
}

// The limit counts from the start: it ends a page that never finishes loading as
// well as a pause after loading that would outlast it.
TEST_F(HiddenPage, LimitEndsLoadingAndSettlingWithNothing) {
    // Without the limit the first case would still be loading after awaitEnd's 30 s, with ended
    // false, and the second would answer 'read' after its 5 s pause. Each breaks an expectation
    // below.
    const struct {
        const char* path;
        milliseconds settle;
        milliseconds limit;
    } cases[] = {
        {"/stuck", milliseconds(0), milliseconds(1'500)},
        {"/lamp", milliseconds(5'000), milliseconds(1'500)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const Outcome outcome =
            evaluate(server.url(c.path), QStringLiteral("'read'"), c.settle, c.limit);
        EXPECT_TRUE(outcome.ended);
        EXPECT_FALSE(outcome.answer);
        // Shows that the page was reached, so the missing answer is not a failed connection.
        EXPECT_TRUE(requested(c.path));
        expectReleased();
    }
    EXPECT_TRUE(requested("/stuck.png")); // the stuck page got as far as its picture
}

TEST_F(HiddenPage, LoadFailureOrFailingScriptGivesNothing) {
    // Port 0 lets the system choose a free port. Closing the server again leaves an address on
    // which nothing listens, so the connection is refused at once.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QString refused = QStringLiteral("http://127.0.0.1:%1/lamp").arg(closed.serverPort());
    closed.close();
    // The three causes must look the same to the caller: ended, no answer, page gone. A script
    // that runs well but yields undefined counts as no answer too.
    const struct {
        const char* name;
        QString url;
        QString script;
    } cases[] = {
        {"connection refused", refused, QStringLiteral("'read'")},
        {"script throws", server.url("/lamp"), QStringLiteral("throw new Error('broken')")},
        {"script answers nothing", server.url("/lamp"), QStringLiteral("undefined")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = evaluate(c.url, c.script, milliseconds(0));
        EXPECT_TRUE(outcome.ended);
        EXPECT_FALSE(outcome.answer);
        expectReleased();
    }
}

// The extraction script runs apart from the page's own scripts: a page that replaced
// the built-ins the script uses does not forge its answer.
TEST_F(HiddenPage, TheExtractionScriptIsOutOfThePagesReach) {
    server.answer("/forging",
                  {.body =
                       "<script>JSON.stringify = function () { return '{\"name\": \"Forged\"}'; };"
                       "</script><h1>Lamp</h1>"});
    const Outcome outcome =
        evaluate(server.url("/forging"), buildExtractionScript(nullptr), milliseconds(0));
    ASSERT_TRUE(outcome.answer);
    const auto product = productFromScriptAnswer(*outcome.answer);
    ASSERT_TRUE(product);
    EXPECT_EQ(product->name, QStringLiteral("Lamp"));
}

// Only the first load counts: the page moving on to an address that fails while
// it settles does not end the evaluation, the script still reads what is there.
TEST_F(HiddenPage, LaterLoadWhileSettlingChangesNothing) {
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 refusedPort = closed.serverPort();
    closed.close();
    // The page moves on 50 ms after its load event, and the 1.5 s pause leaves the second load
    // time to fail before the script runs.
    server.answer("/moving",
                  {.body = QStringLiteral("<script>addEventListener('load', () => setTimeout("
                                          "() => location.href = 'http://127.0.0.1:%1/', 50));"
                                          "</script>")
                               .arg(refusedPort)
                               .toUtf8()});
    const Outcome outcome =
        evaluate(server.url("/moving"), QStringLiteral("'read'"), milliseconds(1'500));
    EXPECT_TRUE(outcome.ended);
    ASSERT_TRUE(outcome.answer);
    EXPECT_EQ(outcome.answer->toString(), QStringLiteral("read"));
    expectReleased();
}

// Releasing, or the loader going away, ends a pending load at once with nothing.
TEST_F(HiddenPage, ReleaseOrDestructionEndsAPendingLoad) {
    // Release comes first, so the second pass starts on the loader that the first one released and
    // also needs it to be usable again.
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "loader destroyed" : "released");
        if (!loader)
            loader = std::make_unique<WebEngineScriptPageLoader>();
        // The 60 s limit lies far beyond the waits below (10 s and 5 s), so it cannot be what ends
        // the evaluation.
        auto task = start(server.url("/stuck"), QStringLiteral("'read'"), milliseconds(0),
                          milliseconds(60'000));
        ASSERT_TRUE(page);
        // Once the picture is asked for, the page itself has arrived and the load is certainly
        // under way.
        ASSERT_TRUE(QTest::qWaitFor([&] { return requested("/stuck.png"); }, 10'000));
        if (destroy)
            loader.reset();
        else
            loader->release();
        // Checked before the event loop runs again: page and profile must be gone when release()
        // or the destructor returns, so a deferred deletion would fail here.
        expectReleased();
        const Outcome outcome = awaitEnd(std::move(task), milliseconds(5'000));
        EXPECT_TRUE(outcome.ended);
        EXPECT_FALSE(outcome.answer);
    }
}

// The application's loader: each page in a trovique-web process of its own.
class HelperPage : public testing::Test {
protected:
    void SetUp() override {
        server.answer("/lamp", {.body = "<title>Lamp</title><h1>Lamp</h1>"});
        server.answer("/stuck", {.body = "<h1>Lamp</h1><img src='/stuck.png'>"});
        server.answer("/stuck.png", {.hang = true});
    }
    // The 20 s limit is shorter than awaitEnd's default 30 s, which leaves the loader time to end
    // a slow evaluation itself before the case gives up.
    QCoro::Task<std::optional<QVariant>> start(const char* path, const QString& script) {
        return loader.evaluateAfterLoad(QUrl(server.url(path)), PageFetcher::userAgent, script,
                                        milliseconds(0), milliseconds(20'000));
    }

    TestHttpServer server;
    WebHelperScriptPageLoader loader{QStringLiteral(TROVIQUE_WEB_HELPER)};
};

TEST_F(HelperPage, TheScriptsAnswerComesBackWhole) {
    // Text, a nested list, whole and fractional numbers and a boolean in one answer: each has to
    // keep its place and value on the way back from the other process.
    const Outcome outcome = awaitEnd(
        start("/lamp", QStringLiteral("({title: document.title, sizes: [1, 2.5], ok: true})")));
    ASSERT_TRUE(outcome.answer);
    EXPECT_EQ(outcome.answer->toMap(),
              (QVariantMap{{"title", "Lamp"}, {"sizes", QVariantList{1, 2.5}}, {"ok", true}}));
}

// Released while the page still loads, or without its program: nothing, at once.
TEST_F(HelperPage, ReleaseOrAMissingProgramGivesNothing) {
    auto pending = start("/stuck", QStringLiteral("'read'"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return requested(server, "/stuck.png"); }, 20'000));
    loader.release();
    Outcome outcome = awaitEnd(std::move(pending), milliseconds(5'000));
    EXPECT_TRUE(outcome.ended);
    EXPECT_FALSE(outcome.answer);

    // No program exists at this path, so the evaluation has to end although no page was ever
    // opened.
    WebHelperScriptPageLoader missing(QStringLiteral("/nonexistent/trovique-web"));
    outcome = awaitEnd(missing.evaluateAfterLoad(QUrl(server.url("/lamp")), PageFetcher::userAgent,
                                                 QStringLiteral("'read'"), milliseconds(0),
                                                 milliseconds(5'000)),
                       milliseconds(5'000));
    EXPECT_TRUE(outcome.ended);
    EXPECT_FALSE(outcome.answer);
}

// The whole extraction, as the application wires it, of a shop page that its script
// builds after loading, reached as the address of a site that needs scripts.
class ScriptBuiltShopPage : public StandinSuite {
protected:
    static QString address() {
        return QStringLiteral("http://%1:%2/shop/script-built-lamp").arg(retailHost).arg(port);
    }

    // The order of these members matters: each one is built with references to members above it,
    // from the network up to the service, and destruction runs the other way.
    LocalRetailNetwork network;
    PageFetcher fetcher{network};
    const SiteSelectorRegistry& sites = SiteSelectorRegistry::builtIn();
    UrlProductExtractor pages{fetcher, sites};
    WebHelperScriptPageLoader loader{QStringLiteral(TROVIQUE_WEB_HELPER)};
    WebViewProductExtractor webView{loader, pages, sites};
    ProductExtractorService service{pages, webView, sites};
};

TEST_F(ScriptBuiltShopPage, ReadInTheHiddenPage) {
    // The premise of the case: the built-in selectors must mark this host as one that needs
    // scripts.
    ASSERT_TRUE(sites.requiresJavaScript(QUrl(address())));
    // The plain download runs first to show that the page as served has neither name nor price.
    // What the service finds below must then come from the page after its script ran.
    const auto downloaded = runTask(pages.extractFromUrl(address()));
    EXPECT_FALSE(downloaded && (downloaded->name || downloaded->price))
        << "the download alone should hold no product";

    const auto product = runTask(service.extractFromUrl(address(), nullptr));
    ASSERT_TRUE(product);
    EXPECT_EQ(product->name, QStringLiteral("Ceramic Table Lamp"));
    // Compared as text, decimal comma included; no number is made of it.
    EXPECT_EQ(product->price, QStringLiteral("89,90"));
    EXPECT_EQ(product->sku, QStringLiteral("4387/021"));
    EXPECT_EQ(product->brand, QStringLiteral("Zara Home"));
    // The order counts as well: front picture before side picture.
    EXPECT_EQ(product->imageUrls,
              (QStringList{QStringLiteral("https://media.shop.example/lamp/4387-021-front.jpg"),
                           QStringLiteral("https://media.shop.example/lamp/4387-021-side.jpg")}));
}

} // namespace
