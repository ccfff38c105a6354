#pragma once

#include "standin_server.h"

#include <QObject>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

// Password hashes as cheap as a test wants them: a real service's cost is a second of
// a sanitized build's time at each seeding.
inline constexpr int testPasswordIterations = 1'000;

// The last two-factor code the stand-in sent while this lives. The connection is held
// by this object: it ends with the test, not with the suite's stand-in.
class SentCodes : public QObject {
public:
    explicit SentCodes(StandinServer& server) {
        connect(&server, &StandinServer::twoFactorCodeSent, this,
                [this](const QString&, const QString& code) { last_ = code; });
    }
    const QString& last() const { return last_; }

private:
    QString last_;
};

// A test suite with one stand-in service for all its tests, its test hooks on.
class StandinSuite : public testing::Test {
protected:
    static void SetUpTestSuite() {
        data = new QTemporaryDir;
        server = new StandinServer({.dataDir = data->path(),
                                    .accessTtlSeconds = 60,
                                    .testHooks = true,
                                    .passwordIterations = testPasswordIterations});
        port = server->listen(0);
    }
    static void TearDownTestSuite() {
        delete server;
        delete data;
    }
    void SetUp() override { ASSERT_NE(port, 0); }

    static QUrl serviceUrl() { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)); }

    static inline QTemporaryDir* data = nullptr;
    static inline StandinServer* server = nullptr;
    static inline quint16 port = 0;
};
