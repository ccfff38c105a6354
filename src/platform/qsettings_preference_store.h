#pragma once

#include "core/ports/preference_store.h"

#include <QSettings>

// Preferences in an INI file of the user's config folder.
class QSettingsPreferenceStore final : public PreferenceStore {
public:
    explicit QSettingsPreferenceStore(const QString& fileName);

    QVariant value(const QString& key) const override;
    void setValue(const QString& key, const QVariant& value) override;
    void remove(const QString& key) override;
    void clear() override;
    QStringList keys() const override;

    // The store of this user: <config folder>/trovique/preferences.ini.
    static QString userFileName();

private:
    void commit();

    QSettings settings_;
};
