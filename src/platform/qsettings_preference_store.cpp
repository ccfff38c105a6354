/*
 * Keeps preferences in an INI file through QSettings. Reads go straight to settings_, while each
 * change is followed by commit(), which writes it out at once and throws Failure on an error.
 */
#include "qsettings_preference_store.h"

#include "core/errors/failure.h"

#include <QStandardPaths>

QSettingsPreferenceStore::QSettingsPreferenceStore(const QString& fileName)
    : settings_(fileName, QSettings::IniFormat) {}

QVariant QSettingsPreferenceStore::value(const QString& key) const {
    return settings_.value(key);
}

void QSettingsPreferenceStore::setValue(const QString& key, const QVariant& value) {
    settings_.setValue(key, value);
    commit();
}

void QSettingsPreferenceStore::remove(const QString& key) {
    // QSettings also removes keys below this one: removing a takes a/b with it.
    settings_.remove(key);
    commit();
}

void QSettingsPreferenceStore::clear() {
    settings_.clear();
    commit();
}

QStringList QSettingsPreferenceStore::keys() const {
    return settings_.allKeys();
}

QString QSettingsPreferenceStore::userFileName() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/trovique/preferences.ini");
}

void QSettingsPreferenceStore::commit() {
    // QSettings reports write errors through its status, not by throwing, so it is checked after
    // the sync. The change was made in settings_ before this point and is not rolled back.
    settings_.sync();
    if (settings_.status() != QSettings::NoError)
        throw Failure(
            QStringLiteral("Cannot write the preferences file %1").arg(settings_.fileName()));
}
