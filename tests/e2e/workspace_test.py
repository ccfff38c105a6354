"""The workspace of the real program: a page address copied in another program is
taken from the clipboard, fetched, and fills the product form."""

import re
import unittest

from app_session import App, Desktop, StandIn, wait_for

ADMIN = ("admin@demo.test", "demo-admin-1")


class Workspace(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.desktop.set_preference("app_locale", "en")
        self.standin = StandIn(self.desktop)

    def start(self):
        app = App(self.desktop, self.standin)
        self.addCleanup(app.quit)
        self.addCleanup(self.desktop.screenshot, self.id().rpartition(".")[2])
        app.fill(app.find("text", "Email"), ADMIN[0])
        app.fill(app.find("password text", "Password"), ADMIN[1])
        app.click(app.find("push button", "Sign In"))
        app.find("push button", "Clear copy board", timeout=60)
        return app

    def test_a_copied_page_address_fills_the_form(self):
        app = self.start()
        address = f"{self.standin.url}/shop/walnut-table"
        self.desktop.set_clipboard("Nordhus walnut")
        app.find(None, "Nordhus walnut")
        self.desktop.set_clipboard(address)
        fetch = app.find("push button", re.compile("Fetch product data " + re.escape(address)))
        app.click(fetch)
        name = app.find("text", "Product Name")
        wait_for("the fetched name in the form",
                 lambda: app.text_of(name) == "Walnut Side Table", timeout=60)
        # The values came as clipboard entries as well, once each here.
        app.find(None, "TB-WAL-02")
        app.stay_alive(5)


if __name__ == "__main__":
    unittest.main()
