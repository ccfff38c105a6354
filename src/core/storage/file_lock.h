#pragma once

#include <QString>

#include <optional>

// An advisory lock (flock) on a file, held while the object lives and by nobody else
// meanwhile: one program, one writer. The file is made for the user alone when it is
// missing, and never opened through a link.
class FileLock {
public:
    // The lock of `path` when nobody holds it; nothing, at once, when somebody does
    // (or the file cannot be opened: `why` then says so).
    static std::optional<FileLock> tryTake(const QString& path, QString* why = nullptr);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    explicit FileLock(int descriptor)
        : descriptor_(descriptor) {}

    int descriptor_ = -1;
};
