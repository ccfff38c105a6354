#include "locale_provider.h"

#include "app_localizations.h"
#include "core/async/spawn.h"
#include "core/ports/preference_store.h"

namespace {

const QString localeKey = QStringLiteral("app_locale");

QString languageCode(const QLocale& locale) {
    return QLocale::languageToCode(locale.language());
}

} // namespace

LocaleProvider::LocaleProvider(PreferenceStore& preferences, QObject* parent)
    : QObject(parent)
    , preferences_(preferences) {
    // Read at once, so that the first screen already speaks the saved language; a
    // failing store is reported as an uncaught error and French stays.
    spawn(loadSavedLocale());
}

QCoro::Task<> LocaleProvider::loadSavedLocale() {
    const QVariant saved = preferences_.value(localeKey);
    if (!saved.isValid())
        co_return;
    locale_ = QLocale(saved.toString());
    Q_EMIT changed();
}

QLocale LocaleProvider::shownLocale() const {
    return AppLocalizations::isSupported(locale_) ? QLocale(locale_.language())
                                                  : QLocale(QLocale::English);
}

void LocaleProvider::setLocale(const QLocale& locale) {
    if (locale == locale_)
        return;
    locale_ = locale;
    Q_EMIT changed();
    preferences_.setValue(localeKey, languageCode(locale));
}
