#pragma once

#include <QString>

// What the running application knows about itself and its host.
class AppInfo {
public:
    virtual ~AppInfo() = default;

    virtual QString version() const = 0;
    virtual QString buildNumber() const = 0;
    virtual QString osVersion() const = 0;
    // The system locale's name, e.g. "de_DE".
    virtual QString localeName() const = 0;
    // The platform name sent to the service: "windows" on Windows builds, else the system's
    // own ("linux").
    virtual QString platformName() const = 0;
};
