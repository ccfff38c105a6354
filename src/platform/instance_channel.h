#pragma once

#include <QLocalServer>
#include <QObject>

// The running program's end of the hand-over (InstanceStart): on the socket that its
// start made listen, reachable by this user alone, a later start gives its message
// (an address the desktop opened it with, or nothing: "show yourself") and is told
// "ok".
class InstanceChannel : public QObject {
    Q_OBJECT

public:
    // Takes the listening socket over; nothing is heard without one (-1).
    explicit InstanceChannel(int listening, QObject* parent = nullptr);

Q_SIGNALS:
    void received(const QByteArray& message);

private:
    void accept();

    QLocalServer server_;
};
