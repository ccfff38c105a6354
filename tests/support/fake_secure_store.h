/*
 * Keeps values in a map behind coroutines that finish without suspending. The failing flag is
 * checked inside the coroutine, so the exception is held in the task and reaches whoever awaits
 * it.
 */
#pragma once

#include "core/errors/failure.h"
#include "core/ports/secure_store.h"

#include <QMap>

// The secure store in memory; can be told to fail like a locked keychain.
class FakeSecureStore : public SecureStore {
public:
    QCoro::Task<std::optional<QString>> read(const QString& key) override {
        failIfBroken();
        const auto found = values.constFind(key);
        // A missing key gives an empty optional; a stored empty string still counts as found.
        co_return found == values.cend() ? std::nullopt : std::optional(*found);
    }
    QCoro::Task<> write(const QString& key, const QString& value) override {
        failIfBroken();
        values.insert(key, value);
        co_return;
    }
    QCoro::Task<> remove(const QString& key) override {
        failIfBroken();
        values.remove(key);
        co_return;
    }

    QMap<QString, QString> values;
    bool failing = false;

private:
    void failIfBroken() const {
        if (failing)
            throw Failure(QStringLiteral("The system keychain is locked"));
    }
};
