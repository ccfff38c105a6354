"""The company's Odoo as it is today, in the real program: a two-factor user signs in
with an API key, over JSON-2 on Odoo 19 and over JSON-RPC (with the login) on Odoo 17;
a product with two attributes and four variant references is saved and found again
by them; an expired key brings the sign-in back and keeps the products; an address
that is not Odoo says so."""

import re
import unittest

from app_session import wait_for, wait_for_value
from workspace_case import ADMIN, WorkspaceCase

SHOE_REFERENCES = ["TS-42-GRY", "TS-42-NVY", "TS-43-GRY", "TS-43-NVY"]


class Odoo(WorkspaceCase):
    def requests(self):
        return self.hook("requests", method="GET")["requests"]

    def save_the_shoe_twice(self, app):
        """The trail shoe's page states two sizes, two colours and a reference per
        variant: saved, it is one template with two lines whose four variants hold the
        references; saved again, Odoo has it."""
        self.fetch(app, "trail-shoe", "Product Name", "Trail Shoe")
        app.find(None, "42, 43")
        app.click(app.find("push button", "Clip"))
        shoe = self.arrived("the shoe in Odoo", "odoo/product.template",
                            lambda record: record.get("name") == "Trail Shoe")

        def written():
            """The template's lines by their number of values, and its variants'
            references: the template comes with its lines, the references after it."""
            lines = [line for line in self.received("odoo/product.template.attribute.line")
                     if line.get("product_tmpl_id") == shoe["id"]]
            references = [variant["default_code"] for variant in self.received("odoo/product.product")
                          if variant.get("product_tmpl_id") == shoe["id"]]
            return [len(line["value_ids"]) for line in lines], sorted(map(str, references))

        wait_for_value("the shoe's lines and its variants' references", written,
                       ([2, 2], SHOE_REFERENCES))
        app.find("label", "Product saved successfully\nSaved to Odoo · demo", timeout=60)
        app.click(app.find("push button", "OK"))

        self.fetch(app, "trail-shoe", "Product Name", "Trail Shoe", again=True)
        app.click(app.find("push button", "Clip"))
        app.find("label", "Product already exists", timeout=60)
        app.find("label", re.compile(r"A product with the SKU TS-4\d-\w+ already exists: "
                                     r"“Trail Shoe”"))
        app.click(app.find("push button", "Skip"))
        app.find_notice("Not saved: the product stays in the list")
        self.assertEqual(len([record for record in self.received("odoo/product.template")
                              if record.get("name") == "Trail Shoe"]), 1, "saved once")

    def test_a_two_factor_user_of_odoo_19_saves_over_json_2(self):
        app = self.start(ADMIN, remember=True)
        # The key alone, and where a user makes one; never the Odoo password.
        app.find("label", re.compile(r"Make a key in Odoo under Preferences → Account Security → "
                                     r"New API Key"), timeout=60)
        self.assertEqual(app.find_all("text", "Username"), [])
        self.connect_odoo(app)
        self.save_the_shoe_twice(app)
        requests = self.requests()
        self.assertTrue(requests.get("/odoo/json/2/product.template/create"))
        self.assertFalse([path for path in requests if path == "/odoo/jsonrpc"],
                         "Odoo 19 is spoken to in JSON-2 only")
        app.check_healthy()

    def test_an_odoo_17_user_saves_over_json_rpc(self):
        self.hook("odoo/version", {"version": "17.0"}, method="PUT")
        app = self.start(ADMIN, remember=True)
        app.fill(app.find("text", "Username", timeout=60), ADMIN[0])
        self.connect_odoo(app)
        self.save_the_shoe_twice(app)
        requests = self.requests()
        self.assertTrue(requests.get("/odoo/jsonrpc"))
        self.assertFalse([path for path in requests if path.startswith("/odoo/json/2/")])
        app.check_healthy()

    def test_an_expired_key_brings_the_sign_in_back_and_keeps_the_products(self):
        app = self.start(ADMIN, remember=True)
        self.connect_odoo(app)
        name = app.find("text", "Product Name")
        app.fill(name, "Oak Stool")
        wait_for("the typed name", lambda: app.text_of(name) == "Oak Stool")
        # The key reaches its date: the next save is refused.
        self.hook("odoo/api-keys/expire")
        app.click(app.find("push button", "Clip"))
        app.find("label", re.compile(r"Odoo refused the API key: it may have expired"), timeout=60)
        app.find("push button", "Remove product Oak Stool")
        # A new key, made in Odoo: the product is still there, and now it goes.
        key = self.hook("odoo/api-keys", {"login": ADMIN[0]})["key"]
        self.connect_odoo(app, key)
        self.assertEqual(app.text_of(app.find("text", "Product Name")), "Oak Stool")
        app.click(app.find("push button", "Clip"))
        self.arrived("the stool in Odoo", "odoo/product.template",
                     lambda record: record.get("name") == "Oak Stool")
        app.find("label", "Product saved successfully\nSaved to Odoo · demo", timeout=60)
        app.check_healthy()

    def test_an_address_that_is_not_odoo_says_so(self):
        # The company's CRM settings point at the shop's pages.
        address = f"{self.standin.url}/shop"
        self.hook("crm-connection/c-demo", {"url": address, "dbName": "demo"}, method="PUT")
        app = self.start(ADMIN, remember=True)
        app.find("label", f"{address} does not answer as an Odoo server. Check the Odoo address "
                 "in your company's CRM settings.", timeout=60)
        app.find("push button", "Connect to CRM")
        app.check_healthy()


if __name__ == "__main__":
    unittest.main()
