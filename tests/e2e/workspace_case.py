"""What the tests of the workspace share: a desktop with the stand-in, the program
signed in to a demo account, and the records the stand-in received."""

import json
import re
import unittest
import urllib.request

from app_session import App, Desktop, StandIn, wait_for

ADMIN = ("admin@demo.test", "demo-admin-1")
# The API key of Ada's user of the company's Odoo database, a two-factor user there.
ADMIN_ODOO_KEY = "demo-admin-odoo-key"
CORNER_SHOP = ("shop@corner.test", "corner-shop-1")
# The accessible name of a product card's remove button, before the product's name.
REMOVE_PRODUCT = "Remove product "


class WorkspaceCase(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.desktop.set_preference("app_locale", "en")
        self.standin = StandIn(self.desktop, "--test-hooks")

    # Where the provider's sign-in and the store's approval show (see App).
    provider_sign_in = "embedded"

    def open_app(self, picture=True):
        app = App(self.desktop, self.standin, provider_sign_in=self.provider_sign_in)
        # Cleanups run last first: the picture and, for a failed test, the end of the
        # program's log; then the program must end cleanly.
        self.addCleanup(app.quit)
        self.addCleanup(self.print_log_if_failed, app)
        if picture:
            self.addCleanup(self.desktop.screenshot, self.id().rpartition(".")[2])
        return app

    def print_log_if_failed(self, app, lines=60):
        """The end of the program's log under a failed test's report: what the program
        did while the test waited in vain."""
        result = self._outcome.result
        # A failed subtest is reported under its own object, which names the test.
        if any(getattr(test, "test_case", test) is self
               for test, _ in result.failures + result.errors):
            print(f"--- the last {lines} lines of the program's log ---")
            print("\n".join(app.log().splitlines()[-lines:]))

    # What the program logs once a workspace has brought back the user's products,
    # loaded the user and checked the CRM connection: what it shows then, it shows.
    READY = "Workspace ready"

    @classmethod
    def sign_in(cls, app, account, remember=False):
        app.fill(app.find("text", "Email"), account[0])
        app.fill(app.find("password text", "Password"), account[1])
        if remember:
            app.click(app.find("check box", "Remember me for 30 days"))
        mark = app.log_mark()
        app.click(app.find("push button", "Sign In"))
        app.find("push button", "Clear copy board", timeout=60)
        app.wait_for_log(cls.READY, after=mark)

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

    @staticmethod
    def products(app):
        """The names of the products in the list, in order of name."""
        return sorted(button.name[len(REMOVE_PRODUCT):]
                      for button in app.find_all("push button", re.compile(REMOVE_PRODUCT)))

    def fetch(self, app, page, field, expected, again=False):
        """Copies a shop page's address in 'another program' and fetches it; `again`
        answers the question of a page fetched into a product before."""
        address = f"{self.standin.url}/shop/{page}"
        self.desktop.set_clipboard(address)
        app.click(app.find("push button", self.fetch_button(address)))
        if again:
            app.find("label", "Page fetched already")
            app.click(app.find("push button", "Fetch again"))
        name = app.find("text", field, timeout=60)
        wait_for(f"the fetched {field} in the form",
                 lambda: app.text_of(name) == expected, timeout=60)
        return address

    @staticmethod
    def answer_clear_all(app, question, confirm):
        """Clear All, then its question answered: by the question's own button (it
        bears the action button's name, so it is told apart by its place) or Cancel."""
        clear = app.find("push button", "Clear All")
        app.click(clear)
        app.find("label", question)
        if not confirm:
            app.click(app.find("push button", "Cancel"))
            return
        place = clear.queryComponent().getExtents(0)
        app.click(next(button for button in app.find_all("push button", "Clear All")
                       if button.queryComponent().getExtents(0).y != place.y))

    @staticmethod
    def fetch_button(address):
        return re.compile("Fetch product data from " + re.escape(address))

    def show_in_form(self, app, control):
        """Scrolls the form until the control lies in its view, below the columns' top
        (the clipboard's first button) and above the form's buttons: the wheel turns in
        the form's margin, left of the fields."""
        search = app.find(None, "Search fields...").queryComponent().getExtents(0)
        top = app.find("push button", "Clear copy board").queryComponent().getExtents(0)
        clip = app.find("push button", "Clip").queryComponent().getExtents(0)
        app.scroll_into_view(control, at=(search.x - 6, clip.y - 150), lowest=clip.y - 8,
                             highest=top.y + top.height)
        return control

    def add_attribute(self, app, name, values):
        """The attributes editor lies below the fields: the form scrolls to it."""
        add = self.show_in_form(app, app.find("push button", "Add Attribute"))
        app.fill(app.find("text", "Attribute Name"), name)
        app.fill(app.find("text", "Attribute Values (comma separated)"), values)
        app.click(add)
        app.find(None, name)

    def connect_odoo(self, app, key=ADMIN_ODOO_KEY):
        """The stored session knows the company's Odoo database: its sign-in comes
        first, with an API key (Odoo 19 knows the user by it)."""
        app.fill(app.find("password text", "API Key", timeout=60), key)
        app.click(app.find("push button", "Connect to CRM"))
        wait_for("the product form", lambda: app.is_gone("push button", "Connect to CRM"),
                 timeout=60)

    def sign_out(self, app, email):
        """The user menu's last entry (its popup answers the keyboard); products that
        hold work bring the warning first, which is let go by its own button."""
        app.click(app.find(None, email))
        app.key("Down", "Down", "Return")
        wait_for("the sign-in screen or the warning", lambda: app.find_all(
            "push button", "Sign In") or app.find_all("push button", "Log out anyway"), timeout=60)
        if app.find_all("push button", "Log out anyway"):
            app.click(app.find("push button", "Log out anyway"))
        app.find("push button", "Sign In", timeout=60)

    def hook(self, path, body=None, method="POST"):
        """Calls one of the stand-in's test hooks."""
        request = urllib.request.Request(
            f"{self.standin.url}/test/{path}", method=method,
            data=None if body is None else json.dumps(body).encode(),
            headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(request) as answer:
            return json.load(answer)

    def odoo_call(self, model_method, arguments, key=ADMIN_ODOO_KEY):
        """One JSON-2 call to the stand-in's Odoo, as another Odoo client makes it."""
        request = urllib.request.Request(
            f"{self.standin.url}/odoo/json/2/{model_method}", method="POST",
            data=json.dumps(arguments).encode(),
            headers={"Content-Type": "application/json", "Authorization": f"bearer {key}",
                     "X-Odoo-Database": "demo"})
        with urllib.request.urlopen(request) as answer:
            return json.load(answer)

    def received(self, path):
        return self.hook(path, method="GET")["records"]

    def arrived(self, what, path, matches):
        return wait_for(what, lambda: next(
            (record for record in self.received(path) if matches(record)), None), timeout=60)
