#pragma once

#include "standin_store.h"

#include <QHttpServer>
#include <QObject>

#include <functional>
#include <memory>

// The local stand-in of the Trovique service on 127.0.0.1: the service's REST
// protocol over SQLite storage, for the demo and for tests.
class StandinServer : public QObject {
    Q_OBJECT

public:
    struct Options {
        QString dataDir;
        int accessTtlSeconds = 900;
    };

    explicit StandinServer(Options options, QObject* parent = nullptr);
    ~StandinServer() override;

    // Listens on 127.0.0.1 (port 0: any free port); the bound port, or 0 on failure.
    quint16 listen(quint16 port);

    // The clock, in seconds since the epoch; tests move it to expire tokens.
    std::function<qint64()> now;

Q_SIGNALS:
    // A two-factor code "sent by email": the stand-in prints it on its console.
    void twoFactorCodeSent(const QString& email, const QString& code);

private:
    void addAuthRoutes();
    void addConfigRoutes();
    std::optional<StandinStore::User> signedIn(const QHttpServerRequest& request) const;
    QHttpServerResponse sessionAnswer(const StandinStore::User& user);

    Options options_;
    StandinStore store_;
    QHttpServer http_;
};
