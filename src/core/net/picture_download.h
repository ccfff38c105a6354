#pragma once

#include "core/settings/time_limits.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <optional>

class QNetworkAccessManager;

// Turns a picture address found on a product page into the Base64 text that a
// picture field holds: a data address gives its own Base64, a web address is
// downloaded. Never fails: a picture that cannot be had gives nothing and a log line.
class PictureDownloader {
public:
    static constexpr std::chrono::milliseconds defaultLimit = TimeLimits{}.page;
    static constexpr qint64 defaultMaxBytes = 20 * 1024 * 1024;

    // A picture that takes longer than `limit` or is larger than `maxBytes` gives nothing.
    explicit PictureDownloader(QNetworkAccessManager& network,
                               std::chrono::milliseconds limit = defaultLimit,
                               qint64 maxBytes = defaultMaxBytes);

    QCoro::Task<std::optional<QString>> convertImageToBase64(QString source);

private:
    QNetworkAccessManager& network_;
    std::chrono::milliseconds limit_;
    qint64 maxBytes_;
};

// The Base64 part of a "data:image/..." address when it decodes; nothing otherwise.
std::optional<QString> base64OfDataUri(const QString& source);
