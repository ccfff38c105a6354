#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>

// A small HTTP/1.1 server on 127.0.0.1 with canned answers per path, for tests
// that must not leave the machine. A path without an answer gets 404; a path
// marked as hanging is never answered.
class TestHttpServer : public QObject {
    Q_OBJECT

public:
    struct Answer {
        int status = 200;
        QByteArray contentType = "text/html; charset=utf-8";
        QByteArray body = {};
        QList<std::pair<QByteArray, QByteArray>> headers = {};
        bool hang = false;
    };

    TestHttpServer();

    void answer(const QByteArray& path, Answer answer) { answers_.insert(path, std::move(answer)); }
    void redirect(const QByteArray& path, const QByteArray& target);
    QString url(const QByteArray& path) const;
    // The request heads received so far, lower-case header names.
    const QList<QHash<QByteArray, QByteArray>>& requests() const { return requests_; }

private:
    void serve(QTcpSocket* socket);

    QTcpServer server_;
    QHash<QByteArray, Answer> answers_;
    QList<QHash<QByteArray, QByteArray>> requests_;
};
