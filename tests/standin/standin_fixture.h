#pragma once

#include "core/api/backend_api_client.h"
#include "core/net/request_error.h"
#include "standin_server.h"
#include "support/fake_secure_store.h"
#include "support/qt_printers.h"
#include "support/run_task.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// One stand-in per suite (seeding hashes passwords, which takes a moment), and a
// fresh client with its own credential store per test.
class StandinTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        data = new QTemporaryDir;
        server =
            new StandinServer({.dataDir = data->path(), .accessTtlSeconds = 60, .testHooks = true});
        port = server->listen(0);
    }
    static void TearDownTestSuite() {
        delete server;
        delete data;
    }
    void SetUp() override {
        ASSERT_NE(port, 0);
        server->now = [this] { return QDateTime::currentSecsSinceEpoch() + skew; };
    }

    // The status a failing task answered with (0 without one), 200 when it succeeded.
    static int status(auto task) {
        try {
            runTask(std::move(task));
            return 200;
        } catch (const RequestError& error) {
            return error.status().value_or(0);
        }
    }

    static QUrl url(const QString& pathAndQuery) {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(pathAndQuery));
    }

    // A plain GET that does not follow redirects: {status, Location header, body}.
    struct Page {
        int status = 0;
        QString location;
        QString body;
    };
    Page fetch(const QString& pathAndQuery) {
        QNetworkRequest request(url(pathAndQuery));
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        std::unique_ptr<QNetworkReply> reply(network.get(request));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        finished.wait(10'000);
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                QString::fromUtf8(reply->rawHeader("Location")),
                QString::fromUtf8(reply->readAll())};
    }

    static inline QTemporaryDir* data = nullptr;
    static inline StandinServer* server = nullptr;
    static inline quint16 port = 0;
    qint64 skew = 0;
    QNetworkAccessManager network;
    FakeSecureStore store;
    BackendApiClient client{network, store, url(QString())};
};
