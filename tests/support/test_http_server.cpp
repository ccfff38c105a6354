#include "test_http_server.h"

#include <QTcpSocket>

TestHttpServer::TestHttpServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

void TestHttpServer::redirect(const QByteArray& path, const QByteArray& target) {
    answer(path, {302, "text/html", {}, {{"Location", target}}, false});
}

QString TestHttpServer::url(const QByteArray& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2")
        .arg(server_.serverPort())
        .arg(QString::fromLatin1(path));
}

void TestHttpServer::serve(QTcpSocket* socket) {
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QList<QByteArray> lines = head.left(end).split('\n');
    QHash<QByteArray, QByteArray> request;
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    request.insert(":path", requestLine.value(1));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.insert(lines[i].left(colon).trimmed().toLower(),
                           lines[i].mid(colon + 1).trimmed());
    }
    requests_.append(request);

    const auto found = answers_.constFind(request.value(":path"));
    const Answer answer =
        found == answers_.cend() ? Answer{404, "text/plain", "not found", {}, false} : *found;
    if (answer.hang)
        return;
    QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + " Answer\r\n";
    response += "Content-Type: " + answer.contentType + "\r\n";
    response +=
        "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n";
    for (const auto& [name, value] : answer.headers)
        response += name + ": " + value + "\r\n";
    socket->write(response + "\r\n" + answer.body);
    socket->disconnectFromHost();
}
