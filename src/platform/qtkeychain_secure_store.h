#pragma once

#include "core/ports/secure_store.h"

// The system keychain (Secret Service on Linux) through QtKeychain. Every entry
// lives under one service name; an unreachable keychain throws Failure with a
// message for the user.
class QtKeychainSecureStore final : public SecureStore {
public:
    explicit QtKeychainSecureStore(QString service = QStringLiteral("Trovique"));

    QCoro::Task<std::optional<QString>> read(const QString& key) override;
    QCoro::Task<> write(const QString& key, const QString& value) override;
    QCoro::Task<> remove(const QString& key) override;

private:
    QString service_;
};
