#include "core/l10n/app_localizations.h"
#include "core/theme/app_theme_type.h"
#include "core/theme/theme_provider.h"
#include "support/cut_texts.h"
#include "support/qt_printers.h"
#include "support/screenshots.h"
#include "support/settling.h"
#include "support/workspace_suite.h"
#include "ui/theme/app_theme.h"
#include "ui/tutorial/coach_mark_overlay.h"
#include "ui/tutorial/tutorial_panel.h"
#include "ui/tutorial/tutorial_targets.h"
#include "ui/workspace/product_page.h"
#include "ui/workspace/workspace_tour.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Missing means a first visit, on which the tour starts by itself. It is set to true when the tour
// is finished or skipped, so a test that wants a quiet workspace stores it before open().
const QString completedKey = QStringLiteral("tutorial_completed");

const Json schema = Json::parse(R"({
    "name": {"string": "Product Name", "type": "char", "required": true, "order": 1},
    "list_price": {"string": "Sales Price", "type": "monetary", "order": 2}})");

// What one step of the tour showed.
struct Shown {
    // Values copied from the panel before the click that moves the tour on, so they can be checked
    // after the tour has ended.
    QString identifier;
    QString badge;
    QString button;
    // In the coordinates of the overlay, so it can be compared with the overlay's own rectangle.
    QRect panel;
};

// The workspace of a signed-in user of the stand-in in a window of its own, with
// the preferences of a first visit unless a test says otherwise.
class Tour : public WorkspaceSuite {
protected:
    void open(QSize size = QSize(1280, 800)) {
        WorkspaceSuite::open("admin@demo.test", "demo-admin-1", schema, std::nullopt, size);
        // Laid out, as a person finds the workspace before a click on the tour's button.
        ASSERT_TRUE(QTest::qWaitFor([this] {
            const TutorialTargets targets(*page());
            return targets.isKeyMounted(TutorialTargets::productListKey) &&
                   targets.isKeyMounted(TutorialTargets::saveAllButtonKey);
        }));
    }
    // The tour on show, or nothing (an ended one is hidden until it is deleted).
    CoachMarkOverlay* tour() const {
        for (auto* overlay : window.findChildren<CoachMarkOverlay*>())
            if (overlay->isVisible())
                return overlay;
        return nullptr;
    }
    bool waitForTour(int milliseconds = 10'000) const {
        return QTest::qWaitFor([this] { return tour() != nullptr; }, milliseconds);
    }
    template <class Widget = QAbstractButton> Widget* inPanel(const char* name) const {
        return tour()->panel()->findChild<Widget*>(QLatin1String(name));
    }
    void replay() { window.findChild<QAbstractButton*>(QStringLiteral("tutorialButton"))->click(); }
    // Answers every panel with a click on its button, recording what each showed.
    QList<Shown> walkThrough() {
        QList<Shown> shown;
        while (CoachMarkOverlay* overlay = tour()) {
            if (shown.size() > 12)
                break;
            shown.append({overlay->marks()[overlay->currentStep()].identifier,
                          inPanel<QLabel>("tutorialBadge")->text(), inPanel("tutorialNext")->text(),
                          overlay->panel()->geometry()});
            QTest::mouseClick(inPanel("tutorialNext"), Qt::LeftButton);
        }
        return shown;
    }
    // How often a page asked whether the tour was completed: a page asks as its first
    // frame shows, and sets the tour's timer then.
    qsizetype tourChecks() const { return preferences->read.count(completedKey); }
    // Waits until a tour that a page set off after `checks` would have started: the
    // page asked, and a timer of the tour's delay started after that went off (Qt
    // fires timers in the order they fall due).
    bool waitPastTheTourDelay(qsizetype checks) const {
        if (!QTest::qWaitFor([&] { return tourChecks() > checks; }))
            return false;
        QTimer later;
        later.setSingleShot(true);
        later.setTimerType(Qt::PreciseTimer);
        later.start(WorkspaceTour::startDelayMilliseconds);
        return QTest::qWaitFor([&] { return !later.isActive(); });
    }
};

// Makes a rectangle readable in the message of a failed check: QRect(10, 20, 300, 150) becomes
// "10,20 300x150".
std::string describe(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toStdString();
}

QStringList identifiers(const QList<Shown>& shown) {
    QStringList result;
    for (const Shown& step : shown)
        result.append(step.identifier);
    return result;
}

// The badges of a complete tour in order: badges(3) gives 1/3, 2/3, 3/3.
QStringList badges(int total) {
    QStringList result;
    for (int number = 1; number <= total; ++number)
        result.append(QStringLiteral("%1/%2").arg(number).arg(total));
    return result;
}

// A first visit: the tour comes a moment after the workspace shows; answered to the
// end or skipped, it stays away on the next visit.
TEST_F(Tour, FirstVisitShowsItOnceFinishedOrSkipped) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "finished");
        preferences->values.remove(completedKey);
        if (!navigator)
            open();
        else
            navigator->replaceAll(routes::home);
        QElapsedTimer shown;
        shown.start();
        ASSERT_TRUE(waitForTour());
        EXPECT_GE(shown.elapsed(), 700);
        EXPECT_FALSE(preferences->values.contains(completedKey));
        if (skip) {
            QTest::mouseClick(tour()->findChild<QAbstractButton*>("tutorialSkip"), Qt::LeftButton);
        } else {
            const QList<Shown> steps = walkThrough();
            EXPECT_EQ(identifiers(steps),
                      QStringList({"welcome", "clipboard_pause", "clipboard_text", "url_extraction",
                                   "product_list", "add_product", "form_fields", "save_button",
                                   "save_all_button", "help_button"}));
            QStringList seen;
            for (const Shown& step : steps)
                seen.append(step.badge);
            EXPECT_EQ(seen, badges(10));
            EXPECT_EQ(steps.last().button, QStringLiteral("Done"));
        }
        EXPECT_FALSE(tour());
        EXPECT_EQ(preferences->values.value(completedKey), QVariant(true));
    }
    const qsizetype checks = tourChecks();
    navigator->replaceAll(routes::home);
    ASSERT_TRUE(waitPastTheTourDelay(checks));
    EXPECT_FALSE(tour());
}

// The title bar's button starts the tour whatever the flag says, one tour at a time;
// while it shows, neither the mouse nor Tab reaches the workspace beneath.
TEST_F(Tour, ReplayFromTheTitleBarWhenCompleted) {
    preferences->values.insert(completedKey, true);
    open();
    ASSERT_TRUE(waitPastTheTourDelay(0));
    ASSERT_FALSE(tour());
    QTest::mouseClick(window.findChild<QAbstractButton*>(QStringLiteral("tutorialButton")),
                      Qt::LeftButton);
    ASSERT_TRUE(tour());
    replay();
    EXPECT_EQ(window.findChildren<CoachMarkOverlay*>().size(), 1);
    auto* add = window.findChild<QWidget*>(QStringLiteral("addProductButton"));
    QWidget* hit = window.childAt(add->mapTo(&window, add->rect().center()));
    EXPECT_TRUE(hit == tour() || tour()->isAncestorOf(hit));
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(tour()->isAncestorOf(QApplication::focusWidget()));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // skips, as the button does
    EXPECT_FALSE(tour());
    EXPECT_EQ(preferences->values.value(completedKey), QVariant(true));
}

// A step whose element is not visible is left out and the others are numbered without a gap: 10
// steps less 2 give badges from 1/8 to 8/8.
TEST_F(Tour, WithoutTheSaveButtonsEightStepsCountToEight) {
    preferences->values.insert(completedKey, true);
    open();
    // Hidden before the tour starts, so that the total on the very first badge is already 8.
    for (const char* name : {"saveButton", "saveAllButton"})
        window.findChild<QWidget*>(QLatin1String(name))->hide();
    replay();
    const QList<Shown> steps = walkThrough();
    QStringList seen;
    for (const Shown& step : steps)
        seen.append(step.badge);
    EXPECT_EQ(seen, badges(8));
    EXPECT_FALSE(identifiers(steps).contains(QStringLiteral("save_button")));
    // Position 1 is the pause of the clipboard and position 3 the extraction from a link; both
    // keep an answer of their own. value() gives an empty entry when the list is too short, so the
    // check fails without an invalid access.
    EXPECT_EQ(steps.value(1).button, QStringLiteral("I Understand"));
    EXPECT_EQ(steps.value(3).button, QStringLiteral("Got it"));
    EXPECT_EQ(steps.last().button, QStringLiteral("Done"));
}

// Leaving the workspace, while the tour waits to start or while it shows, leaves no
// tour behind.
TEST_F(Tour, LeavingTheWorkspaceTakesTheTourAlong) {
    for (const bool started : {false, true}) {
        SCOPED_TRACE(started ? "while it shows" : "while it waits");
        preferences->values.remove(completedKey);
        const qsizetype checks = tourChecks();
        if (!navigator)
            open();
        else
            navigator->replaceAll(routes::home);
        // The page has set its tour's timer before it goes.
        ASSERT_TRUE(QTest::qWaitFor([&] { return tourChecks() > checks; }));
        if (started) {
            ASSERT_TRUE(waitForTour());
        }
        navigator->replaceAll(routes::login);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(waitPastTheTourDelay(checks));
        EXPECT_TRUE(window.findChildren<CoachMarkOverlay*>().isEmpty());
    }
}

// The panels fit the narrowest window in every language, and follow a change of
// language while they show.
TEST_F(Tour, PanelsLieInsideTheSmallestWindowInEveryLanguage) {
    preferences->values.insert(completedKey, true);
    open(QSize(900, 600));
    replay();
    setLanguage(QLocale(QLocale::German));
    EXPECT_EQ(inPanel<QLabel>("tutorialTitle")->text(),
              AppLocalizations(QLocale(QLocale::German)).tutorialWelcomeTitle());
    EXPECT_EQ(tour()->findChild<QAbstractButton*>("tutorialSkip")->text(),
              AppLocalizations(QLocale(QLocale::German)).tutorialSkip());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    for (const QString& language : AppLocalizations::supportedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        setLanguage(QLocale(language));
        replay();
        const QRect inside = tour()->rect();
        EXPECT_EQ(inside, window.rect());
        const QList<Shown> steps = walkThrough();
        EXPECT_EQ(steps.size(), 10);
        for (const Shown& step : steps)
            EXPECT_TRUE(inside.contains(step.panel))
                << step.identifier.toStdString() << " " << describe(step.panel);
    }
}

// Beside an element, the panel leaves the element's highlight free; it follows the
// window as it is resized. The skip button leaves the top right to the last step's
// element, the tour's own button.
TEST_F(Tour, PanelsBesideTheirElementFollowTheWindow) {
    preferences->values.insert(completedKey, true);
    open();
    replay();
    auto* help = window.findChild<QWidget*>(QStringLiteral("tutorialButton"));
    const auto skipAtTop = [this] {
        return tour()->findChild<QWidget*>(QStringLiteral("tutorialSkip"))->y() <
               tour()->height() / 2;
    };
    while (tour() && tour()->marks()[tour()->currentStep()].identifier != "help_button") {
        const CoachMark& mark = tour()->marks()[tour()->currentStep()];
        EXPECT_TRUE(skipAtTop()) << mark.identifier.toStdString();
        if (mark.side) {
            EXPECT_FALSE(tour()->panel()->geometry().intersects(tour()->highlight()))
                << mark.identifier.toStdString();
        }
        QTest::mouseClick(inPanel("tutorialNext"), Qt::LeftButton);
    }
    ASSERT_TRUE(tour());
    EXPECT_FALSE(skipAtTop());
    for (const QSize size : {QSize(1000, 700), QSize(1400, 860)}) {
        window.resize(size);
        ASSERT_TRUE(waitForStillness(window));
        const QRect button(help->mapTo(&window, QPoint(0, 0)), help->size());
        EXPECT_TRUE(tour()->highlight().contains(button)) << describe(QRect(QPoint(), size));
        EXPECT_EQ(tour()->rect(), window.rect());
        EXPECT_LT(tour()->panel()->geometry().right(), tour()->highlight().left()); // at its left
        EXPECT_TRUE(tour()->rect().contains(tour()->panel()->geometry()));
    }
}

// Every step in a light theme and in the dark one, wide, and at the narrowest window
// in every language: for looking at, painted without faults and without cut words.
TEST_F(Tour, Screenshots) {
    const ScreenshotFolder pictures;
    preferences->values.insert(completedKey, true);
    open();
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    auto& themes = locator.get<ThemeProvider>();
    const struct {
        AppThemeType theme;
        const char* language;
        QSize size;
    } shots[] = {{AppThemeType::mocha, "en", QSize(1280, 800)},
                 {AppThemeType::midnight, "en", QSize(1280, 800)},
                 {AppThemeType::ocean, "en", QSize(900, 600)},
                 {AppThemeType::ocean, "fr", QSize(900, 600)},
                 {AppThemeType::ocean, "de", QSize(900, 600)},
                 {AppThemeType::ocean, "es", QSize(900, 600)},
                 {AppThemeType::ocean, "pl", QSize(900, 600)}};
    for (const auto& shot : shots) {
        themes.setTheme(shot.theme);
        app_theme::apply(*application, themes.themeData());
        setLanguage(QLocale(QString::fromLatin1(shot.language)));
        // Twice: the form's share of the width follows the window, so the first step
        // down may stop short of the size.
        for (int time = 0; time < 2; ++time) {
            window.resize(shot.size);
            ASSERT_TRUE(waitForStillness(window));
        }
        ASSERT_EQ(window.size(), shot.size);
        replay();
        for (int step = 1; tour(); ++step) {
            ASSERT_TRUE(waitForStillness(window));
            // Neither the panel nor the workspace under it cuts a word.
            EXPECT_EQ(cutTexts(window), QStringList()) << shot.language << " step " << step;
            EXPECT_TRUE(
                pictures.save(window, QStringLiteral("tour-%1-%2-%3-%4.png")
                                          .arg(QLatin1String(themeInfo(shot.theme).name),
                                               QLatin1String(shot.language))
                                          .arg(step, 2, 10, QLatin1Char('0'))
                                          .arg(tour()->marks()[tour()->currentStep()].identifier)));
            QTest::mouseClick(inPanel("tutorialNext"), Qt::LeftButton);
        }
    }
    themes.setTheme(AppThemeType::mocha);
    app_theme::apply(*application, themes.themeData());
}

// A window with one keyed element whose centre lies at a given share of the width.
TEST(TutorialTargets, PanelGoesBesideTheElementByTheThirdItLiesIn) {
    // With a width of 1000 the thirds meet near 333 and 667. The centre at 300 lies in the left
    // third, so the panel goes to the right; 700 lies in the right third, so it goes to the left;
    // 500 lies between them, so it goes below.
    const struct {
        double centre;
        TutorialTargets::PanelPosition position;
        CoachMark::Side side;
    } cases[] = {
        {0.30, TutorialTargets::PanelPosition::left, CoachMark::Side::right},
        {0.70, TutorialTargets::PanelPosition::right, CoachMark::Side::left},
        {0.50, TutorialTargets::PanelPosition::middle, CoachMark::Side::below},
    };
    const QString key = TutorialTargets::addProductButtonKey;
    for (const auto& c : cases) {
        QWidget window;
        window.resize(1000, 600);
        auto* element = new QWidget(&window);
        // Keys are found as object names, so a plain widget with this name takes the place of the
        // real button.
        element->setObjectName(key);
        // The element is 80 wide, so 40 is taken off to put its centre at the wanted place: for
        // 0.30 it runs from 260 to 340.
        element->setGeometry(int(1000 * c.centre) - 40, 100, 80, 30);
        window.show();
        const TutorialTargets targets(window);
        EXPECT_EQ(targets.panelPosition(key, window), c.position) << c.centre;
        // The side passed in is the fallback. It is above, which is none of the expected sides, so
        // a fallback used by mistake would be noticed.
        EXPECT_EQ(targets.calculateAlignment(key, window, CoachMark::Side::above), c.side)
            << c.centre;
        // Hidden, it is not on screen: the fallback, the middle, and no step.
        element->hide();
        EXPECT_FALSE(targets.isKeyMounted(key));
        EXPECT_EQ(targets.calculateAlignment(key, window, CoachMark::Side::above),
                  CoachMark::Side::above);
        EXPECT_EQ(targets.panelPosition(key, window), TutorialTargets::PanelPosition::middle);
    }
}

TEST(TutorialTargets, CentredPanelsStartAtAThirdOfTheHeight) {
    QWidget window;
    window.resize(900, 600);
    // 450 is half of the width of 900. 210 is 0.35 of the height of 600, a little below the exact
    // third at 200.
    EXPECT_EQ(TutorialTargets::centeredPosition(window), QPoint(450, 210));
}

// The warning and information panels keep their own answer wherever they fall in the
// tour; a standard panel says Done on the last step only.
TEST(TutorialPanel, ButtonTextFollowsTheKindAndTheLastStep) {
    using Kind = TutorialPanel::Kind;
    // Warning and information panels are tried in the middle of a tour and as step 8 of 8, to show
    // that being last changes nothing for them. The standard panel is tried as first and as last,
    // where its text does change.
    const struct {
        Kind kind;
        int number;
        int total;
        const char* button;
    } cases[] = {
        {Kind::warning, 2, 10, "I Understand"}, {Kind::warning, 8, 8, "I Understand"},
        {Kind::information, 4, 10, "Got it"},   {Kind::information, 8, 8, "Got it"},
        {Kind::standard, 1, 10, "Next"},        {Kind::standard, 10, 10, "Done"},
    };
    for (const auto& c : cases) {
        // The title and description are passed as member functions of the localizations and not as
        // finished texts, so they can be looked up in the language in use. Which ones are passed
        // does not matter here. The panel is never shown: its button and badge must have their
        // texts once it is constructed.
        const TutorialPanel panel(c.kind, &AppLocalizations::tutorialHelpTitle,
                                  &AppLocalizations::tutorialHelpDesc, c.number, c.total);
        EXPECT_EQ(panel.findChild<QAbstractButton*>("tutorialNext")->text(),
                  QLatin1String(c.button))
            << c.number << "/" << c.total;
        EXPECT_EQ(panel.findChild<QLabel*>("tutorialBadge")->text(),
                  QStringLiteral("%1/%2").arg(c.number).arg(c.total));
    }
}

} // namespace
