/*
 * Gives the Base64 text of a picture from its address. A data address is decoded only to check it,
 * and its own text is returned; a web address is fetched through getWithin, then passes checks of
 * end, status, size and type before its bytes are encoded. On both ways the bytes must be
 * recognised by raster::formatOf. Refusals return nothing straight away, while failures on the web
 * way are thrown and caught within the same method, which logs them.
 */
#include "picture_download.h"

#include "core/errors/failure.h"
#include "core/pictures/raster_picture.h"
#include "limited_get.h"

#include <QLoggingCategory>
#include <QNetworkReply>

Q_LOGGING_CATEGORY(logImageAutoLoad, "ImageAutoLoad")

namespace {

constexpr qsizetype smallestPicture = 100; // bytes; anything smaller is an error page

// Hot-link guards answer 200 with a page instead of the picture, and a vector picture
// (SVG) would read other files as it is drawn: only the bytes of a raster picture
// count, whatever type the server names.
bool isRasterPicture(const QString& contentType, const QByteArray& body) {
    // Drops parameters and case: "Image/PNG; charset=binary" is compared as "image/png".
    const QString type = contentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    // A missing type or the general octet-stream leaves the decision to the bytes. Another type
    // that is not a raster one refuses the picture, even when its bytes would pass.
    const bool namedOther = !type.isEmpty() && type != QLatin1String("application/octet-stream") &&
                            !raster::isRasterType(type);
    return !namedOther && raster::formatOf(body).has_value();
}

} // namespace

std::optional<QString> base64OfDataUri(const QString& source) {
    const qsizetype comma = source.indexOf(QLatin1Char(','));
    // Covers no comma at all (-1), nothing before it, and nothing after it, as in
    // "data:image/png;base64,".
    if (comma <= 0 || comma == source.size() - 1) {
        qCDebug(logImageAutoLoad).noquote() << "Malformed data URI:" << source.left(30) + "...";
        return std::nullopt;
    }
    const QString base64 = source.mid(comma + 1);
    // Characters outside Latin-1 become '?', which is no Base64 either.
    const auto decoded =
        QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // With the abort option a single stray character fails the whole text; by default Qt would
    // skip it and decode the rest.
    if (!decoded) {
        // Wrong padding has a status of its own in Qt and is logged as a bad character here.
        const bool badLength =
            decoded.decodingStatus == QByteArray::Base64DecodingStatus::IllegalInputLength;
        qCDebug(logImageAutoLoad).noquote()
            << "Invalid base64 in data URI:"
            << (badLength ? QStringLiteral("wrong length") : QStringLiteral("bad character"));
        return std::nullopt;
    }
    if (!raster::formatOf(*decoded)) {
        qCInfo(logImageAutoLoad).noquote()
            << "Refused a data URI that holds no raster picture:" << source.left(30) + "...";
        return std::nullopt;
    }
    // The text as it came, not encoded anew: the decoded bytes served only for the checks.
    return base64;
}

PictureDownloader::PictureDownloader(QNetworkAccessManager& network,
                                     std::chrono::milliseconds limit, qint64 maxBytes)
    : network_(network)
    , limit_(limit)
    , maxBytes_(maxBytes) {}

// The address is taken by value, so that the task owns it while it waits for the download and can
// still log it afterwards.
QCoro::Task<std::optional<QString>> PictureDownloader::convertImageToBase64(QString source) {
    if (source.startsWith(QLatin1String("data:image/")))
        co_return base64OfDataUri(source);
    // The comparison minds case, and other schemes, data addresses of other types among them, give
    // nothing.
    if (!source.startsWith(QLatin1String("http://")) &&
        !source.startsWith(QLatin1String("https://")))
        co_return std::nullopt;
    try {
        QNetworkRequest request{QUrl(source)};
        request.setHeader(QNetworkRequest::UserAgentHeader,
                          QStringLiteral("Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) "
                                         "AppleWebKit/537.36"));
        // Redirects are followed, but not from https down to http.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        const LimitedReply answer = co_await getWithin(network_, request, limit_, maxBytes_);
        // The end is checked before the status: an aborted reply may already show a 200, while its
        // body was left empty.
        if (answer.end == LimitedReply::End::TimedOut)
            throw Failure(
                QStringLiteral("no answer within %1 seconds").arg(limit_.count() / 1000.0));
        if (answer.end == LimitedReply::End::TooLarge) {
            qCDebug(logImageAutoLoad).noquote()
                << QStringLiteral("Picture larger than %1 bytes: %2").arg(maxBytes_).arg(source);
            co_return std::nullopt;
        }
        const QNetworkReply* const reply = answer.reply.get();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // No status means that no HTTP answer came, for instance when the host was not found; the
        // reply's own error text then goes to the log.
        if (!status.isValid())
            throw Failure(reply->errorString());
        // Only 200 counts; other successes such as 204 or 206 do not bring a whole picture.
        if (status.toInt() != 200) {
            qCDebug(logImageAutoLoad).noquote()
                << QStringLiteral("HTTP %1 for: %2").arg(status.toInt()).arg(source);
            co_return std::nullopt;
        }
        const QByteArray& body = answer.body;
        // Exactly 100 bytes is still refused; 101 is the least that goes on to the type check.
        if (body.size() <= smallestPicture) {
            qCDebug(logImageAutoLoad).noquote()
                << QStringLiteral("Response too small (%1 bytes): %2").arg(body.size()).arg(source);
            co_return std::nullopt;
        }
        const QString contentType = QString::fromLatin1(reply->rawHeader("Content-Type"));
        if (!isRasterPicture(contentType, body)) {
            qCInfo(logImageAutoLoad).noquote()
                << QStringLiteral("Refused what is no raster picture (%1): %2")
                       .arg(contentType, source);
            co_return std::nullopt;
        }
        co_return QString::fromLatin1(body.toBase64());
    } catch (...) {
        // Takes the failures thrown above as well as those of the calls, so that the caller gets
        // an empty result and no exception.
        qCDebug(logImageAutoLoad).noquote()
            << QStringLiteral("Exception downloading %1: %2")
                   .arg(source, errorText(std::current_exception()));
    }
    co_return std::nullopt;
}
