#include "instance_channel.h"

#include "core/logging/log.h"
#include "instance_start.h"

#include <QLocalSocket>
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

} // namespace

InstanceChannel::InstanceChannel(int listening, QObject* parent)
    : QObject(parent) {
    server_.setMaxPendingConnections(4);
    connect(&server_, &QLocalServer::newConnection, this, &InstanceChannel::accept);
    if (listening >= 0 && !server_.listen(qintptr(listening))) {
        qCWarning(logMain).noquote()
            << "Other starts of the program cannot reach this one:" << server_.errorString();
        ::close(listening);
    }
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
            if (socket->bytesAvailable() > InstanceStart::maxMessage + 1) {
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
