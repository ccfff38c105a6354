/*
 * Sends error reports and analytics events to a local HTTP server and checks the request bodies
 * that arrive. Reports collect in a queue when consent is given, and a flush takes them out as one
 * batch, sends them through the shared client and puts them back if sending fails. Nothing is sent
 * before sign-in, which here means saving a token pair through that client. Each test gets a fresh
 * server, client and reporting service from the fixture, and changes the server's answer before
 * the step that needs it.
 */
#include "core/api/backend_api_client.h"
#include "core/telemetry/analytics_service.h"
#include "core/telemetry/error_reporting_service.h"
#include "support/fake_app_info.h"
#include "support/fake_secure_store.h"
#include "support/json_matchers.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/test_http_server.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Telemetry : public testing::Test {
protected:
    // Consent is given here because without it a report is dropped at once; the consent test takes
    // it back itself.
    Telemetry() {
        server.answer("/api/error-reports", {.contentType = "application/json", .body = "{}"});
        reporting.setConsentGiven(true);
    }

    // Searches from the newest request backwards, so after several flushes it returns the last
    // batch sent. A null value means that no report request has arrived.
    Json sentReports() const {
        for (auto request = server.requests().crbegin(); request != server.requests().crend();
             ++request) {
            if (request->head.value(":path") == "/api/error-reports")
                return Json::parse(request->body.toStdString())["errors"];
        }
        return nullptr;
    }
    void signIn() { runTask(client.saveTokens(QStringLiteral("a"), QStringLiteral("r"))); }

    // Members are built in this order: the client needs the network, the store and the running
    // server's address, and the reporting service needs the client and the app info.
    TestHttpServer server;
    QNetworkAccessManager network;
    FakeSecureStore store;
    BackendApiClient client{network, store, QUrl(server.url(""))};
    FakeAppInfo appInfo;
    ErrorReportingService reporting{client, appInfo};
};

TEST_F(Telemetry, TheQueueKeepsTheLastFiftyAndCutsLongTexts) {
    // Numbers 0 to 50 make 51 reports for 50 places, so m0 falls out and m1 to m50 stay.
    for (int i = 0; i < 51; ++i)
        reporting.reportError(QStringLiteral("ctx"), QStringLiteral("m%1").arg(i),
                              QStringLiteral("error"));
    EXPECT_EQ(reporting.queued(), 50u);
    runTask(reporting.flush()); // nobody signed in: kept
    EXPECT_EQ(reporting.queued(), 50u);
    EXPECT_TRUE(server.requests().isEmpty());

    signIn();
    // The environment is recorded when a report is made, not when it is sent: reports queued
    // before this call go out with an empty object.
    reporting.init();
    // This report pushes out m1, which leaves m2 in front. Each text is over its limit: 600 is cut
    // to 500, 1001 to 1000 and 10001 to 10000.
    reporting.reportError(QString(600, QLatin1Char('c')), QString(1001, QLatin1Char('m')),
                          QStringLiteral("critical"), QString(10001, QLatin1Char('s')));
    runTask(reporting.flush());
    const Json sent = sentReports();
    ASSERT_EQ(sent.size(), 50u);
    EXPECT_EQ(sent[0]["message"], "m2");
    EXPECT_EQ(sent[0]["environment"], Json::object());
    EXPECT_FALSE(sent[0].contains("stackTrace"));
    const Json& last = sent[49];
    EXPECT_EQ(last["message"].get<std::string>().size(), 1000u);
    EXPECT_EQ(last["stackTrace"].get<std::string>().size(), 10000u);
    EXPECT_EQ(last["context"].get<std::string>().size(), 500u);
    EXPECT_EQ(last["environment"]["platform"], "testos");
    EXPECT_EQ(last["source"], "desktop");
    EXPECT_EQ(reporting.queued(), 0u);
}

TEST_F(Telemetry, AFailedFlushPutsTheBatchBehindNewReports) {
    signIn();
    server.answer("/api/error-reports", {.status = 500, .body = "{}"});
    for (int i = 0; i < 50; ++i)
        reporting.reportError(std::nullopt, QStringLiteral("old%1").arg(i),
                              QStringLiteral("error"));
    auto flushing = reporting.flush(); // runs up to the request, then waits for the answer
    // The first batch has already left the queue, so these ten find room. When the batch fails,
    // the fifty old reports line up behind them, and of the sixty the last ten, old40 to old49,
    // are dropped.
    for (int i = 0; i < 10; ++i)
        reporting.reportError(std::nullopt, QStringLiteral("new%1").arg(i),
                              QStringLiteral("warning"));
    runTask(std::move(flushing));
    ASSERT_EQ(reporting.queued(), 50u);

    server.answer("/api/error-reports", {.contentType = "application/json", .body = "{}"});
    runTask(reporting.flush());
    const Json sent = sentReports();
    EXPECT_EQ(sent[0]["message"], "new0");
    EXPECT_EQ(sent[10]["message"], "old0");
    EXPECT_EQ(sent[49]["message"], "old39");
}

TEST_F(Telemetry, ReportsGoOutAsTheProgramEndsButASilentServiceCannotHoldIt) {
    using namespace std::chrono_literals;
    signIn();
    reporting.init();
    reporting.start();
    reporting.reportError(std::nullopt, QStringLiteral("last words"), QStringLiteral("error"));
    runTask(reporting.flushBeforeQuit(10s));
    // Asserted before indexing, since a null value here would mean that no report was sent.
    ASSERT_TRUE(sentReports().is_array());
    EXPECT_EQ(sentReports()[0]["message"], "last words");

    server.answer("/api/error-reports", {.hang = true});
    // A second client with a limit of one second, so that the hanging request ends soon enough for
    // the last check below.
    BackendApiClient quick{network, store, QUrl(server.url("")), 1s};
    ErrorReportingService ending{quick, appInfo};
    ending.setConsentGiven(true);
    runTask(quick.saveTokens(QStringLiteral("a"), QStringLiteral("r")));
    ending.reportError(std::nullopt, QStringLiteral("unheard"), QStringLiteral("error"));
    QElapsedTimer clock;
    clock.start();
    // The wait is given up after 300 ms while the request is still open. The report returns to the
    // queue only when that request ends, so the service has to stay alive until then.
    runTask(ending.flushBeforeQuit(300ms));
    EXPECT_LT(clock.elapsed(), 5'000);
    // The abandoned request ends at the client's own limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ending.queued() == 1; }, 10'000));
}

// Error reports of every severity need the user's consent: without it nothing is
// kept or sent, and withdrawing it drops what was queued, a batch being sent too.
TEST_F(Telemetry, ErrorReportsOnlyWithConsentWhateverTheSeverity) {
    // Signed in from the start, so that a missing request can only come from the missing consent.
    signIn();
    const auto reportEach = [this] {
        for (const char* severity : {"critical", "error", "warning", "info"})
            reporting.reportError(QStringLiteral("url=https://shop.test/p"),
                                  QStringLiteral("AI extraction: hasData=false"),
                                  QLatin1String(severity));
    };
    reporting.setConsentGiven(false);
    reportEach();
    EXPECT_EQ(reporting.queued(), 0u);

    reporting.setConsentGiven(true);
    reportEach();
    EXPECT_EQ(reporting.queued(), 4u);
    reporting.setConsentGiven(false);
    EXPECT_EQ(reporting.queued(), 0u);
    runTask(reporting.flush());
    EXPECT_TRUE(server.requests().isEmpty());

    reporting.setConsentGiven(true);
    reportEach();
    server.answer("/api/error-reports", {.status = 500, .body = "{}"});
    auto flushing = reporting.flush(); // runs up to the request, then waits for the answer
    // The batch is out of the queue by now, so clearing the queue cannot reach it; the failure
    // that follows must not put it back.
    reporting.setConsentGiven(false);
    runTask(std::move(flushing));
    EXPECT_EQ(reporting.queued(), 0u); // the failed batch is not kept
}

TEST_F(Telemetry, AnalyticsOnlyWithConsent) {
    AnalyticsService analytics(client, appInfo);
    server.answer("/api/auth/consent", {.contentType = "application/json",
                                        .body = R"({"consent":{"analytics":{"accepted":true}}})"});
    server.answer("/api/analytics/track", {.contentType = "application/json", .body = "{}"});
    // Analytics starts without consent of its own, whatever the reporting service was told, so
    // this call sends nothing until fetchConsent has read an acceptance.
    runTask(analytics.trackSessionStart());
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(runTask(analytics.fetchConsent()));
    runTask(analytics.trackSessionStart());
    const Json event = Json::parse(server.requests().last().body.toStdString());
    EXPECT_EQ(event["metadata"], Json::object());
    EXPECT_TRUE(sameJson(
        event["environment"],
        R"({"platform":"testos","osVersion":"Test OS 1","appVersion":"1.0.0","buildNumber":"1","locale":"en_US"})"));
    // A failed request yields false although the previous answer was an acceptance.
    server.answer("/api/auth/consent", {.status = 500});
    EXPECT_FALSE(runTask(analytics.fetchConsent()));
}

} // namespace
