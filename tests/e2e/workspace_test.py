"""The workspace of the real program: a page address copied in another program is
taken from the clipboard, fetched, fills the product form, and the product is saved
to the company's Odoo database, its Shopify store or the Trovique service."""

import os
import re
import unittest

from app_session import wait_for, wait_for_value
from workspace_case import ADMIN, CORNER_SHOP, WorkspaceCase

SAVED_TO_ODOO = "Product saved successfully\nSaved to Odoo · demo"


class Workspace(WorkspaceCase):
    def close_saved_popup(self, app, saved=SAVED_TO_ODOO):
        app.find("label", saved, timeout=60)
        app.click(app.find("push button", "OK"))
        wait_for("the popup to close", lambda: app.is_gone("label", saved))

    def test_a_product_goes_to_the_companys_odoo_database(self):
        app = self.start(ADMIN, remember=True)
        self.connect_odoo(app)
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
        self.assertTrue(product.get("image_1920"), "the product's picture")
        # Two finishes, two variants: Odoo keeps the typed reference on the first.
        self.arrived("the reference on a variant", "odoo/product.product",
                     lambda variant: variant.get("product_tmpl_id") == product["id"]
                     and variant.get("default_code") == "TB-WAL-02-OILED")
        self.arrived("its attribute line", "odoo/product.template.attribute.line",
                     lambda line: line.get("product_tmpl_id") == product["id"])
        # The entry put into the product is gone from the clipboard section; the
        # others stay for the next product.
        wait_for("the used entry to go", lambda: app.is_gone(None, "TB-WAL-02-OILED"))
        app.find("push button", self.fetch_button(address))
        self.close_saved_popup(app)
        # A page that states its variants fills the attributes: a line each, and the
        # variants Odoo makes take the page's references.
        self.fetch(app, "linen-shirt", "Product Name", "Linen Shirt")
        app.find(None, "White, Blue")
        app.click(app.find("push button", "Clip"))
        shirt = self.arrived("the shirt in Odoo", "odoo/product.template",
                             lambda record: record.get("name") == "Linen Shirt")

        def written():
            """The shirt's attribute lines by their number of values, and the
            references its variants took: the program writes them one by one."""
            lines = [line for line in self.received("odoo/product.template.attribute.line")
                     if line.get("product_tmpl_id") == shirt["id"]]
            references = [variant["default_code"] for variant in self.received("odoo/product.product")
                          if variant.get("product_tmpl_id") == shirt["id"] and variant["default_code"]]
            return [len(line["value_ids"]) for line in lines], sorted(references)

        wait_for_value("the shirt's lines and its variants' references", written,
                       ([2, 2], ["LS-M-BLU", "LS-M-WHT", "LS-S-WHT"]))
        app.stay_alive(3)

    def test_a_product_the_odoo_database_has_already_is_asked_about(self):
        # Someone entered the table in Odoo before, under another name.
        self.odoo_call("product.template/create",
                       {"vals_list": [{"name": "Walnut Table, round", "default_code": "TB-WAL-02"}]})

        def tables():
            return [record for record in self.received("odoo/product.template")
                    if record.get("default_code") == "TB-WAL-02"]

        app = self.start(ADMIN, remember=True)
        self.connect_odoo(app)
        self.fetch(app, "walnut-table", "Product Name", "Walnut Side Table")
        reference = app.find("text", "Internal Reference")
        app.fill(reference, "TB-WAL-02")
        wait_for("the reference in the field", lambda: app.text_of(reference) == "TB-WAL-02")

        app.click(app.find("push button", "Clip"))
        app.find("label", "Product already exists", timeout=60)
        app.find("label", re.compile("A product with the SKU TB-WAL-02 already exists: "
                                     "“Walnut Table, round”. Save “Walnut Side Table” as a new"))
        app.find("push button", "Skip")
        self.desktop.screenshot("duplicate-question")
        app.click(app.find("push button", "Skip"))
        app.find_notice("Not saved: the product stays in the list")
        self.assertEqual(app.text_of(app.find("text", "Product Name")), "Walnut Side Table")
        self.assertEqual(len(tables()), 1, "nothing new in Odoo")

        # The keyboard answers too: "Skip" has the focus, "Save anyway" lies before it.
        app.click(app.find("push button", "Clip"))
        app.find("label", "Product already exists", timeout=60)
        app.key("shift+Tab", "space")
        self.arrived("the product in Odoo", "odoo/product.template",
                     lambda record: record.get("name") == "Walnut Side Table"
                     and record.get("default_code") == "TB-WAL-02")
        app.find("label", SAVED_TO_ODOO)
        app.check_healthy()

    def test_a_structured_data_page_fills_the_odoo_form_while_its_pictures_load(self):
        # The models are off: the rules read the page.
        self.hook("ai-config/c-demo", {"enabled": False, "providers": []}, method="PUT")
        # The page's pictures come later than the program waits for a picture.
        pictures = ("/images/pine-shelf.png", "/images/pine-shelf-side.png")
        for picture in pictures:
            self.hook("faults", {"path": picture, "delayMs": 15000})
        app = self.start(ADMIN, remember=True)
        self.connect_odoo(app)
        self.fetch(app, "pine-shelf", "Product Name", "Kalle Shelf Unit")
        # The common values reach Odoo's fields: the price the page states for
        # machines, with the page's first shown price offered beside it.
        self.assertEqual(app.text_of(app.find("text", "Sales Price")), "229")
        self.assertEqual(app.text_of(app.find("text", "Internal Reference")), "202.481.18")
        self.assertEqual(app.text_of(app.find("text", "Brand")), "Nordhus")
        app.find("push button", re.compile(r"279 \("))
        # The dialog went although the pictures are still on their way.
        app.find_notice("Product data extracted (rule-based)")
        self.assertTrue(app.is_gone(None, "Extracting product data…"))
        # The clipboard column holds readable values only: no vocabulary card, no JSON.
        app.find(None, "Sturdy and quick to build.")
        self.assertEqual(app.find_all("push button", re.compile("Fetch product data .*schema")), [])
        self.assertEqual(app.find_all("push button", re.compile("Fetch all")), [])
        self.assertEqual(app.find_all(None, re.compile(r"\s*[\[{]")), [])
        self.desktop.screenshot("structured-data-page")
        # Meanwhile the pictures were waited for, in the background, and given up.
        for picture in pictures:
            wait_for(f"{picture} given up", lambda: "[ImageAutoLoad] Failed to download: "
                     f"{self.standin.url}{picture}" in app.log(), timeout=60)
        app.check_healthy()

    def test_a_page_built_by_its_script_is_read_in_the_hidden_page(self):
        # The models are off: the rules read the page, which holds no product until its
        # script ran; it is no retail site of the table, so the page itself tells.
        self.hook("ai-config/c-demo", {"enabled": False, "providers": []}, method="PUT")
        app = self.start(ADMIN)
        self.fetch(app, "script-built-lamp", "Product Name", "Ceramic Table Lamp")
        self.assertEqual(app.text_of(app.find("text", "Sales Price")), "89.90")
        app.find_notice("Product data extracted (rule-based)")
        app.click(app.find("push button", "Clip"))
        product = self.arrived("the product at the service", "received/products",
                               lambda record: record["body"].get("name") == "Ceramic Table Lamp")
        self.assertEqual(float(product["body"].get("list_price")), 89.9)
        app.check_healthy()

    def test_a_product_goes_to_the_companys_shopify_store(self):
        app = self.start(CORNER_SHOP, remember=True)
        # The store is connected through its approval page, in the provider window.
        app.click(app.find("push button", "Connect with Shopify"))
        # The approval window may still stand over the card: the fetch waits until it
        # has gone and the store's form shows.
        app.find("text", "Title", timeout=60)
        wait_for("the approval window to close", app.shows_only_its_own_windows, timeout=60)
        self.save_a_cushion(app)

    def test_a_store_approved_in_the_users_browser_takes_the_product(self):
        self.provider_sign_in = "browser"
        self.desktop.use_test_browser(os.environ["TROVIQUE_APP"])
        app = self.start(CORNER_SHOP, remember=True)
        app.click(app.find("push button", "Connect with Shopify"))
        app.find("text", "Title", timeout=60)
        self.desktop.check_hand_overs(1)
        self.save_a_cushion(app)

    def save_a_cushion(self, app):
        self.fetch(app, "linen-cushion", "Title", "Linen Cushion")
        app.click(app.find("push button", "Clip"))
        self.arrived("the product in the store", "received/shopify-products",
                     lambda record: record["body"].get("title") == "Linen Cushion")
        self.close_saved_popup(app, "Product saved successfully\nSaved to the Shopify store corner-shop")
        # A page that states its variants: the attributes fill, and the store's variants
        # carry the page's SKUs and prices.
        self.fetch(app, "wool-scarf", "Title", "Wool Scarf")
        app.find(None, "Short, Long")
        app.click(app.find("push button", "Clip"))
        scarf = self.arrived("the scarf in the store", "received/shopify-products",
                             lambda record: record["body"].get("title") == "Wool Scarf")["body"]
        self.assertEqual([option["name"] for option in scarf["options"]], ["Length", "Colour"])
        self.assertEqual([(*(chosen["value"] for chosen in variant["selectedOptions"]),
                           variant["inventoryItem"].get("sku"), variant["price"])
                          for variant in scarf["variants"]],
                         [("Short", "Grey", "WS-SHORT-GRY", "29.00"),
                          ("Long", "Grey", "WS-LONG-GRY", "34.50")])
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

    def test_other_values_found_on_the_page_are_offered_beside_the_fields(self):
        app = self.start(ADMIN)
        # The model read the price from the page's structured data; the page's first
        # price is the crossed-out regular one, offered beside the field as such.
        self.fetch(app, "brass-kettle", "Product Name", "Brass Kettle 1.5 l")
        app.find("push button", "Brass Kettle (page)")
        price = app.find("text", "Sales Price")
        self.assertEqual(app.text_of(price), "45.0")
        app.click(app.find("push button", "59 (regular)"))
        wait_for("the chosen price in the field", lambda: app.text_of(price) == "59")
        # The values it replaced are offered in turn, saying what they are.
        app.click(app.find("push button", "45 (sale)"))
        wait_for("the price chosen again", lambda: app.text_of(price) == "45")
        # Typed text stays as typed.
        name = app.find("text", "Product Name")
        app.fill(name, "Brass Kettle, polished")
        app.click(price)
        self.assertEqual(app.text_of(name), "Brass Kettle, polished")
        app.click(app.find("push button", "Clip"))
        product = self.arrived("the product at the service", "received/products",
                               lambda record: record["body"].get("name") == "Brass Kettle, polished")
        self.assertEqual(float(product["body"].get("list_price")), 45)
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

    def test_support_tickets_from_the_help_page(self):
        app = self.start(ADMIN)
        app.click(app.find("push button", "Help & Support"))
        app.click(app.find("push button", "My Tickets"))
        waiting = "Prices from a furniture shop arrive without decimals"
        app.click(app.find(None, waiting))
        # Enter twice before the service answers sends the reply once.
        reply = "The chair is at https://shop.example/chair-12"
        app.fill(app.find("text", "Type your reply..."), reply)
        app.key("Return", "Return")
        app.find(None, "Reply sent successfully", timeout=60)
        app.find("label", reply)
        app.stay_alive(1)
        self.assertEqual(len(app.find_all("label", reply)), 1)
        app.click(app.find("push button", "Back"))
        # A new ticket from the list's button appears in the list.
        app.click(app.find("push button", "New Ticket"))
        app.fill(app.find("text", "Subject"), "Crash when saving")
        app.fill(app.find("text", "Message"), "The app closes when I press Clip all.")
        app.click(app.find("push button", "Create Ticket"))
        app.find(None, "Support ticket created successfully", timeout=60)
        app.find(None, "Crash when saving", timeout=60)
        app.click(app.find("push button", "Back"))
        app.click(app.find("push button", "Back"))
        app.find("push button", "Clear copy board")
        app.stay_alive(2)

    def test_data_preferences_and_about_from_the_user_menu(self):
        app = self.start(ADMIN)
        self.open_settings(app)
        app.click(app.find("push button", re.compile("^Data Preferences")))
        analytics = app.find("check box", "Analytics (Optional)")
        chosen = not app.is_checked(analytics)
        app.click(analytics)
        app.click(app.find("push button", "Save"))
        wait_for("the consent dialog to close",
                 lambda: app.is_gone("check box", "Analytics (Optional)"))
        # Asked again, the service answers with the choice just stored.
        self.open_settings(app)
        app.click(app.find("push button", re.compile("^Data Preferences")))
        self.assertEqual(app.is_checked(app.find("check box", "Analytics (Optional)")), chosen)
        app.key("Escape")
        wait_for("the consent dialog to close",
                 lambda: app.is_gone("check box", "Analytics (Optional)"))
        self.open_settings(app)
        app.click(app.find("push button", re.compile("^About")))
        app.find(None, re.compile("© 2026 Trovique"))
        app.click(app.find("push button", "OK"))
        wait_for("the about box to close",
                 lambda: app.is_gone(None, re.compile("© 2026 Trovique")))
        # The program ends cleanly with a dialog still waiting for an answer.
        self.open_settings(app)
        app.click(app.find("push button", re.compile("^Data Preferences")))
        app.find("check box", "Analytics (Optional)")
        app.stay_alive(1)

    @staticmethod
    def open_settings(app):
        """The user menu's first entry; the menu's popup answers the keyboard."""
        app.click(app.find(None, "admin@demo.test"))
        app.key("Down", "Return")
        app.find(None, re.compile("^Data Preferences"))

    def test_guided_tour_on_the_first_visit_and_on_request(self):
        self.desktop.forget_preference("tutorial_completed")
        app = self.start(ADMIN)
        # It comes by itself; each panel's button leads on, the last one ends it.
        answers = ["Next", "I Understand", "Next", "Got it"] + ["Next"] * 5 + ["Done"]
        for number, answer in enumerate(answers, start=1):
            app.find("label", f"{number}/10", timeout=60)
            app.click(app.find("push button", answer))
        wait_for("the tour to end", lambda: app.is_gone("push button", "Skip"))
        wait_for("the tour's completion in the preferences",
                 lambda: self.desktop.preference("tutorial_completed") == "true")
        app.quit()
        # Started again, the program opens the workspace of the stored session: no tour.
        app = self.open_app()
        app.find("push button", "Clear copy board", timeout=60)
        app.stay_alive(2.5)
        self.assertTrue(app.is_gone("push button", "Skip"))
        # The title bar's button shows it again, with the steps whose elements are on
        # screen (the company's Odoo sign-in stands in the form's place now); skipping
        # ends it at any step.
        app.click(app.find("push button", "Show tutorial"))
        app.find("label", "1/7")
        app.click(app.find("push button", "Next"))
        app.find("label", "2/7")
        app.click(app.find("push button", "Skip"))
        wait_for("the tour to end", lambda: app.is_gone("push button", "I Understand"))
        app.find("push button", "Clear copy board")
        app.stay_alive(2)


if __name__ == "__main__":
    unittest.main()
