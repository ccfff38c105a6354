"""Several page addresses copied in another program are fetched in one run, each
page with product data into a product of its own, under one progress dialog that
counts the pages and can be cancelled."""

import re
import unittest

from app_session import wait_for
from workspace_case import ADMIN, WorkspaceCase


class FetchAll(WorkspaceCase):
    def copy(self, app, page):
        """Copies a shop page's address in 'another program'; it shows as a card."""
        address = f"{self.standin.url}/shop/{page}"
        self.desktop.set_clipboard(address)
        app.find("push button", re.compile("Fetch product data from " + re.escape(address)))

    def test_copied_pages_become_products(self):
        app = self.start(ADMIN)
        for page in ["walnut-table", "plain-note", "linen-cushion"]:
            self.copy(app, page)
        # The page without data is held back: the dialog shows meanwhile.
        self.hook("faults", {"path": "/shop/plain-note", "hold": True})
        fetch_all = app.find("push button", "Fetch all 3 pages")
        self.desktop.screenshot("fetch_all-button")
        app.click(fetch_all)
        app.find("label", "Fetching page 2 of 3")
        app.find("push button", "Cancel")
        self.desktop.screenshot("fetch_all-progress")
        self.hook("faults", method="DELETE")
        app.find_notice("Product data found on 2 of 3 pages", timeout=60)
        wait_for("two products", lambda: self.products(app)
                 == ["Linen Cushion", "Walnut Side Table"])
        wait_for("the fetch-all button to go",
                 lambda: app.is_gone("push button", re.compile("Fetch all")))
        self.desktop.screenshot("fetch_all-report")
        self.cancel_from_the_keyboard(app)

    def cancel_from_the_keyboard(self, app):
        """Cancel from the keyboard during the first page: that page still becomes a
        product, the run stops there and says so."""
        self.copy(app, "oak-chair")
        self.copy(app, "oak-chair?finish=black")
        self.hook("faults", {"path": "/shop/oak-chair", "hold": True})
        app.click(app.find("push button", "Fetch all 2 pages"))
        app.find("label", "Fetching page 1 of 2")
        app.key("space")  # Cancel holds the focus
        self.desktop.screenshot("fetch_all-stopping")
        self.hook("faults", method="DELETE")
        app.find_notice("Cancelled after 1 of 2 pages; product data found on 1", timeout=60)
        wait_for("the third product", lambda: self.products(app)
                 == ["Linen Cushion", "Oak Dining Chair", "Walnut Side Table"])
        app.stay_alive(2)


if __name__ == "__main__":
    unittest.main()
