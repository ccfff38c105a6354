/*
 * Tests the banner that offers a newer release, the dialog behind its download button, and the
 * rule for which addresses go to the browser. Most tests build a BannerWindow, feed its update
 * service a JSON answer through check(), press buttons by object name and read the resulting
 * widgets. The fake launcher stands where the browser would be: it can be told to refuse, and it
 * records what it was asked to open apart from what it opened. Check and click both flush pending
 * layout work, so positions can be compared straight afterwards.
 */
#include "core/l10n/app_localizations.h"
#include "core/net/web_address.h"
#include "core/update/auto_update_service.h"
#include "support/every_theme.h"
#include "support/fake_app_info.h"
#include "support/fake_url_launcher.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/screenshots.h"
#include "support/settling.h"
#include "ui/kit/notice.h"
#include "ui/kit/overlay_dialog.h"
#include "ui/workspace/update_banner.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

const AppLocalizations english{QLocale(QLocale::English)};
const char* const downloadAddress = "https://downloads.trovique.test/releases/1.5.0/"
                                    "trovique-1.5.0-x86_64.AppImage";

// The coroutine reads json through the lambda's closure, not from a copy in its own frame, so the
// returned function must stay alive until the task has finished. In check() it does, because
// runTask completes inside the same full expression.
AutoUpdateService::FetchLatest answering(std::string json) {
    return [json = std::move(json)]() -> QCoro::Task<Json> { co_return Json::parse(json); };
}

// Building the text through Json leaves quoting and escaping to the library, so an address may
// hold characters that are special in JSON.
std::string release(const char* version, const char* address) {
    return Json{{"version", version}, {"downloadUrl", address}}.dump();
}

// The banner at the top of a window, above the page it belongs to, for one installed
// version.
struct BannerWindow {
    // Puts the banner and a stretching filler widget in one column without margins or spacing. The
    // top of the filler therefore equals the banner's height while it shows, and 0 once it is
    // hidden, which the tests use to detect a leftover gap.
    explicit BannerWindow(const char* installed)
        : appInfo(QString::fromLatin1(installed)) {
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        banner = new UpdateBanner(updates, launcher);
        column->addWidget(banner);
        below = new QWidget;
        column->addWidget(below, 1);
        window.setCentralWidget(page);
        window.resize(900, 600);
        window.show();
        // An ASSERT cannot be used in a constructor because it returns from the function, so a
        // failure here is recorded and the test carries on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Runs one update check to its end and returns whether it found a newer release. Showing or
    // hiding the banner only posts a layout request, so that is delivered here; otherwise the
    // filler's y() could still be the old one.
    bool check(const std::string& answer) {
        const bool found = runTask(updates.checkForUpdates(answering(answer)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return found;
    }
    // Searches all descendants of the window, and gives null when none has both this name and type
    // T.
    template <class T = QWidget> T* find(const char* name) const {
        return window.findChild<T*>(QString::fromLatin1(name));
    }
    void click(const char* name) {
        // QAbstractButton is the common base of push buttons and tool buttons, so the caller
        // needn't know which kind it presses.
        QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    OverlayDialog* dialog() const { return find<OverlayDialog>("downloadDialog"); }

    // The order matters: updates is built from appInfo, and since members are destroyed in
    // reverse, the window takes the banner down while the service and launcher handed to it still
    // exist.
    FakeAppInfo appInfo;
    AutoUpdateService updates{appInfo};
    FakeUrlLauncher launcher;
    QMainWindow window;
    // Both widgets belong to the window through its central widget, so nothing here deletes them.
    UpdateBanner* banner;
    QWidget* below;
};

TEST(UpdateBanner, ShowsOnlyForANewerReleaseAndOffersTheDownloadOnlyWithAnAddress) {
    // The rows pin how versions compare: 1.2 equals 1.2.0, and 1.10.0 is newer than 1.9.0 because
    // 10 > 9, though as plain text it would sort first. A pre-release such as 1.4.3-beta isn't
    // offered, nor is an answer without a version. One without an address still shows the banner,
    // but no download button.
    const struct {
        const char* installed;
        std::string answer;
        bool shown;
        bool download;
    } cases[] = {
        {"1.2", release("1.2.0", downloadAddress), false, false},
        {"1.9.0", release("1.10.0", downloadAddress), true, true},
        {"2.0.0", release("1.9.9", downloadAddress), false, false},
        {"1.4.2", release("1.4.3-beta", downloadAddress), false, false},
        {"1.4.2", R"({"downloadUrl":"https://downloads.trovique.test/"})", false, false},
        {"1.4.2", R"({"version":"1.5.0"})", true, false},
    };
    for (const auto& [installed, answer, shown, download] : cases) {
        SCOPED_TRACE(std::string(installed) + " " + answer);
        BannerWindow screen(installed);
        EXPECT_EQ(screen.check(answer), shown);
        EXPECT_EQ(screen.banner->isVisible(), shown);
        // Hidden, the banner leaves no gap above the page.
        EXPECT_EQ(screen.below->y(), shown ? screen.banner->height() : 0);
        auto* button = screen.find<QPushButton>("downloadUpdateButton");
        // isVisible() is also false for a child of a hidden banner, so this holds for the rows
        // where nothing is shown.
        EXPECT_EQ(button->isVisible(), download);
        if (shown) {
            EXPECT_EQ(screen.find<QLabel>("updateBannerText")->text(),
                      english.updateBannerText(*screen.updates.version()));
        }
    }
}

TEST(UpdateBanner, ClosedItGoesAtOnceAndALaterCheckThatFindsTheReleaseBringsItBack) {
    BannerWindow screen("1.4.2");
    ASSERT_TRUE(screen.check(release("1.5.0", downloadAddress)));
    ASSERT_TRUE(screen.banner->isVisible());
    EXPECT_EQ(screen.find("dismissUpdateButton")->toolTip(), english.dismiss());

    screen.click("dismissUpdateButton");
    EXPECT_FALSE(screen.banner->isVisible());
    EXPECT_EQ(screen.below->y(), 0);

    // Dismissing lasts only until the next check: the same version 1.5.0 counts as found again.
    EXPECT_TRUE(screen.check(release("1.5.0", downloadAddress)));
    EXPECT_TRUE(screen.banner->isVisible());
}

// A banner made before it has its place must not open a window of its own; placed,
// it shows in its window exactly when there is a newer release.
TEST(UpdateBanner, MadeBeforeItsPlaceItShowsOnlyInItsWindowAndOnlyForANewerRelease) {
    for (const bool newer : {true, false}) {
        SCOPED_TRACE(newer ? "newer release" : "installed release");
        FakeAppInfo appInfo(QStringLiteral("1.4.2"));
        AutoUpdateService updates(appInfo);
        const std::string answer = release(newer ? "1.5.0" : "1.4.2", downloadAddress);
        // The check is over before the banner exists, so the banner has to pick up the result the
        // service already holds and can't rely on being told of a change.
        EXPECT_EQ(runTask(updates.checkForUpdates(answering(answer))), newer);
        FakeUrlLauncher launcher;
        QMainWindow window;
        auto* banner = new UpdateBanner(updates, launcher);
        EXPECT_FALSE(banner->isVisible());

        window.setCentralWidget(banner);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(banner->isVisible(), newer);
    }
}

TEST(UpdateBanner, TextsFollowTheWindowsLanguage) {
    BannerWindow screen("1.4.2");
    ASSERT_TRUE(screen.check(release("1.5.0", downloadAddress)));
    const QLocale german(QLocale::German);
    // The property goes first so that it is already in place when setLocale sends its language
    // change events. No further check is run, so the banner has to redo its texts from those
    // changes alone.
    screen.window.setProperty(AppLocalizations::scopeProperty(), german);
    screen.window.setLocale(german);

    const AppLocalizations texts(german);
    EXPECT_EQ(screen.find<QLabel>("updateBannerText")->text(),
              texts.updateBannerText(QStringLiteral("1.5.0")));
    EXPECT_EQ(screen.find<QPushButton>("downloadUpdateButton")->text(), texts.downloadUpdate());
    EXPECT_EQ(screen.find("downloadUpdateButton")->accessibleName(), texts.downloadUpdate());
    EXPECT_EQ(screen.find("dismissUpdateButton")->accessibleName(), texts.dismiss());
}

TEST(WebAddress, OnlyHttpAndHttpsAddressesWithAHostReachTheBrowser) {
    const struct {
        const char* address;
        bool opened;
    } cases[] = {
        {"https://downloads.trovique.test/get", true},
        {"HTTP://downloads.trovique.test/get", true},
        {"http://127.0.0.1:8787/get", true},
        {"file:///home/user/trovique.AppImage", false},
        {"javascript:alert(document.cookie)", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"ftp://downloads.trovique.test/get", false},
        {"https:///get", false},
        {"//downloads.trovique.test/get", false},
        {"downloads.trovique.test/get", false},
        {"", false},
    };
    for (const auto& [address, opened] : cases) {
        FakeUrlLauncher launcher;
        EXPECT_EQ(openWebAddress(launcher, QString::fromLatin1(address)), opened) << address;
        EXPECT_EQ(launcher.opened.size(), opened ? 1 : 0) << address;
        // A rejected address must not even be put to the launcher, so asked is counted as well as
        // opened.
        EXPECT_EQ(launcher.asked.size(), opened ? 1 : 0) << address;
    }
    FakeUrlLauncher refusing;
    refusing.refusing = true;
    // The address itself is acceptable, so false can only come from the launcher's refusal.
    EXPECT_FALSE(openWebAddress(refusing, QString::fromLatin1(downloadAddress)));
}

TEST(DownloadDialog, TellsWhetherTheBrowserOpenedAndAlwaysShowsTheAddress) {
    const struct {
        const char* address;
        bool refusing;
        bool opened;
    } cases[] = {
        {downloadAddress, false, true},
        {downloadAddress, true, false},
        {"file:///home/user/trovique-1.5.0.AppImage", false, false},
        {"javascript:alert(document.cookie)", false, false},
    };
    for (const auto& [address, refusing, opened] : cases) {
        SCOPED_TRACE(std::string(address) + (refusing ? " refused" : ""));
        BannerWindow screen("1.4.2");
        screen.launcher.refusing = refusing;
        ASSERT_TRUE(screen.check(release("1.5.0", address)));
        screen.click("downloadUpdateButton");

        // True for http and https alike. It differs from opened in the second row, where the
        // launcher is asked but refuses, giving web true and opened false.
        const bool web =
            QUrl(QString::fromLatin1(address)).scheme().startsWith(QLatin1String("http"));
        EXPECT_EQ(!screen.launcher.asked.isEmpty(), web); // file: and javascript: never reach it
        EXPECT_EQ(QUrl::toStringList(screen.launcher.opened),
                  opened ? QStringList{QString::fromLatin1(address)} : QStringList());
        OverlayDialog* dialog = screen.dialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(screen.find<QLabel>("downloadDialogMessage")->text(),
                  opened ? english.updateBrowserOpened() : english.updateCopyLink());
        EXPECT_EQ(screen.find<QTextEdit>("downloadLink")->toPlainText(),
                  QString::fromLatin1(address));
        // Only the copy-the-link form says to paste the address into a browser.
        const auto* hint = screen.find<QLabel>("downloadDialogHint");
        // A hint that was never created and one that is merely hidden both count as no text.
        EXPECT_EQ(hint && hint->isVisible() ? hint->text() : QString(),
                  opened ? QString() : english.updatePasteInBrowser());

        screen.click("closeDownloadDialogButton");
        // The dialog is still read after closing. click() delivers only layout requests, so a
        // deletion that was merely deferred has not happened yet.
        EXPECT_FALSE(dialog->isVisible());
    }
}

// The offscreen platform keeps a clipboard of its own inside the process, so the
// copy is read back from it.
TEST(DownloadDialog, CopyPutsTheAddressOnTheClipboardAndSaysSo) {
    BannerWindow screen("1.4.2");
    screen.launcher.refusing = true;
    ASSERT_TRUE(screen.check(release("1.5.0", downloadAddress)));
    screen.click("downloadUpdateButton");
    // Cleared after the dialog has opened, so the text found below can only have come from the
    // copy button.
    QGuiApplication::clipboard()->clear();

    screen.click("copyDownloadLinkButton");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(downloadAddress));
    auto* notice = screen.window.findChild<Notice*>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->findChild<QLabel*>(QStringLiteral("noticeText"))->text(),
              english.linkCopied());
    EXPECT_EQ(screen.find("copyDownloadLinkButton")->accessibleName(), english.copyLink());
}

// The banner and both forms of its dialog in every theme, in English and in German
// at a narrow window, written where TROVIQUE_SCREENSHOTS names: for looking at.
TEST(UpdateBanner, ScreenshotsInEveryTheme) {
    const ScreenshotFolder pictures;
    for (const char* language : {"en", "de"}) {
        BannerWindow screen("1.4.2");
        const QLocale locale(QString::fromLatin1(language));
        screen.window.setProperty(AppLocalizations::scopeProperty(), locale);
        screen.window.setLocale(locale);
        screen.window.resize(QLatin1String(language) == QLatin1String("en") ? QSize(1100, 600)
                                                                            : QSize(900, 600));
        // A signed address, with a part too long for one line and nowhere to break it.
        ASSERT_TRUE(screen.check(release(
            "1.5.0", "https://downloads.trovique.test/releases/1.5.0/trovique-1.5.0-x86_64.AppImage"
                     "?X-Amz-Algorithm=AWS4-HMAC-SHA256&X-Amz-Signature="
                     "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef")));
        // Waits until the window has settled before taking the picture. A failed ASSERT leaves
        // only this lambda, so the remaining pictures are still attempted.
        const auto save = [&](const QString& name, const QString& theme) {
            ASSERT_TRUE(waitForStillness(screen.window));
            EXPECT_TRUE(pictures.save(
                screen.window,
                QStringLiteral("%1-%2-%3.png").arg(name, QLatin1String(language), theme)));
        };
        forEveryTheme([&](const QString& theme) {
            // The copy step of the previous theme leaves its notice behind, which would otherwise
            // appear in this theme's banner picture.
            qDeleteAll(screen.window.findChildren<Notice*>());
            save(QStringLiteral("update-banner"), theme);
            for (const bool refusing : {false, true}) {
                screen.launcher.refusing = refusing;
                screen.click("downloadUpdateButton");
                if (refusing)
                    screen.click("copyDownloadLinkButton");
                save(refusing ? QStringLiteral("download-copy") : QStringLiteral("download-opened"),
                     theme);
                screen.click("closeDownloadDialogButton");
                // Deferred deletions normally wait for the event loop, so they are forced here. A
                // closed dialog left waiting could otherwise be the one the next search by name
                // finds.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        });
    }
}

} // namespace
