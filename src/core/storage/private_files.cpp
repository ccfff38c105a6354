/*
 * Reads and removes files through descriptors, so that the checks of a file's kind and size apply
 * to the very file that was opened. Failures come back as values: readAtMost fills in `why`, the
 * other two answer false. Descriptor closes what was opened on every way out.
 */
#include "private_files.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace private_files {

namespace {

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Closes a descriptor as it goes.
struct Descriptor {
    int value;
    ~Descriptor() {
        if (value >= 0)
            ::close(value);
    }
};

} // namespace

Read readAtMost(const QString& path, qint64 maxBytes) {
    Read read;
    // Not blocking on a FIFO: the file's kind is checked next.
    const Descriptor file{::open(QFile::encodeName(path).constData(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (file.value < 0) {
        // A missing folder on the way to the file counts as missing too, and `why` is filled in as
        // well. ELOOP is how O_NOFOLLOW reports that the last part of the path is a link.
        read.missing = errno == ENOENT;
        read.why = errno == ELOOP ? QStringLiteral("a link") : systemError();
        return read;
    }
    struct stat status {};
    if (::fstat(file.value, &status) != 0) {
        read.why = systemError();
        return read;
    }
    if (!S_ISREG(status.st_mode)) {
        read.why = QStringLiteral("not a plain file");
        return read;
    }
    // Checked before anything is reserved or read; a file of exactly maxBytes passes.
    if (status.st_size > maxBytes) {
        read.why = QStringLiteral("larger than %1 MB").arg(maxBytes / (1024 * 1024));
        return read;
    }
    QByteArray bytes;
    bytes.reserve(qsizetype(status.st_size));
    char buffer[64 * 1024];
    // One read may return less than the buffer holds, so the loop goes on until a read gives 0,
    // the end of the file. A read interrupted by a signal is tried again.
    for (;;) {
        const ssize_t count = ::read(file.value, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            read.why = systemError();
            return read;
        }
        if (count == 0)
            break;
        bytes.append(buffer, qsizetype(count));
        // A file that grew while it was read is no more trusted than a large one.
        if (bytes.size() > maxBytes) {
            read.why = QStringLiteral("larger than %1 MB").arg(maxBytes / (1024 * 1024));
            return read;
        }
    }
    read.bytes = std::move(bytes);
    return read;
}

bool isRealFolder(const QString& path) {
    struct stat status {};
    // lstat looks at the last part of the path itself; links in the folders before it are still
    // followed.
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool removePlainFile(const QString& folder, const QString& name) {
    const Descriptor directory{::open(QFile::encodeName(folder).constData(),
                                      O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
    // A slash in the name would lead to an entry of some other folder.
    if (directory.value < 0 || name.contains(QLatin1Char('/')))
        return false;
    const QByteArray entry = QFile::encodeName(name);
    struct stat status {};
    // The check and the removal both name the entry relative to the open folder, so they stay in
    // that folder even if its path is renamed or replaced meanwhile.
    if (::fstatat(directory.value, entry.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(status.st_mode))
        return false;
    return ::unlinkat(directory.value, entry.constData(), 0) == 0;
}

} // namespace private_files
