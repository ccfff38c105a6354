#include "core/api/backend_api_client.h"
#include "core/async/spawn.h"
#include "core/l10n/app_localizations.h"
#include "core/telemetry/analytics_service.h"
#include "support/log_capture.h"
#include "support/redirect_browser.h"
#include "support/run_task.h"
#include "support/screenshots.h"
#include "support/settling.h"
#include "support/sign_in_harness.h"
#include "support/standin_suite.h"
#include "ui/auth/consent_dialog.h"
#include "ui/auth/consent_flow.h"
#include "ui/auth/consent_row.h"
#include "ui/auth/two_factor_page.h"
#include "ui/settings/settings_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The real sign-in screens against one stand-in for the suite.
class SignInScreens : public StandinSuite {
protected:
    void SetUp() override {
        StandinSuite::SetUp();
        start();
    }

    // Also called in the middle of a test to play the next start. The old harness is destroyed
    // before the new one is built, so two never share the stores at once; pointers to widgets of
    // the old one are dead afterwards.
    void start() {
        harness.reset();
        harness = std::make_unique<SignInHarness>(serviceUrl(), secure, browser);
        ASSERT_TRUE(QTest::qWaitFor([&] { return harness->providersLoaded(); }, 10'000));
    }
    // A plain substring search, so callers can put the method in front, as in "PUT
    // /api/auth/consent", to tell requests of the same path apart.
    static bool requested(const LogCapture& log, const QString& path) {
        return std::any_of(log.lines().begin(), log.lines().end(),
                           [&](const QString& line) { return line.contains(path); });
    }
    // Whether a request of the path was sent since the stand-in had received
    // `received` of them: once no reply of the screens is under way, whatever they
    // sent has reached the stand-in.
    bool sentSince(const char* path, int received) const {
        EXPECT_TRUE(waitForAnswers(harness->locator.get<QNetworkAccessManager>()));
        // With 3 received before and 3 now the answer is no; a fourth makes it yes. The count is
        // per path, so it has to be taken with the same path.
        return server->requestsReceived(QLatin1String(path)) > received;
    }
    static int receivedOf(const char* path) {
        return server->requestsReceived(QLatin1String(path));
    }
    // Returns right after the click without waiting for an answer; the caller waits for the
    // outcome it expects.
    void signIn(const QString& email, const QString& password) {
        harness->type("emailField", email);
        harness->type("passwordField", password);
        harness->click("submitButton");
    }
    // Polls a flag of the harness, so it returns at once if the workspace was already opened.
    bool waitForWorkspace() {
        return QTest::qWaitFor([&] { return harness->workspaceOpened; }, 15'000);
    }
    // Null when there is none. A closed dialog is still found until Qt has deleted it, so tests
    // that open a second one must wait for null first.
    ConsentDialog* consentDialog() const { return harness->window.findChild<ConsentDialog*>(); }

    // `browser` is built on `network`, so it must stay below it. `harness` comes last and is
    // therefore destroyed first, while the store and browser it was given still exist.
    QNetworkAccessManager network;
    std::shared_ptr<FakeSecureStore> secure = std::make_shared<FakeSecureStore>();
    std::shared_ptr<RedirectBrowser> browser = std::make_shared<RedirectBrowser>(network);
    std::unique_ptr<SignInHarness> harness;
};

TEST_F(SignInScreens, WrongPasswordShowsTheServicesWordsThenTheRightOneOpensTheWorkspace) {
    signIn(QStringLiteral("admin@demo.test"), QStringLiteral("not-the-password"));
    EXPECT_TRUE(harness->waitForNotice(QStringLiteral("Invalid email or password")))
        << harness->notice().toStdString();
    // The form must be usable again after a refusal, as the second attempt uses the same button.
    EXPECT_TRUE(harness->find("submitButton")->isEnabled());

    signIn(QStringLiteral("admin@demo.test"), QStringLiteral("demo-admin-1"));
    ASSERT_TRUE(waitForWorkspace());
    ASSERT_TRUE(harness->fieldSchema);
    EXPECT_TRUE(harness->fieldSchema->contains("name"));
}

TEST_F(SignInScreens, RememberedEmailIsFilledInAtTheNextStart) {
    // Ticked before the sign-in, since the choice belongs to the form that is submitted.
    harness->find<QCheckBox>("rememberMe")->setChecked(true);
    signIn(QStringLiteral("admin@demo.test"), QStringLiteral("demo-admin-1"));
    ASSERT_TRUE(waitForWorkspace());
    // Signed out since: no session, but the email is remembered.
    runTask(harness->locator.get<BackendApiClient>().logout());

    start();
    // start() waits only for the providers, so the remembered email may still be on its way and is
    // polled for.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return harness->line("emailField")->text() == "admin@demo.test"; }, 5'000));
    EXPECT_TRUE(harness->find<QCheckBox>("rememberMe")->isChecked());
}

TEST_F(SignInScreens, TwoFactorCodeScreenRefusesShortCodesAndReturnsToTheFormAsItWas) {
    // Created before the first sign-in, so it is already there when codes are sent.
    const SentCodes codes(*server);
    signIn(QStringLiteral("2fa@demo.test"), QStringLiteral("demo-2fa-1"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return harness->navigator->currentRoute() == routes::twoFactor; }, 10'000));
    EXPECT_EQ(harness->line("passwordField"), nullptr); // the code screen is on top

    {
        // Counted before the short code is entered; `code` stays in this block because the page it
        // belongs to is left below and the field is looked up anew.
        const int verifications = receivedOf("/api/auth/2fa/verify");
        QLineEdit* code = harness->find<QLineEdit>("codeField");
        EXPECT_TRUE(code->hasFocus());
        // Five digits, too short to be a code. The refusal has to come from the screen itself, as
        // the request count below must not move.
        QTest::keyClicks(code, QStringLiteral("12345"));
        QTest::keyClick(code, Qt::Key_Return);
        EXPECT_TRUE(
            harness->waitForNotice(QStringLiteral("Invalid verification code. Please try again.")));
        EXPECT_FALSE(sentSince("/api/auth/2fa/verify", verifications));
    }

    harness->click("backButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness->navigator->currentRoute() == routes::login; },
                                5'000));
    // Going back must not rebuild the form: both fields keep what was typed, so submitting again
    // needs no typing.
    EXPECT_EQ(harness->line("emailField")->text(), "2fa@demo.test");
    EXPECT_EQ(harness->line("passwordField")->text(), "demo-2fa-1");

    harness->click("submitButton");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return harness->navigator->currentRoute() == routes::twoFactor; }, 10'000));
    // The form was submitted twice, so the latest code is the one to enter.
    QTest::keyClicks(harness->find<QLineEdit>("codeField"), codes.last());
    harness->click("verifyButton");
    EXPECT_TRUE(waitForWorkspace());
    EXPECT_EQ(harness->navigator->depth(), 1); // no way back to the sign-in screens
}

// One submission of the form and the errors expected under the two fields; an empty error means
// that the field must show none.
struct RegistrationCase {
    const char* password;
    const char* confirmation;
    const char* passwordError;
    const char* confirmationError;
};

// Register mode checks the new-password rules on the screen; nothing is sent
// until the form passes.
TEST_F(SignInScreens, RegisterModeChecksTheFormThenSendsTheChoices) {
    harness->type("emailField", QStringLiteral("nora@shop.test"));
    harness->type("passwordField", QStringLiteral("typed-before"));
    harness->click("modeSwitch");
    // Switching the mode keeps what was typed in the shared fields; only the confirmation starts
    // empty.
    EXPECT_EQ(harness->line("emailField")->text(), "nora@shop.test");
    EXPECT_EQ(harness->line("passwordField")->text(), "typed-before");
    EXPECT_TRUE(harness->line("confirmationField")->text().isEmpty());
    EXPECT_FALSE(harness->find<QCheckBox>("rememberMe")->isVisible());

    // Each row isolates one message. "short-pass" has 10 characters of the 12 needed.
    // "Password1234" has exactly 12 and also contains 1234, yet is reported as too common, so that
    // rule comes before the digit rule. "zzz" is three identical characters in a row, and 4321
    // goes down by 1 at each step. The last password passes, leaving only the mismatch.
    const RegistrationCase cases[] = {
        {"", "", "Please enter your password", "Please confirm your password"},
        {"short-pass", "short-pass", "Password must be at least 12 characters long", ""},
        {"Password1234", "Password1234",
         "This password is too common. Please choose a more unique password.", ""},
        {"calm-river-zzz", "calm-river-zzz",
         "Password cannot have more than 2 identical characters in a row", ""},
        {"calm-river-4321", "calm-river-4321",
         "Password cannot contain 4 digits in a row that each differ by 1 from the one before "
         "(such as 1234, 4321 or 1232)",
         ""},
        {"calm-river-42x", "calm-river-43x", "", "Passwords do not match"},
    };
    // Taken once before the loop, so the check after it covers all the submissions together.
    const int registrations = receivedOf("/api/auth/register");
    for (const RegistrationCase& c : cases) {
        harness->type("passwordField", QString::fromUtf8(c.password));
        harness->type("confirmationField", QString::fromUtf8(c.confirmation));
        harness->click("submitButton");
        EXPECT_EQ(harness->fieldError("passwordField"), QString::fromUtf8(c.passwordError))
            << c.password;
        EXPECT_EQ(harness->fieldError("confirmationField"), QString::fromUtf8(c.confirmationError))
            << c.password;
    }
    // The name was left empty throughout, so its error stands next to the password errors: one
    // submission reports all the failing fields.
    EXPECT_EQ(harness->fieldError("nameField"), "Please enter your name");
    EXPECT_FALSE(sentSince("/api/auth/register", registrations));

    // Enter in the password field moves on to the confirmation.
    harness->line("passwordField")->setFocus();
    QTest::keyClick(harness->line("passwordField"), Qt::Key_Return);
    EXPECT_TRUE(harness->line("confirmationField")->hasFocus());

    harness->type("nameField", QStringLiteral("Nora Nilsen"));
    harness->type("passwordField", QStringLiteral("calm-river-42x"));
    harness->type("confirmationField", QStringLiteral("calm-river-42x"));
    // Only analytics is ticked; marketing stays untouched and must be stored as refused, not as
    // unanswered.
    QTest::mouseClick(harness->find<ConsentRow>("analyticsConsent"), Qt::LeftButton);
    // In the confirmation field Enter submits the form, unlike in the password field above.
    QTest::keyClick(harness->line("confirmationField"), Qt::Key_Return);
    ASSERT_TRUE(waitForWorkspace());
    EXPECT_FALSE(harness->fieldSchema); // a new company has no CRM yet
    EXPECT_FALSE(consentDialog());      // choices were given on the form
    // Read back from the service, to show that the choices were stored there and not just held by
    // the form.
    const Json consent = runTask(harness->locator.get<BackendApiClient>().getConsent());
    EXPECT_EQ(consent["consent"]["analytics"]["accepted"], true);
    EXPECT_EQ(consent["consent"]["marketing"]["accepted"], false);
    // The local analytics service must follow the same choice without a restart.
    EXPECT_TRUE(harness->locator.get<AnalyticsService>().consentGiven());
}

TEST_F(SignInScreens, SignInModeTakesAnyPasswordButAnEmailNeedsAnAt) {
    const int signIns = receivedOf("/api/auth/login");
    // A password of one character gets no error here, as the length rule belongs to new passwords.
    // The missing @ alone must hold the request back.
    signIn(QStringLiteral("no-at-sign"), QStringLiteral("x"));
    EXPECT_EQ(harness->fieldError("emailField"), "Please enter a valid email");
    EXPECT_EQ(harness->fieldError("passwordField"), "");
    EXPECT_FALSE(sentSince("/api/auth/login", signIns));
}

// An account whose choices are unanswered must answer them: the dialog has only
// Save, and neither Escape nor a click beside it closes it.
TEST_F(SignInScreens, RequiredConsentOpensADialogOnlySaveCloses) {
    signIn(QStringLiteral("user@demo.test"), QStringLiteral("demo-user-1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return consentDialog() != nullptr; }, 10'000));
    ConsentDialog* dialog = consentDialog();
    EXPECT_EQ(dialog->findChild<QAbstractButton*>(QStringLiteral("closeButton")), nullptr);
    // Watches for the finished signal, so a close would be noticed even if the dialog stayed
    // visible for a moment.
    QSignalSpy closed(dialog, &OverlayDialog::finished);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, 5));
    // A dialog that closed would be deleted by now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(closed.size(), 0);
    // Stops the test if the dialog is gone, because the next lines use the `dialog` pointer.
    ASSERT_TRUE(consentDialog());
    EXPECT_TRUE(dialog->isVisible());
    // The sign-in itself has succeeded, but the workspace has to wait for the answer.
    EXPECT_FALSE(harness->workspaceOpened);

    // Only marketing is switched on. Saving then stores analytics as an explicit refusal, which
    // counts as an answer: consentRequired turns false although one choice is no.
    QTest::mouseClick(dialog->findChild<ConsentRow*>(QStringLiteral("marketingConsent")),
                      Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("saveButton")),
                      Qt::LeftButton);
    ASSERT_TRUE(waitForWorkspace());
    const Json consent = runTask(harness->locator.get<BackendApiClient>().getConsent());
    EXPECT_EQ(consent["consentRequired"], false);
    EXPECT_EQ(consent["consent"]["analytics"]["accepted"], false);
    EXPECT_EQ(consent["consent"]["marketing"]["accepted"], true);
}

// A sign-in under way keeps the mode it was sent in: switching to registration then
// would skip the consent question of the sign-in.
TEST_F(SignInScreens, TheModeCannotChangeWhileASignInIsUnderWay) {
    // Holds the login reply back for 1.5 seconds, so the checks below run while the sign-in is
    // still pending.
    server->setFault(QStringLiteral("/api/auth/login"), Fault{.delayMs = 1500});
    signIn(QStringLiteral("admin@demo.test"), QStringLiteral("demo-admin-1"));
    auto* modeSwitch = harness->find<QAbstractButton>("modeSwitch");
    EXPECT_FALSE(modeSwitch->isEnabled());
    QTest::mouseClick(modeSwitch, Qt::LeftButton);
    // The name field shows only in register mode, so its absence proves that the click changed
    // nothing.
    EXPECT_FALSE(harness->find<QWidget>("nameField")->isVisible());
    // Takes the delay away for later requests. The 15 seconds of waitForWorkspace leave ample room
    // for the login already held back.
    server->setFault(QStringLiteral("/api/auth/login"), Fault{});
    ASSERT_TRUE(waitForWorkspace());
}

TEST_F(SignInScreens, UnknownProviderAccountIsToldToRegisterFirst) {
    browser->account = {QStringLiteral("someone.new@example.test"), QStringLiteral("Sam New")};
    harness->click("provider_google");
    EXPECT_TRUE(harness->waitForNotice(
        QStringLiteral("No account found for someone.new@example.test. Please register first, "
                       "then sign in with google.")))
        << harness->notice().toStdString();
    // A sign-in with an unknown account must not create one on the side.
    EXPECT_FALSE(server->accounts().userByEmail(QStringLiteral("someone.new@example.test")));
    EXPECT_TRUE(harness->find("provider_google")->isEnabled());
}

// From the settings: the stored choices are shown; Close sends nothing, Save sends
// the choices even unchanged.
TEST_F(SignInScreens, ConsentSettingsShowAndStoreTheChoices) {
    signIn(QStringLiteral("admin@demo.test"), QStringLiteral("demo-admin-1"));
    ASSERT_TRUE(waitForWorkspace());
    BackendApiClient& client = harness->locator.get<BackendApiClient>();
    // Both choices are stored as given, so the dialog has something to show that differs from an
    // untouched form.
    runTask(client.updateConsent(true, true));
    QWidget* screen = harness->window.centralWidget();
    // Follows the user's way: opens the settings, clicks the consent entry and waits for the
    // dialog. The consent flow is spawned and runs on after the click returns, so the dialog is
    // polled for. Any consent dialog counts, so an earlier one must be gone before this is called
    // again.
    const auto openSettings = [&] {
        auto* settings = new SettingsDialog(
            screen, harness->locator.get<ThemeProvider>(), QStringLiteral("1.0.0"),
            {.chooseTheme = {},
             .manageConsent =
                 [&] { spawn(showConsentSettings(screen, consentServices(harness->locator))); },
             .showAbout = {}});
        settings->open();
        QTest::mouseClick(settings->findChild<QAbstractButton*>(QStringLiteral("consentEntry")),
                          Qt::LeftButton);
        return QTest::qWaitFor([&] { return consentDialog() != nullptr; }, 10'000);
    };

    LogCapture log;
    ASSERT_TRUE(openSettings());
    EXPECT_TRUE(consentDialog()->choices().analytics);
    EXPECT_TRUE(consentDialog()->choices().marketing);
    // Counted with the dialog already open, so requests made to fill it are not mistaken for one
    // sent by Close.
    const int consents = receivedOf("/api/auth/consent");
    QTest::mouseClick(consentDialog()->findChild<QAbstractButton*>(QStringLiteral("closeButton")),
                      Qt::LeftButton);
    EXPECT_FALSE(sentSince("/api/auth/consent", consents));

    // Set to false by hand, so that the true awaited at the end has to come from the save.
    harness->locator.get<AnalyticsService>().setConsentGiven(false);
    // Without this wait openSettings could find the closed dialog before its deletion and return
    // too early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return consentDialog() == nullptr; }, 5'000));
    ASSERT_TRUE(openSettings());
    QTest::mouseClick(consentDialog()->findChild<QAbstractButton*>(QStringLiteral("saveButton")),
                      Qt::LeftButton);
    // The choices were not changed, so this shows that Save sends them anyway. The method is part
    // of the search because reading the choices may use the same path.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return requested(log, QStringLiteral("PUT /api/auth/consent")); }, 5'000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return harness->locator.get<AnalyticsService>().consentGiven(); }, 5'000));
}

// Every label and button shows its whole text at the narrowest window, in every
// language and both modes.
std::vector<std::string> clippedTexts(QWidget* screen) {
    std::vector<std::string> clipped;
    for (QWidget* widget : screen->findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A null pixmap has cache key 0, so any other key means that the label shows a picture
            // and has no text to clip.
            if (label->text().isEmpty() || label->pixmap().cacheKey() != 0)
                continue;
            // A wrapping label takes the width it is given and grows downwards, so its height is
            // compared: text needing 60 pixels at that width is clipped in a label 40 high. A
            // label on one line can only be too narrow.
            const bool fits = label->wordWrap()
                                  ? label->height() >= label->heightForWidth(label->width())
                                  : label->width() >= label->sizeHint().width();
            if (!fits)
                clipped.push_back(label->text().toStdString());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // An icon button's text only names it for screen readers.
            auto* tool = qobject_cast<QToolButton*>(button);
            if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                continue;
            // The size hint includes the button's padding, so this reports a button slightly
            // before its letters are cut.
            if (!button->text().isEmpty() && button->width() < button->sizeHint().width())
                clipped.push_back(button->text().toStdString());
        }
    }
    return clipped;
}

// The controls a screen reader (and the end-to-end tests) could not name.
std::vector<std::string> unnamedControls(QWidget* screen) {
    // Looks only at visible buttons and line edits, the controls a user acts on.
    std::vector<std::string> unnamed;
    for (QWidget* widget : screen->findChildren<QWidget*>()) {
        if (!widget->isVisible() ||
            !(qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget)))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        // A name made of spaces counts as missing. The entry gives the class and the parent's
        // object name, since the control itself may have neither name; the parent is never null,
        // as these widgets are all descendants of `screen`.
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.push_back(widget->metaObject()->className() + std::string(" in ") +
                              widget->parentWidget()->objectName().toStdString());
    }
    return unnamed;
}

// The keyboard's way through the form: the order the fields are read in.
QStringList tabChain(QWidget* from) {
    QStringList names;
    QWidget* widget = from;
    // The start is listed too, so the test comes after the first step. The chain is a ring and
    // normally ends back at `from`; the limit of 30 names keeps the list short on a large window.
    do {
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
            names << (widget->objectName().isEmpty() && widget->parentWidget()
                          ? widget->parentWidget()->objectName()
                          : widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != from && names.size() < 30);
    return names;
}

TEST_F(SignInScreens, EverythingFitsAndIsNamedAtTheNarrowestWindowAndTabGoesDownTheForm) {
    // Takes the larger value in each direction: a minimum of 950 by 400 would give 950 by 600.
    harness->window.resize(harness->window.minimumSizeHint().expandedTo(QSize(900, 600)));
    auto& locales = harness->locator.get<LocaleProvider>();
    for (const QString& language : AppLocalizations::supportedLanguages()) {
        locales.setLocale(QLocale(language));
        for (bool registering : {false, true}) {
            // The mode carries over from one language to the next: each language ends in register
            // mode, so the next one has to switch back first. Clicking only on a difference
            // handles the first language as well.
            if (harness->find<QWidget>("nameField")->isVisible() != registering)
                harness->click("modeSwitch");
            // New texts change the size hints, and measuring before the layouts have caught up
            // would compare with old sizes.
            ASSERT_TRUE(settleLayouts());
            EXPECT_EQ(clippedTexts(harness->screen()), std::vector<std::string>())
                << language.toStdString() << (registering ? " register" : " sign in");
            EXPECT_EQ(unnamedControls(harness->screen()), std::vector<std::string>())
                << language.toStdString() << (registering ? " register" : " sign in");
        }
    }
    locales.setLocale(QLocale(QLocale::English));
    // The loop ended in register mode, and this click returns to sign-in.
    harness->click("modeSwitch");
    // Only the first six stops are compared; what follows the provider buttons is left open.
    EXPECT_EQ(tabChain(harness->line("emailField")).mid(0, 6),
              QStringList({"emailField", "passwordField", "rememberMe", "submitButton",
                           "provider_google", "provider_microsoft"}));
    // Enter in the password field signs in.
    LogCapture log;
    harness->type("emailField", QStringLiteral("admin@demo.test"));
    // A wrong password keeps the form on screen, so the notice can confirm that the request sent
    // by Enter was answered.
    harness->type("passwordField", QStringLiteral("wrong"));
    QTest::keyClick(harness->line("passwordField"), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return requested(log, QStringLiteral("POST /api/auth/login")); }, 5'000));
    EXPECT_TRUE(harness->waitForNotice(QStringLiteral("Invalid email or password")));
}

// Both screens in every theme, written where TROVIQUE_SCREENSHOTS names.
TEST_F(SignInScreens, ScreenshotsInEveryTheme) {
    const ScreenshotFolder pictures;
    auto& themes = harness->locator.get<ThemeProvider>();
    harness->window.resize(900, 600);
    EXPECT_TRUE(pictures.saveInEveryTheme(harness->window, QStringLiteral("sign-in"), &themes));
    harness->click("modeSwitch");
    // Submitting the empty form brings up the field errors, so the register pictures show them
    // too.
    harness->click("submitButton");
    EXPECT_TRUE(pictures.saveInEveryTheme(harness->window, QStringLiteral("register"), &themes));
    // Back to sign-in mode, as signIn below fills in the form in whatever mode it is.
    harness->click("modeSwitch");
    signIn(QStringLiteral("2fa@demo.test"), QStringLiteral("demo-2fa-1"));
    // The pictures must wait for the code screen, otherwise they would show the form again.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return harness->navigator->currentRoute() == routes::twoFactor; }, 10'000));
    EXPECT_TRUE(pictures.saveInEveryTheme(harness->window, QStringLiteral("two-factor"), &themes));
}

} // namespace
