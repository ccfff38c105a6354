#include "core/net/http_client.h"
#include "core/net/limited_get.h"
#include "core/net/request_error.h"
#include "support/run_task.h"
#include "support/test_http_server.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// A request that its task gave up when the program ended, or nothing.
QString endedRequest(QCoro::Task<HttpResponse>& task) {
    try {
        runTask(std::move(task));
    } catch (const RequestError& error) {
        if (error.errorKind() == RequestError::Kind::Cancelled)
            return error.message();
    } catch (...) {
    }
    return {};
}

// When the replies of a network were deleted. One deleted while the program ends
// them went inside its own signal, and Qt goes on using it after its signal returns
// (a crash of the optimised program; the sanitizers do not see into Qt).
struct Deletions {
    bool ending = false;
    int whileEnding = 0;
    int all = 0;
};

class WatchedNetwork : public QNetworkAccessManager {
public:
    explicit WatchedNetwork(Deletions& deletions)
        : deletions_(deletions) {}

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* data) override {
        QNetworkReply* reply = QNetworkAccessManager::createRequest(operation, request, data);
        connect(reply, &QObject::destroyed, [&deletions = deletions_] {
            ++deletions.all;
            deletions.whileEnding += deletions.ending ? 1 : 0;
        });
        return reply;
    }

private:
    Deletions& deletions_;
};

// What the program does as it ends, with requests and downloads under way: the one
// whose failure sends another, two waiting side by side, a download. Each task must
// end with its failure, at once, and no reply may be touched after it went. The
// outcome is the exit status: 0 when all went as it should.
int endWhileRequestsWait() {
    TestHttpServer server;
    server.answer("/hang", {.hang = true});
    Deletions deletions;
    WatchedNetwork network(deletions);
    HttpClient client(network, QUrl(server.url("")), std::chrono::minutes(1));
    QString followUp;
    // (Requests are named before they are awaited: g++ 12 destroys a braced temporary
    // in a co_await expression twice.)
    auto asksAgain = [&]() -> QCoro::Task<HttpResponse> {
        try {
            QCoro::Task<HttpResponse> waiting = client.send({.path = QStringLiteral("/hang")});
            co_await std::move(waiting);
        } catch (const RequestError&) {
        }
        // Sent while the program ends: refused at once, never sent.
        try {
            QCoro::Task<HttpResponse> again = client.send({.path = QStringLiteral("/again")});
            co_await std::move(again);
        } catch (const RequestError& error) {
            followUp = error.message();
        }
        co_return HttpResponse{};
    };
    QCoro::Task<HttpResponse> first = asksAgain();
    QCoro::Task<HttpResponse> second =
        client.send({.method = "POST", .path = QStringLiteral("/hang"), .body = Json{{"a", 1}}});
    QCoro::Task<HttpResponse> third = client.send({.path = QStringLiteral("/hang")});
    QNetworkRequest page(QUrl(server.url("/hang")));
    QCoro::Task<LimitedReply> download = getWithin(network, page, std::chrono::minutes(1), 1024);
    if (!QTest::qWaitFor([&] { return server.requests().size() == 4; }, 10'000)) {
        std::fprintf(stderr, "only %d requests arrived\n", int(server.requests().size()));
        return 1;
    }

    deletions.ending = true;
    endAllRequests();
    endAllDownloads();
    deletions.ending = false;
    if (deletions.whileEnding > 0) {
        std::fprintf(stderr, "%d replies were deleted inside their own signals\n",
                     deletions.whileEnding);
        return 1;
    }
    // The replies go in the next turn, outside the signals that ended their tasks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!first.isReady() || !second.isReady() || !third.isReady() || !download.isReady()) {
        std::fprintf(stderr, "a task still waits\n");
        return 1;
    }
    runTask(std::move(first));
    if (followUp != QStringLiteral("GET /again ended with the program") ||
        endedRequest(second) != QStringLiteral("POST /hang ended with the program") ||
        endedRequest(third) != QStringLiteral("GET /hang ended with the program")) {
        std::fprintf(stderr, "a request did not end as the program ends\n");
        return 1;
    }
    if (runTask(std::move(download)).end != LimitedReply::End::TimedOut ||
        server.requests().size() != 4) {
        std::fprintf(stderr, "the download did not end, or something was sent after the end\n");
        return 1;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (deletions.all != 4) {
        std::fprintf(stderr, "%d of 4 replies were deleted\n", deletions.all);
        return 1;
    }
    return 0;
}

// The end is for good in a process (later requests are refused at once), so it runs
// in a child of its own, whose exit status tells how it went.
TEST(EndingRequests, EveryTaskUnderWayEndsAtOnceAndNothingIsTouchedAfterIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(endWhileRequestsWait()), ::testing::ExitedWithCode(0), "");
}

} // namespace
