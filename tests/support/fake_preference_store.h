#pragma once

#include "core/ports/preference_store.h"

#include <QMap>
#include <QStringList>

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
    // The keys asked for, in order, so that a test sees when a value was looked at.
    mutable QStringList read;

private:
    void failIfBroken() const;
};
