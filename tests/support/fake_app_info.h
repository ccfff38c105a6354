/*
 * Supplies fixed host details, with a version and build chosen at construction (1.0.0 and 1 by
 * default), so that what is read through AppInfo does not depend on the machine running the tests.
 */
#pragma once

#include "core/ports/app_info.h"

// A build of a chosen version on a made-up host.
class FakeAppInfo : public AppInfo {
public:
    FakeAppInfo(QString version = QStringLiteral("1.0.0"), QString build = QStringLiteral("1"))
        : version_(std::move(version))
        , build_(std::move(build)) {}

    QString version() const override { return version_; }
    QString buildNumber() const override { return build_; }
    QString osVersion() const override { return QStringLiteral("Test OS 1"); }
    QString localeName() const override { return QStringLiteral("en_US"); }
    QString platformName() const override { return QStringLiteral("testos"); }

private:
    QString version_;
    QString build_;
};
