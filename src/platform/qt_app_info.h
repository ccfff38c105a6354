#pragma once

#include "core/ports/app_info.h"

// Facts of the running build and host, from the build settings and QSysInfo.
class QtAppInfo final : public AppInfo {
public:
    QString version() const override;
    QString buildNumber() const override;
    QString osVersion() const override;
    QString localeName() const override;
    QString platformName() const override;
};
