#pragma once

#include "core/api/backend_api_client.h"
#include "core/net/request_error.h"
#include "standin_server.h"
#include "support/fake_secure_store.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/standin_suite.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The suite's stand-in, and a fresh client with its own credential store per test.
class StandinTest : public StandinSuite {
protected:
    void SetUp() override {
        StandinSuite::SetUp();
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
        return QUrl(serviceUrl().toString() + pathAndQuery);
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

    qint64 skew = 0;
    QNetworkAccessManager network;
    FakeSecureStore store;
    BackendApiClient client{network, store, url(QString())};
};
