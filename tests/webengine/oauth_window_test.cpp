#include "core/api/backend_api_client.h"
#include "core/async/spawn.h"
#include "core/auth/oauth_service.h"
#include "core/errors/failure.h"
#include "platform/web_helper_oauth_browser.h"
#include "support/fake_secure_store.h"
#include "support/run_task.h"
#include "support/sign_in_harness.h"
#include "support/standin_suite.h"
#include "webengine/oauth_window.h"
#include "webengine/webengine_oauth_browser.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

// The OAuth window against the stand-in's provider pages, clicked through with
// scripts as a user would.
class OAuthWindowTest : public StandinSuite {
protected:
    // Keeps the event loop running for up to ten seconds until a window shows, and gives null if
    // none does. The caller does not own the window. With several visible the last one listed
    // wins, so a test should have one open at a time.
    static OAuthWindow* openWindow() {
        OAuthWindow* found = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    auto* window = qobject_cast<OAuthWindow*>(widget);
                    // Qt lists hidden top-level widgets too, so a window already closed but not
                    // yet deleted must be passed over.
                    if (window && window->isVisible())
                        found = window;
                }
                return found != nullptr;
            },
            10'000);
        return found;
    }

    // Runs `script` in the open sign-in window once the page holds `selector`.
    static bool runOnPage(const QString& selector, const QString& script) {
        OAuthWindow* window = openWindow();
        if (!window)
            return false;
        // The selector lands inside a single-quoted JavaScript string, so it must not contain
        // single quotes itself. The answer is true only after `script` has run; a page still
        // without the element answers false and can be asked again.
        const QString guarded =
            QStringLiteral("(() => { if (!document.querySelector('%1')) return false; %2; "
                           "return true; })()")
                .arg(selector, script);
        bool done = false;
        // Up to 100 tries with 100 ms pauses, so about ten seconds plus the time the answers take.
        // Stopping at the first true keeps a click from being sent twice.
        for (int attempt = 0; attempt < 100 && !done; ++attempt) {
            std::optional<bool> answer;
            window->view().page()->runJavaScript(
                guarded, [&answer](const QVariant& result) { answer = result.toBool(); });
            // runJavaScript returns at once; its answer arrives only while this wait processes
            // events.
            if (!QTest::qWaitFor([&] { return answer.has_value(); }, 5'000))
                return false;
            done = *answer;
            if (!done)
                QTest::qWait(100);
        }
        return done;
    }

    // The value stands in double quotes because runOnPage and choose put the selector between
    // single ones.
    static QString account(const char* email) {
        return QStringLiteral("button[data-email=\"%1\"]").arg(QLatin1String(email));
    }
    static bool choose(const char* email) {
        return runOnPage(
            account(email),
            QStringLiteral("document.querySelector('%1').click()").arg(account(email)));
    }

    // Drives `task` to its end while the windows work; its result, or its failure.
    template <class T>
    static std::optional<T> waitFor(QCoro::Task<T> task, std::exception_ptr& failure) {
        std::optional<T> result;
        bool finished = false;
        spawn(settle(std::move(task), &result, &failure, &finished));
        (void)QTest::qWaitFor([&] { return finished; }, 60'000);
        // Empty both when the task threw and when 60 seconds ran out; `failure` is set only in the
        // first case.
        return result;
    }
    template <class T>
    static QCoro::Task<> settle(QCoro::Task<T> task, std::optional<T>* result,
                                std::exception_ptr* failure, bool* finished) {
        // Whatever the task throws is stored instead of leaving through spawn, and `finished` is
        // set last on both paths, so waitFor sees a complete outcome as soon as it stops waiting.
        try {
            *result = co_await std::move(task);
        } catch (...) {
            *failure = std::current_exception();
        }
        *finished = true;
    }
};

TEST_F(OAuthWindowTest, ShowsTheProviderPageAndEndsAtTheCallback) {
    WebEngineOAuthBrowser browser;
    const QUrl start(serviceUrl().toString() +
                     QStringLiteral("/api/auth/oauth/google/authorize?state=s-123&"
                                    "code_challenge=c&code_challenge_method=S256"));
    std::exception_ptr failure;
    // The task is kept, not awaited yet: the sign-in ends only after an account is chosen in the
    // window, which the lines below do first.
    auto task = browser.authenticate(start, QStringLiteral("trovique"));
    // The provider's session cookie stays in memory: nothing of it outlives the sign-in.
    OAuthWindow* window = openWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->view().page()->profile()->isOffTheRecord());
    ASSERT_TRUE(choose("admin@demo.test"));
    const auto callback = waitFor(std::move(task), failure);
    ASSERT_TRUE(callback) << errorText(failure).toStdString();
    EXPECT_EQ(callback->scheme(), "trovique");
    const QUrlQuery query(*callback);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("state")), "s-123");
    EXPECT_FALSE(query.queryItemValue(QStringLiteral("code")).isEmpty());
}

TEST_F(OAuthWindowTest, ClosingTheWindowOrWaitingTooLongCancels) {
    const QUrl start(serviceUrl().toString() +
                     QStringLiteral("/api/auth/oauth/google/authorize?state=s-1&"
                                    "code_challenge=c&code_challenge_method=S256"));
    {
        WebEngineOAuthBrowser browser;
        std::exception_ptr failure;
        auto task = browser.authenticate(start, QStringLiteral("trovique"));
        OAuthWindow* window = openWindow();
        ASSERT_TRUE(window);
        window->close();
        EXPECT_FALSE(waitFor(std::move(task), failure));
        EXPECT_EQ(errorText(failure), "Exception: Authentication cancelled");
    }
    {
        // Nobody touches this window, so the limit of one second is what ends the sign-in.
        WebEngineOAuthBrowser browser(std::chrono::seconds(1));
        std::exception_ptr failure;
        EXPECT_FALSE(waitFor(browser.authenticate(start, QStringLiteral("trovique")), failure));
        EXPECT_TRUE(errorText(failure).contains(QLatin1String("cancelled")))
            << errorText(failure).toStdString();
    }
}

// The application's window comes from trovique-web: its failures reach the sign-in
// as the window said them, and a program that cannot run is told as such.
TEST_F(OAuthWindowTest, TheHelperProgramsWindowTellsItsFailure) {
    const QUrl start(serviceUrl().toString() +
                     QStringLiteral("/api/auth/oauth/google/authorize?state=s-2&"
                                    "code_challenge=c&code_challenge_method=S256"));
    const struct {
        const char* program;
        const char* failure;
    } cases[] = {
        {TROVIQUE_WEB_HELPER, "Exception: Authentication cancelled: no answer within 1 seconds"},
        {"/nonexistent/trovique-web", "Exception: The sign-in window could not be opened"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        // The limit appears in the first case's expected text ("within 1 seconds"), so the two
        // must change together.
        WebHelperOAuthBrowser browser(std::chrono::seconds(1), QString::fromLatin1(c.program));
        std::exception_ptr failure;
        EXPECT_FALSE(waitFor(browser.authenticate(start, QStringLiteral("trovique")), failure));
        EXPECT_EQ(errorText(failure), QLatin1String(c.failure));
    }
}

class ProviderSignIn : public OAuthWindowTest {
protected:
    // Declaration order matters: `client` is built from `network` and `store`, and `service` from
    // `client` and `browser`, so each must come after what it uses.
    QNetworkAccessManager network;
    FakeSecureStore store;
    BackendApiClient client{network, store, serviceUrl()};
    WebEngineOAuthBrowser browser;
    OAuthService service{client, browser};
};

// A callback with another state is refused before the service is asked: with the
// callback address failing, the answer is still the state mismatch.
TEST_F(ProviderSignIn, ForgedStateIsRefusedWithoutACallbackRequest) {
    server->setFault(QStringLiteral("/api/auth/oauth/google/callback"), {.status = 500});
    std::exception_ptr failure;
    auto task = service.signInWithOAuth(QStringLiteral("google"), std::nullopt);
    // Swaps the last character of every state field before clicking, so the value changes whatever
    // it was and keeps its length: a final A becomes B, and anything else becomes A.
    ASSERT_TRUE(runOnPage(
        account("admin@demo.test"),
        QStringLiteral("document.querySelectorAll('input[name=state]').forEach(i => i.value = "
                       "i.value.slice(0, -1) + (i.value.endsWith('A') ? 'B' : 'A')); "
                       "document.querySelector('%1').click()")
            .arg(account("admin@demo.test"))));
    const auto result = waitFor(std::move(task), failure);
    // Lifted before the ASSERT below, which could leave the test early with the fault still set.
    server->setFault(QStringLiteral("/api/auth/oauth/google/callback"), {});
    // The mismatch comes back as an error inside the result, not as an exception, so a result must
    // exist.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->error(), "OAuthException: State mismatch - possible CSRF attack");
}

TEST_F(ProviderSignIn, UnknownAccountIsToldToRegisterFirst) {
    std::exception_ptr failure;
    auto task = service.signInWithOAuth(QStringLiteral("google"), std::nullopt);
    ASSERT_TRUE(choose("new.person@example.test"));
    const auto result = waitFor(std::move(task), failure);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->error(), "No account found for new.person@example.test. Please register "
                               "first, then sign in with google.");
    // The refused sign-in must not have created the account on the way.
    EXPECT_FALSE(server->accounts().userByEmail(QStringLiteral("new.person@example.test")));
}

// The whole way: the sign-in screen's Google button, the window, the workspace.
TEST_F(OAuthWindowTest, SignInScreenThroughTheProviderWindow) {
    SignInHarness harness(serviceUrl(), std::make_shared<FakeSecureStore>(),
                          std::make_shared<WebEngineOAuthBrowser>());
    ASSERT_TRUE(QTest::qWaitFor([&] { return harness.providersLoaded(); }, 10'000));
    harness.click("provider_google");
    // Checked before an account is chosen, while the sign-in is still pending: the button must not
    // start a second one.
    EXPECT_FALSE(harness.find("provider_google")->isEnabled());
    ASSERT_TRUE(choose("admin@demo.test"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return harness.workspaceOpened; }, 20'000));
    EXPECT_TRUE(harness.fieldSchema);
}

} // namespace
