/*
 * Keeps preferences in a map; reading, writing, removing and clearing values first pass one check
 * that throws while `failing` is set, leaving the map untouched.
 */
#include "fake_preference_store.h"

#include "core/errors/failure.h"

QVariant FakePreferenceStore::value(const QString& key) const {
    // Recorded before the check, so a read that throws is listed too.
    read.append(key);
    failIfBroken();
    return values.value(key);
}

void FakePreferenceStore::setValue(const QString& key, const QVariant& value) {
    failIfBroken();
    values.insert(key, value);
}

void FakePreferenceStore::remove(const QString& key) {
    failIfBroken();
    values.remove(key);
}

void FakePreferenceStore::clear() {
    failIfBroken();
    values.clear();
}

void FakePreferenceStore::failIfBroken() const {
    if (failing)
        throw Failure(QStringLiteral("preferences unavailable"));
}
