#pragma once

#include <QString>

#include <optional>

// A failure that the stand-in plays on purpose for one path, so that tests can
// see how clients cope: another status, a late answer, a body that is not JSON.
struct Fault {
    int status = 0;
    int delayMs = 0;
    bool malformed = false;

    // "status=503", "delay=2000", "malformed", joined by commas.
    static std::optional<Fault> parse(const QString& written);
};
