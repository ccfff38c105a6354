/*
 * Runs downloads of pages and pictures against a test server and checks what becomes of them: a
 * product, the bytes, base64 text or a failure in words. The fixture shares one server and one
 * network manager among its fetchers and extractors, and a derived fixture adds answers that break
 * the time and size limits. A test first sets its answers and then runs the asynchronous call
 * through runTask, which hands back the result or throws. Pages report trouble by exception,
 * pictures by an empty optional and a line in the log. The last tests let a read outlive the wait
 * for it, and have to collect that read before they end.
 */
#include "core/ai/ai_provider_exception.h"
#include "core/errors/failure.h"
#include "core/extraction/page_fetcher.h"
#include "core/extraction/page_reading.h"
#include "core/extraction/url_product_extractor.h"
#include "core/net/picture_download.h"
#include "core/pictures/raster_picture.h"
#include "extract/sites/site_selectors.h"
#include "support/log_capture.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/test_http_server.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QSemaphore>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace std::chrono_literals;

// The order of the members matters: the network manager is handed to the fetchers and these to the
// extractors, and members are constructed in the order they are declared. The patient pair allows
// 30 seconds, so a slow machine does not turn an ordinary answer into a timeout.
class PageFetch : public testing::Test {
protected:
    std::optional<ExtractedProduct> extract(const QString& url) {
        return runTask(pages.extractFromUrl(url));
    }

    TestHttpServer server;
    QNetworkAccessManager network;
    PageFetcher fetcher{network, 30s};
    PageFetcher impatient{network, 300ms}; // for pages that never answer
    UrlProductExtractor pages{fetcher, SiteSelectorRegistry::builtIn()};
    UrlProductExtractor impatientPages{impatient, SiteSelectorRegistry::builtIn()};
};

TEST_F(PageFetch, AsksAsABrowserAndFollowsRedirects) {
    server.redirect("/short", "/p/lamp");
    server.answer("/p/lamp", {.body = "<h1>Desk lamp</h1><p class=price>19,90 €</p>"});
    const auto product = extract(server.url("/short"));
    ASSERT_TRUE(product);
    EXPECT_EQ(product->name, QStringLiteral("Desk lamp"));
    // The product keeps the address that was asked for, not /p/lamp, where the redirect led.
    EXPECT_EQ(product->url, server.url("/short"));
    // The first request is the one for /short, so the browser's headers have to be there before
    // any redirect is followed.
    const auto& request = server.requests().constFirst().head;
    EXPECT_EQ(request.value("user-agent"), PageFetcher::userAgent.toLatin1());
    EXPECT_EQ(request.value("accept"),
              "text/html,application/xhtml+xml,application/xml;q=0.9,image/*,*/*;q=0.8");
    EXPECT_EQ(request.value("accept-language"), "en-US,en;q=0.9");
}

TEST_F(PageFetch, PicturesBecomeInlinePictures) {
    server.answer("/p.png", {.contentType = "image/png", .body = QByteArray(200, 'p')});
    const auto product = extract(server.url("/p.png"));
    ASSERT_TRUE(product);
    // value(0) gives an empty string when the list is empty, so a missing picture fails the check
    // instead of reading past the end.
    EXPECT_TRUE(product->imageUrls.value(0).startsWith(QStringLiteral("data:image/png;base64,")));
}

// A vector picture would read the local files it names as it is drawn: whatever the
// server calls it, only the bytes of a raster format are taken, from the web and from
// a data address alike.
TEST_F(PageFetch, OnlyRasterPicturesAreTaken) {
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"><image href=\"/etc/x.png\""
                           " width=\"9\" height=\"9\"/></svg>" +
                           QByteArray(100, ' ');
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(200, 'p');
    // The four size bytes are filled with 0x10 because a literal turned into a QByteArray ends at
    // its first zero byte.
    const QByteArray webp = QByteArray("RIFF\x10\x10\x10\x10WEBPVP8 ") + QByteArray(200, 'w');
    server.answer("/svg", {.contentType = "image/svg+xml", .body = svg});
    server.answer("/svg-named-png", {.contentType = "image/png", .body = svg});
    server.answer("/png-named-svg", {.contentType = "image/svg+xml", .body = png});
    server.answer("/unnamed", {.contentType = "application/octet-stream", .body = webp});
    PictureDownloader pictures{network, 30s};
    // Type and bytes both have a say. PNG bytes announced as SVG are refused, and so are SVG bytes
    // announced as PNG; a type that says nothing about pictures, application/octet-stream, leaves
    // the decision to the bytes, which are WebP here.
    const struct {
        QString source;
        std::optional<QByteArray> taken;
    } cases[] = {
        {server.url("/svg"), std::nullopt},
        {server.url("/svg-named-png"), std::nullopt},
        {server.url("/png-named-svg"), std::nullopt},
        {server.url("/unnamed"), webp},
        {QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(svg.toBase64()),
         std::nullopt},
        {QStringLiteral("data:image/png;base64,") + QString::fromLatin1(svg.toBase64()),
         std::nullopt},
        {QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()), png},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.left(40).toStdString());
        // A new capture for each case, so that a "Refused" logged for an earlier source cannot
        // satisfy a later one.
        const LogCapture log;
        const std::optional<QString> base64 = runTask(pictures.convertImageToBase64(c.source));
        if (c.taken)
            EXPECT_EQ(base64, QString::fromLatin1(c.taken->toBase64()));
        else
            EXPECT_TRUE(!base64 && log.lines().join(QLatin1Char('\n')).contains(u"Refused"))
                << log.lines().join(QLatin1Char('\n')).toStdString();
    }
}

TEST(RasterPictures, FormatsAreKnownByTheirSignatures) {
    // The literals end at their first zero byte when they become byte arrays, so the RIFF sizes
    // use 1 to 4 and the BMP row is just three bytes long. "RIFF" alone is not enough, as the AVI
    // row shows: the "WEBP" after the size decides.
    const struct {
        QByteArray bytes;
        const char* format;
    } cases[] = {
        {"\x89PNG\r\n\x1a\n...", "png"},
        {"\xFF\xD8\xFF\xE0...", "jpeg"},
        {"GIF87a...", "gif"},
        {"GIF89a...", "gif"},
        {"RIFF\x01\x02\x03\x04WEBPVP8L", "webp"},
        {"BM\x36\x00", "bmp"},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\"/>", nullptr},
        {"<?xml version=\"1.0\"?><svg/>", nullptr},
        {"\x1f\x8b\x08 (a compressed SVG)", nullptr},
        {"RIFF\x01\x02\x03\x04AVI ", nullptr},
        {"\x89PN", nullptr},
    };
    for (const auto& c : cases) {
        const auto format = raster::formatOf(c.bytes);
        // An unknown format and a nullptr in the table both become the empty string, so the rows
        // without a format compare equal when nothing was recognised.
        EXPECT_EQ(QLatin1String(format ? raster::nameOf(*format) : ""),
                  QLatin1String(c.format ? c.format : ""))
            << c.bytes.toStdString();
    }
    // Parameters after the semicolon do not count towards the type.
    EXPECT_TRUE(raster::isRasterType(u"image/jpeg; q=1"));
    EXPECT_FALSE(raster::isRasterType(u"image/svg+xml"));
    EXPECT_FALSE(raster::isRasterType(u"image/svg+xml-compressed"));
}

// A page that cannot be downloaded tells why: the screen says what became of it.
TEST_F(PageFetch, FailuresNameTheirCause) {
    using Reason = PageUnreadable::Reason;
    server.answer("/hang", {.hang = true});
    server.answer("/gone", {.status = 404, .body = "<h1>Not here anymore</h1>"});
    // Each row asks for a reason, which code can act on, and for a piece of the message, which
    // people read. The file address has to fail as notAnAddress, and port 1 of the local machine
    // stands for a server that refuses the connection.
    const std::tuple<QString, Reason, QString> cases[] = {
        {server.url("/gone"), Reason::status, QStringLiteral("answered with status 404")},
        {server.url("/hang"), Reason::timedOut, QStringLiteral("timed out")},
        {QStringLiteral("file:///etc/passwd"), Reason::notAnAddress,
         QStringLiteral("is not a web address")},
        {QStringLiteral("http://127.0.0.1:1/"), Reason::unreachable, QStringLiteral("refused")},
    };
    for (const auto& [url, reason, cause] : cases) {
        // Just the page that hangs gets the 300 ms limit; the other rows keep 30 seconds, so that
        // they fail for their own reason and not by a timeout.
        const bool hangs = url.endsWith(QLatin1String("/hang"));
        try {
            runTask((hangs ? impatientPages : pages).extractFromUrl(url));
            ADD_FAILURE() << url.toStdString();
        } catch (const PageUnreadable& failure) {
            EXPECT_EQ(failure.reason(), reason) << url.toStdString();
            EXPECT_TRUE(failure.message().contains(cause)) << failure.message().toStdString();
        }
    }
}

TEST_F(PageFetch, ATimeOutLetsTheModelsTryTheNextOne) {
    server.answer("/hang", {.hang = true});
    try {
        runTask(impatient.fetch(server.url("/hang")));
        ADD_FAILURE() << "a page that never answered was fetched";
    } catch (const Failure& failure) {
        // The decision to go on to the next model is made from the text of the message, so a new
        // wording for timeouts can change it without any compile error.
        EXPECT_TRUE(AIProviderException::shouldFallbackForError(failure.message()))
            << failure.message().toStdString();
    }
}

// Answers that break a download's limits: a body trickling on past the time limit,
// one streaming without end, one declaring more than the size limit (the small one
// of these tests, or the real one), and one just within the small limit.
class DownloadLimits : public PageFetch {
protected:
    static constexpr qint64 small = 1024 * 1024;
    // A picture's signature, then as much as the small limit takes.
    const QByteArray within = QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(small - 8, 'w');

    void SetUp() override {
        const QByteArray png = "image/png";
        // Data keeps arriving every 20 ms, so a limit on silence would never end this download;
        // the limit has to cover the whole time. In 300 ms about 15 pieces of 100 bytes arrive,
        // far too few to reach the size limit first.
        server.answer(
            "/trickle",
            {.contentType = png, .body = QByteArray(100, 't'), .endless = true, .pauseMs = 20});
        // Sixteen pieces of 64 KiB fill the small limit, so the size has to be counted while the
        // body arrives; waiting for its end would take forever.
        server.answer("/endless",
                      {.contentType = png, .body = QByteArray(64 * 1024, 'e'), .endless = true});
        // The body has four bytes, so the refusal can come from the declared length alone, one
        // byte above the limit.
        server.answer("/declared",
                      {.contentType = png, .body = "\x89PNG", .contentLength = small + 1});
        server.answer("/declared-real", {.contentType = png,
                                         .body = "\x89PNG",
                                         .contentLength = PageFetcher::defaultMaxBytes + 1});
        server.answer("/within", {.contentType = png, .body = within});
    }
};

TEST_F(DownloadLimits, APageStopsAtItsTimeOrSizeLimit) {
    PageFetcher sized{network, 30s, small};
    PageFetcher impatientSized{network, 300ms, small};
    // Leaves out the size, so the default applies and /declared-real, one byte above it, is
    // refused.
    PageFetcher wholeSize{network, 30s};
    const struct {
        const char* path;
        // A reference, so the fetchers above have to be declared before the table and outlive it.
        PageFetcher& fetcher;
        const char* cause;
    } cases[] = {
        {"/trickle", impatientSized, "timed out: no answer within 0.3 seconds"},
        {"/endless", sized, "is too large: more than 1 MB"},
        {"/declared", sized, "is too large: more than 1 MB"},
        {"/declared-real", wholeSize, "is too large: more than 20 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            runTask(c.fetcher.fetch(server.url(c.path)));
            ADD_FAILURE() << "fetched";
        } catch (const Failure& failure) {
            // The whole message is compared: the address, a space and the cause, with 300 ms
            // written as 0.3 seconds and 1,048,576 bytes as 1 MB.
            EXPECT_EQ(failure.message(),
                      server.url(c.path) + QLatin1Char(' ') + QString::fromUtf8(c.cause));
        }
    }
    // A body of exactly the limit arrives complete; "more than" is meant literally.
    EXPECT_EQ(runTask(sized.fetch(server.url("/within"))).body, within);
}

// Uses the same answers as the page test, but nothing is thrown: the result is empty and the cause
// goes to the log, with sizes in bytes, so the default limit reads 20971520, which is 20 × 1024 ×
// 1024.
TEST_F(DownloadLimits, APictureBeyondItsTimeOrSizeLimitIsNothing) {
    PictureDownloader sized{network, 30s, small};
    PictureDownloader impatientSized{network, 300ms, small};
    PictureDownloader wholeSize{network, 30s};
    const struct {
        const char* path;
        PictureDownloader& pictures;
        const char* line;
    } cases[] = {
        {"/trickle", impatientSized, "no answer within 0.3 seconds"},
        {"/endless", sized, "Picture larger than 1048576 bytes"},
        {"/declared", sized, "Picture larger than 1048576 bytes"},
        {"/declared-real", wholeSize, "Picture larger than 20971520 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const LogCapture log;
        EXPECT_FALSE(runTask(c.pictures.convertImageToBase64(server.url(c.path))));
        EXPECT_TRUE(log.lines().join(QLatin1Char('\n')).contains(QString::fromUtf8(c.line)))
            << log.lines().join(QLatin1Char('\n')).toStdString();
    }
    // The result is bare base64, without the "data:" prefix that an inline picture carries.
    EXPECT_EQ(runTask(sized.convertImageToBase64(server.url("/within"))),
              QString::fromLatin1(within.toBase64()));
}

// Waits until the thread pool's reads have ended and their late results arrived.
void settleAbandonedReads() {
    // The order matters: once the pool is idle, what its threads posted is in the queue, and the
    // next two calls deliver it. Emptying the queue first could leave a late result to arrive in
    // the middle of whatever runs next.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

TEST_F(PageFetch, APageThatTakesTooLongToReadFailsInPlainWords) {
    server.answer("/p/long", {.body = "<h1>Long page</h1>" + QByteArray(2'000'000, 'x')});
    const QString url = server.url("/p/long");
    // A budget of 0 ms is used up before two million bytes can be read, while the download itself
    // keeps the patient fetcher's 30 seconds.
    UrlProductExtractor hurried{fetcher, SiteSelectorRegistry::builtIn(), 0ms};
    try {
        runTask(hurried.extractFromUrl(url));
        ADD_FAILURE() << "the page was read within no time at all";
    } catch (const PageReadingTooLong& failure) {
        EXPECT_EQ(failure.message(), url + QStringLiteral(" took too long to read"));
    }
    settleAbandonedReads();
    // The same page is read with the usual budget, which shows that the budget caused the failure
    // and that the abandoned read does not disturb a later one.
    EXPECT_EQ(extract(url)->name, QStringLiteral("Long page"));
}

TEST(PageReading, TheWaitEndsAtTheBudgetWhileTheAbandonedReadRunsOnSafely) {
    // Both semaphores are shared with the read, which may still use them after the wait has
    // thrown; whichever side lets go last frees them.
    auto go = std::make_shared<QSemaphore>();
    auto done = std::make_shared<QSemaphore>();
    // The page is captured by value, so the read owns its bytes for as long as it runs. It ignores
    // the deadline it is given, so the wait has to end by its own budget.
    auto read = [go, done, page = QByteArray(1000, 'p')](const ReadingDeadline&) {
        go->acquire(); // the read outlasts the wait
        done->release();
        return page;
    };
    try {
        // The read is held at go until the release below, so it cannot finish within the 20 ms,
        // however fast the machine is.
        runTask(readPageWithin(QStringLiteral("https://shop.test/p/1"), 20ms, std::move(read)));
        ADD_FAILURE() << "the wait outlasted its budget";
    } catch (const PageReadingTooLong& failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("https://shop.test/p/1 took too long to read"));
    }
    // Without this release the read would stay blocked, and the wait for the pool in
    // settleAbandonedReads would never return.
    go->release();
    done->acquire();
    settleAbandonedReads();
}

} // namespace
