/*
 * Drives the clipboard panels with synthetic mouse, key, hover and drag events, then checks the
 * widgets and the view model behind them. A shared fixture holds an offline clipboard and a
 * top-level window. A test usually adds entries through the view model, puts a panel in the window
 * and finds its widgets by object name, with list places translated to entry ids. Views of removed
 * entries go by deferred deletion, so tests send those events by hand before they look again.
 * Sizes and gaps are checked in exact pixels, so a layout change in the panels shows up here.
 */
#include "core/clipboard/clipboard_manager.h"
#include "core/clipboard/clipboard_service.h"
#include "core/clipboard/clipboard_view_model.h"
#include "core/l10n/app_localizations.h"
#include "support/fake_clipboard.h"
#include "support/offline_clipboard.h"
#include "support/plain_png.h"
#include "support/qt_printers.h"
#include "support/rule_extraction.h"
#include "ui/clipboard/clipboard_image_items.h"
#include "ui/clipboard/clipboard_section.h"
#include "ui/clipboard/clipboard_text_items.h"
#include "ui/clipboard/fetch_all_dialog.h"
#include "ui/clipboard/tappable_entry.h"
#include "ui/kit/overlay_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QEnterEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The picture is 40 wide and 20 high; the picture viewer test expects exactly that size at full
// scale, so the two must change together.
QByteArray png(Qt::GlobalColor colour) {
    return plainPng(40, 20, colour);
}

// The pointer over a widget, as the window system tells it.
void hover(QWidget* widget) {
    // sendEvent delivers before it returns, so a test can check the effect on the next line. The
    // real pointer does not move, and the widget counts as hovered until a leave event is sent.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(widget, &enter);
}

void unhover(QWidget* widget) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
}

// Member order matters here. The window is declared last and so destroyed first, taking the panels
// it owns with it while the clipboard they were built on still exists. The two references point
// into the offline clipboard, which therefore has to come before them.
class ClipboardPanels : public testing::Test {
protected:
    ClipboardPanels() {
        window.resize(800, 600);
        // Passing the window as parent installs the layout on it, which is what lets show() and
        // the tests add panels through window.layout().
        new QVBoxLayout(&window);
    }

    // Goes straight to the view model, past the system clipboard and its monitor. A null string is
    // also a valid entry and takes a place in the list.
    void add(const QString& text) { clipboard.addClipboardItem(ClipboardItem::fromText(text)); }
    void addPicture(const QByteArray& bytes) {
        clipboard.addClipboardItem(ClipboardItem::fromImage(bytes));
    }
    // Adding the panel to the layout makes it a child of the window, so tests create panels with
    // new and never delete them. A failed assertion returns from this helper only; the calling
    // test goes on.
    void show(QWidget* panel) {
        window.layout()->addWidget(panel);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // A view is named by its entry's id; the tests name it by its entry's place in the
    // whole list now: "clipboard_text_3" is the view of the fourth entry.
    QWidget* entry(const QString& name) const {
        // Turns a place into an id. With the fourth entry holding id 17, "clipboard_text_3" looks
        // up "clipboard_text_17". A name without one of these prefixes, such as
        // "clipboardTextItems", is looked up unchanged at the end.
        for (const char* prefix : {"clipboard_text_", "clipboard_image_"}) {
            bool number = false;
            // Without the prefix the index is -1 and number stays false; with it, toInt clears
            // number when the rest is not a plain integer. Both have to hold before the list is
            // indexed.
            const int index = name.startsWith(QLatin1String(prefix))
                                  ? name.mid(int(qstrlen(prefix))).toInt(&number)
                                  : -1;
            const std::vector<ClipboardItem>& items = clipboard.clipboardItems();
            if (number && index >= 0 && std::size_t(index) < items.size())
                return window.findChild<QWidget*>(QLatin1String(prefix) +
                                                  QString::number(items[std::size_t(index)].id));
        }
        return window.findChild<QWidget*>(name);
    }
    // The entry views on screen, by their entries' places (views that went are deleted
    // later).
    QStringList shownEntries(const char* prefix) const {
        QStringList names;
        for (QWidget* view : window.findChildren<QWidget*>()) {
            const QString name = view->objectName();
            // isHidden tells whether the view itself was hidden, not whether it can be seen, so an
            // entry scrolled out of the area still counts as shown.
            if (!name.startsWith(QLatin1String(prefix)) || view->isHidden())
                continue;
            // The reverse of entry(): the id in the object name becomes the entry's present place.
            // A view whose entry has left the list is reported as "gone" instead of being skipped,
            // so a leftover view makes a comparison fail.
            const std::optional<int> index =
                clipboard.indexOfEntry(name.mid(int(qstrlen(prefix))).toULongLong());
            names << QLatin1String(prefix) +
                         (index ? QString::number(*index) : QStringLiteral("gone"));
        }
        // The order is by text, so "clipboard_text_10" comes before "clipboard_text_2". Expected
        // lists written by hand match place order only while the places have one digit.
        names.sort();
        return names;
    }
    // Passes a missing view on as a missing button, so a check on the result fails cleanly instead
    // of reading through a null pointer.
    static QAbstractButton* button(QWidget* view, const char* name) {
        return view ? view->findChild<QAbstractButton*>(QLatin1String(name)) : nullptr;
    }

    OfflineClipboard offline;
    FakeClipboard& system = offline.system;
    ClipboardViewModel& clipboard = offline.clipboard;
    QWidget window;
};

TEST_F(ClipboardPanels, TextEntriesShowAsCardsOrChipsUnderTheirIndexInTheWholeList) {
    add(QStringLiteral("Oak chair"));                             // 0
    add(QString());                                               // 1: emptied clipboard
    addPicture(png(Qt::red));                                     // 2
    add(QStringLiteral("https://shop.test/chairs/oak?size=l"));   // 3
    add(QStringLiteral("Oak chair"));                             // 4: repeated value
    add(QStringLiteral("see https://shop.test/chairs"));          // 5
    add(QStringLiteral("https://shop.test/a\nhttps://shop.b/c")); // 6
    add(QStringLiteral("https://nodot"));                         // 7
    add(QString(300, QLatin1Char('w')));                          // 8
    auto* section = new ClipboardSection(clipboard);
    show(section);

    // Only an entry that is a single address as a whole becomes a card. An address inside a
    // sentence, two addresses on two lines and a host without a dot all stay chips. The empty
    // entry and the picture have no text view but still use up places 1 and 2, so the address is
    // found at 3.
    const struct {
        int index;
        const char* kind; // nullptr: not in the text panel
    } cases[] = {{0, "chip"}, {1, nullptr}, {2, nullptr}, {3, "card"}, {4, "chip"},
                 {5, "chip"}, {6, "chip"},  {7, "chip"},  {8, "chip"}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.index);
        QWidget* view = entry(QStringLiteral("clipboard_text_%1").arg(expected.index));
        if (!expected.kind) {
            EXPECT_EQ(view, nullptr);
            continue;
        }
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->property("kind").toString(), QLatin1String(expected.kind));
        // The fetch button belongs to the card alone, so its presence has to agree with the one
        // card in the list, at place 3.
        EXPECT_EQ(button(view, "fetchButton") != nullptr, expected.index == 3);
        if (QLatin1String(expected.kind) == QLatin1String("chip")) {
            EXPECT_LE(view->width(), 280);
        }
        // The accessible name carries the entry's whole text, even for the 300-letter chip whose
        // width is capped.
        EXPECT_EQ(view->accessibleName(),
                  clipboard.clipboardItems()[std::size_t(expected.index)].text);
    }
    // The loop only checks that chips stay within 280. The 300 letters are far wider than that, so
    // this chip must sit exactly on the limit.
    EXPECT_EQ(entry(QStringLiteral("clipboard_text_8"))->width(), 280);

    // Oldest first, the card on a line of its own at the panel's full width, chips
    // side by side 8 apart.
    const QWidget* panel = entry(QStringLiteral("clipboardTextItems"));
    const QRect first = entry(QStringLiteral("clipboard_text_0"))->geometry();
    const QRect card = entry(QStringLiteral("clipboard_text_3"))->geometry();
    const QRect after = entry(QStringLiteral("clipboard_text_4"))->geometry();
    const QRect next = entry(QStringLiteral("clipboard_text_5"))->geometry();
    EXPECT_EQ(card.width(), panel->width());
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to reach the edge before
    // the gap of 8. A chip at top 0 with height 30 has bottom 29, which puts the card at 38.
    // right() works the same way below.
    EXPECT_EQ(card.top(), first.bottom() + 1 + 8);
    EXPECT_EQ(after.top(), card.bottom() + 1 + 8);
    EXPECT_EQ(after.left(), 0);
    EXPECT_EQ(next.top(), after.top());
    EXPECT_EQ(next.left(), after.right() + 1 + 8);
}

TEST_F(ClipboardPanels, CardsFetchAndEveryEntryIsPickedOrDeletedByItsOwnIndex) {
    add(QStringLiteral("Oak chair"));
    add(QStringLiteral("https://shop.test/chairs/oak"));
    add(QStringLiteral("Oak chair"));
    auto* section = new ClipboardSection(clipboard);
    show(section);
    // The spy is attached once and never emptied, so the counts further down are running totals: 1
    // after the first click, 2 after the second.
    QSignalSpy fetches(section, &ClipboardSection::fetchRequested);

    QWidget* card = entry(QStringLiteral("clipboard_text_1"));
    QAbstractButton* fetch = button(card, "fetchButton");
    ASSERT_NE(fetch, nullptr);
    EXPECT_EQ(fetch->toolTip(), QStringLiteral("Fetch product data"));
    EXPECT_EQ(fetch->accessibleName(),
              QStringLiteral("Fetch product data from https://shop.test/chairs/oak"));
    // Across the card's full height at its right edge, 36 wide.
    EXPECT_EQ(fetch->width(), 36);
    EXPECT_GE(fetch->height(), card->height() - 2);
    EXPECT_GE(fetch->geometry().right(), card->width() - 2);
    QTest::mouseClick(fetch, Qt::LeftButton);
    ASSERT_EQ(fetches.size(), 1);
    EXPECT_EQ(fetches[0][0].toULongLong(), clipboard.clipboardItems()[1].id);
    EXPECT_EQ(fetches[0][1].toString(), QStringLiteral("https://shop.test/chairs/oak"));
    EXPECT_FALSE(clipboard.selectedClipboardItemIndex()); // fetching picks nothing

    // The later of two equal texts is picked as itself.
    QTest::mouseClick(entry(QStringLiteral("clipboard_text_2")), Qt::LeftButton);
    // Place 0 holds the same text. A lookup by text would find that one first and give 0, so 2
    // shows that the pick goes by entry.
    EXPECT_EQ(clipboard.selectedClipboardItemIndex(), 2);
    EXPECT_TRUE(entry(QStringLiteral("clipboard_text_2"))->property("selected").toBool());
    EXPECT_FALSE(entry(QStringLiteral("clipboard_text_0"))->property("selected").toBool());

    // The delete button is there only while the pointer is over the entry.
    QWidget* oldest = entry(QStringLiteral("clipboard_text_0"));
    QAbstractButton* remove = button(oldest, "deleteButton");
    ASSERT_NE(remove, nullptr);
    EXPECT_FALSE(remove->isVisible());
    hover(oldest);
    EXPECT_TRUE(remove->isVisible());
    EXPECT_EQ(remove->toolTip(), QStringLiteral("Delete"));
    EXPECT_EQ(remove->accessibleName(), QStringLiteral("Delete Oak chair"));
    unhover(oldest);
    EXPECT_FALSE(remove->isVisible());
    // The leave event has just hidden the button, so the entry is hovered again to give the click
    // a visible target.
    hover(oldest);
    QTest::mouseClick(remove, Qt::LeftButton);
    // Sends the pending deletions now; until then the removed view would still be a child of the
    // window and be found by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_EQ(clipboard.clipboardItems().size(), 2u);
    EXPECT_EQ(shownEntries("clipboard_text_"),
              (QStringList{"clipboard_text_0", "clipboard_text_1"}));
    // With place 0 deleted, the address moved from 1 to 0 and the second "Oak chair" from 2 to 1,
    // so the card is now found under 0.
    EXPECT_EQ(entry(QStringLiteral("clipboard_text_0"))->property("kind"), "card");
    // The pick moved with its entry, and so did the highlight.
    EXPECT_EQ(clipboard.selectedClipboardItemIndex(), 1);
    EXPECT_TRUE(entry(QStringLiteral("clipboard_text_1"))->property("selected").toBool());
    EXPECT_FALSE(entry(QStringLiteral("clipboard_text_0"))->property("selected").toBool());
    QTest::mouseClick(button(entry(QStringLiteral("clipboard_text_0")), "fetchButton"),
                      Qt::LeftButton);
    ASSERT_EQ(fetches.size(), 2);
    // The same card now stands at another place and must still report its own entry's id, not
    // anything tied to the place it had when it was built.
    EXPECT_EQ(fetches[1][0].toULongLong(), clipboard.clipboardItems()[0].id);

    // From the keyboard: Enter picks, Delete deletes.
    QTest::keyClick(entry(QStringLiteral("clipboard_text_0")), Qt::Key_Return);
    EXPECT_EQ(clipboard.selectedClipboardItemIndex(), 0);
    // The key goes to the entry at place 1 while place 0 is picked, so the deletion follows the
    // view that gets the key and not the selection.
    QTest::keyClick(entry(QStringLiteral("clipboard_text_1")), Qt::Key_Delete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(clipboard.clipboardItems().size(), 1u);
    EXPECT_EQ(shownEntries("clipboard_text_"), QStringList{"clipboard_text_0"});
}

TEST_F(ClipboardPanels, NewEntriesKeepTheViewsAndTheScrollPosition) {
    for (int i = 0; i < 40; ++i)
        add(QStringLiteral("Value number %1 of a long list").arg(i));
    auto* section = new ClipboardSection(clipboard);
    show(section);
    // Shrinks the window so that 40 entries cannot fit. The events are processed to let the layout
    // settle, and the check on the bar's maximum below makes sure there is something to scroll.
    window.resize(400, 300);
    QApplication::processEvents();
    auto* area = section->findChild<QScrollArea*>(QStringLiteral("clipboardTextScroll"));
    ASSERT_NE(area, nullptr);
    QScrollBar* bar = area->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // The middle of the range shows a jump in either direction; at the top or the bottom, one of
    // them would go unnoticed.
    bar->setValue(bar->maximum() / 2);
    const int position = bar->value();
    // A QPointer becomes null when its widget is deleted, so a view that was torn down and built
    // anew cannot pass for the old one in the comparison below.
    const QPointer<QWidget> tenth = entry(QStringLiteral("clipboard_text_10"));

    add(QStringLiteral("one more"));
    // Both adding an entry and picking one could move the scroll area, so the position is checked
    // after the two together.
    clipboard.setSelectedClipboardItemIndex(10);
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), position);
    EXPECT_EQ(entry(QStringLiteral("clipboard_text_10")), tenth.data());
    EXPECT_TRUE(tenth->property("selected").toBool());
    EXPECT_EQ(shownEntries("clipboard_text_").size(), 41);
}

// An entry keeps its view while it stays, texts and pictures alike: a copied text adds
// one view beside the others, a deletion takes only its own, and the views stay in the
// list's order.
TEST_F(ClipboardPanels, EntriesKeepTheirViewsWhileTheyStay) {
    add(QStringLiteral("Oak chair"));
    addPicture(png(Qt::red));
    add(QStringLiteral("https://shop.test/chairs/oak"));
    addPicture(png(Qt::blue));
    auto* section = new ClipboardSection(clipboard);
    show(section);
    window.layout()->addWidget(new ClipboardImageItems(clipboard));
    // Maps each shown name to its widget's address. Comparing two such maps fails when a view was
    // rebuilt, even if the new one has the same name and looks.
    const auto views = [&] {
        QMap<QString, QWidget*> shown;
        for (const char* prefix : {"clipboard_text_", "clipboard_image_"})
            for (const QString& name : shownEntries(prefix))
                shown.insert(name, entry(name));
        return shown;
    };
    const QMap<QString, QWidget*> before = views();
    ASSERT_EQ(before.size(), 4);

    // Takes the path of a real copy: the text is put on the fake system clipboard and the monitor
    // is told to look, in place of a direct add. The four entries hold places 0 to 3, so the new
    // one gets 4.
    system.copy(QStringLiteral("Walnut table"));
    offline.monitor.checkClipboard();
    QMap<QString, QWidget*> expected = before;
    QWidget* copied = entry(QStringLiteral("clipboard_text_4"));
    ASSERT_NE(copied, nullptr);
    // The new entry must have a view of its own and not one taken over from another entry.
    EXPECT_FALSE(before.values().contains(copied));
    expected.insert(QStringLiteral("clipboard_text_4"), copied);
    EXPECT_EQ(views(), expected);

    // The higher place goes first so that the second call is not shifted: removing 1 and then 0
    // takes the picture and the text at the front. What was at 2, 3 and 4 then stands at 0, 1 and
    // 2.
    clipboard.removeClipboardItem(1);
    clipboard.removeClipboardItem(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(views(), (QMap<QString, QWidget*>{
                           {"clipboard_text_0", before["clipboard_text_2"]},
                           {"clipboard_image_1", before["clipboard_image_3"]},
                           {"clipboard_text_2", copied},
                       }));
    QLayout* flow = section->findChild<ClipboardTextItems*>()->layout();
    // The layout holds the two texts only; the picture between them in the list has its view in
    // the strip and takes no slot here.
    ASSERT_EQ(flow->count(), 2);
    EXPECT_EQ(flow->itemAt(0)->widget(), before["clipboard_text_2"]);
    EXPECT_EQ(flow->itemAt(1)->widget(), copied);
}

TEST_F(ClipboardPanels, ToggleAndClearReachTheViewModel) {
    add(QStringLiteral("Oak chair"));
    add(QStringLiteral("https://shop.test/chairs/oak"));
    auto* section = new ClipboardSection(clipboard);
    show(section);
    auto* toggle = section->findChild<QPushButton*>(QStringLiteral("clipboardPauseButton"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->width(), toggle->height());

    // The pause shows as a word beside the button, not only as its icon.
    auto* paused = section->findChild<QLabel*>(QStringLiteral("clipboardPausedState"));
    ASSERT_NE(paused, nullptr);
    // The icon is kept as an image because two QIcon objects cannot be compared for equal content.
    // Each click below is checked against this running state.
    const QImage running = toggle->icon().pixmap(20).toImage();
    const struct {
        bool paused;
        const char* tip;
    } states[] = {{true, "Resume clipboard monitoring"}, {false, "Pause clipboard monitoring"}};
    // The tooltip names the shortcut too.
    const auto tip = [](const char* text) {
        return QLatin1String(text) + QStringLiteral(" (Ctrl+Shift+P)");
    };
    EXPECT_EQ(toggle->toolTip(), tip(states[1].tip));
    EXPECT_FALSE(paused->isVisible());
    for (const auto& state : states) {
        QTest::mouseClick(toggle, Qt::LeftButton);
        EXPECT_EQ(clipboard.isMonitoringPaused(), state.paused);
        EXPECT_EQ(toggle->toolTip(), tip(state.tip));
        EXPECT_EQ(toggle->accessibleName(), QLatin1String(state.tip));
        EXPECT_EQ(toggle->property("variant").isValid(), state.paused); // plain when paused
        EXPECT_EQ(toggle->icon().pixmap(20).toImage() == running, !state.paused);
        EXPECT_EQ(paused->isVisible(), state.paused);
    }

    // Monitoring paused elsewhere shows too.
    clipboard.toggleMonitoring();
    EXPECT_EQ(toggle->toolTip(), tip(states[0].tip));
    EXPECT_TRUE(paused->isVisible());
    EXPECT_EQ(paused->text(), QStringLiteral("Paused"));

    auto* clear = section->findChild<QPushButton*>(QStringLiteral("clearClipboardButton"));
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->text(), QStringLiteral("Clear copy board"));
    // Picks an entry first so that the check after clearing shows the selection being dropped
    // along with the list.
    clipboard.setSelectedClipboardItemIndex(1);
    QTest::mouseClick(clear, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(clipboard.clipboardItems().empty());
    EXPECT_FALSE(clipboard.selectedClipboardItemIndex());
    EXPECT_TRUE(shownEntries("clipboard_text_").isEmpty());

    // The notice that reports it brings the entries back, once, before one copied since.
    add(QStringLiteral("Walnut table"));
    auto* undo = window.findChild<QPushButton*>(QStringLiteral("noticeAction"));
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->text(), QStringLiteral("Undo"));
    QTest::mouseClick(undo, Qt::LeftButton);
    // The two cleared entries return to places 0 and 1 and the text added after the clearing moves
    // from 0 to 2, so it is the last one below.
    EXPECT_EQ(shownEntries("clipboard_text_"),
              (QStringList{"clipboard_text_0", "clipboard_text_1", "clipboard_text_2"}));
    EXPECT_EQ(*clipboard.clipboardItems().back().text, QStringLiteral("Walnut table"));
    // The undo has been used up by the click, so a second one reports that there is nothing to
    // bring back.
    EXPECT_FALSE(clipboard.undoClearAllClipboardItems());
}

// The button counts the addresses not fetched in this session; a box beside it takes
// those fetched already too, for one run.
TEST_F(ClipboardPanels, FetchAllTakesThePagesNotFetchedYetOrAllByChoice) {
    auto* section = new ClipboardSection(clipboard);
    show(section);
    auto* fetchAll = section->findChild<QPushButton*>(QStringLiteral("fetchAllButton"));
    auto* includeFetched = section->findChild<QCheckBox*>(QStringLiteral("includeFetchedPages"));
    ASSERT_TRUE(fetchAll && includeFetched);
    QSignalSpy requests(section, &ClipboardSection::fetchAllRequested);
    // The button needs at least two pages to count, so a lone address leaves it hidden. With three
    // addresses and one of them fetched the label says 2, and 3 once the box is ticked. With both
    // of two fetched it is hidden until the box brings it up with 2.
    const struct {
        const char* what;
        QStringList texts;
        QStringList fetched;
        const char* label;       // nullptr: hidden
        const char* withFetched; // the label with the box ticked; nullptr: no box
    } cases[] = {
        {"one address", {"https://shop.test/a", "Oak chair"}, {}, nullptr, nullptr},
        {"two addresses",
         {"https://shop.test/a", "Oak chair", "https://shop.test/b"},
         {},
         "2",
         nullptr},
        {"a fetched one counts only when asked for",
         {"https://shop.test/a", "https://shop.test/b", "https://shop.test/c"},
         {"https://shop.test/b"},
         "2",
         "3"},
        {"fetched ones alone",
         {"https://shop.test/a", "https://shop.test/b"},
         {"https://shop.test/a", "https://shop.test/b"},
         nullptr,
         "2"},
        {"a copied-again address counts once",
         {"https://shop.test/a", "https://shop.test/b", "https://shop.test/a"},
         {},
         "2",
         nullptr},
        {"no address in a sentence",
         {"https://shop.test/a", "see https://shop.test/b", "https://shop.test/c"},
         {},
         "2",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one panel and reuse the same addresses. The fifth counts a and b as not
        // fetched although the fourth noted both as fetched, so the expected numbers rely on those
        // notes not outlasting the clearing.
        clipboard.clearClipboardList();
        for (const QString& text : c.texts)
            add(text);
        for (const QString& page : c.fetched)
            clipboard.notePageFetched(page, true);
        EXPECT_EQ(includeFetched->isVisible(), c.withFetched != nullptr);
        if (c.withFetched) {
            // The wording follows the number: one fetched page gives "Include 1 page fetched
            // already", two give "Include 2 pages fetched already".
            EXPECT_EQ(includeFetched->accessibleName(),
                      QStringLiteral("Include %1 page%2 fetched already")
                          .arg(c.fetched.size())
                          .arg(c.fetched.size() == 1 ? "" : "s"));
        }
        EXPECT_EQ(fetchAll->isVisible(), c.label != nullptr);
        if (c.label) {
            EXPECT_EQ(fetchAll->text(), QStringLiteral("Fetch all %1 pages").arg(c.label));
            QTest::mouseClick(fetchAll, Qt::LeftButton);
            ASSERT_EQ(requests.size(), 1);
            // The argument tells whether fetched pages are included. takeFirst also empties the
            // spy, so each later click can again expect exactly one request.
            EXPECT_FALSE(requests.takeFirst().at(0).toBool());
        }
        if (!c.withFetched)
            continue;
        // Its words tick it too.
        QTest::mouseClick(section->findChild<QLabel*>(QStringLiteral("includeFetchedPagesText")),
                          Qt::LeftButton);
        EXPECT_TRUE(includeFetched->isChecked());
        EXPECT_EQ(fetchAll->text(), QStringLiteral("Fetch all %1 pages").arg(c.withFetched));
        QTest::mouseClick(fetchAll, Qt::LeftButton);
        ASSERT_EQ(requests.size(), 1);
        EXPECT_TRUE(requests.takeFirst().at(0).toBool());
        // The box falls back by itself after the run, which also leaves it unticked for the next
        // case on the same panel.
        EXPECT_FALSE(includeFetched->isChecked()); // for that run only
    }
}

// A page-address card says what became of its page in this session.
TEST_F(ClipboardPanels, AnAddressCardSaysWhatBecameOfItsPage) {
    add(QStringLiteral("https://shop.test/a"));
    show(new ClipboardTextItems(clipboard));
    QWidget* card = entry(QStringLiteral("clipboard_text_0"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->accessibleDescription(), QString());
    // The height with no status line, kept for the comparison at the end.
    const int plain = card->height();
    // Each report replaces the line of the one before: first no data, then fetched, then saved to
    // one place and to another. The card is the same widget throughout and is never looked up
    // again.
    clipboard.notePageFetched(QStringLiteral("https://shop.test/a"), false);
    EXPECT_EQ(card->accessibleDescription(), QStringLiteral("No product data on this page"));
    clipboard.notePageFetched(QStringLiteral("https://shop.test/a"), true);
    EXPECT_EQ(card->accessibleDescription(), QStringLiteral("Fetched"));
    clipboard.pageSaved(QStringLiteral("https://shop.test/a"), QStringLiteral("odoo"));
    EXPECT_EQ(card->accessibleDescription(), QStringLiteral("Saved to Odoo"));
    clipboard.pageSaved(QStringLiteral("https://shop.test/a"), QStringLiteral("service"));
    EXPECT_EQ(card->accessibleDescription(), QStringLiteral("Saved to the Trovique service"));
    // The card grows by the line that says it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->height() > plain; }));
}

TEST_F(ClipboardPanels, FetchAllDialogCountsPagesAndCancelsFromTheKeyboard) {
    show(new QWidget);
    window.activateWindow();
    // Keyboard focus exists only in an active window. Without this wait focusWidget() could be
    // null and the key presses below would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Sends pending deletions before counting, so a dialog already on its way out is not taken for
    // one left open.
    const auto dialogsLeft = [this] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.findChildren<OverlayDialog*>().size();
    };
    // Space works by pressing the focused Cancel button, while Escape must cancel without pressing
    // any button. Both have to end in the same state.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Escape}) {
        SCOPED_TRACE(key == Qt::Key_Space ? "Space on Cancel" : "Escape");
        EXPECT_EQ(dialogsLeft(), 0); // each went with its run
        // Lives for one round of the loop. Its destructor has to take the overlay out of the
        // window, which is checked at the top of the next round and once more after the loop.
        FetchAllDialog progress(&window);
        progress.show(2, 5, QStringLiteral("https://shop.test/chairs/oak"));
        auto* message = window.findChild<QLabel*>(QStringLiteral("fetchAllMessage"));
        auto* bar = window.findChild<QProgressBar*>(QStringLiteral("fetchAllProgress"));
        auto* cancel = window.findChild<QPushButton*>(QStringLiteral("fetchAllCancel"));
        ASSERT_TRUE(message && bar && cancel);
        EXPECT_EQ(message->text(), QStringLiteral("Fetching page 2 of 5"));
        // The bar counts finished pages: while page 2 of 5 is being fetched, one is done.
        EXPECT_EQ(bar->value(), 1);
        EXPECT_EQ(bar->maximum(), 5);
        EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("fetchAllAddress"))->text(),
                  QStringLiteral("https://shop.test/chairs/oak"));
        EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(QApplication::focusWidget(), cancel);
        EXPECT_FALSE(progress.isCancelled());

        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_TRUE(progress.isCancelled());
        EXPECT_EQ(message->text(), QStringLiteral("Stopping after this page…"));
        EXPECT_FALSE(cancel->isEnabled());
        // A run may still report a page after being cancelled; the stopping message must not be
        // overwritten by it.
        progress.show(3, 5, QStringLiteral("https://shop.test/b")); // a late page
        EXPECT_EQ(message->text(), QStringLiteral("Stopping after this page…"));
    }
    EXPECT_EQ(dialogsLeft(), 0);

    // The window closing first takes the dialog; the run's end then finds none.
    auto* other = new QWidget;
    auto progress = std::make_unique<FetchAllDialog>(other);
    progress->show(1, 2, QStringLiteral("https://shop.test/a"));
    delete other;
    progress->show(2, 2, QStringLiteral("https://shop.test/b"));
    progress.reset();
}

TEST_F(ClipboardPanels, PictureStripShowsThumbnailsOfPictureEntriesOnly) {
    add(QStringLiteral("Oak chair"));
    addPicture(png(Qt::red));
    add(QString());
    addPicture(png(Qt::blue));
    auto* strip = new ClipboardImageItems(clipboard);
    show(strip);
    EXPECT_EQ(strip->objectName(), QStringLiteral("clipboardImageArea"));
    EXPECT_EQ(shownEntries("clipboard_image_"),
              (QStringList{"clipboard_image_1", "clipboard_image_3"}));

    // Square, 13 % of the window's height, following its resizes, with the room for its ×
    // at its right.
    QWidget* red = entry(QStringLiteral("clipboard_image_1"));
    QWidget* blue = entry(QStringLiteral("clipboard_image_3"));
    const int room = TappableEntry::deleteSize + 4;
    // The window is 600 high and 13 % of that is 78. The view is wider than its square picture by
    // the room kept for the delete button.
    EXPECT_EQ(red->size(), QSize(78 + room, 78));
    EXPECT_EQ(blue->x(), red->geometry().right() + 1 + 8);
    // Reads the middle pixel of the view as drawn. One pixel is enough to tell the pictures apart
    // because each is a single plain colour.
    const auto centre = [](QWidget* view) {
        return view->grab().toImage().pixelColor(view->width() / 2, view->height() / 2);
    };
    // Decoded aside from the window's thread, the pictures follow.
    EXPECT_TRUE(QTest::qWaitFor([&] { return centre(red) == QColor(Qt::red); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return centre(blue) == QColor(Qt::blue); }));
    // A double click shows the picture at full size under its name; Escape closes it.
    QTest::mouseDClick(red, Qt::LeftButton);
    // The guarded pointer turns null when the viewer is deleted, which is how the check after
    // Escape sees that it was closed for good and not just hidden.
    QPointer<OverlayDialog> viewer =
        window.findChild<OverlayDialog*>(QStringLiteral("pictureViewer"));
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->findChild<QLabel*>(QStringLiteral("pictureViewerPicture"))->pixmap().size(),
              QSize(40, 20));
    EXPECT_EQ(viewer->findChild<QLabel*>(QStringLiteral("pictureViewerName"))->text(),
              red->accessibleName());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(viewer);
    window.resize(800, 1000);
    QApplication::processEvents();
    // At a height of 1000 the same 13 % gives 130. The colour is then read without waiting, so the
    // picture must not go blank while the view changes size.
    EXPECT_EQ(red->size(), QSize(130 + room, 130));
    EXPECT_EQ(centre(red), QColor(Qt::red));

    auto* hint = strip->findChild<QLabel*>(QStringLiteral("clipboardImageHint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), QStringLiteral("If the copied image doesn't appear, please try using a "
                                           "different browser"));
    // The last column inside the strip is its width minus 1, so the hint ends 6 pixels short of
    // the right edge.
    EXPECT_EQ(hint->geometry().right(), strip->width() - 1 - 6);

    QTest::mouseClick(blue, Qt::LeftButton);
    EXPECT_EQ(clipboard.selectedClipboardItemIndex(), 3);
    EXPECT_TRUE(blue->property("selected").toBool());
    EXPECT_FALSE(red->property("selected").toBool());

    QAbstractButton* remove = button(red, "deleteButton");
    ASSERT_NE(remove, nullptr);
    EXPECT_FALSE(remove->isVisible());
    hover(red);
    ASSERT_TRUE(remove->isVisible());
    QTest::mouseClick(remove, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(clipboard.clipboardItems().size(), 3u);
    // The red picture at 1 is gone, so the blue one moves from 3 to 2 and keeps its selection
    // under the new place.
    EXPECT_EQ(shownEntries("clipboard_image_"), QStringList{"clipboard_image_2"});
    QWidget* left = entry(QStringLiteral("clipboard_image_2"));
    EXPECT_EQ(centre(left), QColor(Qt::blue));
    EXPECT_TRUE(left->property("selected").toBool());
    QTest::keyClick(left, Qt::Key_Delete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shownEntries("clipboard_image_").isEmpty());
}

TEST_F(ClipboardPanels, TextsFollowTheWindowsLanguage) {
    add(QStringLiteral("https://shop.test/chairs/oak"));
    addPicture(png(Qt::red));
    auto* section = new ClipboardSection(clipboard);
    auto* strip = new ClipboardImageItems(clipboard);
    show(section);
    window.layout()->addWidget(strip);

    const QLocale french(QLocale::French);
    // The panels already exist at this point, so what follows checks that live widgets change
    // their texts. The property is set before setLocale, since Qt passes the locale change on to
    // child widgets during that call.
    window.setProperty(AppLocalizations::scopeProperty(), french);
    window.setLocale(french);
    const AppLocalizations texts(french);
    const auto text = [&](const char* key) { return texts.translate(QLatin1String(key)); };
    // Guards the checks below: if the French text were the same as the English one, they would
    // pass without any change of language.
    ASSERT_NE(text("fetch_product_data"), QStringLiteral("Fetch product data"));
    // Only the start is compared, because the tooltip ends with the shortcut in brackets.
    EXPECT_TRUE(section->findChild<QPushButton*>(QStringLiteral("clipboardPauseButton"))
                    ->toolTip()
                    .startsWith(text("tooltip_pause_clipboard")));
    EXPECT_EQ(section->findChild<QPushButton*>(QStringLiteral("clearClipboardButton"))->text(),
              text("clear_copy_board"));
    EXPECT_EQ(button(entry(QStringLiteral("clipboard_text_0")), "fetchButton")->toolTip(),
              text("fetch_product_data"));
    EXPECT_EQ(button(entry(QStringLiteral("clipboard_image_1")), "deleteButton")->toolTip(),
              text("delete"));
    EXPECT_EQ(strip->findChild<QLabel*>(QStringLiteral("clipboardImageHint"))->text(),
              text("clipboard_image_hint"));
}

} // namespace

// What is dropped on the column or the strip joins the clipboard as if copied: a web
// address (not a local file's name), a text, a picture's bytes or a picture file; what
// is neither is refused. The column shows what to do while it is empty, and its search
// keeps the entries that hold the words.
TEST_F(ClipboardPanels, DropsJoinTheClipboardAndTheSearchKeepsWhatMatches) {
    auto* section = new ClipboardSection(clipboard);
    show(section);
    auto* strip = new ClipboardImageItems(clipboard);
    window.layout()->addWidget(strip);
    QApplication::processEvents();
    EXPECT_TRUE(entry(QStringLiteral("clipboardEmpty"))->isVisible());
    EXPECT_FALSE(entry(QStringLiteral("clipboardSearch"))->isVisible());

    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("chair.png")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png(Qt::green));
    // Closing writes out what is still buffered, so the whole picture is on disk when the panel
    // reads the file by its path.
    file.close();
    // Follows the order of a real drag: the target is first asked with a drag-enter event, and
    // only if it accepts does the drop come. The result is true only when both were accepted.
    const auto drop = [](QWidget* target, QMimeData* data) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        return dropped.isAccepted();
    };
    const auto mime = [](const std::function<void(QMimeData&)>& fill) {
        auto* data = new QMimeData;
        fill(*data);
        return data;
    };
    // An empty joins means the drop must be refused and the list stay as it is. The folder's own
    // path serves as a local file that is no picture, and a text of two spaces counts as empty.
    const struct {
        const char* what;
        QWidget* target;
        QMimeData* data;
        std::optional<ClipboardItemType> joins;
    } drops[] = {
        {"a link", section,
         mime([](QMimeData& d) { d.setUrls({QUrl(QStringLiteral("https://shop.test/oak"))}); }),
         ClipboardItemType::text},
        {"a text", section, mime([](QMimeData& d) { d.setText(QStringLiteral("Oak Chair")); }),
         ClipboardItemType::text},
        {"a picture", strip, mime([](QMimeData& d) { d.setData("image/png", png(Qt::red)); }),
         ClipboardItemType::image},
        {"a picture file", section,
         mime([&](QMimeData& d) { d.setUrls({QUrl::fromLocalFile(file.fileName())}); }),
         ClipboardItemType::image},
        {"a file that is no picture", section,
         mime([&](QMimeData& d) { d.setUrls({QUrl::fromLocalFile(folder.path())}); }),
         std::nullopt},
        {"an empty text", strip, mime([](QMimeData& d) { d.setText(QStringLiteral("  ")); }),
         std::nullopt},
    };
    for (const auto& c : drops) {
        SCOPED_TRACE(c.what);
        const std::size_t before = clipboard.clipboardItems().size();
        EXPECT_EQ(drop(c.target, c.data), c.joins.has_value());
        // A refused drop must leave the size unchanged and an accepted one must add exactly one
        // entry, so nothing joins twice.
        ASSERT_EQ(clipboard.clipboardItems().size(), before + (c.joins ? 1 : 0));
        if (c.joins) {
            EXPECT_EQ(clipboard.clipboardItems().back().type, *c.joins);
        }
        // The events only refer to the data and do not own it, so it is freed here once both have
        // been handled.
        delete c.data;
    }
    // The drops joined in table order: the link is at 0, the text at 1 and the two pictures at 2
    // and 3.
    EXPECT_EQ(*clipboard.clipboardItems()[0].text, QStringLiteral("https://shop.test/oak"));
    EXPECT_EQ(entry(QStringLiteral("clipboard_text_0"))->property("kind"), "card");
    EXPECT_FALSE(entry(QStringLiteral("clipboardEmpty"))->isVisible());

    auto* search = section->findChild<QLineEdit*>(QStringLiteral("clipboardSearch"));
    ASSERT_TRUE(search->isVisible());
    QTest::keyClicks(search, QStringLiteral("OAK c"));
    // Case does not matter: "OAK c" finds "Oak Chair" at place 1. The address at 0 contains "oak"
    // but has no "c", so it drops out. The remaining view keeps its place in the whole list and is
    // not renumbered.
    EXPECT_EQ(shownEntries("clipboard_text_"), QStringList{"clipboard_text_1"});
    search->setText(QStringLiteral("walnut"));
    EXPECT_TRUE(shownEntries("clipboard_text_").isEmpty());
    EXPECT_TRUE(entry(QStringLiteral("clipboardNoMatch"))->isVisible());
    search->clear();
    // Clearing the field brings both texts back, which shows that the search only filters the
    // views and removes no entries.
    EXPECT_EQ(shownEntries("clipboard_text_").size(), 2);
}
