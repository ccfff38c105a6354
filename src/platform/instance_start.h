#pragma once

#include "core/storage/file_lock.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

// Where a start of the program stands, settled before any application object exists:
// one program per user, always. Under a lock held for the program's life, the first
// start removes a socket left by a killed program and listens; every later start
// hands its message (the address the desktop opened it with, or nothing: "show
// yourself") to the program that listens and ends, whether the program answers or
// not: it never becomes a program of its own.
struct InstanceStart {
    enum class Outcome {
        first,      // this start is the program: `lock` and `listening` are its own
        handedOver, // the running program took the message
        unanswered, // a program runs, but did not take the message in time
        tooLong,    // the message is longer than a program reads: not sent
    };

    // A message longer than this is not read.
    static constexpr qsizetype maxMessage = 4096;
    // How long a later start waits for the program to take its message: the program
    // may still be starting, or busy.
    static constexpr std::chrono::seconds patience{20};

    Outcome outcome = Outcome::first;
    std::optional<FileLock> lock;
    int listening = -1; // the listening socket's descriptor, for InstanceChannel

    // The socket's path for this user, in the runtime folder that is this user's alone.
    static QString defaultPath();
    static InstanceStart at(const QString& path, const QByteArray& message,
                            std::chrono::milliseconds patience = InstanceStart::patience);
};

// Gives the message to the program listening at `path` (a line, answered "ok"), within
// `patience`; whether the program took it.
bool handOver(const QString& path, const QByteArray& message, std::chrono::milliseconds patience);
