/*
 * Version and build number are string literals fixed when the program is built; the other facts
 * are asked of Qt at each call.
 */
#include "qt_app_info.h"

#include "build_info.h"

#include <QLocale>
#include <QSysInfo>

QString QtAppInfo::version() const {
    return QStringLiteral(TROVIQUE_VERSION);
}

QString QtAppInfo::buildNumber() const {
    return QStringLiteral(TROVIQUE_BUILD_NUMBER);
}

QString QtAppInfo::osVersion() const {
    return QSysInfo::prettyProductName();
}

QString QtAppInfo::localeName() const {
    // The system's locale, not Qt's default one that a program can replace, as in "de_DE".
    return QLocale::system().name();
}

QString QtAppInfo::platformName() const {
#if defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#else
    return QSysInfo::kernelType(); // "linux", "freebsd": releases are built per system
#endif
}
