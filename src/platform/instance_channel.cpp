#include "instance_channel.h"

#include "core/logging/log.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int waitMilliseconds = 2000;

// The socket's other end runs as this user: the folder's rights say so already, the
// kernel's word makes sure.
bool fromThisUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == getuid();
}

// Whether a program listens at the path: a socket file can outlive its program.
bool answers(const QString& path) {
    QLocalSocket socket;
    socket.connectToServer(path);
    return socket.waitForConnected(waitMilliseconds);
}

} // namespace

QString InstanceChannel::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QStringLiteral("/trovique-instance");
}

bool InstanceChannel::handOver(const QString& path, const QByteArray& message) {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(waitMilliseconds))
        return false;
    socket.write(message + '\n');
    if (!socket.waitForBytesWritten(waitMilliseconds))
        return false;
    // Taken once the other program says so.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(waitMilliseconds))
            return false;
    }
    return socket.readLine().trimmed() == "ok";
}

InstanceChannel::InstanceChannel(QString path, QObject* parent)
    : QObject(parent)
    , path_(std::move(path)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.setMaxPendingConnections(4);
    connect(&server_, &QLocalServer::newConnection, this, &InstanceChannel::accept);
}

bool InstanceChannel::listen() {
    // With the rights set, Qt puts its socket in the path's place whatever is there:
    // another program's socket is asked first. One that nobody answers on was left
    // by a program that was killed.
    if (answers(path_)) {
        qCWarning(logMain) << "Another start of the program listens already";
        return false;
    }
    QLocalServer::removeServer(path_);
    if (server_.listen(path_))
        return true;
    qCWarning(logMain).noquote() << "Other starts of the program cannot reach this one:"
                                 << server_.errorString();
    return false;
}

void InstanceChannel::accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!fromThisUser(*socket)) {
            qCWarning(logMain) << "Refused a hand-over from another user";
            socket->abort();
            continue;
        }
        // A message is one short line, within a short time.
        QTimer::singleShot(waitMilliseconds, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // The message and its line end, no more.
            if (socket->bytesAvailable() > maxMessage + 1) {
                socket->abort();
                return;
            }
            if (!socket->canReadLine())
                return;
            const QByteArray message = socket->readLine().trimmed();
            socket->write("ok\n");
            socket->disconnectFromServer();
            Q_EMIT received(message);
        });
    }
}
