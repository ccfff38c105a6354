/*
 * Checks which addresses may carry a key, first as two yes-or-no questions about a URL and then
 * through the Odoo service that has to act on the answers. The two tables feed addresses to
 * isSecureOrLoopback and isPlainHttpToLocalNetwork. The last test builds services for a public and
 * a local address on one CountingNetwork and reads the refusals out of their tasks, so a single
 * counter shows whether a request was made.
 */
#include "core/crm/odoo_failure.h"
#include "core/crm/odoo_service.h"
#include "core/net/private_network.h"
#include "core/net/web_address.h"
#include "support/qt_printers.h"
#include "support/run_task.h"

#include <QNetworkAccessManager>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

TEST(SecureOrLoopback, HttpsAnywhereAndPlainHttpOnlyToThisComputer) {
    const struct {
        const char* address;
        bool allowed;
    } cases[] = {
        {"https://odoo.example.com", true},
        {"HTTPS://Odoo.Example.com:8443/odoo", true},
        {"http://127.0.0.1:8787", true},
        {"http://127.1.2.3", true},
        {"http://localhost:8069", true},
        {"http://LocalHost", true},
        {"http://[::1]:8069", true},
        {"http://[::ffff:127.0.0.1]", true},
        {"http://odoo.example.com", false},
        {"http://localhost.evil.com", false},
        {"http://evil.localhost", false},
        {"http://127.0.0.1.evil.com", false},
        {"http://localhost@evil.com", false},
        {"http://[::ffff:10.0.0.1]", false},
        {"http://[::2]", false},
        {"http://0.0.0.0", false},
        {"http://10.0.0.1", false},
        {"ftp://localhost", false},
        {"ws://127.0.0.1", false},
        {"https://", false},
        {"http://", false},
        {"odoo.example.com", false},
        {"", false},
    };
    for (const auto& row : cases)
        EXPECT_EQ(isSecureOrLoopback(QUrl(QString::fromLatin1(row.address))), row.allowed)
            << row.address;
}

// Plain http to the local network may carry a key once its user agreed; any other
// plain http address never.
TEST(PlainHttpToLocalNetwork, PrivateAndLinkLocalAddressesAndLocalNames) {
    const struct {
        const char* address;
        bool local;
    } cases[] = {
        {"http://192.168.1.5:8069", true},
        {"http://10.0.0.1", true},
        {"http://172.16.0.9", true},
        {"http://172.31.255.1", true},
        {"http://169.254.10.1", true},
        {"http://odoo.local:8069", true},
        {"http://ODOO.Local", true},
        {"http://[fd12:3456::1]:8069", true},
        {"http://[fe80::1]", true},
        {"http://[::ffff:192.168.1.5]", true},
        {"http://172.32.0.1", false},
        {"http://11.0.0.1", false},
        {"http://192.169.1.5", false},
        {"http://odoo.example.com", false},
        {"http://odoo.local.example.com", false},
        {"http://.local", false},
        {"http://local", false},
        {"http://192.168.1.5.example.com", false},
        {"http://evil.com@192.168.1.5", true}, // the host is what is reached
        {"http://192.168.1.5@evil.com", false},
        {"https://192.168.1.5", false}, // encrypted: no question to ask
        {"ftp://192.168.1.5", false},
        {"http://127.0.0.1", false}, // this computer: never asked about
        {"", false},
    };
    for (const auto& row : cases)
        EXPECT_EQ(isPlainHttpToLocalNetwork(QUrl(QString::fromLatin1(row.address))), row.local)
            << row.address;
}

// Every request the client would make, whether it goes out or not.
class CountingNetwork : public QNetworkAccessManager {
public:
    int requests = 0;

protected:
    // QNetworkAccessManager passes its get, post and similar calls through this virtual method, so
    // one override counts them all. The request then goes on as usual.
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                                 QIODevice* body) override {
        ++requests;
        return QNetworkAccessManager::createRequest(op, request, body);
    }
};

// Runs a task that is expected to fail and returns the text of its OdooFailure. If the task
// completes, the test is marked as failed and the empty text returned also breaks the caller's
// comparison. An exception of another type passes through to the test.
QString refusal(OdooService& odoo, auto task) {
    try {
        runTask(std::move(task));
        ADD_FAILURE() << "it went ahead over " << odoo.protocol().toStdString();
    } catch (const OdooFailure& error) {
        return error.message();
    }
    return {};
}

// Before anything is sent: the key never crosses another network unencrypted, nor the
// local network without the user's leave; stored credentials for such an address are
// kept (never refused for their scheme) and no call uses them.
TEST(OdooOverPlainHttp, RefusedBeforeAnythingIsSent) {
    // The refusals have to be the same for both server versions.
    for (const int major : {17, 19}) {
        CountingNetwork network;
        const auto publicHttp = makeOdooService(network, QStringLiteral("http://odoo.example.com"),
                                                QStringLiteral("demo"), {major, QString()});
        EXPECT_FALSE(publicHttp->mayCarryKey());
        publicHttp->allowPlainHttp(true); // no leave opens a public address
        EXPECT_EQ(
            refusal(*publicHttp, publicHttp->signIn(QStringLiteral("ann"), QStringLiteral("key"))),
            QStringLiteral("The Odoo address http://odoo.example.com is not encrypted: it "
                           "must start with https://. Nothing was sent."));
        // Storing credentials for the public address does not throw. The check then reports
        // unanswered, and it is the actual call, searchRead, that is refused.
        publicHttp->setCredentials(
            {QStringLiteral("key"), QStringLiteral("2"), QStringLiteral("ann")});
        EXPECT_EQ(runTask(publicHttp->checkCredentials()), CredentialCheck::unanswered);
        EXPECT_FALSE(refusal(*publicHttp, publicHttp->searchRead(QStringLiteral("product.template"),
                                                                 Json::array(), {}))
                         .isEmpty());

        const auto lan = makeOdooService(network, QStringLiteral("http://192.168.1.5:8069"),
                                         QStringLiteral("demo"), {major, QString()});
        // The text differs from the one for the public address, because here the user's leave
        // would change the outcome.
        EXPECT_EQ(
            refusal(*lan, lan->signIn(QStringLiteral("ann"), QStringLiteral("key"))),
            QStringLiteral("The Odoo address http://192.168.1.5:8069 is not encrypted, and "
                           "connecting to it unencrypted was not allowed. Nothing was sent."));
        lan->allowPlainHttp(true);
        EXPECT_TRUE(lan->mayCarryKey());
        // The counter covers both services of this round. Nothing is called on the local one after
        // leave is given, so it must still be zero.
        EXPECT_EQ(network.requests, 0) << major;
    }
}

} // namespace
