/*
 * Checks that text from outside appears character for character, even when it looks like markup.
 * One test sends sample texts through plainToolTip and reads them back as Qt would show them. The
 * other puts a single markup-laden string into one kind of widget after another, all in the same
 * window, and counts the labels and tooltips that show it. Every case builds its widgets, is
 * waited for and checked, then closes its dialog if it has one and is deleted, so the next case
 * starts from an empty window.
 */
#include "core/l10n/app_localizations.h"
#include "support/offline_clipboard.h"
#include "support/run_task.h"
#include "ui/clipboard/clipboard_text_items.h"
#include "ui/kit/choice_dialog.h"
#include "ui/kit/confirm_dialog.h"
#include "ui/kit/failure_state.h"
#include "ui/kit/notice.h"
#include "ui/kit/overlay_dialog.h"
#include "ui/kit/plain_text.h"
#include "ui/kit/result_popup.h"
#include "ui/support/message_bubble.h"
#include "ui/widgets/elided_label.h"
#include "ui/workspace/product_card.h"
#include "ui/workspace/value_chips.h"

#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A product name as a page may give it: read as markup, a label would load the file.
const QString hostile =
    QStringLiteral(R"(<img src="file:///trovique-missing.png"><b>bold</b> Walnut & table)");

// What a tooltip shows: Qt reads it as markup when it looks like markup.
QString shownToolTip(const QString& tip) {
    // Tooltips have no format setting, so Qt decides with this same guess; text it takes for plain
    // is shown untouched.
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// An elided label is asked for its full text, so the comparison does not depend on how much of it
// fits the width.
QString shownText(const QLabel& label) {
    const auto* elided = qobject_cast<const ElidedLabel*>(&label);
    return elided ? elided->fullText() : label.text();
}

TEST(PlainToolTip, ShowsEveryTextLiterally) {
    // The samples pull in different directions. Text that already holds "&lt;" must keep its
    // entities, so ampersands need escaping too, and line breaks must survive the trip through
    // HTML. In the last one the tag follows the first line break, where Qt::mightBeRichText no
    // longer looks: such a text, returned as it is, already shows literally.
    const QString texts[] = {
        QStringLiteral("Walnut table"),
        QStringLiteral("Tom & Jerry <3"),
        hostile,
        QStringLiteral("&lt;b&gt; is how a page writes <b>"),
        QStringLiteral("<b>first</b> line\nsecond <i>line</i>"),
        QStringLiteral("plain first line\n<b>then markup</b>"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(shownToolTip(plainToolTip(text)), text);
    }
    // Text without markup comes back unchanged, and empty text stays empty, which in Qt means no
    // tooltip.
    EXPECT_EQ(plainToolTip(QStringLiteral("Walnut table")), QStringLiteral("Walnut table"));
    EXPECT_TRUE(plainToolTip({}).isEmpty());
}

class PlainText : public testing::Test {
protected:
    PlainText() {
        window.resize(900, 700);
        new QVBoxLayout(&window);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void add(QWidget* widget) { window.layout()->addWidget(widget); }

    // Declared before the window, so widgets that use this clipboard are destroyed first.
    OfflineClipboard offline;
    QWidget window;
};

// Whatever a page, a model, a service or another person wrote shows as written in every
// kind of widget that shows it: no label reads markup, and tooltips escape it.
TEST_F(PlainText, OutsideTextShowsLiterallyInEveryWidgetKind) {
    using Finish = std::function<void()>; // closes what the case left open
    // std::function needs a copyable callable and the task can only be moved, hence the shared
    // pointer. The dialogs are closed before the task is run to its end, because it waits for
    // their answer.
    const auto closeDialog = [this](auto task) {
        auto held = std::make_shared<decltype(task)>(std::move(task));
        return Finish([this, held] {
            for (OverlayDialog* dialog : window.findChildren<OverlayDialog*>())
                dialog->done(0);
            runTask(std::move(*held));
        });
    };
    // The two flags are exact expectations: false means that the text must not turn up there at
    // all.
    const struct {
        const char* kind;
        std::function<Finish()> show;
        bool inLabel;
        bool inToolTip;
    } cases[] = {
        {"product card",
         [&] {
             auto* card = new ProductCard;
             add(card);
             card->display(Json{{"title", hostile.toStdString()}}, false,
                           AppLocalizations(QLocale::English), 40);
             return Finish();
         },
         true, true},
        {"clipboard entry",
         [&] {
             add(new ClipboardTextItems(offline.clipboard));
             offline.clipboard.addClipboardItem(ClipboardItem::fromText(hostile));
             return Finish();
         },
         false, true},
        {"value chip",
         [&] {
             auto* chips = new ValueChips;
             add(chips);
             chips->offer({FoundValue{QStringLiteral("title"), hostile, ValueSource::jsonLd, {}}},
                          QStringLiteral("Oak"));
             return Finish();
         },
         false, true},
        {"ticket message",
         [&] {
             TicketMessage message;
             message.senderName = hostile;
             message.content = hostile;
             add(new MessageBubble(message, QStringLiteral("12:00")));
             return Finish();
         },
         true, false},
        {"failure state",
         [&] {
             auto* failure = new FailureState;
             add(failure);
             failure->setMessage(hostile);
             return Finish();
         },
         true, false},
        {"notice",
         [&] {
             Notice::show(&window, hostile, Notice::Kind::info);
             return Finish();
         },
         true, false},
        {"result popup",
         [&] {
             showPopup(&window, hostile, hostile, ScreenContext::Kind::error);
             return Finish();
         },
         true, true},
        {"confirmation",
         [&] {
             return closeDialog(
                 askConfirmation(&window, {QStringLiteral("warning"), Qt::red, hostile, hostile,
                                           QStringLiteral("No"), QStringLiteral("Yes")}));
         },
         true, false},
        {"choice",
         [&] {
             return closeDialog(askChoice(
                 &window, {hostile, hostile, {QStringLiteral("Skip"), QStringLiteral("Save")}}));
         },
         true, false},
    };
    const auto labelsShowing = [this] {
        int count = 0;
        for (const QLabel* label : window.findChildren<QLabel*>())
            count += shownText(*label) == hostile;
        return count;
    };
    // A tooltip may hold more than the text, so containing it is enough here, while a label has to
    // equal it.
    const auto toolTipsShowing = [this] {
        int count = 0;
        for (const QWidget* widget : window.findChildren<QWidget*>())
            count += shownToolTip(widget->toolTip()).contains(hostile);
        return count;
    };
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.kind);
        const Finish finish = shown.show();
        // Waits just for what should appear; what should be absent is checked after the wait.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return (labelsShowing() > 0 || !shown.inLabel) &&
                   (toolTipsShowing() > 0 || !shown.inToolTip);
        }));
        for (const QLabel* label : window.findChildren<QLabel*>())
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        EXPECT_EQ(labelsShowing() > 0, shown.inLabel);
        EXPECT_EQ(toolTipsShowing() > 0, shown.inToolTip);
        if (finish)
            finish();
        // Deleting a child also takes it out of the layout. This has to follow finish(), which
        // still needs the open dialogs.
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            delete child;
    }
}

} // namespace
