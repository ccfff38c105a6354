/*
 * Turns a tab-separated list into page jobs and loads the bytes of saved pages. The list reader
 * resolves each path but opens no page, so a missing page shows up only when readPageFile is
 * called for it. That function sends names ending in .gz through gunzip and returns other contents
 * untouched. Failures leave as std::runtime_error with the path or the bad line in the message.
 */
#include "page_job.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <libdeflate.h>
#include <memory>
#include <stdexcept>

std::vector<PageJob> readPageList(const QString& listFile) {
    QFile file(listFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read list " + listFile.toStdString() + ": " +
                                 file.errorString().toStdString());
    const QDir folder = QFileInfo(listFile).absoluteDir();
    std::vector<PageJob> jobs;
    bool first = true;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Only the very first line can be a heading; an empty first line uses up that chance.
        const bool heading = first && line.startsWith(QLatin1String("path"));
        first = false;
        if (line.isEmpty() || heading)
            continue;
        const QStringList columns = line.split(QLatin1Char('\t'));
        if (columns.size() < 2)
            throw std::runtime_error("list line without a tab-separated address: " +
                                     line.toStdString());
        // filePath keeps an absolute path as it is, while a.html listed in /data/list.tsv becomes
        // /data/a.html. Columns after the second are ignored.
        jobs.push_back({columns[1].trimmed(), folder.filePath(columns[0].trimmed()), std::nullopt});
    }
    return jobs;
}

namespace {

constexpr qsizetype largestPage = qsizetype(512) << 20;

// Decompresses every gzip member of the file's bytes.
QByteArray gunzip(const QByteArray& compressed, const QString& path) {
    // One decompressor per thread, reused between calls, because libdeflate does not allow two
    // threads to use the same one at once.
    thread_local std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>
        decompressor(libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    auto fail = [&](const char* why) {
        return std::runtime_error("cannot decompress " + path.toStdString() + ": " + why);
    };
    QByteArray page;
    const char* in = compressed.constData();
    size_t left = static_cast<size_t>(compressed.size());
    // The last four bytes give the (last member's) size: a first guess for the buffer.
    qsizetype room =
        compressed.size() >= 4
            ? qFromLittleEndian<quint32>(compressed.constData() + compressed.size() - 4)
            : 0;
    // For 1000 compressed bytes whose trailer says 3000, room starts at 4000; a page of 9000 bytes
    // then fails at 4000 and 8000 and fits at 16000.
    room = std::max(room, compressed.size() * 4);
    while (left > 0) {
        const qsizetype start = page.size();
        page.resize(start + room);
        size_t used = 0;
        size_t written = 0;
        const auto result =
            libdeflate_gzip_decompress_ex(decompressor.get(), in, left, page.data() + start,
                                          static_cast<size_t>(room), &used, &written);
        if (result == LIBDEFLATE_INSUFFICIENT_SPACE) {
            // Drops the failed attempt, so that the same member is decoded again from its start
            // into a bigger buffer.
            page.resize(start);
            room *= 2;
            if (start + room > largestPage)
                throw fail("larger than 512 MiB");
            continue;
        }
        if (result != LIBDEFLATE_SUCCESS)
            throw fail("not valid gzip data");
        page.resize(start + static_cast<qsizetype>(written));
        in += used;
        left -= used;
    }
    return page;
}

} // namespace

QByteArray readPageFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    return path.endsWith(QLatin1String(".gz")) ? gunzip(bytes, path) : bytes;
}
