#pragma once

#include <QString>

#include <optional>

// A failure that the stand-in plays on purpose for one path, so that tests can
// see how clients cope: another status, a late answer, a body that is not JSON,
// or a connection closed without any answer.
struct Fault {
    int status = 0;
    int delayMs = 0;
    bool malformed = false;
    // The request is not handled: its connection is closed before any answer.
    bool drop = false;
    // The answer waits until the faults are lifted, however long that takes (its
    // client may give up first).
    bool hold = false;

    bool none() const { return status == 0 && delayMs == 0 && !malformed && !drop && !hold; }

    // "status=503", "delay=2000", "malformed", "drop", "hold", joined by commas.
    static std::optional<Fault> parse(const QString& written);
};
