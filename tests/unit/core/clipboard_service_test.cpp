#include "core/clipboard/clipboard_manager.h"
#include "core/clipboard/clipboard_service.h"
#include "support/fake_clipboard.h"
#include "support/qt_printers.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

class Clipboard : public testing::Test {
protected:
    // The body runs after all members are initialised, so the callback may count in changes
    // although that is declared last.
    Clipboard() {
        service.startClipboardCheck([this](const std::vector<ClipboardItem>&) { ++changes; });
    }
    // What a tick sees after another program copied `text`.
    void copied(const QString& text) {
        system.copy(text);
        service.checkClipboard();
    }
    // Turns the history into one list, so that a single comparison checks order, number and kind
    // of the entries.
    QStringList texts() const {
        QStringList shown;
        for (const ClipboardItem& item : service.clipboardItems())
            shown << (item.type == ClipboardItemType::text ? item.text.value_or(QString())
                                                           : QStringLiteral("<picture>"));
        return shown;
    }

    // The service is built from the two objects above it and must stay below them.
    FakeClipboard system;
    ClipboardManager selection;
    ClipboardService service{system, selection};
    int changes = 0;
};

TEST_F(Clipboard, EachContentOnceInTheOrderFirstCopied) {
    copied(QStringLiteral("A"));
    copied(QStringLiteral("A")); // still on the clipboard
    copied(QStringLiteral("B"));
    copied(QStringLiteral("A")); // copied again: keeps its place
    EXPECT_EQ(texts(), (QStringList{"A", "B"}));
    // Four checks but two notices: a repeated A is silent, both while it stays on the clipboard
    // and when it is copied again after B.
    EXPECT_EQ(changes, 2);

    system.text.reset(); // neither text nor picture: nothing
    service.checkClipboard();
    EXPECT_EQ(texts(), (QStringList{"A", "B"}));
    copied(QStringLiteral("C"));
    EXPECT_EQ(texts(), (QStringList{"A", "B", "C"}));
}

// A hundred megabytes of copied text would take the program's memory and its window's
// time: the first megabyte is kept, once, and said to be cut; as the newest entry it
// still stands for what the system clipboard holds.
TEST_F(Clipboard, AVeryLongTextKeepsItsFirstMegabyte) {
    int cuts = 0;
    QObject::connect(&service, &ClipboardService::textCut, [&cuts] { ++cuts; });
    const qsizetype most = ClipboardService::maxTextLength;
    copied(QString(most, QLatin1Char('a')));
    EXPECT_EQ(cuts, 0);
    // A character outside the basic plane is two halves: it is never cut between them.
    const QString emoji = QStringLiteral("\U0001F600");
    copied(QString(most - 1, QLatin1Char('b')) + emoji + QString(10 * most, QLatin1Char('c')));
    ASSERT_EQ(service.clipboardItems().size(), 2u);
    EXPECT_EQ(service.clipboardItems()[1].text, QString(most - 1, QLatin1Char('b')));
    EXPECT_EQ(cuts, 1);
    service.checkClipboard(); // still on the clipboard: neither taken nor told again
    EXPECT_EQ(service.clipboardItems().size(), 2u);
    EXPECT_EQ(cuts, 1);
    service.removeClipboardItem(1);
    EXPECT_EQ(system.writes, 1);
}

TEST_F(Clipboard, PicturesAsBytesAndTextWinsOverAPicture) {
    // The length is 8 signature bytes plus the 7 of "-pixels". These are no decodable picture, so
    // the service has to keep the bytes as they are.
    const QByteArray png("\x89PNG\r\n\x1a\n-pixels", 15);
    system.copyImage(png);
    service.checkClipboard();
    ASSERT_EQ(service.clipboardItems().size(), 1u);
    const ClipboardItem& picture = service.clipboardItems()[0];
    EXPECT_EQ(picture.type, ClipboardItemType::image);
    EXPECT_EQ(picture.imageData, png);
    EXPECT_EQ(picture.base64Image(), QString::fromLatin1(png.toBase64()));
    EXPECT_FALSE(picture.text);

    // Both fields are set directly, so that one check finds a text and a picture together. Only
    // the text is listed.
    system.text = QStringLiteral("caption"); // a program that offers both
    system.image = QByteArray("other picture");
    service.checkClipboard();
    EXPECT_EQ(texts(), (QStringList{"<picture>", "caption"}));
    // The picture equals entry 0, not the newest one, so the search for duplicates has to cover
    // more than the last entry.
    system.copyImage(png); // the same picture again, after other content
    service.checkClipboard();
    EXPECT_EQ(service.clipboardItems().size(), 2u);
}

TEST_F(Clipboard, TheFiftyNewestStay) {
    // The copies 0 to 50 are one more than the limit, so "0" drops out and the list runs from 1 to
    // 50.
    for (int i = 0; i < 51; ++i)
        copied(QString::number(i));
    ASSERT_EQ(service.clipboardItems().size(), 50u);
    EXPECT_EQ(texts().first(), QStringLiteral("1"));
    EXPECT_EQ(texts().last(), QStringLiteral("50"));
    // A direct add puts a second "50" at the end, and "1" has to leave to keep the size at 50.
    service.addClipboardItem(ClipboardItem::fromText(QStringLiteral("50"))); // no duplicate test
    EXPECT_EQ(texts().first(), QStringLiteral("2"));
    EXPECT_EQ(texts().size(), 50);
}

TEST_F(Clipboard, RemovingTheNewestEmptiesTheSystemClipboard) {
    copied(QStringLiteral("A"));
    copied(QStringLiteral("B"));
    service.removeClipboardItem(0); // an older one: the clipboard still holds B
    EXPECT_EQ(system.writes, 0);
    service.checkClipboard();
    EXPECT_EQ(texts(), QStringList{"B"});

    // B has moved to index 0 and is now the newest entry as well, so this removal does write to
    // the system clipboard.
    service.removeClipboardItem(0);
    EXPECT_EQ(system.text, QString());
    service.checkClipboard(); // the empty text is captured (the panel hides it)
    EXPECT_EQ(texts(), QStringList{QString()});

    service.clearClipboard();
    EXPECT_TRUE(service.clipboardItems().empty());
    // One write came from removing B and one from clearing. Copies made by other programs are not
    // counted.
    EXPECT_EQ(system.writes, 2);
}

// What another program put on the clipboard since stays there: copy A, copy B, copy
// A again (known, so no new entry), then delete B, the newest entry.
TEST_F(Clipboard, RemovingAnEntryLeavesWhatWasCopiedSince) {
    copied(QStringLiteral("A"));
    copied(QStringLiteral("B"));
    copied(QStringLiteral("A"));
    EXPECT_EQ(texts(), (QStringList{"A", "B"}));
    service.removeClipboardItem(1);
    EXPECT_EQ(system.text, QStringLiteral("A"));

    copied(QStringLiteral("C"));
    system.copy(QStringLiteral("typed elsewhere, not yet seen"));
    service.clipboardItems().back().isUsed = true; // C went into a product and was saved
    service.removeClipboardItems();
    EXPECT_EQ(system.text, QStringLiteral("typed elsewhere, not yet seen"));
    service.clearClipboard();
    EXPECT_EQ(system.text, QStringLiteral("typed elsewhere, not yet seen"));

    // A picture entry goes with its picture; an unreadable clipboard is left alone.
    system.copyImage(QByteArray("\x89PNG picture", 12));
    service.checkClipboard();
    service.removeClipboardItem(0);
    EXPECT_FALSE(system.image);
    copied(QStringLiteral("D"));
    system.failing = true;
    service.clearClipboard();
    EXPECT_EQ(system.text, QStringLiteral("D"));
    EXPECT_EQ(system.writes, 1);
}

TEST_F(Clipboard, UsedEntriesLeaveAfterASave) {
    service.removeClipboardItems(); // nothing there: the clipboard stays alone
    EXPECT_EQ(system.writes, 0);
    for (const char* text : {"A", "B", "C", "D"})
        copied(QString::fromLatin1(text));
    service.removeClipboardItems(); // nothing used
    EXPECT_EQ(texts().size(), 4);
    EXPECT_EQ(system.writes, 0);

    service.clipboardItems()[1].isUsed = true;
    service.removeClipboardItems();
    EXPECT_EQ(texts(), (QStringList{"A", "C", "D"}));
    EXPECT_EQ(system.writes, 0);

    // The list is A, C, D by now, so these are A and D. Since D is what the system clipboard
    // holds, the batch has to empty that too.
    service.clipboardItems()[0].isUsed = true;
    service.clipboardItems()[2].isUsed = true; // the newest
    service.removeClipboardItems();
    EXPECT_EQ(texts(), QStringList{"C"});
    EXPECT_EQ(system.text, QString());
}

// Paused, nothing is read; what was copied meanwhile (a password) is never taken, not
// even by the first tick after the resume: only a later copy is.
TEST_F(Clipboard, WhatIsCopiedWhilePausedIsNeverTaken) {
    service.pauseMonitoring();
    system.copy(QStringLiteral("one"));
    system.copy(QStringLiteral("the password"));
    const int before = system.reads;
    QSignalSpy ticks(&service, &ClipboardService::polled);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 2; }, 10'000));
    EXPECT_EQ(system.reads, before);
    EXPECT_TRUE(service.clipboardItems().empty());

    service.resumeMonitoring();
    ticks.clear();
    ASSERT_TRUE(ticks.wait(5'000));
    EXPECT_TRUE(service.clipboardItems().empty());
    system.copy(QStringLiteral("after"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !service.clipboardItems().empty(); }, 5'000));
    EXPECT_EQ(texts(), QStringList{"after"});

    // Resumed while the clipboard cannot be read: its first reading is only noted.
    service.pauseMonitoring();
    system.copy(QStringLiteral("another password"));
    system.failing = true;
    service.resumeMonitoring();
    system.failing = false;
    service.checkClipboard();
    EXPECT_EQ(texts(), QStringList{"after"});
    copied(QStringLiteral("later"));
    EXPECT_EQ(texts(), (QStringList{"after", "later"}));
}

// Clearing the list keeps what it took for one undo: the entries come back before those
// copied since, an entry copied again keeps its new place, the pick follows.
TEST_F(Clipboard, ClearedEntriesComeBackOnce) {
    for (const char* text : {"A", "B", "C"})
        copied(QString::fromLatin1(text));
    service.clearClipboard();
    EXPECT_TRUE(service.clipboardItems().empty());
    copied(QStringLiteral("D"));
    copied(QStringLiteral("B"));
    selection.selectedClipboardItemIndex = 1; // B
    ASSERT_TRUE(service.restoreCleared());
    EXPECT_EQ(texts(), (QStringList{"A", "C", "D", "B"}));
    EXPECT_EQ(selection.selectedClipboardItemIndex, 3);
    EXPECT_FALSE(service.restoreCleared());
    service.clearClipboard();
    service.clearItems(); // a session that ended forgets it
    EXPECT_FALSE(service.restoreCleared());
}

TEST_F(Clipboard, AFailedReadChangesNothingAndTheNextTickTriesAgain) {
    // A failed read must not mark A as seen, or the next check would pass over it.
    system.failing = true;
    copied(QStringLiteral("A"));
    EXPECT_TRUE(service.clipboardItems().empty());
    system.failing = false;
    service.checkClipboard();
    EXPECT_EQ(texts(), QStringList{"A"});

    system.failingImage = true; // a picture that cannot be read does not stop the text
    copied(QStringLiteral("with a broken picture"));
    EXPECT_EQ(texts(), (QStringList{"A", "with a broken picture"}));
    system.copy(QString());
    system.text.reset();
    service.checkClipboard(); // only a broken picture: nothing
    EXPECT_EQ(texts().size(), 2);

    // copied() calls checkClipboard directly, so this shows that the check itself does nothing,
    // not merely that the timer has stopped.
    service.dispose(); // no callback: checks stop
    copied(QStringLiteral("B"));
    EXPECT_EQ(texts().size(), 2);
}

// The picked entry stays picked whatever else leaves the list, and is forgotten
// when it goes itself.
TEST_F(Clipboard, ThePickedEntryFollowsRemovals) {
    // Each change starts from the entries "0" to "9" with index 7 picked. An empty picked means
    // that the index must be gone.
    struct Case {
        const char* what;
        std::function<void(ClipboardService&)> change;
        std::optional<QString> picked; // the text at the index afterwards
    };
    const std::vector<Case> cases{
        {"an older entry removed", [](auto& s) { s.removeClipboardItem(2); }, "7"},
        {"a newer entry removed", [](auto& s) { s.removeClipboardItem(9); }, "7"},
        {"the picked entry removed", [](auto& s) { s.removeClipboardItem(7); }, std::nullopt},
        {"cleared", [](auto& s) { s.clearClipboard(); }, std::nullopt},
        {"used entries removed",
         [](auto& s) {
             // One entry on each side of the picked one: losing "1" moves the index to 6, losing
             // "9" must not move it.
             s.clipboardItems()[1].isUsed = s.clipboardItems()[9].isUsed = true;
             s.removeClipboardItems();
         },
         "7"},
        {"the picked one used and removed",
         [](auto& s) {
             s.clipboardItems()[7].isUsed = true;
             s.removeClipboardItems();
         },
         std::nullopt},
        {"trimmed by new entries",
         [](auto& s) {
             // 10 + 45 = 55 entries, so the five oldest go and the index drops from 7 to 2, where
             // "7" now stands.
             for (int i = 0; i < 45; ++i)
                 s.addClipboardItem(ClipboardItem::fromText(QStringLiteral("new")));
         },
         "7"},
        {"trimmed past it",
         [](auto& s) {
             // 10 + 48 = 58 entries, so "0" to "7" go and the picked one is among them.
             for (int i = 0; i < 48; ++i)
                 s.addClipboardItem(ClipboardItem::fromText(QStringLiteral("new")));
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one service. Starting from an empty list makes each text equal to its
        // index again.
        service.clearClipboard();
        for (int i = 0; i < 10; ++i)
            service.addClipboardItem(ClipboardItem::fromText(QString::number(i)));
        selection.selectedClipboardItemIndex = 7;
        c.change(service);
        const auto& index = selection.selectedClipboardItemIndex;
        // Comparing the text and not the number finds an index that slipped to a neighbour; at()
        // throws on one past the end.
        EXPECT_EQ(index ? service.clipboardItems().at(size_t(*index)).text : std::nullopt,
                  c.picked);
    }
}

} // namespace
