#include "core/l10n/app_localizations.h"
#include "core/l10n/locale_provider.h"
#include "core/theme/color_scheme.h"
#include "support/fake_preference_store.h"
#include "support/plain_png.h"
#include "support/run_task.h"
#include "ui/kit/busy_button.h"
#include "ui/kit/choice_dialog.h"
#include "ui/kit/confirm_dialog.h"
#include "ui/kit/empty_state.h"
#include "ui/kit/form_dialog.h"
#include "ui/kit/kind_colours.h"
#include "ui/kit/language_choice.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/notice.h"
#include "ui/kit/overlay_dialog.h"
#include "ui/kit/picture_decoding.h"
#include "ui/kit/result_popup.h"
#include "ui/kit/steps_dialog.h"
#include "ui/kit/view_list.h"
#include "ui/kit/wheel_guard.h"
#include "ui/kit/widget_screen_context.h"
#include "ui/theme/app_theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoro/QCoroTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class UiKit : public testing::Test {
protected:
    UiKit() {
        window.resize(800, 600);
        window.setCentralWidget(new QLineEdit);
        window.show();
        window.activateWindow();
        // Qt reports a focus widget only while one of the application's windows is active, so the
        // focus checks below would mean nothing without this wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QMainWindow window;
};

TEST_F(UiKit, OverlayDialogKeepsInputUntilItIsAnswered) {
    // The same input goes to both kinds of dialog: it closes the dismissible one with answer 0 and
    // leaves the other open until its button answers 7.
    for (const bool dismissible : {false, true}) {
        auto* dialog = new OverlayDialog(window.centralWidget(), dismissible);
        auto* answer = new QPushButton(QStringLiteral("Answer"));
        dialog->content().addWidget(answer);
        QObject::connect(answer, &QPushButton::clicked, dialog, [dialog] { dialog->done(7); });
        dialog->open();
        // The dialog is handed the central widget but has to cover the whole window around it.
        EXPECT_EQ(dialog->geometry(), window.rect());

        // The field beneath cannot take the keyboard while the dialog is open.
        window.centralWidget()->setFocus();
        EXPECT_TRUE(dialog->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, 5)); // beside the card
        if (dismissible) {
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(runTask(dialog->result()), 0);
            continue;
        }
        EXPECT_TRUE(dialog->isVisible());
        // A QPointer turns null when its object is destroyed, so it can be asked after the
        // deletion, where the plain pointer would dangle.
        QPointer<OverlayDialog> alive(dialog);
        answer->click();
        EXPECT_EQ(runTask(dialog->result()), 7);
        // Deferred deletions wait for the event loop, which this test does not otherwise return
        // to, so they are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(alive.isNull());
    }
}

// A message over a progress dialog: the one in front keeps the keyboard, and the two
// never pull the focus back and forth (that recursion overflowed the stack).
TEST_F(UiKit, TheDialogInFrontKeepsTheFocus) {
    auto* below = new OverlayDialog(window.centralWidget(), false);
    below->content().addWidget(new QPushButton(QStringLiteral("Below")));
    below->open();
    auto* front = new OverlayDialog(window.centralWidget(), false);
    auto* answer = new QPushButton(QStringLiteral("Front"));
    front->content().addWidget(answer);
    front->open();
    window.centralWidget()->setFocus();
    EXPECT_TRUE(front->isAncestorOf(QApplication::focusWidget()));
    // Once the front dialog is answered, the one below must take over the guard: the same attempt
    // to focus the field now ends inside it.
    front->done(1);
    window.centralWidget()->setFocus();
    EXPECT_TRUE(below->isAncestorOf(QApplication::focusWidget()));
    below->done(0);
}

TEST_F(UiKit, NoticeFloatsAtTheBottomAndTheNextReplacesIt) {
    Notice* first =
        Notice::show(window.centralWidget(), QStringLiteral("Saved"), Notice::Kind::success);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->geometry().bottom(), window.height() - 16 - 1);
    EXPECT_EQ(first->geometry().center().x(), window.rect().center().x());
    EXPECT_EQ(first->findChild<QPushButton*>(), nullptr); // nothing to do with it

    QPointer<Notice> replaced(first);
    Notice* second =
        Notice::show(window.centralWidget(), QStringLiteral("Failed"), Notice::Kind::warning);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(replaced.isNull());
    EXPECT_EQ(second->findChild<QLabel*>(QStringLiteral("noticeText"))->text(),
              QStringLiteral("Failed"));
}

// A notice goes by itself, but an error stays until its × dismisses it: the user reads
// it when they look.
TEST_F(UiKit, AnErrorNoticeStaysUntilDismissed) {
    for (const Notice::Kind kind :
         {Notice::Kind::info, Notice::Kind::success, Notice::Kind::warning, Notice::Kind::error}) {
        SCOPED_TRACE(int(kind));
        QPointer<Notice> notice =
            Notice::show(window.centralWidget(), QStringLiteral("Not saved"), kind);
        const bool error = kind == Notice::Kind::error;
        EXPECT_EQ(notice->findChild<QTimer*>(QStringLiteral("noticeTimer")) == nullptr, error);
        auto* dismiss = notice->findChild<QAbstractButton*>(QStringLiteral("noticeDismiss"));
        ASSERT_EQ(dismiss != nullptr, error);
        if (!error)
            continue;
        EXPECT_EQ(dismiss->accessibleName(), QStringLiteral("Dismiss"));
        dismiss->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(notice.isNull());
    }
}

// The action of a notice ("Undo") runs once, from its button, and the notice goes.
TEST_F(UiKit, ANoticesActionRunsOnceAndTheNoticeGoes) {
    int undone = 0;
    QPointer<Notice> notice =
        Notice::show(window.centralWidget(), QStringLiteral("Copy board cleared"),
                     Notice::Kind::info, {QStringLiteral("Undo"), [&undone] { ++undone; }});
    auto* undo = notice->findChild<QPushButton*>(QStringLiteral("noticeAction"));
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->text(), QStringLiteral("Undo"));
    QTest::mouseClick(undo, Qt::LeftButton);
    EXPECT_EQ(undone, 1);
    EXPECT_FALSE(notice->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(notice.isNull());
}

// The lightest or darkest pixel of `area` against `background`: the text drawn there.
double textContrast(const QImage& picture, const QRect& area, QRgb background) {
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(
                best, contrastRatio(picture.pixel(x, y) | 0xFF000000u, background | 0xFF000000u));
    return best;
}

// Read as the user sees it: the notice's box and the text drawn on it, in every theme
// and kind, 4.5 : 1 at least (WCAG AA for normal text).
TEST_F(UiKit, ANoticeOfEveryKindReadsInEveryTheme) {
    auto& application = *static_cast<QApplication*>(QCoreApplication::instance());
    const QPalette palette = application.palette();
    const QString sheet = application.styleSheet();
    using Kind = Notice::Kind;
    for (const ThemeInfo& theme : themeInfos()) {
        app_theme::apply(application, ColorScheme::forTheme(theme.type));
        for (const Kind kind : {Kind::info, Kind::success, Kind::warning, Kind::error}) {
            SCOPED_TRACE(std::string(theme.name) + " " + std::to_string(int(kind)));
            Notice* notice = Notice::show(
                window.centralWidget(), QStringLiteral("Not saved: the product stays in the list"),
                kind, {QStringLiteral("Undo"), [] {}});
            const QImage picture = notice->grab().toImage();
            const auto* text = notice->findChild<QLabel*>(QStringLiteral("noticeText"));
            const auto* action = notice->findChild<QPushButton*>(QStringLiteral("noticeAction"));
            // The box beside the text, clear of its rounded corners.
            const QRgb box = picture.pixel(6, picture.height() / 2);
            EXPECT_NE(qAlpha(box), 0) << "a box of no colour";
            EXPECT_GE(textContrast(picture, text->geometry(), box), 4.5);
            EXPECT_GE(textContrast(picture, action->geometry().adjusted(4, 4, -4, -4), box), 4.5);
            // A popup's title and button read on the dialog.
            const KindColours colours = kindColours(kind);
            EXPECT_GE(
                contrastRatio(colours.accent.rgba(), ColorScheme::forTheme(theme.type).surface),
                4.5);
            EXPECT_GE(contrastRatio(colours.onAccent.rgba(), colours.accent.rgba()), 4.5);
        }
    }
    application.setPalette(palette);
    application.setStyleSheet(sheet);
}

// A wheel turned over `target`, as the window system delivers it.
bool wheelTurnedOver(QWidget& target) {
    const QPointF at = QRectF(target.rect()).center();
    QWheelEvent wheel(at, target.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&target, &wheel);
    return wheel.isAccepted();
}

// Over a guarded list the wheel goes on to what lies beneath, until the list has the
// keyboard focus; the wheel never gives it the focus.
TEST_F(UiKit, TheWheelPassesOverAGuardedListUnlessItHasTheFocus) {
    auto* list = new QComboBox(window.centralWidget());
    list->addItems({QStringLiteral("Consumable"), QStringLiteral("Storable Product")});
    guardAgainstWheel(*list);
    list->show();
    EXPECT_EQ(list->focusPolicy(), Qt::StrongFocus);
    EXPECT_FALSE(wheelTurnedOver(*list));
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_FALSE(list->hasFocus());
    list->setFocus();
    EXPECT_TRUE(wheelTurnedOver(*list));
    EXPECT_EQ(list->currentIndex(), 1);
}

TEST_F(UiKit, APopupTakesItsKindsColoursAndClosesByEveryWay) {
    for (const char* how : {"ok", "enter", "escape", "beside"}) {
        OverlayDialog* popup =
            showPopup(window.centralWidget(), QStringLiteral("Done"), QStringLiteral("All saved."),
                      ScreenContext::Kind::success);
        auto* ok = popup->findChild<QPushButton*>(QStringLiteral("popupOk"));
        EXPECT_EQ(ok->text(), QStringLiteral("OK"));
        const KindColours colours = kindColours(ScreenContext::Kind::success);
        EXPECT_TRUE(ok->styleSheet().contains(colours.accent.name()))
            << ok->styleSheet().toStdString();
        EXPECT_TRUE(ok->styleSheet().contains(colours.onAccent.name()));
        EXPECT_EQ(QApplication::focusWidget(), ok);
        if (QLatin1String(how) == QLatin1String("ok"))
            QTest::mouseClick(ok, Qt::LeftButton);
        else if (QLatin1String(how) == QLatin1String("enter"))
            QTest::keyClick(ok, Qt::Key_Return);
        else if (QLatin1String(how) == QLatin1String("escape"))
            QTest::keyClick(ok, Qt::Key_Escape);
        else
            QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_FALSE(popup->isVisible()) << how;
    }
}

// The visible dialog of that name: one answered before is hidden until it is deleted.
OverlayDialog* shownDialog(QWidget& window, const char* name) {
    for (OverlayDialog* dialog : window.findChildren<OverlayDialog*>(QLatin1String(name)))
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

// Escape or Enter where the focus is, a click beside the card, Space on the button of
// that name ("space:<name>"), or a click on it.
void answer(OverlayDialog& dialog, const QString& how) {
    if (how == QLatin1String("escape"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else if (how == QLatin1String("enter"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else if (how == QLatin1String("beside"))
        QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(3, 3));
    else if (how.startsWith(QLatin1String("space:")))
        QTest::keyClick(dialog.findChild<QPushButton*>(how.mid(6)), Qt::Key_Space);
    else
        dialog.findChild<QPushButton*>(how)->click();
}

// The last choice keeps things as they are: it has the focus, and Enter, Escape and a
// click beside the card answer it.
TEST_F(UiKit, AChoiceAnswersWithTheButtonClickedElseWithTheLastOne) {
    const struct {
        const char* how;
        std::optional<int> answer;
    } cases[] = {{"choice0", 0}, {"choice2", 2}, {"enter", 2}, {"escape", 2}, {"beside", 2}};
    for (const auto& [how, chosen] : cases) {
        auto asked = askChoice(
            window.centralWidget(),
            {QStringLiteral("Product already exists"),
             QStringLiteral("Save?"),
             {QStringLiteral("Skip all"), QStringLiteral("Save anyway"), QStringLiteral("Skip")}});
        OverlayDialog* dialog = shownDialog(window, "choiceDialog");
        ASSERT_TRUE(dialog);
        EXPECT_EQ(QApplication::focusWidget(), dialog->findChild<QPushButton*>("choice2"));
        answer(*dialog, QLatin1String(how));
        EXPECT_EQ(runTask(std::move(asked)), chosen) << how;
    }
    // A question whose window goes away meanwhile.
    auto* other = new QWidget;
    other->show();
    auto orphaned = askChoice(
        other,
        {QStringLiteral("t"), QStringLiteral("m"), {QStringLiteral("One"), QStringLiteral("Two")}});
    delete other;
    EXPECT_EQ(runTask(std::move(orphaned)), std::nullopt);
}

// A confirmation gives something up only from a deliberate act on its confirm button (a
// click, or Space while it has the focus): Cancel holds the focus, and Enter, wherever the
// focus is, Escape and a click beside it cancel. The one button of a notice answers all.
TEST_F(UiKit, AConfirmationGivesUpNothingByASingleKey) {
    const struct {
        const char* cancelText;
        const char* how;
        bool confirmed;
    } cases[] = {{"Cancel", "confirmAccept", true},
                 {"Cancel", "space:confirmAccept", true},
                 {"Cancel", "confirmCancel", false},
                 {"Cancel", "enter", false},
                 {"Cancel", "escape", false},
                 {"Cancel", "beside", false},
                 {"Cancel", "tab enter", false},
                 {"", "confirmAccept", true},
                 {"", "enter", true},
                 {"", "escape", true}};
    for (const auto& [cancelText, how, confirmed] : cases) {
        SCOPED_TRACE(std::string(cancelText) + " " + how);
        auto asked = askConfirmation(window.centralWidget(),
                                     {QStringLiteral("warning"), QColor(0xDC, 0x26, 0x26),
                                      QStringLiteral("Clear all?"), QStringLiteral("All goes."),
                                      QLatin1String(cancelText), QStringLiteral("Clear all")});
        OverlayDialog* dialog = shownDialog(window, "confirmDialog");
        ASSERT_TRUE(dialog);
        auto* cancel = dialog->findChild<QPushButton*>("confirmCancel");
        auto* confirm = dialog->findChild<QPushButton*>("confirmAccept");
        EXPECT_EQ(cancel != nullptr, *cancelText != 0);
        EXPECT_EQ(QApplication::focusWidget(), cancel ? cancel : confirm);
        // The button that gives something up is marked as such, in the error colour.
        EXPECT_EQ(confirm->property("destructive").toBool(), cancel != nullptr);
        QString way = QLatin1String(how);
        if (way.startsWith(QLatin1String("tab "))) {
            // Enter with the focus moved onto the confirm button still keeps the data.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), confirm);
            way = way.mid(4);
        }
        answer(*dialog, way);
        EXPECT_EQ(runTask(std::move(asked)), confirmed);
    }
    auto* other = new QWidget;
    other->show();
    auto orphaned = askConfirmation(other, {QStringLiteral("warning"), Qt::red, QStringLiteral("t"),
                                            QStringLiteral("m"), QStringLiteral("Cancel"),
                                            QStringLiteral("Yes")});
    delete other;
    EXPECT_FALSE(runTask(std::move(orphaned)));
}

// A form whose send takes a turn of the event loop and fails while `failing` is set.
class SendingForm : public FormDialog {
public:
    explicit SendingForm(QWidget* context)
        : FormDialog(context, QStringLiteral("feedback"),
                     QStringLiteral("The form could not be sent:")) {
        fields().addWidget(field);
        errorLine().setObjectName(QStringLiteral("formError"));
        cancelButton().setObjectName(QStringLiteral("formCancel"));
        submitButton().setObjectName(QStringLiteral("formSubmit"));
    }

    QLineEdit* field = new QLineEdit;
    bool valid = true;
    bool failing = false;
    int sends = 0;

private:
    bool validate() override { return valid; }
    QCoro::Task<> send() override {
        ++sends;
        const bool fail = failing;
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        if (fail)
            throw std::runtime_error("refused");
    }
    QString sentText() const override { return QStringLiteral("Sent"); }
    QString failedText() const override { return QStringLiteral("Could not send"); }
};

TEST_F(UiKit, AFormDialogSendsWhenValidAndStaysOpenAfterAFailure) {
    auto* form = new SendingForm(window.centralWidget());
    form->open();
    auto* cancel = form->findChild<QPushButton*>(QStringLiteral("formCancel"));
    auto* submit = form->findChild<QPushButton*>(QStringLiteral("formSubmit"));
    auto* error = form->findChild<QLabel*>(QStringLiteral("formError"));
    // The fields come first, then cancel and submit.
    EXPECT_EQ(QApplication::focusWidget(), form->field);
    QTest::keyClick(form->field, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cancel);
    QTest::keyClick(cancel, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), submit);

    form->valid = false;
    submit->click();
    EXPECT_EQ(form->sends, 0);
    form->valid = true;
    form->failing = true;
    submit->click();
    EXPECT_FALSE(cancel->isEnabled()); // under way
    ASSERT_TRUE(QTest::qWaitFor([&] { return error->isVisible(); }));
    EXPECT_EQ(error->text(), QStringLiteral("Could not send"));
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_TRUE(submit->isEnabled());
    EXPECT_TRUE(form->isVisible());

    form->failing = false;
    submit->click();
    EXPECT_FALSE(error->isVisible());
    EXPECT_EQ(form->sends, 2);
    EXPECT_EQ(runTask(form->result()), FormDialog::sent);
    EXPECT_EQ(window.findChild<Notice*>()->findChild<QLabel*>(QStringLiteral("noticeText"))->text(),
              QStringLiteral("Sent"));

    auto* cancelled = new SendingForm(window.centralWidget());
    cancelled->open();
    cancelled->findChild<QPushButton*>(QStringLiteral("formCancel"))->click();
    EXPECT_EQ(cancelled->sends, 0);
    EXPECT_EQ(runTask(cancelled->result()), FormDialog::cancelled);
}

TEST_F(UiKit, ScreenContextOverAWidget) {
    auto* screen = new QWidget(window.centralWidget());
    WidgetScreenContext context(*screen);
    EXPECT_TRUE(context.isAlive());
    context.showProgress(QString());
    auto* progress = window.findChild<OverlayDialog*>(QStringLiteral("loadingDialog"));
    ASSERT_NE(progress, nullptr);
    QTest::keyClick(progress, Qt::Key_Escape); // the user cannot dismiss it
    EXPECT_TRUE(progress->isVisible());
    context.closeProgress();
    EXPECT_FALSE(progress->isVisible());

    // A progress in steps the user may stop waiting for: Cancel and Escape say so, once
    // each; closing it from the work's side says nothing. Its steps follow the work.
    using Step = ScreenContext::Step;
    int cancels = 0;
    for (const char* how : {"Cancel", "Escape", "work"}) {
        SCOPED_TRACE(how);
        context.showStepProgress(QStringLiteral("Extracting"),
                                 {{QStringLiteral("The page"), Step::State::running},
                                  {QStringLiteral("The rules"), Step::State::waiting}},
                                 [&cancels] { ++cancels; });
        QPointer<StepsDialog> steps;
        for (auto* dialog : window.findChildren<StepsDialog*>())
            if (dialog->isVisible())
                steps = dialog;
        ASSERT_TRUE(steps);
        context.updateProgressSteps({{QStringLiteral("The page"), Step::State::done},
                                     {QStringLiteral("The rules"), Step::State::running}});
        const auto rows = steps->findChildren<QWidget*>(QStringLiteral("step"));
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0]->property("state").toInt(), int(Step::State::done));
        EXPECT_EQ(rows[1]->property("state").toInt(), int(Step::State::running));
        EXPECT_EQ(steps->cancelButton().text(), QStringLiteral("Cancel"));
        if (QLatin1String(how) == QLatin1String("Cancel"))
            steps->cancelButton().click();
        else if (QLatin1String(how) == QLatin1String("Escape"))
            QTest::keyClick(&steps->cancelButton(), Qt::Key_Escape);
        else
            context.closeProgress();
        EXPECT_FALSE(steps->isVisible());
        context.closeProgress();
    }
    EXPECT_EQ(cancels, 2);

    context.showNotice(QStringLiteral("Reply sent"), ScreenContext::Kind::success);
    EXPECT_NE(window.findChild<Notice*>(), nullptr);
    delete screen;
    EXPECT_FALSE(context.isAlive());
    context.showProgress(QString()); // nothing to show it over
    context.showPopup(QStringLiteral("t"), QStringLiteral("m"), ScreenContext::Kind::error);
}

// The icon as the empty state draws it now.
QImage emptyIcon(const EmptyState& empty) {
    for (const QLabel* label : empty.findChildren<QLabel*>())
        if (!label->pixmap().isNull())
            return label->pixmap().toImage();
    return {};
}

TEST(EmptyState, ShowsOnlyTheTitleAndActionItHasAndRepaintsItsIcon) {
    EmptyState empty(QStringLiteral("cloud_off"));
    empty.setText(QStringLiteral("No CRM is set up for your company yet."));
    empty.show();
    EXPECT_FALSE(empty.title().isVisible());
    EXPECT_FALSE(empty.action().isVisible());
    int clicked = 0;
    QObject::connect(&empty, &EmptyState::actionClicked, [&] { ++clicked; });
    empty.setTitle(QStringLiteral("No CRM"));
    empty.setAction(QStringLiteral("Configure CRM"), QStringLiteral("open_in_new"));
    EXPECT_TRUE(empty.title().isVisible());
    ASSERT_TRUE(empty.action().isVisible());
    EXPECT_FALSE(empty.action().icon().isNull());
    empty.action().click();
    EXPECT_EQ(clicked, 1);
    empty.setAction({});
    EXPECT_FALSE(empty.action().isVisible());

    const QImage before = emptyIcon(empty);
    ASSERT_FALSE(before.isNull());
    QPalette palette = empty.palette();
    palette.setColor(QPalette::PlaceholderText, Qt::magenta);
    empty.setPalette(palette);
    EXPECT_NE(emptyIcon(empty), before);
}

// A page may serve a small file that claims a huge picture: its size is read from
// the header, and past 50 million pixels nothing is decoded. Only raster formats are
// read: a vector picture would draw the local files it names (and block for good on
// a FIFO), a format outside the list is no picture at all.
TEST(PictureDecoding, OnlyRasterPicturesOfAReasonableSizeAreDecoded) {
    const QByteArray png = plainPng(2, 2, Qt::red);
    EXPECT_EQ(decodePicture(png).size(), QSize(2, 2));
    // A bitmap's header claiming 8000 by 7000 pixels, and nothing after it.
    QByteArray huge("BM\0\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0", 18);
    for (const qint32 value : {8000, 7000})
        huge.append(reinterpret_cast<const char*>(&value), 4);
    huge.append(QByteArray("\x01\0\x18\0", 4)).append(24, '\0');
    EXPECT_TRUE(decodePicture(huge).isNull());

    QTemporaryDir folder;
    const QString local = folder.filePath(QStringLiteral("local.png"));
    QFile file(local);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(png) == png.size());
    file.close();
    const QByteArray svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                          "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                                          "width=\"2\" height=\"2\"><image xlink:href=\"%1\" "
                                          "width=\"2\" height=\"2\"/></svg>")
                               .arg(local)
                               .toUtf8();
    for (const QByteArray& refused :
         {svg, QByteArrayLiteral("P1\n2 2\n0 1\n1 0\n"), QByteArrayLiteral("not a picture")})
        EXPECT_TRUE(decodePicture(refused).isNull()) << refused.left(20).toStdString();
}

// Aside from the window's thread, a large picture comes reduced to the side asked for.
TEST(PictureDecoding, AsideAPictureComesReducedToItsShorterSide) {
    const QImage picture = runTask(decodePictureAside(plainPng(300, 100, Qt::blue), 50));
    EXPECT_EQ(picture.size(), QSize(150, 50));
    EXPECT_EQ(picture.pixelColor(75, 25), QColor(Qt::blue));
    EXPECT_TRUE(runTask(decodePictureAside(QByteArrayLiteral("<svg/>"), 50)).isNull());
}

// A large picture decodes while the window's thread goes on (its timer keeps ticking),
// and one that takes longer than its limit counts as none.
TEST(PictureDecoding, ALargePictureHoldsNothingUpAndHasALimit) {
    const QByteArray large = plainPng(4000, 4000, Qt::darkGreen);
    int ticks = 0;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&ticks] { ++ticks; });
    clock.start(1);
    const QImage picture = runTask(decodePictureAside(large, 50));
    clock.stop();
    EXPECT_EQ(picture.size(), QSize(50, 50));
    EXPECT_GT(ticks, 0) << "the window's thread waited for the decoding";
    EXPECT_TRUE(runTask(decodePictureAside(large, 50, std::chrono::milliseconds(1))).isNull());
}

TEST(LanguageChoice, MenuAndSelectorFollowAndSetTheLanguage) {
    FakePreferenceStore store;
    LocaleProvider locales(store);
    LanguageMenu menu(locales);
    LanguageSelector selector(locales);
    EXPECT_EQ(menu.text(), QStringLiteral("FR"));
    // The list is taken once and read again after both language changes, so the menu has to keep
    // the same action objects and just move the check mark.
    const QList<QAction*> entries = menu.menu()->actions();
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[3]->text(), QStringLiteral("ES    Español"));
    EXPECT_TRUE(entries[1]->isChecked());

    entries[2]->trigger();
    EXPECT_EQ(locales.locale().language(), QLocale::German);
    EXPECT_EQ(menu.text(), QStringLiteral("DE"));
    // Children are found in the order they were added, so the segment indexes match the menu
    // entries: 2 is German, 4 is Polish.
    auto segments = selector.findChildren<QPushButton*>();
    ASSERT_EQ(segments.size(), 5);
    EXPECT_TRUE(segments[2]->isChecked());
    // The change now starts from the selector; the menu hears of it through the shared provider,
    // which also stores the language code.
    segments[4]->click();
    EXPECT_EQ(store.values.value(QStringLiteral("app_locale")), QStringLiteral("pl"));
    EXPECT_TRUE(entries[4]->isChecked());
}

TEST(AppThemeSheet, EveryRoleOfTheSheetIsFilledInEveryTheme) {
    for (const ThemeInfo& theme : themeInfos()) {
        const QString sheet = app_theme::styleSheet(ColorScheme::forTheme(theme.type));
        EXPECT_FALSE(sheet.isEmpty());
        // A "${" left in the finished sheet is a placeholder that got no value from the colour
        // scheme.
        EXPECT_FALSE(sheet.contains(QStringLiteral("${"))) << theme.name;
    }
}

} // namespace

TEST(LookChanges, LanguageAndPaletteChangesReachTheirAnswers) {
    QWidget widget;
    int retranslated = 0;
    int repainted = 0;
    followLookChanges(widget, LookChanges{[&] { ++retranslated; }, [&] { ++repainted; }});
    widget.setLocale(QLocale(QLocale::German));
    EXPECT_EQ(retranslated, 1);
    EXPECT_EQ(repainted, 0);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::darkBlue);
    widget.setPalette(palette);
    EXPECT_EQ(repainted, 1);
    // A repaint that restyles its own widget does not run itself again.
    int restyled = 0;
    QWidget restyling;
    followLookChanges(restyling, [&] {
        ++restyled;
        restyling.setStyleSheet(QStringLiteral("QWidget { margin: %1px; }").arg(restyled));
    });
    restyling.setStyleSheet(QStringLiteral("QWidget { margin: 0px; }"));
    EXPECT_EQ(restyled, 1);
}

// The views of keys that stay are the same widgets, shown their item again; new keys
// (an equal key once more too) get new views; the views of keys that left leave the
// panel at once and are deleted later. The views come in the list's order, before what
// the layout holds after them.
TEST(ViewList, KeepsTheViewsOfKeysThatStayInTheListsOrder) {
    QWidget panel;
    auto* layout = new QVBoxLayout(&panel);
    layout->addWidget(new QLabel(QStringLiteral("after")));
    ViewList<int, QLabel> views(*layout);
    int made = 0;
    const auto sync = [&](const std::vector<std::pair<int, QString>>& items) {
        made = 0;
        views.sync(
            items, [](const auto& item) { return item.first; },
            [&](const auto&) {
                ++made;
                return new QLabel;
            },
            [](QLabel& view, const auto& item) { view.setText(item.second); });
    };
    const auto shown = [&] {
        QStringList texts;
        for (int i = 0; i < layout->count(); ++i)
            texts << qobject_cast<QLabel*>(layout->itemAt(i)->widget())->text();
        return texts;
    };

    sync({{1, "a"}, {2, "b"}, {3, "c"}});
    EXPECT_EQ(made, 3);
    EXPECT_EQ(shown(), (QStringList{"a", "b", "c", "after"}));
    const std::vector<QLabel*> first = views.views();
    const QPointer<QLabel> left(first[1]);

    sync({{3, "C"}, {4, "d"}, {1, "a"}, {1, "a again"}});
    EXPECT_EQ(made, 2);
    EXPECT_EQ(shown(), (QStringList{"C", "d", "a", "a again", "after"}));
    EXPECT_EQ(views.views()[0], first[2]);
    EXPECT_EQ(views.views()[2], first[0]);
    ASSERT_TRUE(left);
    EXPECT_FALSE(panel.isAncestorOf(left));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(left.isNull());

    sync({});
    EXPECT_EQ(shown(), QStringList{"after"});
}
