#include "platform/instance_channel.h"
#include "platform/instance_start.h"
#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A later start waits for the running program's answer: it starts from a thread while
// this one runs the program's events.
template <class Work> auto whileTheProgramRuns(Work work) {
    QFuture<std::invoke_result_t<Work>> running = QtConcurrent::run(std::move(work));
    const QDeadlineTimer deadline(30'000);
    while (!running.isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return running.result();
}

InstanceStart::Outcome laterStart(const QString& path, const QByteArray& message,
                                  std::chrono::milliseconds patience = InstanceStart::patience) {
    return whileTheProgramRuns([=] { return InstanceStart::at(path, message, patience).outcome; });
}

class Instances : public testing::Test {
protected:
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("instance"));
};

TEST_F(Instances, ALaterStartHandsItsAddressToTheRunningProgramAndEnds) {
    InstanceStart first = InstanceStart::at(path, {});
    ASSERT_EQ(first.outcome, InstanceStart::Outcome::first);
    ASSERT_GE(first.listening, 0);
    // The socket is this user's alone.
    EXPECT_EQ(QFile::permissions(path) &
                  (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
              QFile::Permissions());
    InstanceChannel program(first.listening);
    QSignalSpy received(&program, &InstanceChannel::received);
    const struct {
        QByteArray message;
        InstanceStart::Outcome outcome;
    } cases[] = {
        {"trovique://callback?code=c&state=s", InstanceStart::Outcome::handedOver},
        {"", InstanceStart::Outcome::handedOver}, // a plain second start: "show yourself"
        {QByteArray(InstanceStart::maxMessage, 'x'), InstanceStart::Outcome::handedOver},
        // Refused before anything is sent, not a program of its own either.
        {QByteArray(InstanceStart::maxMessage + 1, 'x'), InstanceStart::Outcome::tooLong},
    };
    for (const auto& [message, outcome] : cases) {
        received.clear();
        EXPECT_EQ(laterStart(path, message), outcome) << message.left(40).data();
        const bool taken = outcome == InstanceStart::Outcome::handedOver;
        ASSERT_EQ(received.size(), taken ? 1 : 0);
        if (taken) {
            EXPECT_EQ(received[0][0].toByteArray(), message);
        }
    }
}

// A program busy for long (or hung) holds its lock: a later start waits for it as long
// as it is patient, then ends with nothing passed on, never as a program of its own.
TEST_F(Instances, AStartThatFindsAProgramNeverBecomesOne) {
    InstanceStart busy = InstanceStart::at(path, {});
    ASSERT_EQ(busy.outcome, InstanceStart::Outcome::first);
    EXPECT_EQ(InstanceStart::at(path, "trovique://callback", 300ms).outcome,
              InstanceStart::Outcome::unanswered);
    ::close(busy.listening);
    busy.listening = -1; // it stopped listening, and still runs
    EXPECT_EQ(InstanceStart::at(path, {}, 300ms).outcome, InstanceStart::Outcome::unanswered);
}

// Two starts at once (after a crash): one is the program, the other hands over to it.
TEST_F(Instances, OfTwoStartsAtOnceOneIsTheProgram) {
    using Start = std::shared_ptr<InstanceStart>;
    const auto starting = [this] {
        return std::make_shared<InstanceStart>(InstanceStart::at(path, {}));
    };
    QFuture<Start> starts[] = {QtConcurrent::run(starting), QtConcurrent::run(starting)};
    std::optional<InstanceChannel> program;
    const QDeadlineTimer deadline(30'000);
    const auto ended = [&starts] { return starts[0].isFinished() && starts[1].isFinished(); };
    while (!ended() && !deadline.hasExpired()) {
        for (const QFuture<Start>& start : starts) {
            if (!program && start.isFinished() &&
                start.result()->outcome == InstanceStart::Outcome::first)
                program.emplace(start.result()->listening);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ASSERT_TRUE(ended());
    const std::multiset<InstanceStart::Outcome> outcomes{starts[0].result()->outcome,
                                                         starts[1].result()->outcome};
    EXPECT_EQ(outcomes, (std::multiset<InstanceStart::Outcome>{
                            InstanceStart::Outcome::first, InstanceStart::Outcome::handedOver}));
}

// A program killed leaves its socket file behind; the next start takes it over.
TEST_F(Instances, ASocketLeftByAKilledProgramIsTakenOver) {
    const int left = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::copy(name.begin(), name.end(), address.sun_path);
    ASSERT_EQ(bind(left, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(left); // bound, never listening: as after a kill
    ASSERT_TRUE(QFile::exists(path));
    InstanceStart next = InstanceStart::at(path, {});
    ASSERT_EQ(next.outcome, InstanceStart::Outcome::first);
    InstanceChannel program(next.listening);
    QSignalSpy received(&program, &InstanceChannel::received);
    EXPECT_EQ(laterStart(path, "trovique://callback"), InstanceStart::Outcome::handedOver);
    EXPECT_EQ(received.size(), 1);
}

} // namespace
