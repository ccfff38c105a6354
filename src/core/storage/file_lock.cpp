/*
 * Ties an advisory lock to an open descriptor, in a single attempt that does not wait. tryTake
 * opens the file, locks it and hands the descriptor to a FileLock; a move passes it on and leaves
 * -1, which marks an object that holds nothing.
 */
#include "file_lock.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

std::optional<FileLock> FileLock::tryTake(const QString& path, QString* why) {
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        if (why)
            *why = QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before close(), which may overwrite it.
        if (why)
            *why = errno == EWOULDBLOCK ? QStringLiteral("held by another program")
                                        : QString::fromLocal8Bit(std::strerror(errno));
        ::close(descriptor);
        return std::nullopt;
    }
    return FileLock(descriptor);
}

FileLock::FileLock(FileLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    // Without this test, moving an object onto itself would close its own descriptor and keep the
    // dead number.
    if (this != &other) {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

FileLock::~FileLock() {
    // Closing the last descriptor of the open file lets the lock go.
    if (descriptor_ >= 0)
        ::close(descriptor_);
}
