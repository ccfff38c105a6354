#include "platform/instance_channel.h"
#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A hand-over from another process would block on the listener's answer: the test
// hands over from a thread while this one runs the listener's events.
bool handOverWhileListening(const QString& path, const QByteArray& message) {
    QFuture<bool> handing =
        QtConcurrent::run([path, message] { return InstanceChannel::handOver(path, message); });
    const QDeadlineTimer deadline(10'000);
    while (!handing.isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return handing.result();
}

class Instances : public testing::Test {
protected:
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("instance"));
};

TEST_F(Instances, ALaterStartHandsItsAddressToTheRunningProgram) {
    EXPECT_FALSE(InstanceChannel::handOver(path, "trovique://callback")) << "nobody listens yet";
    InstanceChannel first(path);
    ASSERT_TRUE(first.listen());
    // The socket is this user's alone.
    EXPECT_EQ(QFile::permissions(path) &
                  (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
              QFile::Permissions());
    QSignalSpy received(&first, &InstanceChannel::received);
    const struct {
        QByteArray message;
        bool taken;
    } cases[] = {
        {"trovique://callback?code=c&state=s", true},
        {"", true}, // a plain second start: "show yourself"
        {QByteArray(InstanceChannel::maxMessage + 10, 'x'), false},
    };
    for (const auto& [message, taken] : cases) {
        received.clear();
        EXPECT_EQ(handOverWhileListening(path, message), taken) << message.left(40).data();
        ASSERT_EQ(received.size(), taken ? 1 : 0);
        if (taken) {
            EXPECT_EQ(received[0][0].toByteArray(), message);
        }
    }
    // A second program cannot listen in its place.
    InstanceChannel second(path);
    EXPECT_FALSE(second.listen());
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
    InstanceChannel next(path);
    EXPECT_TRUE(next.listen());
    QSignalSpy received(&next, &InstanceChannel::received);
    EXPECT_TRUE(handOverWhileListening(path, "trovique://callback"));
    EXPECT_EQ(received.size(), 1);
}

} // namespace
