"""What the tests of the workspace share: a desktop with the stand-in, the program
signed in to a demo account, and the records the stand-in received."""

import json
import unittest
import urllib.request

from app_session import App, Desktop, StandIn, wait_for

ADMIN = ("admin@demo.test", "demo-admin-1")
CORNER_SHOP = ("shop@corner.test", "corner-shop-1")


class WorkspaceCase(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.desktop.set_preference("app_locale", "en")
        self.standin = StandIn(self.desktop, "--test-hooks")

    def open_app(self, picture=True):
        app = App(self.desktop, self.standin)
        # Cleanups run last first: the picture, then the program must end cleanly.
        self.addCleanup(app.quit)
        if picture:
            self.addCleanup(self.desktop.screenshot, self.id().rpartition(".")[2])
        return app

    @staticmethod
    def sign_in(app, account, remember=False):
        app.fill(app.find("text", "Email"), account[0])
        app.fill(app.find("password text", "Password"), account[1])
        if remember:
            app.click(app.find("check box", "Remember me for 30 days"))
        app.click(app.find("push button", "Sign In"))
        app.find("push button", "Clear copy board", timeout=60)

    def start(self, account, remember=False):
        """Signs in; remembered, the program starts again so that it opens the
        workspace from the stored session, with the company's CRM connection."""
        app = self.open_app(picture=not remember)
        self.sign_in(app, account, remember)
        if not remember:
            return app
        app.quit()
        app = self.open_app()
        app.find("push button", "Clear copy board", timeout=60)
        return app

    def hook(self, path, body=None, method="POST"):
        """Calls one of the stand-in's test hooks."""
        request = urllib.request.Request(
            f"{self.standin.url}/test/{path}", method=method,
            data=None if body is None else json.dumps(body).encode(),
            headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(request) as answer:
            return json.load(answer)

    def received(self, path):
        return self.hook(path, method="GET")["records"]

    def arrived(self, what, path, matches):
        return wait_for(what, lambda: next(
            (record for record in self.received(path) if matches(record)), None), timeout=60)
