"""The company's Shopify store in the real program: a product with options, variants,
SKUs and a pasted picture arrives through the store's GraphQL Admin API, the store is
asked before a product goes twice, the connection outlasts an expired token, a
throttled store, a restart and a store that refuses the app, and the store's own app
connects where the vendor's app is kept out. The stand-in plays the store."""

import os
import re
import unittest

from app_session import wait_for
from workspace_case import CORNER_SHOP, WorkspaceCase

PICTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                       "standin", "seed", "pictures", "product.png")
STORE = "corner-shop.myshopify.com"
GRAPHQL = f"/shopify/{STORE}/admin/api/2026-10/graphql.json"
SAVED = "Product saved successfully\nSaved to the Shopify store corner-shop"


class ShopifyStore(WorkspaceCase):
    def connect(self, app):
        """The store's approval in the provider window, by the vendor's app."""
        app.click(app.find("push button", "Connect with Shopify"))
        app.find("text", "Title", timeout=60)
        wait_for("the approval window to close", app.shows_only_its_own_windows, timeout=60)

    def saved(self, app):
        app.find("label", SAVED, timeout=60)
        app.click(app.find("push button", "OK"))
        wait_for("the popup to close", lambda: app.is_gone("label", SAVED))

    def in_store(self, title):
        return self.arrived(f"{title} in the store", "received/shopify-products",
                            lambda record: record["body"].get("title") == title)["body"]

    def fill(self, app, title, sku):
        for field, text in (("Title", title), ("Price", "24.90"), ("SKU", sku)):
            app.fill(self.show_in_form(app, app.find("text", field)), text)

    def graphql_requests(self):
        return self.hook("requests", method="GET")["requests"].get(GRAPHQL, 0)

    def test_a_product_with_variants_and_a_pasted_picture_and_the_same_again(self):
        app = self.start(CORNER_SHOP, remember=True)
        self.connect(app)
        self.fill(app, "Linen Apron", "LA")
        # A picture copied in another program goes into the product's picture.
        self.desktop.set_clipboard_picture(PICTURE)
        app.click(app.find(None, "Image 1"))
        app.click(self.show_in_form(app, app.find("push button", "Image")))
        self.add_attribute(app, "Size", "S, M")
        self.add_attribute(app, "Colour", "Natural, Blue")
        app.click(app.find("push button", "Clip"))
        apron = self.in_store("Linen Apron")
        self.saved(app)
        self.assertEqual(apron["options"], [{"name": "Size", "values": ["S", "M"]},
                                            {"name": "Colour", "values": ["Natural", "Blue"]}])
        self.assertEqual([([chosen["value"] for chosen in variant["selectedOptions"]],
                           variant["inventoryItem"], variant["price"])
                          for variant in apron["variants"]],
                         [(["S", "Natural"], {"sku": "LA-1", "tracked": True}, "24.90"),
                          (["S", "Blue"], {"sku": "LA-2", "tracked": True}, "24.90"),
                          (["M", "Natural"], {"sku": "LA-3", "tracked": True}, "24.90"),
                          (["M", "Blue"], {"sku": "LA-4", "tracked": True}, "24.90")])
        self.assertEqual([(media["status"], media["mimeType"]) for media in apron["media"]],
                         [("READY", "image/png")])

        # The same variant again: the store is asked once, and has it.
        self.fill(app, "Linen Apron", "LA-2")
        before = self.graphql_requests()
        app.click(app.find("push button", "Clip"))
        app.find("label", "Product already exists", timeout=60)
        self.assertEqual(self.graphql_requests() - before, 1)
        app.click(app.find("push button", "Skip"))
        app.find_notice("Not saved: the product stays in the list")
        self.assertEqual(app.text_of(app.find("text", "SKU")), "LA-2")
        app.stay_alive(2)

    def test_the_store_stays_connected_past_an_expired_token_throttling_and_a_refusal(self):
        app = self.start(CORNER_SHOP, remember=True)
        self.connect(app)
        # The token expires within the session: renewed through the service, nothing asked.
        self.hook("shopify/expire-tokens")
        self.fill(app, "Oak Stool", "OS-1")
        app.click(app.find("push button", "Clip"))
        self.in_store("Oak Stool")
        self.saved(app)
        self.assertTrue(app.is_gone("push button", "Connect with Shopify"))

        # A store with an empty bucket: the save waits what it needs and goes again.
        self.fill(app, "Pine Shelf", "PS-1")
        self.hook("shopify/bucket", {"maximumAvailable": 100, "restoreRate": 20,
                                     "currentlyAvailable": 0}, method="PUT")
        app.click(app.find("push button", "Clip"))
        self.in_store("Pine Shelf")
        self.saved(app)
        self.assertIn("Throttled by the store", app.log())
        self.hook("shopify/bucket", {"maximumAvailable": 1000, "restoreRate": 100,
                                     "currentlyAvailable": 1000}, method="PUT")

        # A store whose app settings keep the vendor's app out: the user reads why and
        # where to go, and the product stays.
        self.hook("shopify/app-refused", {"refused": True}, method="PUT")
        self.fill(app, "Brass Kettle", "BK-1")
        app.click(app.find("push button", "Clip"))
        refused = app.find("label", re.compile(r"The store refused this connection"), timeout=60)
        self.assertIn("own app", refused.name)
        app.click(app.find("push button", "OK"))
        self.hook("shopify/app-refused", {"refused": False}, method="PUT")
        self.assertEqual(app.text_of(app.find("text", "Title")), "Brass Kettle")
        app.find("push button", "Remove product Brass Kettle")

        # Past the token's expiry and a restart: the store is still connected.
        self.hook("shopify/expire-tokens")
        app.quit()
        app = self.open_app()
        app.find("text", "Title", timeout=60)
        self.assertTrue(app.is_gone("push button", "Connect with Shopify"))
        app.click(app.find("push button", "Clip"))
        self.in_store("Brass Kettle")
        self.saved(app)

    def test_the_stores_own_app_where_a_forged_callback_is_refused(self):
        app = self.start(CORNER_SHOP, remember=True)
        # A callback naming another store connects nothing.
        self.hook("shopify/callback-shop", {"shop": "evil-store.myshopify.com"}, method="PUT")
        app.click(app.find("push button", "Connect with Shopify"))
        app.find("label", "evil-store.myshopify.com is not your company's store "
                          f"({STORE}): nothing was connected.", timeout=60)
        self.assertIn("named the store \"evil-store.myshopify.com\"", app.log())
        self.hook("shopify/callback-shop", {}, method="PUT")

        # The store's own app by its Client ID and secret.
        console = self.standin.console()
        client_id = re.search(r"Client ID (\S+),", console).group(1)
        secret = re.search(r"Client secret (\S+)", console).group(1)
        for role, name, text in (("text", "Client ID", client_id),
                                 ("password text", "Client secret or access token", secret)):
            app.fill(app.scroll_into_its_view(app.find(role, name)), text)
        app.click(app.scroll_into_its_view(app.find("push button", "Connect with the store's app")))
        app.find("text", "Title", timeout=60)
        self.fill(app, "Birch Tray", "BT-1")
        app.click(app.find("push button", "Clip"))
        self.in_store("Birch Tray")
        self.saved(app)
        self.assertNotIn(secret, app.log())


if __name__ == "__main__":
    unittest.main()
