#include "page_job.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>
#include <zlib.h>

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
        const bool heading = first && line.startsWith(QLatin1String("path"));
        first = false;
        if (line.isEmpty() || heading)
            continue;
        const QStringList columns = line.split(QLatin1Char('\t'));
        if (columns.size() < 2)
            throw std::runtime_error("list line without a tab-separated address: " +
                                     line.toStdString());
        jobs.push_back({columns[1].trimmed(), folder.filePath(columns[0].trimmed()), std::nullopt});
    }
    return jobs;
}

QByteArray readPageFile(const QString& path) {
    if (!path.endsWith(QLatin1String(".gz"))) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + path.toStdString() + ": " +
                                     file.errorString().toStdString());
        return file.readAll();
    }
    gzFile gz = gzopen(QFile::encodeName(path).constData(), "rb");
    if (!gz)
        throw std::runtime_error("cannot read " + path.toStdString());
    QByteArray bytes;
    char buffer[1 << 16];
    int read = 0;
    while ((read = gzread(gz, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, read);
    int status = Z_OK;
    const char* message = gzerror(gz, &status);
    gzclose(gz);
    if (read < 0 || (status != Z_OK && status != Z_STREAM_END))
        throw std::runtime_error("cannot decompress " + path.toStdString() + ": " + message);
    return bytes;
}
