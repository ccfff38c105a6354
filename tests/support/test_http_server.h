#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>

#include <functional>
#include <optional>

// A small HTTP/1.1 server on 127.0.0.1 with canned answers per path, for tests
// that must not leave the machine. A path without an answer gets 404; a path
// marked as hanging is never answered, a delayed one late, an endless one streamed.
class TestHttpServer : public QObject {
    Q_OBJECT

public:
    struct Answer {
        int status = 200;
        QByteArray contentType = "text/html; charset=utf-8";
        QByteArray body = {};
        QList<std::pair<QByteArray, QByteArray>> headers = {};
        bool hang = false;
        int delayMs = 0; // answered this much later
        // Declared instead of the body's size: the body then stops short and the
        // connection stays open.
        std::optional<qint64> contentLength = {};
        // The body sent again and again without end and without a Content-Length:
        // every `pauseMs`, or as fast as the reader takes it when 0.
        bool endless = false;
        int pauseMs = 0;
    };

    // What a request brought: ":path", ":query" (after "?") and ":method", lower-case
    // header names, and the body.
    struct Request {
        QHash<QByteArray, QByteArray> head;
        QByteArray body;
    };
    using Handler = std::function<Answer(const Request&)>;

    TestHttpServer();

    void answer(const QByteArray& path, Answer answer);
    void handle(const QByteArray& path, Handler handler) {
        handlers_.insert(path, std::move(handler));
    }
    void redirect(const QByteArray& path, const QByteArray& target);
    QString url(const QByteArray& path) const;
    // The requests received so far, in order.
    const QList<Request>& requests() const { return requests_; }

private:
    void serve(QTcpSocket* socket);
    static void keepSending(QTcpSocket* socket, const QByteArray& chunk, int pauseMs);

    QTcpServer server_;
    QHash<QByteArray, Handler> handlers_;
    QList<Request> requests_;
};
