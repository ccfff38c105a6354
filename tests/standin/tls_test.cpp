#include "core/net/http_client.h"
#include "core/net/request_error.h"
#include "support/run_task.h"

#include <QFile>
#include <QHttpServer>
#include <QNetworkAccessManager>
#include <QSslCertificate>
#include <QSslKey>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// OpenSSL keeps per-thread state of Qt's TLS worker threads that it frees only when a
// thread ends in time: on a loaded machine the leak checker sometimes finds those
// buffers at exit. A leak of this program's own objects is still reported: none of
// its allocation's frames lies in OpenSSL.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libcrypto.so\n";
}
#endif

namespace {

// A service whose certificate no authority vouches for is refused, never trusted
// quietly, and the request does not reach it.
TEST(Tls, UntrustedCertificateIsRefused) {
    QFile certificateFile(QStringLiteral(TROVIQUE_TLS_FIXTURES "/untrusted.crt"));
    QFile keyFile(QStringLiteral(TROVIQUE_TLS_FIXTURES "/untrusted.key"));
    ASSERT_TRUE(certificateFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    QHttpServer server;
    server.sslSetup(QSslCertificate(certificateFile.readAll()),
                    QSslKey(keyFile.readAll(), QSsl::Rsa));
    int served = 0;
    server.route(QStringLiteral("/api/auth/me"), [&served] {
        ++served;
        return QHttpServerResponse(QByteArrayLiteral("application/json"), QByteArrayLiteral("{}"));
    });
    // Port 0 lets the system pick a free port; the return value is the chosen port, or 0 when
    // listening failed.
    const quint16 port = server.listen(QHostAddress::LocalHost, 0);
    ASSERT_NE(port, 0);

    QNetworkAccessManager network;
    HttpClient client(network, QUrl(QStringLiteral("https://127.0.0.1:%1").arg(port)));
    try {
        runTask(client.send({.path = QStringLiteral("/api/auth/me")}));
        // FAIL records the failure and leaves the test at once, so the count below is not checked
        // on that path.
        FAIL() << "the request was answered";
    } catch (const RequestError& error) {
        EXPECT_EQ(error.errorKind(), RequestError::Kind::BadCertificate);
    }
    EXPECT_EQ(served, 0);
}

} // namespace
