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

    bool none() const { return status == 0 && delayMs == 0 && !malformed && !drop; }

    // "status=503", "delay=2000", "malformed", "drop", joined by commas.
    static std::optional<Fault> parse(const QString& written);
};
