#pragma once

#include "account_store.h"
#include "fault.h"
#include "odoo_store.h"
#include "password_hash.h"
#include "record_store.h"
#include "shopify_grants.h"
#include "shopify_store.h"
#include "sqlite_database.h"
#include "ticket_store.h"

#include <QHash>
#include <QHttpServer>
#include <QObject>
#include <QSet>

#include <functional>
#include <vector>

// The local stand-in of the Trovique service on 127.0.0.1: the service's REST
// protocol over SQLite storage, for the demo and for tests.
class StandinServer : public QObject {
    Q_OBJECT

public:
    struct Options {
        QString dataDir;
        int accessTtlSeconds = 900;
        // Adds the /test/... routes: faults, received records, published version.
        bool testHooks = false;
        QHash<QString, Fault> faults = {};
        // The cost of the password hashes it makes.
        int passwordIterations = passwords::defaultIterations;
        // How long the Shopify stores' expiring tokens live.
        int shopifyTokenSeconds = 3600;
        // The version the demo company's Odoo server plays: JSON-2 from 19 on, JSON-RPC
        // only before.
        QString odooVersion = QStringLiteral("19.0");
    };

    explicit StandinServer(Options options, QObject* parent = nullptr);
    ~StandinServer() override;

    // Listens on 127.0.0.1 (port 0: any free port); the bound port, or 0 on failure.
    quint16 listen(quint16 port);
    // Its own address, where the seeded AI configuration points the demo company's models.
    QString address() const;

    // Plays the fault for every request of the path (a fault that plays nothing: none).
    void setFault(const QString& path, const Fault& fault);
    // No fault any more, and the answers held so far go out.
    void liftFaults();
    // How many requests of the path reached a route so far, those that met a fault too.
    int requestsReceived(const QString& path) const { return received_.value(path); }
    AccountStore& accounts() { return accounts_; }
    RecordStore& records() { return records_; }
    OdooStore& odoo() { return odoo_; }
    ShopifyGrants& shopifyGrants() { return shopifyGrants_; }
    ShopifyStore& shopify() { return shopify_; }
    // The Odoo version it plays from now on ("17.0", "saas~18.1", "19.0").
    void setOdooVersion(const QString& version) { odooVersion_ = version; }

    // The clock, in seconds since the epoch; tests move it to expire tokens.
    std::function<qint64()> now;

Q_SIGNALS:
    // A two-factor code "sent by email": the stand-in prints it on its console.
    void twoFactorCodeSent(const QString& email, const QString& code);

private:
    using Method = QHttpServerRequest::Method;
    using User = AccountStore::User;
    using Handler = std::function<QHttpServerResponse(const QHttpServerRequest&)>;
    using ItemHandler =
        std::function<QHttpServerResponse(const QString&, const QHttpServerRequest&)>;
    using UserHandler = std::function<QHttpServerResponse(const User&, const QHttpServerRequest&)>;
    using UserItemHandler =
        std::function<QHttpServerResponse(const User&, const QString&, const QHttpServerRequest&)>;
    using PairHandler = std::function<QHttpServerResponse(const QString&, const QString&,
                                                          const QHttpServerRequest&)>;

    // An answer that may come late (a slow model).
    struct Answer {
        QHttpServerResponse response;
        int delayMs = 0;
    };
    using LateHandler = std::function<Answer(const QHttpServerRequest&)>;
    using LateItemHandler = std::function<Answer(const QString&, const QHttpServerRequest&)>;

    void serve(const char* path, Method method, Handler handler);
    void serve(const char* path, Method method, ItemHandler handler);
    void serve(const char* path, Method method, PairHandler handler);
    // Routes that answer 401 without a valid access token.
    void serveSignedIn(const char* path, Method method, UserHandler handler);
    void serveSignedIn(const char* path, Method method, UserItemHandler handler);
    void serveLater(const char* path, Method method, LateHandler handler);
    void serveLater(const char* path, Method method, LateItemHandler handler);
    // Answers a request with the handler's answer, or plays the path's fault.
    void respond(const QHttpServerRequest& request, QHttpServerResponder& responder,
                 const std::function<Answer()>& handle);

    void addAuthRoutes();
    void addOAuthRoutes();
    void addConfigRoutes();
    void addRecordRoutes();
    void addSupportRoutes();
    void addModelRoutes();
    void addRetailRoutes();
    void addOdooRoutes();
    void addOdooJson2Routes();
    // The Odoo user a JSON-RPC call signs as: the key's owner, or the password's user
    // when that user has no two-factor.
    std::optional<qint64> odooRpcUser(const QString& database, qint64 uid, const QString& secret);
    int odooMajor() const;
    // As /web/webclient/version_info answers it.
    Json odooVersionInfo() const;
    void addShopifyRoutes();
    void addShopifyTestHookRoutes();
    QHttpServerResponse graphqlAnswer(const QString& shop, const QString& version,
                                      const QHttpServerRequest& request);
    void addTestHookRoutes();
    std::optional<User> signedIn(const QHttpServerRequest& request) const;
    QHttpServerResponse sessionAnswer(const User& user);
    QHttpServerResponse twoFactorAnswer(const User& user);

    Options options_;
    SqliteDatabase db_;
    AccountStore accounts_;
    TicketStore tickets_;
    RecordStore records_;
    OdooStore odoo_;
    ShopifyGrants shopifyGrants_;
    ShopifyStore shopify_;
    QSet<QString> odooSessions_; // digests of checked database, uid and password
    QString odooVersion_;
    QHash<QString, Fault> faults_;
    std::vector<std::function<void()>> held_; // answers that go out when faults lift
    QHash<QString, int> received_;            // requests per path
    quint16 port_ = 0;
    QHttpServer http_;
};
