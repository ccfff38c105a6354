"""The real program as a German user has it: a wrong password, a provider's sign-in
given up, a wrong Odoo API key and a failed save each say what went wrong in German,
and no English word of the program is on the screen meanwhile (the company's field
labels are its own, and so are a peer's words inside a sentence)."""

import os
import re
import unittest

from app_session import wait_for
from workspace_case import ADMIN, ADMIN_ODOO_KEY, WorkspaceCase

# Words of the program's English texts that no German text of it holds.
ENGLISH = {
    "again", "and", "answered", "authentication", "cancel", "cancelled", "canceled", "clear",
    "could", "connect", "denied", "error", "exception", "failed", "fetch", "help", "incorrect",
    "invalid", "loading", "not", "password", "please", "refused", "saved", "search", "server",
    "settings", "sign", "successfully", "the", "try", "unable", "was", "with", "wrong", "your",
}
# A peer's own words inside the program's sentence: quoted, or the words of a fault the
# stand-in plays as Odoo.
PEERS_WORDS = re.compile(r"„[^“]*“|\"[^\"]*\"|Failure played by the stand-in")
WORD = re.compile(r"[A-Za-zÄÖÜäöüß]+")


class InGerman(WorkspaceCase):
    provider_sign_in = "browser"

    def setUp(self):
        super().setUp()
        self.desktop.set_preference("app_locale", "de")
        self.desktop.use_test_browser(os.environ["TROVIQUE_APP"])

    def assert_no_english(self, app, where):
        """No English word in any name or description of the program's windows."""
        found = []
        for node in app.find_all():
            for text in (node.name, node.description):
                for word in WORD.findall(PEERS_WORDS.sub(" ", text or "")):
                    if word.lower() in ENGLISH:
                        found.append(f"{word} in {text!r}")
        self.desktop.screenshot(f"{self.id().rpartition('.')[2]}-{where}")
        self.assertEqual(found, [], f"English on the screen {where}")

    def sign_in_german(self, app, password, remember=False):
        app.fill(app.find("text", "E-Mail", timeout=60), ADMIN[0])
        app.fill(app.find("password text", "Passwort"), password)
        if remember:
            app.click(app.find("check box", "30 Tage angemeldet bleiben"))
        app.click(app.find("push button", "Anmelden"))

    def test_failures_are_told_in_german(self):
        app = self.open_app()
        self.sign_in_german(app, "not-the-password")
        app.find("label", re.compile(r"E-Mail-Adresse oder Passwort ist falsch"), timeout=60)
        self.assert_no_english(app, "wrong-password")

        # The provider's sign-in in the browser, given up while the browser holds it.
        self.desktop.hold_browser(True)
        app.click(app.find("push button", "Mit Google anmelden"))
        app.find("label", "Im Browser fortfahren…")
        app.click(app.find("push button", "Abbrechen"))
        app.find("label", "Anmeldung abgebrochen")
        self.assert_no_english(app, "provider-cancelled")
        self.desktop.hold_browser(False)

        self.sign_in_german(app, ADMIN[1], remember=True)
        app.find("push button", "Kopierte Einträge löschen", timeout=60)
        app.quit()
        app = self.open_app()

        # The company's Odoo refuses a wrong key; the right one goes through.
        key = app.find("password text", "API-Schlüssel", timeout=60)
        app.fill(key, "not-the-key")
        app.click(app.find("push button", "Mit CRM verbinden"))
        app.find("label", re.compile(r"Odoo hat den API-Schlüssel abgelehnt"), timeout=60)
        self.assert_no_english(app, "wrong-odoo-key")
        app.fill(key, ADMIN_ODOO_KEY)
        app.click(app.find("push button", "Mit CRM verbinden"))
        wait_for("the product form", lambda: app.is_gone("push button", "Mit CRM verbinden"),
                 timeout=60)

        # A save that Odoo fails.
        app.fill(app.find("text", "Product Name", timeout=60), "Eichenstuhl")
        self.hook("faults", {"path": "/odoo/json/2/product.template/create", "status": 500})
        app.click(app.find("push button", "Speichern"))
        app.find("label", "„Eichenstuhl“ konnte nicht gespeichert werden", timeout=60)
        self.assert_no_english(app, "failed-save")
        self.hook("faults", method="DELETE")
        app.click(app.find("push button", "OK"))
        app.check_healthy()


if __name__ == "__main__":
    unittest.main()
