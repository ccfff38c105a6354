"""The workspace of the real program: a page address copied in another program is
taken from the clipboard, fetched, fills the product form, and the product is saved
to the company's Odoo database, its Shopify store or the Trovique service."""

import json
import re
import unittest
import urllib.request

from app_session import App, Desktop, StandIn, wait_for

ADMIN = ("admin@demo.test", "demo-admin-1")
CORNER_SHOP = ("shop@corner.test", "corner-shop-1")


class Workspace(unittest.TestCase):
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

    def start(self, account, remember=False):
        """Signs in; remembered, the program starts again so that it opens the
        workspace from the stored session, with the company's CRM connection."""
        app = self.open_app(picture=not remember)
        app.fill(app.find("text", "Email"), account[0])
        app.fill(app.find("password text", "Password"), account[1])
        if remember:
            app.click(app.find("check box", "Remember me for 30 days"))
        app.click(app.find("push button", "Sign In"))
        app.find("push button", "Clear copy board", timeout=60)
        if not remember:
            return app
        app.quit()
        app = self.open_app()
        app.find("push button", "Clear copy board", timeout=60)
        return app

    def fetch(self, app, page, field, expected):
        """Copies a shop page's address in 'another program' and fetches it."""
        address = f"{self.standin.url}/shop/{page}"
        self.desktop.set_clipboard(address)
        app.click(app.find("push button", self.fetch_button(address)))
        name = app.find("text", field, timeout=60)
        wait_for(f"the fetched {field} in the form",
                 lambda: app.text_of(name) == expected, timeout=60)
        return address

    @staticmethod
    def fetch_button(address):
        return re.compile("Fetch product data " + re.escape(address))

    def received(self, path):
        with urllib.request.urlopen(f"{self.standin.url}/test/{path}") as answer:
            return json.load(answer)["records"]

    def arrived(self, what, path, matches):
        return wait_for(what, lambda: next(
            (record for record in self.received(path) if matches(record)), None), timeout=60)

    def add_attribute(self, app, name, values):
        """The attributes editor lies below the fields: the form scrolls to it."""
        add = app.find("push button", "Add Attribute")
        # The wheel turns in the form's margin, left of the fields, above the buttons.
        search = app.find(None, "Search fields...").queryComponent().getExtents(0)
        clip = app.find("push button", "Clip").queryComponent().getExtents(0)
        app.scroll_into_view(add, at=(search.x - 6, search.y + 200), lowest=clip.y - 8)
        app.fill(app.find("text", "Attribute Name"), name)
        app.fill(app.find("text", "Attribute Values (comma separated)"), values)
        app.click(add)
        app.find(None, name)

    def test_a_product_goes_to_the_companys_odoo_database(self):
        app = self.start(ADMIN, remember=True)
        # The stored session knows the company's Odoo database: its sign-in comes first.
        app.fill(app.find("text", "Username"), ADMIN[0])
        app.fill(app.find("password text", "Password"), ADMIN[1])
        app.click(app.find("push button", "Connect to CRM"))
        address = self.fetch(app, "walnut-table", "Product Name", "Walnut Side Table")
        # A text copied in another program goes into a field: picked, then clicked into.
        self.desktop.set_clipboard("TB-WAL-02-OILED")
        app.click(app.find(None, "TB-WAL-02-OILED"))
        reference = app.find("text", "Internal Reference")
        app.click(reference)
        wait_for("the copied text in the field",
                 lambda: app.text_of(reference) == "TB-WAL-02-OILED")
        self.add_attribute(app, "Finish", "Oiled, Lacquered")
        app.click(app.find("push button", "Clip"))
        product = self.arrived("the product in Odoo", "odoo/product.template",
                               lambda record: record.get("name") == "Walnut Side Table")
        self.assertEqual(product.get("default_code"), "TB-WAL-02-OILED")
        self.assertTrue(product.get("image_1920"), "the product's picture")
        self.arrived("its attribute line", "odoo/product.template.attribute.line",
                     lambda line: line.get("product_tmpl_id") == product["id"])
        # The entry put into the product is gone from the clipboard section; the
        # others stay for the next product.
        wait_for("the used entry to go", lambda: app.is_gone(None, "TB-WAL-02-OILED"))
        app.find("push button", self.fetch_button(address))
        app.stay_alive(3)

    def test_a_product_goes_to_the_companys_shopify_store(self):
        app = self.start(CORNER_SHOP, remember=True)
        # The store is connected through its approval page, in the provider window.
        app.click(app.find("push button", "Connect with Shopify"))
        self.fetch(app, "linen-cushion", "Title", "Linen Cushion")
        app.click(app.find("push button", "Clip"))
        self.arrived("the product in the store", "received/shopify-products",
                     lambda record: record["body"].get("title") == "Linen Cushion")
        app.stay_alive(3)

    def test_a_product_goes_to_the_trovique_service(self):
        app = self.start(ADMIN)
        self.fetch(app, "walnut-table", "Product Name", "Walnut Side Table")
        # The values came as clipboard entries as well, once each here.
        app.find(None, "TB-WAL-02")
        app.click(app.find("push button", "Clip"))
        self.arrived("the product at the service", "received/products",
                     lambda record: record["body"].get("name") == "Walnut Side Table")
        app.stay_alive(3)

    def test_help_and_feedback_from_the_title_bar(self):
        app = self.start(ADMIN)
        app.click(app.find("push button", "Help & Support"))
        app.click(app.find(None, "Getting Started"))
        app.find(None, "How do I connect my CRM?")
        app.click(app.find("push button", "Back"))
        app.click(app.find("push button", "Send feedback"))
        app.click(app.find("push button", "4 stars"))
        app.fill(app.find("text", "Tell us more (optional)"), "Fetching is quick.")
        app.click(app.find("push button", "Send Feedback"))
        self.arrived("the feedback at the service", "received/feedback",
                     lambda record: record["body"].get("rating") == 4
                     and record["body"].get("message") == "Fetching is quick.")
        app.find(None, "Thank you for your feedback!")
        app.stay_alive(3)


if __name__ == "__main__":
    unittest.main()
