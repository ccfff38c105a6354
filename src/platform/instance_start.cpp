/*
 * Decides at start whether this process becomes the running program or hands its message to the
 * one already running. InstanceStart::at takes a lock beside the socket path; the holder goes on
 * to listen, and a start that finds the lock held connects to the socket, sends one line and waits
 * for "ok". The lock, not the socket file, decides who runs, because a killed program leaves its
 * socket file behind. Every wait for an answer is measured against a deadline on the steady clock,
 * which changes of the system time do not move.
 */
#include "instance_start.h"

#include "core/logging/log.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Closes a descriptor as it goes, unless it was taken.
struct Descriptor {
    // Minus one means nothing is owned. The struct must not be copied, since both copies would
    // close the same descriptor.
    int value = -1;
    ~Descriptor() {
        if (value >= 0)
            ::close(value);
    }
    int take() { return std::exchange(value, -1); }
};

std::optional<sockaddr_un> addressOf(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // A name that exactly fills sun_path is refused too, as a byte must remain for the ending
    // zero, which the zeroed struct supplies.
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return address;
}

// Never below zero, because poll takes a negative timeout as a wait without end.
int millisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return int(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

// Sends the line and waits for the answer "ok" until the deadline.
bool sendLine(int socket, const QByteArray& message, Clock::time_point deadline) {
    const QByteArray line = message + '\n';
    qsizetype sent = 0;
    while (sent < line.size()) {
        // A send may take only part of the line, so the loop goes on from what was sent.
        // MSG_NOSIGNAL makes a closed peer an error here instead of a SIGPIPE that would end the
        // process.
        const ssize_t count =
            ::send(socket, line.constData() + sent, size_t(line.size() - sent), MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        sent += count;
    }
    QByteArray answer;
    while (!answer.contains('\n')) {
        pollfd waiting{socket, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, millisecondsLeft(deadline));
        // A signal only interrupts the wait; the next round computes the time left anew, so
        // interruptions do not extend the deadline.
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        char buffer[16];
        const ssize_t count = ::recv(socket, buffer, sizeof buffer, 0);
        if (count <= 0)
            return false;
        answer.append(buffer, qsizetype(count));
        // The expected answer is three bytes with its line end; the bound stops a peer that keeps
        // sending without one.
        if (answer.size() > 16)
            return false;
    }
    return answer.left(answer.indexOf('\n')).trimmed() == "ok";
}

// Whether a program answered: false when nobody listens at the path.
enum class Reached { nobody, taken, unanswered };

// Any failure before the connection stands, an overlong path included, counts as nobody. Once
// connected, a failure is unanswered, because the other side may already have the message.
Reached tryHandOver(const QString& path, const QByteArray& message, Clock::time_point deadline) {
    const auto address = addressOf(path);
    if (!address)
        return Reached::nobody;
    Descriptor socket{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    if (socket.value < 0 ||
        ::connect(socket.value, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return Reached::nobody;
    return sendLine(socket.value, message, deadline) ? Reached::taken : Reached::unanswered;
}

// The program's socket, listening, in place of one left by a killed program (the lock
// says nobody else listens there).
int listenAt(const QString& path) {
    const auto address = addressOf(path);
    if (!address)
        return -1;
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    // bind fails on a path that exists, so an old socket has to go first. lstat does not follow a
    // symbolic link, and a file of another kind is left alone, which makes bind fail.
    if (::lstat(name.constData(), &status) == 0 && S_ISSOCK(status.st_mode))
        ::unlink(name.constData());
    Descriptor socket{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
    if (socket.value < 0)
        return -1;
    // The user's rights only, whatever the folder's.
    const mode_t before = ::umask(0077);
    // The mask applies to the whole process, so it is narrowed just around bind, which creates the
    // socket file, and put back before the result is checked.
    const int bound =
        ::bind(socket.value, reinterpret_cast<const sockaddr*>(&*address), sizeof *address);
    ::umask(before);
    if (bound != 0 || ::listen(socket.value, 16) != 0)
        return -1;
    // Ownership passes to the caller; without take the destructor would close the listening socket
    // on return.
    return socket.take();
}

} // namespace

QString InstanceStart::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QStringLiteral("/trovique-instance");
}

// Tries again every 50 ms while nobody listens, and at least once even with no patience. An
// unanswered message is not sent again, since the program might then act on it twice. All tries
// share one deadline, so a late connection has only the remaining time for its answer.
bool handOver(const QString& path, const QByteArray& message, std::chrono::milliseconds patience) {
    const Clock::time_point deadline = Clock::now() + patience;
    // The program may not listen yet: it holds the lock, and is starting.
    for (;;) {
        switch (tryHandOver(path, message, deadline)) {
        case Reached::taken:
            return true;
        case Reached::unanswered:
            return false;
        case Reached::nobody:
            // Leaves the switch alone; the loop goes on to the deadline check.
            break;
        }
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

InstanceStart InstanceStart::at(const QString& path, const QByteArray& message,
                                std::chrono::milliseconds patience) {
    InstanceStart start;
    // Checked before the lock and the socket are touched, so a refused start leaves no trace on
    // either.
    if (message.size() > maxMessage) {
        start.outcome = Outcome::tooLong;
        return start;
    }
    QString why;
    start.lock = FileLock::tryTake(path + QStringLiteral(".lock"), &why);
    // The comparison relies on FileLock's exact wording. If that text changed, a held lock would
    // lead into this branch, with a single try instead of the repeated ones and then an attempt to
    // listen itself.
    if (!start.lock && why != QLatin1String("held by another program")) {
        // Without a lock to go by, a program that answers is still the program.
        qCWarning(logMain).noquote() << "The program's lock cannot be taken:" << why;
        switch (tryHandOver(path, message, Clock::now() + patience)) {
        case Reached::taken:
            start.outcome = Outcome::handedOver;
            return start;
        case Reached::unanswered:
            start.outcome = Outcome::unanswered;
            return start;
        case Reached::nobody:
            break;
        }
    } else if (!start.lock) {
        start.outcome =
            handOver(path, message, patience) ? Outcome::handedOver : Outcome::unanswered;
        return start;
    }
    // Reached with the lock held, or without one when nobody answered. Failing to listen does not
    // end the start: the outcome stays as it was, and only later starts cannot hand over.
    start.listening = listenAt(path);
    if (start.listening < 0)
        qCWarning(logMain).noquote() << "Other starts of the program cannot reach this one:"
                                     << QString::fromLocal8Bit(std::strerror(errno));
    return start;
}
