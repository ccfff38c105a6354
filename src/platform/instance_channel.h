#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

// One running program per user: the first start listens on a socket in the user's
// runtime folder (reachable by that user alone); a later start hands its message
// over (an address the desktop opened it with, or nothing: "show yourself") and ends.
class InstanceChannel : public QObject {
    Q_OBJECT

public:
    // The socket's path for this user.
    static QString defaultPath();
    // Gives the message to the program listening at `path`; whether one took it.
    static bool handOver(const QString& path, const QByteArray& message);

    explicit InstanceChannel(QString path = defaultPath(), QObject* parent = nullptr);
    // Listens, taking over a socket left by a program that ended without closing it.
    // False when it cannot.
    bool listen();

    // A message longer than this is not read.
    static constexpr qsizetype maxMessage = 4096;

Q_SIGNALS:
    void received(const QByteArray& message);

private:
    void accept();

    QString path_;
    QLocalServer server_;
};
