#include "core/clipboard/clipboard_manager.h"
#include "core/clipboard/clipboard_service.h"
#include "platform/qt_clipboard_access.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Other programs copy; the service watches the X11 clipboard as the application does.
class RealClipboard : public testing::Test {
protected:
    RealClipboard() {
        QImage image(64, 48, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        QFile file(pngPath());
        file.open(QIODevice::WriteOnly);
        file.write(png);
    }
    ~RealClipboard() override {
        service.dispose();
        if (offer.state() != QProcess::NotRunning) {
            offer.kill();
            offer.waitForFinished();
        }
    }

    QString pngPath() const { return scratch.filePath(QStringLiteral("copied.png")); }

    // xclip takes the clipboard and serves it from the background until another
    // program takes it; the copy is in place once the clipboard shows it.
    void xclip(const QStringList& arguments, const QByteArray& input = {}) {
        QProcess process;
        process.start(QStringLiteral("xclip"),
                      QStringList{QStringLiteral("-selection"), QStringLiteral("clipboard")} +
                          arguments);
        process.write(input);
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(5'000));
    }
    void copyText(const QByteArray& text) {
        xclip({QStringLiteral("-i")}, text);
        ASSERT_TRUE(QTest::qWaitFor([&] { return clipboardText() == QString::fromUtf8(text); }));
    }
    void copyPicture() {
        xclip({QStringLiteral("-t"), QStringLiteral("image/png"), QStringLiteral("-i"), pngPath()});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !clipboardText() && access.readImage(); }));
    }
    void copyTextWithPicture(const QString& text) {
        offer.start(QStringLiteral(TROVIQUE_CLIPBOARD_OFFER), {text, pngPath()});
        ASSERT_TRUE(offer.waitForReadyRead(5'000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return clipboardText() == text; }));
    }
    std::optional<QString> clipboardText() {
        try {
            return access.readText();
        } catch (...) {
            return std::nullopt;
        }
    }
    // What the list shows: texts, and "<png>" for a picture with the file's very bytes.
    QStringList entries() const {
        QStringList shown;
        for (const ClipboardItem& item : service.clipboardItems())
            shown << (item.type == ClipboardItemType::text ? *item.text
                      : item.imageData == png              ? QStringLiteral("<png>")
                                                           : QStringLiteral("<other picture>"));
        return shown;
    }
    // Waits for the list to become `expected`; a list that should stay as it is gets
    // two ticks of the watch to prove it.
    void expectEntries(const QStringList& expected) {
        if (entries() == expected) {
            const qsizetype ticks = polls.size() + 2;
            EXPECT_TRUE(QTest::qWaitFor([&] { return polls.size() >= ticks; }, 5'000));
        } else {
            (void)QTest::qWaitFor([&] { return entries() == expected; }, 5'000);
        }
        EXPECT_EQ(entries(), expected);
    }

    QTemporaryDir scratch;
    QByteArray png;
    QProcess offer;
    QtClipboardAccess access;
    ClipboardManager selection;
    ClipboardService service{access, selection};
    QSignalSpy polls{&service, &ClipboardService::polled};
};

TEST_F(RealClipboard, EachCopyOfAnotherProgramAsItCame) {
    copyText("Oak Dining Chair");
    service.startClipboardCheck([](const std::vector<ClipboardItem>&) {});
    expectEntries({"Oak Dining Chair"});

    copyText("Oak Dining Chair"); // copied again: nothing new
    expectEntries({"Oak Dining Chair"});

    copyPicture(); // the file's own bytes, not a decoded and re-encoded picture
    expectEntries({"Oak Dining Chair", "<png>"});

    copyTextWithPicture(QStringLiteral("Ø 45 cm – «naturel»")); // the text wins
    expectEntries({"Oak Dining Chair", "<png>", "Ø 45 cm – «naturel»"});

    copyText(""); // an empty text is taken too (the panel does not show it)
    expectEntries({"Oak Dining Chair", "<png>", "Ø 45 cm – «naturel»", ""});

    // Deleting the newest entry empties the clipboard for every program.
    service.removeClipboardItem(3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clipboardText() == QString(); }));
}

// What another program put on the clipboard during a pause is never taken, not even
// after the resume; the next copy is.
TEST_F(RealClipboard, NothingCopiedDuringAPauseIsTaken) {
    service.startClipboardCheck([](const std::vector<ClipboardItem>&) {});
    service.pauseMonitoring();
    for (const char* text : {"one", "two", "the password"})
        copyText(text);
    expectEntries({});
    service.resumeMonitoring();
    expectEntries({});
    copyText("four");
    expectEntries({"four"});
}

} // namespace
