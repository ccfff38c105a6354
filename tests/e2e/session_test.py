"""Two users of the program one after the other, in one run: the second finds
nothing of the first's session once the first has signed out."""

import re
import unittest

from app_session import wait_for
from workspace_case import ADMIN, CORNER_SHOP, WorkspaceCase

COPIED = "TB-WAL-02-OILED"
RULES_INSTEAD = "AI unavailable: Failed to load AI configuration. Used rule-based extraction."


class Session(WorkspaceCase):
    def test_the_next_user_finds_nothing_of_the_previous_one(self):
        # Ada works with her company's Odoo database and its models, and copies a text.
        app = self.start(ADMIN, remember=True)
        self.connect_odoo(app)
        self.desktop.set_clipboard(COPIED)
        app.find(None, COPIED)
        self.sign_out(app, ADMIN[0])

        # Cora, of another company, signs in while the service cannot give her
        # company's models.
        self.hook("faults", {"path": "/api/config/ai", "status": 500})
        self.sign_in(app, CORNER_SHOP)
        self.assertTrue(app.is_gone(None, COPIED), "Ada's clipboard entry is shown to Cora")

        # A page she fetches is read by the rules, never by Ada's company's models.
        asked = len(self.received("received/model-requests"))
        address = f"{self.standin.url}/shop/linen-cushion"
        self.desktop.set_clipboard(address)
        app.click(app.find("push button", re.compile("Fetch product data from " + re.escape(address))))
        app.find("label", RULES_INSTEAD, timeout=60)
        title = app.find("text", "Title")
        wait_for("the fetched title", lambda: app.text_of(title) == "Linen Cushion", timeout=60)
        self.assertEqual(len(self.received("received/model-requests")), asked, "a model was asked")

        # Her product goes to the Trovique service: not through Ada's Odoo connection.
        app.click(app.find("push button", "Clip"))
        self.arrived("the product at the service", "received/products",
                     lambda record: record["body"].get("title") == "Linen Cushion")
        self.assertFalse([record for record in self.received("odoo/product.template")
                          if record.get("name") == "Linen Cushion"])
        app.stay_alive(2)


if __name__ == "__main__":
    unittest.main()
