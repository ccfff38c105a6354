/*
 * Answers each question directly from build macros or Qt's view of the host, keeping no state.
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
    // The system's locale in language and territory form, such as de_DE, independent of QLocale's
    // default.
    return QLocale::system().name();
}

QString QtAppInfo::platformName() const {
#ifdef Q_OS_WIN
    return QStringLiteral("windows");
#else
    return QSysInfo::productType();
#endif
}
