#pragma once

#include "core/ports/preference_store.h"

#include <QMap>

// Preferences in memory; can be told to fail like a broken preferences file.
class FakePreferenceStore : public PreferenceStore {
public:
    QVariant value(const QString& key) const override;
    void setValue(const QString& key, const QVariant& value) override;
    void remove(const QString& key) override;
    void clear() override;
    QStringList keys() const override { return values.keys(); }

    QMap<QString, QVariant> values;
    bool failing = false;

private:
    void failIfBroken() const;
};
