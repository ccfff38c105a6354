/*
 * Each operation puts one keychain job in its own coroutine frame, awaits the job's end there and
 * turns its error code into a result or a thrown Failure. The calls share nothing but the service
 * name.
 */
#include "qtkeychain_secure_store.h"

#include "core/errors/failure.h"

#include <QCoro/QCoroSignal>
#include <qt6keychain/keychain.h>

namespace {

// Runs a keychain job to its end on the event loop.
template <class Job> QCoro::Task<> finish(Job& job) {
    // The job is a local of the awaiting caller, whose frame destroys it; a job that deleted
    // itself would be destroyed twice.
    job.setAutoDelete(false);
    job.start();
    co_await qCoro(&job, &QKeychain::Job::finished);
}

[[noreturn]] void unavailable(const QKeychain::Job& job) {
    // The keychain's own words stand inside the sentence.
    throw Failure(UserText{QStringLiteral("keychain_not_available"),
                           {{QStringLiteral("error"), job.errorString()}}});
}

} // namespace

QtKeychainSecureStore::QtKeychainSecureStore(QString service)
    : service_(std::move(service)) {}

QCoro::Task<std::optional<QString>> QtKeychainSecureStore::read(const QString& key) {
    QKeychain::ReadPasswordJob job(service_);
    // `key` is a reference, so it is copied into the job before the first suspension.
    job.setKey(key);
    co_await finish(job);
    if (job.error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job.error() != QKeychain::NoError)
        unavailable(job);
    co_return job.textData();
}

QCoro::Task<> QtKeychainSecureStore::write(const QString& key, const QString& value) {
    QKeychain::WritePasswordJob job(service_);
    job.setKey(key);
    job.setTextData(value);
    co_await finish(job);
    if (job.error() != QKeychain::NoError)
        unavailable(job);
}

QCoro::Task<> QtKeychainSecureStore::remove(const QString& key) {
    QKeychain::DeletePasswordJob job(service_);
    job.setKey(key);
    co_await finish(job);
    // An entry that is already gone counts as removed, so removing twice succeeds.
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        unavailable(job);
}
