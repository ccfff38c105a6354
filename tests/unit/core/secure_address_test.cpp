#include "core/crm/odoo_direct_service.h"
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

// Every request the client would make, whether it goes out or not.
class CountingNetwork : public QNetworkAccessManager {
public:
    int requests = 0;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                                 QIODevice* body) override {
        ++requests;
        return QNetworkAccessManager::createRequest(op, request, body);
    }
};

TEST(OdooOverPlainHttp, RefusedBeforeAnythingIsSent) {
    CountingNetwork network;
    OdooDirectService odoo(network, QStringLiteral("http://odoo.example.com"),
                           QStringLiteral("demo"));
    EXPECT_FALSE(odoo.hasSecureAddress());
    const QString refusal = QStringLiteral(
        "The Odoo address http://odoo.example.com is not secure: it must start with https://. "
        "Nothing was sent.");
    try {
        runTask(odoo.createApiKey(QStringLiteral("admin"), QStringLiteral("secret")));
        ADD_FAILURE() << "the sign-in went ahead";
    } catch (const OdooApiKeyException& error) {
        EXPECT_EQ(error.message(), refusal);
    }
    EXPECT_FALSE(odoo.isSignedIn());

    // Credentials stored for such an address are refused, and no call uses them.
    odoo.setCredentials(QStringLiteral("secret"), QStringLiteral("2"));
    EXPECT_EQ(runTask(odoo.checkCredentials()), CredentialCheck::refused);
    try {
        runTask(odoo.search(QStringLiteral("product.template"), Json::array()));
        ADD_FAILURE() << "the call went ahead";
    } catch (const Failure& error) {
        EXPECT_EQ(error.message(), refusal);
    }
    EXPECT_EQ(network.requests, 0);
}

} // namespace
