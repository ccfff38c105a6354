// What the fuzz targets of the answer readers share: the input as an answer with its
// status, the failures a reader may throw, and in-memory stand-ins for the network,
// the keychain, the browser window and the screen. The stand-ins answer at once, so
// every task has ended when its call returns (`finish`), unless it waits for the event
// loop, which `settle` runs as the program would.

#pragma once

#include "core/api/backend_api_client.h"
#include "core/errors/failure.h"
#include "core/ports/app_info.h"
#include "core/ports/oauth_browser.h"
#include "core/ports/screen_context.h"
#include "core/ports/secure_store.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>

namespace fuzzing {

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// An HTTP answer. A first line of three digits is its status and the rest its body;
// any other input is a whole body with status 200.
struct Answer {
    int status = 200;
    QByteArray body;
};

inline Answer answerOf(const QByteArray& input) {
    const qsizetype end = input.indexOf('\n');
    const QByteArray first = input.left(end);
    const bool digits = first.size() == 3 && std::all_of(first.begin(), first.end(), [](char c) {
                            return c >= '0' && c <= '9';
                        });
    if (end < 0 || !digits)
        return {200, input};
    return {first.toInt(), input.mid(end + 1)};
}

// A failure whose text carries an exception of the JSON library hides a reader's
// mistake behind a failure: that is reported like a crash (unless the input itself
// holds the words, as an answer's message quoted in the failure).
inline void requireNoJsonException(const QString& text, const QByteArray& input) {
    static const QByteArray marker = QByteArrayLiteral("[json.exception.");
    if (text.contains(QLatin1String(marker)) && !input.contains(marker)) {
        std::fprintf(stderr, "A JSON exception came out as a failure: %s\n", qPrintable(text));
        std::abort();
    }
}

// Runs a reader that may refuse its input with a Failure; any other exception
// escapes and ends the run.
template <class Read> void allowingFailure(const QByteArray& input, Read&& read) {
    try {
        read();
    } catch (const Failure& failure) {
        requireNoJsonException(failure.text(), input);
    }
}

template <class T>
QCoro::Task<> keep(QCoro::Task<T> task, std::optional<T>& result, std::exception_ptr& failure) {
    try {
        T value = co_await std::move(task);
        result.emplace(std::move(value));
    } catch (...) {
        failure = std::current_exception();
    }
}

inline QCoro::Task<> keep(QCoro::Task<> task, std::exception_ptr& failure) {
    try {
        co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
    }
}

[[noreturn]] inline void waited() {
    std::fprintf(stderr, "A task waited although every answer is there at once\n");
    std::abort();
}

// The result of a task that has ended by now; its failure is thrown.
template <class T> T finish(QCoro::Task<T> task) {
    std::optional<T> result;
    std::exception_ptr failure;
    const QCoro::Task<> kept = keep(std::move(task), result, failure);
    if (!kept.isReady())
        waited();
    if (failure)
        std::rethrow_exception(failure);
    return std::move(*result);
}

// Runs the event loop until `kept` ended, as the program would: timers and queued
// calls run, and what was deleted later goes. A task still under way after ten
// seconds is a hang.
inline void runUntilReady(const QCoro::Task<>& kept) {
    QElapsedTimer clock;
    clock.start();
    while (!kept.isReady()) {
        if (clock.hasExpired(10'000)) {
            std::fprintf(stderr, "A task was still waiting after ten seconds\n");
            std::abort();
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The result of a task, with the event loop running until it ended; its failure is
// thrown.
template <class T> T settle(QCoro::Task<T> task) {
    std::optional<T> result;
    std::exception_ptr failure;
    runUntilReady(keep(std::move(task), result, failure));
    if (failure)
        std::rethrow_exception(failure);
    return std::move(*result);
}

inline void settle(QCoro::Task<> task) {
    std::exception_ptr failure;
    runUntilReady(keep(std::move(task), failure));
    if (failure)
        std::rethrow_exception(failure);
}

inline void finish(QCoro::Task<> task) {
    std::exception_ptr failure;
    const QCoro::Task<> kept = keep(std::move(task), failure);
    if (!kept.isReady())
        waited();
    if (failure)
        std::rethrow_exception(failure);
}

// A reply that has ended already: the status and the body.
class FinishedReply : public QNetworkReply {
public:
    FinishedReply(const QNetworkRequest& request, QNetworkAccessManager::Operation operation,
                  int status, QByteArray body)
        : body_(std::move(body)) {
        setRequest(request);
        setUrl(request.url());
        setOperation(operation);
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        setFinished(true);
    }

    void abort() override {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        return body_.size() - read_ + QNetworkReply::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 most) override {
        const qint64 count = std::min<qint64>(most, body_.size() - read_);
        if (count <= 0)
            return -1;
        std::memcpy(data, body_.constData() + read_, static_cast<std::size_t>(count));
        read_ += count;
        return count;
    }

private:
    QByteArray body_;
    qint64 read_ = 0;
};

// Answers every request at once without a connection: with the answer set last, or
// with a fixed body for the paths that end as given. Replies have no parent, so one
// that its caller forgets is a leak.
class AnsweringNetwork : public QNetworkAccessManager {
public:
    void answer(Answer answer) { answer_ = std::move(answer); }
    void fix(const QString& pathEnd, const QByteArray& body) { fixed_.insert(pathEnd, body); }

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice*) override {
        const QString path = request.url().path();
        for (auto fixed = fixed_.cbegin(); fixed != fixed_.cend(); ++fixed) {
            if (path.endsWith(fixed.key()))
                return new FinishedReply(request, operation, 200, fixed.value());
        }
        return new FinishedReply(request, operation, answer_.status, answer_.body);
    }

private:
    Answer answer_;
    QMap<QString, QByteArray> fixed_;
};

// The one network of a run.
inline AnsweringNetwork& network() {
    static AnsweringNetwork network;
    return network;
}

class MemoryStore : public SecureStore {
public:
    QCoro::Task<std::optional<QString>> read(const QString& key) override {
        const auto found = values_.constFind(key);
        co_return found == values_.cend() ? std::nullopt : std::optional(*found);
    }
    QCoro::Task<> write(const QString& key, const QString& value) override {
        values_.insert(key, value);
        co_return;
    }
    QCoro::Task<> remove(const QString& key) override {
        values_.remove(key);
        co_return;
    }

private:
    QMap<QString, QString> values_;
};

// The service's client over the run's network, with an empty keychain.
struct ServiceClient {
    MemoryStore store;
    BackendApiClient client{network(), store, QUrl(QStringLiteral("http://service.test"))};
};

// A browser window whose user approves at once: the callback carries a code and the
// start address's state.
class ApprovingBrowser : public OAuthBrowser {
public:
    QCoro::Task<QUrl> authenticate(QUrl start, QString callbackScheme) override {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("code"), QStringLiteral("fuzz-code"));
        query.addQueryItem(
            QStringLiteral("state"),
            QUrlQuery(start).queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded));
        QUrl callback(callbackScheme + QStringLiteral("://callback"));
        callback.setQuery(query);
        co_return callback;
    }
};

class BlankScreen : public ScreenContext {
public:
    bool isAlive() const override { return true; }
    void showProgress(const QString&) override {}
    void closeProgress() override {}
    void showPopup(const QString&, const QString&, Kind) override {}
    void showNotice(const QString&, Kind) override {}
    QCoro::Task<std::optional<int>> askChoice(QString, QString, QStringList) override {
        co_return std::nullopt;
    }
    QLocale language() const override { return QLocale(QLocale::English); }
};

class FixedAppInfo : public AppInfo {
public:
    QString version() const override { return QStringLiteral("1.4.2"); }
    QString buildNumber() const override { return QStringLiteral("7"); }
    QString osVersion() const override { return QStringLiteral("Debian 12"); }
    QString localeName() const override { return QStringLiteral("en_GB"); }
    QString platformName() const override { return QStringLiteral("linux"); }
};

} // namespace fuzzing
