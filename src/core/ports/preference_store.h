#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The platform's store of small user preferences (language, theme, tour flag,
// installed version). A failing store throws Failure.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    // The stored value, or an invalid QVariant when the key is absent.
    virtual QVariant value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const QVariant& value) = 0;
    virtual void remove(const QString& key) = 0;
    virtual void clear() = 0;
    virtual QStringList keys() const = 0;
};
