/*
 * Keeps at most one Qt translator installed at a time. Each call to use first takes out the
 * previous one, so switching to English, or to a language whose file fails to load, leaves Qt's
 * built-in English texts.
 */
#include "toolkit_translations.h"

#include "core/logging/log.h"

#include <QCoreApplication>
#include <QLibraryInfo>

ToolkitTranslations::~ToolkitTranslations() {
    remove();
}

void ToolkitTranslations::remove() {
    // Skipped once the application object is gone, as at a late destruction.
    if (installed_ && QCoreApplication::instance())
        QCoreApplication::removeTranslator(installed_.get());
    installed_.reset();
}

bool ToolkitTranslations::use(const QLocale& language) {
    remove();
    if (language.language() == QLocale::English)
        return false;
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        qCWarning(logMain).noquote()
            << "Qt's own texts have no translation for"
            << QLocale::languageToCode(language.language()) << "in" << folder;
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    // Installing does not pass ownership to Qt, so the translator must be kept here.
    installed_ = std::move(translator);
    return true;
}
