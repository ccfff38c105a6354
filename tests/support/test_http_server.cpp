/*
 * Answers HTTP requests from the event loop of the test's own thread, so a test must keep that
 * loop running while it waits. Bytes gather per socket until a request is whole; serve() then
 * parses and records it, asks the handler of its path for an Answer and sends that at once, late,
 * without end or not at all. A finite answer closes its connection unless it declares a length of
 * its own.
 */
#include "test_http_server.h"

#include <QTcpSocket>
#include <QTimer>

TestHttpServer::TestHttpServer() {
    // Port 0 lets the system pick a free port; url() reads the chosen one back.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

void TestHttpServer::redirect(const QByteArray& path, const QByteArray& target) {
    answer(path, {.status = 302, .contentType = "text/html", .headers = {{"Location", target}}});
}

QString TestHttpServer::url(const QByteArray& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2")
        .arg(server_.serverPort())
        .arg(QString::fromLatin1(path));
}

void TestHttpServer::answer(const QByteArray& path, Answer answer) {
    handle(path, [answer](const Request&) { return answer; });
}

void TestHttpServer::serve(QTcpSocket* socket) {
    // A request may arrive in several pieces. What came so far is kept as a property of the
    // socket, and each call parses the whole again from the start.
    const QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    socket->setProperty("received", received);
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    Request request;
    const QList<QByteArray> lines = received.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    request.head.insert(":method", requestLine.value(0));
    // For "GET /a?x=1 HTTP/1.1" the path is "/a" and the query "x=1"; without a "?" the query is
    // empty.
    const QList<QByteArray> target = requestLine.value(1).split('?');
    request.head.insert(":path", target.first());
    request.head.insert(":query", target.value(1));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.head.insert(lines[i].left(colon).trimmed().toLower(),
                                lines[i].mid(colon + 1).trimmed());
    }
    const qsizetype length = request.head.value("content-length", "0").toLongLong();
    // The 4 is the blank line's "\r\n\r\n". With headEnd at 100 and a length of 10, the request is
    // whole at 114 bytes.
    if (received.size() - headEnd - 4 < length)
        return; // the body is still on its way
    request.body = received.mid(headEnd + 4, length);
    // Recorded before the handler is looked up, so requests() also lists those that get a 404 or
    // hang.
    requests_.append(request);

    // The query takes no part in the lookup: "/a?x=1" and "/a" share a handler.
    const auto found = handlers_.constFind(request.head.value(":path"));
    const Answer answer =
        found == handlers_.cend() ? Answer{404, "text/plain", "not found"} : (*found)(request);
    if (answer.hang)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " Answer\r\n";
    head += "Content-Type: " + answer.contentType + "\r\n";
    if (!answer.endless)
        head += "Content-Length: " +
                QByteArray::number(answer.contentLength.value_or(answer.body.size())) + "\r\n";
    head += "Connection: close\r\n";
    for (const auto& [name, value] : answer.headers)
        head += name + ": " + value + "\r\n";
    head += "\r\n";
    if (answer.endless) {
        socket->write(head);
        keepSending(socket, answer.body, answer.pauseMs);
        return;
    }
    const bool whole = !answer.contentLength;
    // The socket is the timer's context, so nothing is written if it is gone by then. Even a delay
    // of 0 sends from the event loop, after this function has returned.
    QTimer::singleShot(answer.delayMs, socket, [socket, response = head + answer.body, whole] {
        socket->write(response);
        if (whole)
            socket->disconnectFromHost();
    });
}

void TestHttpServer::keepSending(QTcpSocket* socket, const QByteArray& chunk, int pauseMs) {
    if (pauseMs > 0) {
        auto* const timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [socket, chunk] { socket->write(chunk); });
        connect(socket, &QTcpSocket::disconnected, timer, &QTimer::stop);
        timer->start(pauseMs);
        return;
    }
    // About a megabyte waits in the socket at any time, until the reader hangs up.
    const auto topUp = [socket, chunk] {
        // The chunk must not be empty, or the waiting bytes would never reach the limit. With
        // chunks of 64 KiB, sixteen fill an empty buffer.
        while (socket->state() == QAbstractSocket::ConnectedState &&
               socket->bytesToWrite() < (1 << 20))
            socket->write(chunk);
    };
    // Each time the reader takes bytes the buffer is filled again; the direct call below starts
    // the cycle.
    connect(socket, &QTcpSocket::bytesWritten, socket, topUp);
    topUp();
}
