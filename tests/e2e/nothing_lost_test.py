"""Nothing typed is lost: the products being edited outlive a killed program and an
ended session and belong to their own user alone; a save is sent once and removes
the product it saved; a locked keychain keeps the session; quitting while requests
wait ends cleanly."""

import glob
import os
import re
import unittest

from app_session import wait_for
from workspace_case import ADMIN, CORNER_SHOP, WorkspaceCase

BACK = "Unsaved products from your last session have been restored."


class NothingLost(WorkspaceCase):
    def select(self, app, name):
        """Clicks a product's card: the remove button's parent."""
        app.click(app.find("push button", f"Remove product {name}").parent)
        wait_for(f"{name} in the form",
                 lambda: app.text_of(app.find("text", "Product Name")) == name)

    @staticmethod
    def saved(app, popup="Product saved successfully\nSaved to Odoo · demo"):
        app.find("label", popup, timeout=60)
        app.click(app.find("push button", "OK"))

    def new_product(self, app, name):
        app.click(app.find("push button", "Add Product"))
        field = app.find("text", "Product Name")
        wait_for("an empty form", lambda: app.text_of(field) == "")
        self.type_name(app, name)

    @staticmethod
    def type_name(app, name):
        """Types the product's name; leaving the field hands it to the product."""
        app.fill(app.find("text", "Product Name"), name)
        app.key("Tab")
        app.find("push button", f"Remove product {name}")

    def drafts_hold(self, *texts):
        """Whether the program's drafts on disk hold every text: what a kill keeps. (The
        record of what was saved from this computer lies beside them.)"""
        folder = os.path.join(self.desktop.env["XDG_DATA_HOME"], "trovique", "drafts")
        for path in glob.glob(os.path.join(folder, "*.json")):
            if path.endswith(".saved.json"):
                continue
            with open(path, errors="replace") as drafts:
                content = drafts.read()
            if all(text in content for text in texts):
                return True
        return False

    def test_products_outlive_a_killed_program(self):
        app = self.start(ADMIN, remember=True)
        self.connect_odoo(app)
        self.fetch(app, "walnut-table", "Product Name", "Walnut Side Table")
        self.new_product(app, "Oak Stool")
        self.new_product(app, "Linen Throw")
        self.add_attribute(app, "Colour", "Sand, Slate")
        self.select(app, "Oak Stool")
        # The walnut table's picture came in the background.
        wait_for("the products and the picture on disk", lambda: self.drafts_hold(
            "Walnut Side Table", "Oak Stool", "Slate", '"current":1', '"image_1920":"'),
            timeout=60)
        app.kill()

        app = self.open_app()
        app.find("label", BACK, timeout=60)
        wait_for("the three products", lambda: self.products(app)
                 == ["Linen Throw", "Oak Stool", "Walnut Side Table"])
        self.assertEqual(app.text_of(app.find("text", "Product Name")), "Oak Stool")
        # The stored Odoo sign-in holds: each product goes as it was filled.
        self.select(app, "Walnut Side Table")
        app.click(app.find("push button", "Clip"))
        table = self.arrived("the table in Odoo", "odoo/product.template",
                             lambda record: record.get("name") == "Walnut Side Table")
        self.assertTrue(table.get("image_1920"), "the table's picture")
        self.saved(app)
        wait_for("the saved product to leave the list", lambda: self.products(app)
                 == ["Linen Throw", "Oak Stool"])
        self.select(app, "Linen Throw")
        app.click(app.find("push button", "Clip"))
        throw = self.arrived("the throw in Odoo", "odoo/product.template",
                             lambda record: record.get("name") == "Linen Throw")
        self.arrived("its colours", "odoo/product.template.attribute.line",
                     lambda line: line.get("product_tmpl_id") == throw["id"])
        self.saved(app)
        wait_for("the saved products gone from disk", lambda: not self.drafts_hold("Linen Throw")
                 and self.drafts_hold("Oak Stool"))
        app.stay_alive(2)

    def test_an_ended_session_keeps_the_products_for_their_user_alone(self):
        app = self.start(ADMIN)
        self.type_name(app, "Oak Stool")
        self.new_product(app, "Linen Throw")
        wait_for("the products on disk", lambda: self.drafts_hold("Oak Stool", "Linen Throw"))
        # The service ends every session (a revoked token) while the products wait.
        self.hook("sessions", method="DELETE")
        app.click(app.find("push button", "Clip"))
        app.find("label", "Session Expired", timeout=60)
        app.click(app.find("push button", "OK"))

        # A user of another company on the same computer finds none of them.
        self.sign_in(app, CORNER_SHOP)
        self.assertEqual(self.products(app), ["Current product"])
        self.assertFalse(app.find_all("label", BACK))
        self.sign_out(app, CORNER_SHOP[0])

        # Back again, the first user finds them as they were.
        self.sign_in(app, ADMIN)
        app.find("label", BACK, timeout=60)
        wait_for("both products", lambda: self.products(app) == ["Linen Throw", "Oak Stool"])
        self.assertEqual(app.text_of(app.find("text", "Product Name")), "Linen Throw")

        # Signing out on purpose lets them go.
        self.sign_out(app, ADMIN[0])
        wait_for("the drafts removed", lambda: not self.drafts_hold("Oak Stool"))
        self.sign_in(app, ADMIN)
        self.assertEqual(self.products(app), ["Current product"])

    def test_a_save_is_sent_once_and_the_clipboard_keeps_newer_copies(self):
        app = self.start(ADMIN)
        # Copied in another program: A, B, then A again; deleting B leaves A there.
        for text in ["TB-ALPHA", "TB-BRAVO", "TB-ALPHA"]:
            self.desktop.set_clipboard(text)
            app.find(None, text)
        # Its delete button shows while the pointer rests on the entry.
        entry = app.find(None, "TB-BRAVO").queryComponent().getExtents(0)
        self.desktop.run(["xdotool", "mousemove", "--sync", str(entry.x + entry.width // 2),
                          str(entry.y + entry.height // 2)])
        app.click(app.find("push button", "Delete TB-BRAVO"))
        wait_for("B's entry gone", lambda: app.is_gone(None, "TB-BRAVO"))
        app.stay_alive(1)
        self.assertEqual(self.desktop.run(["xclip", "-selection", "clipboard", "-o"]), "TB-ALPHA")

        # The service answers the save late: the save holds the window meanwhile, and
        # it cannot be sent twice.
        self.type_name(app, "Oak Stool")
        self.hook("faults", {"path": "/api/products", "delayMs": 5000})
        clip = app.find("push button", "Clip")
        app.click(clip)
        wait_for("Clip disabled while the save runs", lambda: not app.is_enabled(clip))
        self.assertFalse(app.is_enabled(app.find("push button", "Clip All")))
        self.saved(app, "Product saved successfully\nSaved to Trovique")
        wait_for("the saved product gone", lambda: self.products(app) == ["Current product"])
        wait_for("Clip enabled again", lambda: app.is_enabled(clip))
        self.assertEqual(len([record for record in self.received("received/products")
                              if record["body"].get("name") == "Oak Stool"]), 1)
        app.check_healthy()

    def test_clip_all_saves_each_product_and_clear_all_asks_first(self):
        app = self.start(ADMIN)
        self.type_name(app, "Oak Stool")
        self.new_product(app, "Linen Throw")
        app.click(app.find("push button", "Clip All"))
        app.find("label", "All 2 products saved successfully!", timeout=60)
        app.click(app.find("push button", "OK"))
        wait_for("the saved products gone", lambda: self.products(app) == ["Current product"])
        self.assertEqual(sorted(record["body"].get("name")
                                for record in self.received("received/products")),
                         ["Linen Throw", "Oak Stool"])

        # Clear All asks first: answered "Cancel", the products stay; confirmed, they go.
        self.type_name(app, "Walnut Shelf")
        self.new_product(app, "Pine Crate")
        question = "Are you sure you want to clear all data?"
        self.answer_clear_all(app, question, confirm=False)
        wait_for("the question to close", lambda: app.is_gone("label", question))
        self.assertEqual(self.products(app), ["Pine Crate", "Walnut Shelf"])
        self.answer_clear_all(app, question, confirm=True)
        wait_for("the list emptied", lambda: self.products(app) == ["Current product"])
        self.assertEqual(app.text_of(app.find("text", "Product Name")), "")
        self.assertEqual(len(self.received("received/products")), 2, "Clear All sent nothing")
        app.check_healthy()

    def test_a_locked_keychain_keeps_the_session_and_the_products(self):
        app = self.start(ADMIN)
        self.type_name(app, "Oak Stool")
        self.desktop.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.secrets",
                          "--object-path", "/org/freedesktop/secrets", "--method",
                          "org.freedesktop.Secret.Service.Lock",
                          "['/org/freedesktop/secrets/collection/login']"])
        app.click(app.find("push button", "Clip"))
        # The keyring asks for its password in a window of its own; the user gives up.
        self.cancel_keyring_prompt(app)
        app.find("label", re.compile("The system keychain is locked or unavailable"), timeout=60)
        self.desktop.screenshot("locked-keychain")
        app.click(app.find("push button", "OK"))
        app.stay_alive(1)
        self.assertTrue(app.is_gone("push button", "Sign In"))
        self.assertEqual(self.products(app), ["Oak Stool"])
        self.assertEqual(self.received("received/products"), [])

    def cancel_keyring_prompt(self, app):
        """Waits for the keyring's own window and answers it with Escape. The desktop
        has no window manager: the window is found by its title, and given the
        keyboard before each key, which is sent again only while the window stays."""

        def prompts():
            return self.desktop.run(["xdotool", "search", "--onlyvisible", "--name",
                                     "^Unlock Login Keyring$"], check=False).split()

        prompt = wait_for("the keyring's question", prompts, timeout=60)[0]

        def answered():
            if not prompts():
                return True
            self.desktop.run(["xdotool", "windowfocus", "--sync", prompt], check=False)
            app.key("Escape")
            return False

        wait_for("the keyring's question to close", answered, timeout=30, interval=1)

    def test_quitting_while_a_model_is_asked_ends_cleanly(self):
        # The page comes at once; the company's first model answers only after a minute.
        self.hook("faults", {"path": "/v1/messages", "delayMs": 60000})
        app = self.start(ADMIN)
        address = f"{self.standin.url}/shop/walnut-table"
        self.desktop.set_clipboard(address)
        app.click(app.find("push button", self.fetch_button(address)))
        app.find("label", re.compile("Extracting product data"), timeout=60)
        wait_for("the model asked", lambda: self.received("received/model-requests"), timeout=60)
        app.quit(timeout=30)


if __name__ == "__main__":
    unittest.main()
