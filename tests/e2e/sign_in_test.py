"""Signing in to the real program: it reaches the workspace and stays alive."""

import os
import re
import unittest

from app_session import App, Desktop, StandIn, wait_for

ADMIN = ("admin@demo.test", "demo-admin-1")
TWO_FACTOR = ("2fa@demo.test", "demo-2fa-1")
WORKSPACE_READY = "[main] Workspace ready"
IGNORED = "Ignored a callback that belongs to no sign-in under way"


class SignIn(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.desktop.set_preference("app_locale", "en")
        self.standin = StandIn(self.desktop)

    def start(self, *arguments, **options):
        app = App(self.desktop, self.standin, *arguments, **options)
        # Cleanups run last first: the picture, then the program must end cleanly.
        self.addCleanup(app.quit)
        self.addCleanup(self.desktop.screenshot, self.id().rpartition(".")[2])
        return app

    def sign_in(self, app, account, remember=False):
        email, password = account
        app.fill(app.find("text", "Email"), email)
        app.fill(app.find("password text", "Password"), password)
        if remember:
            app.click(app.find("check box", "Remember me for 30 days"))
        app.click(app.find("push button", "Sign In"))

    def assert_in_workspace(self, app):
        app.find("push button", "Clear copy board", timeout=60)
        # Settled: the user's details and the CRM connection were checked.
        wait_for("the workspace to settle",
                 lambda: app.check_healthy() or WORKSPACE_READY in app.log(), timeout=60)
        app.check_healthy()

    def test_password_sign_in(self):
        app = self.start()
        self.sign_in(app, ADMIN)
        self.assert_in_workspace(app)

    def test_two_factor_sign_in(self):
        app = self.start()
        self.sign_in(app, TWO_FACTOR)
        code_field = app.find("text", "Verification Code", timeout=60)
        app.fill(code_field, self.standin.two_factor_code(TWO_FACTOR[0]))
        app.key("Return")
        self.assert_in_workspace(app)

    def test_provider_sign_in(self):
        app = self.start()
        app.click(app.find("push button", "Sign in with Google", timeout=60))
        # The provider's page in the sign-in window: its first button is the first
        # account (Ada Admin). Focus the page, then go to that button and press it.
        app.find("document web", timeout=90)
        window = app.find("filler", "Sign in with Google")
        view = next(child for child in window if child.getRoleName() == "filler")
        app.click_at(view, 8, 8)
        app.key("Tab", "Return")
        self.assert_in_workspace(app)

    def test_provider_sign_in_in_the_users_browser(self):
        self.desktop.use_test_browser(os.environ["TROVIQUE_APP"])
        app = self.start(provider_sign_in="browser")
        # The user gives up while the browser still shows the provider's page: what
        # the browser hands over later is ignored.
        self.desktop.hold_browser(True)
        app.click(app.find("push button", "Sign in with Google", timeout=60))
        app.find("label", "Continue in your browser…")
        self.desktop.screenshot("continue-in-your-browser")
        app.click(app.find("push button", "Cancel"))
        app.find_notice("Authentication cancelled")
        self.desktop.hold_browser(False)
        wait_for("the late callback", lambda: "handler ended" in self.desktop.browser_log())
        self.desktop.check_hand_overs(1)
        wait_for("the late callback ignored", lambda: IGNORED in app.log())
        self.assertTrue(app.is_gone("push button", "Clear copy board"))

        # Signed in through the browser: the second start hands the address over and ends.
        app.click(app.find("push button", "Sign in with Google"))
        self.assert_in_workspace(app)
        self.desktop.check_hand_overs(2)
        # The same address again, or one with another state, changes nothing.
        used = re.findall(r"hand over (\S+)", self.desktop.browser_log())[-1]
        forged = re.sub(r"state=[^&]+", "state=forged", used)
        for address in (used, forged):
            self.desktop.start_again(os.environ["TROVIQUE_APP"], address)
        wait_for("both ignored", lambda: app.log().count(IGNORED) == 3)
        app.stay_alive(1)
        self.assert_in_workspace(app)

    def test_service_address_logged_without_secrets(self):
        address = self.standin.url.replace("http://", "http://someone:s3cret-word@")
        app = self.start("--service-url", address)
        app.find("push button", "Sign In", timeout=60)
        self.assertIn("[main] Service: " + self.standin.url, app.log())
        self.assertNotIn("s3cret-word", app.log())

    def test_stored_session(self):
        app = self.start()
        self.sign_in(app, ADMIN, remember=True)
        app.find("push button", "Clear copy board", timeout=60)
        app.quit()
        again = self.start()
        self.assert_in_workspace(again)


if __name__ == "__main__":
    unittest.main()
