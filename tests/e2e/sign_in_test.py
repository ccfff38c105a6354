"""Signing in to the real program: it reaches the workspace and stays alive."""

import unittest

from app_session import App, Desktop, StandIn, wait_for

ADMIN = ("admin@demo.test", "demo-admin-1")
TWO_FACTOR = ("2fa@demo.test", "demo-2fa-1")
WORKSPACE_READY = "[main] Workspace ready"


class SignIn(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.desktop.set_preference("app_locale", "en")
        self.standin = StandIn(self.desktop)

    def start(self, *arguments):
        app = App(self.desktop, self.standin, *arguments)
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
