#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// The platform's secure key-value store of the user (the system keychain). Every
// handle sees the same entries. A store that cannot be reached throws Failure;
// there is no fallback to a plain file.
class SecureStore {
public:
    virtual ~SecureStore() = default;

    virtual QCoro::Task<std::optional<QString>> read(const QString& key) = 0;
    virtual QCoro::Task<> write(const QString& key, const QString& value) = 0;
    // Removing a missing key is not an error.
    virtual QCoro::Task<> remove(const QString& key) = 0;
};
