"""Peers that fail while the workspace is in use: the service, the shop's pages and
pictures, the company's models, its Odoo database and its Shopify store. For every
route the workspace asks and each way a peer fails (an error status, no answer
within the client's time limit, a body that is not JSON, a connection closed without
an answer), the user reads in plain words what went wrong, the program runs on, the
product being edited and the clipboard's entries stay, and the same action succeeds
once the peer is well again."""

import contextlib
import json
import re
import unittest
from dataclasses import dataclass

from app_session import wait_for
from workspace_case import ADMIN, ADMIN_ODOO_KEY, CORNER_SHOP, WorkspaceCase

# The program waits for its peers a third as long as it would for real ones (the
# time limit setting), so that a late answer is waited out sooner.
TIME_LIMIT_SCALE = 0.3
# The clients' time limits, in seconds.
START_LIMIT = 10 * TIME_LIMIT_SCALE  # each answer the start waits for
PAGE_LIMIT = 10 * TIME_LIMIT_SCALE  # shop pages and their pictures
SERVICE_LIMIT = 30 * TIME_LIMIT_SCALE  # the Trovique service and Odoo
STORE_LIMIT = 60 * TIME_LIMIT_SCALE  # a Shopify store
MODEL_LIMIT = 60 * TIME_LIMIT_SCALE  # each of the company's models

# The ways a peer fails; a late answer comes a second after the client gave up.
FAILS = {"status": 500}
MALFORMED = {"malformed": True}
DROPS = {"drop": True}


def late(limit):
    return {"delayMs": int((limit + 1) * 1000)}


# A failure's kind in what the user reads: "RequestError: ...", "Exception: ...".
KIND = re.compile(r"\b(?:[A-Z][A-Za-z]*Error|(?:[A-Z][A-Za-z]*)?Exception): ")

CRM_ROUTES = ["/api/config/crm/connection-info", "/api/config/fields"]
PAGE = "/shop/walnut-table"
PICTURES = ["/images/walnut-table.png", "/images/guarded/walnut-table.png"]
MODELS = ["/v1/messages", "/v1/chat/completions"]
STORE_API = "/shopify/corner-shop.myshopify.com/admin/api/2026-10/graphql.json"

FOUND = re.compile(r"Product data extracted")
NOT_FOUND = "No product data found at this URL"
RULES_INSTEAD = re.compile(r"AI unavailable: .+\. Used rule-based extraction\.")
SAVED_TO_SERVICE = "Product saved successfully\nSaved to Trovique"
SAVED_TO_ODOO = "Product saved successfully\nSaved to Odoo · demo"
SAVED_TO_STORE = "Product saved successfully\nSaved to the Shopify store corner-shop"
# Odoo's refusal (its words inside the program's), an answer that is not JSON, no answer.
ODOO_REFUSED = re.compile(r"The Odoo server answered with an error \(HTTP 500\)|"
                          r"Odoo refused the request: \w|Odoo gave an answer that Trovique cannot "
                          r"read|Odoo at \S+ could not be reached: \w")


@dataclass
class Case:
    """A fault on some routes, what the user then reads (a text, or a pattern of its
    start) and how long that may take."""

    name: str
    routes: list
    fault: dict
    message: object
    wait: float = 20
    fills: bool = False  # a fetch still fills the form
    every_route: bool = False  # each route is asked, not only the first that fails


def cases(label, routes, limit, message, tries=1, fills=False, every_route=False):
    """The four faults on the same routes. `message` is what the user reads, or a list
    of it for each fault; a late answer is waited for as long as the client waits,
    `tries` times over."""
    routes = [routes] if isinstance(routes, str) else routes
    messages = message if isinstance(message, list) else [message] * 4
    faults = [("fails", FAILS, 0), ("malformed", MALFORMED, 0), ("drops", DROPS, 0),
              ("late", late(limit), tries * (limit + 2))]
    return [Case(f"{label}-{kind}", routes, fault, text, 20 + waited, fills, every_route)
            for (kind, fault, waited), text in zip(faults, messages)]


class Faults(WorkspaceCase):
    def setUp(self):
        super().setUp()
        self.desktop.env["TROVIQUE_TIME_LIMIT_SCALE"] = str(TIME_LIMIT_SCALE)

    # The stand-in

    def break_routes(self, case):
        """Sets the case's faults; gives what each of its routes had received before."""
        received = self.hook("requests", method="GET")["requests"]
        for route in case.routes:
            self.hook("faults", {"path": route, **case.fault})
        return {route: received.get(route, 0) for route in case.routes}

    def wait_for_requests(self, case, before):
        """Waits until a route of the case (each one, for a case that asks every route)
        received a request since `before`. The stand-in plays a fault as a request
        arrives: lifted sooner, it would not be played for a request that the program
        sends after what the user reads. A failed model passes the page to the rules,
        so the next model's route may never be asked."""
        met = all if case.every_route else any

        def reached():
            received = self.hook("requests", method="GET")["requests"]
            return met(received.get(route, 0) > count for route, count in before.items())

        wait_for(f"a request of {case.routes}", reached, timeout=case.wait)

    def heal(self):
        self.hook("faults", method="DELETE")

    @staticmethod
    @contextlib.contextmanager
    def within(case):
        """Names the case in a failure; the first one ends the test, as the faults it
        leaves would fail the cases after it."""
        try:
            yield
        except AssertionError as failure:
            raise AssertionError(f"{case.name}: {failure}") from failure

    # The program

    def read(self, app, case):
        """The message the user is shown for the case: plain words, never a failure's
        kind. A picture of it goes with the test's pictures."""
        label = app.find("label", case.message, timeout=case.wait)
        text = label.name
        self.desktop.screenshot(f"{self.id().rpartition('.')[2]}-{case.name}")
        self.assertNotRegex(text, KIND, f"{case.name}: the user reads {text!r}")
        return text

    def copy(self, app, text):
        """Copies a text in 'another program'; it shows as an entry of the clipboard."""
        self.desktop.set_clipboard(text)
        return app.find(None, text)

    def close_popup(self, app, message):
        app.click(app.find("push button", "OK"))
        wait_for("the popup to close", lambda: app.is_gone("label", message))

    # Starting

    def test_the_companys_crm_at_the_start(self):
        """A remembered session opens on the company's CRM. When the service cannot
        give its connection details or field schema, the start says why and offers
        another try; once the service is well, the try opens the workspace with the
        sign-in to the company's Odoo database."""
        app = self.open_app(picture=False)
        self.sign_in(app, ADMIN, remember=True)
        app.quit()
        not_loaded = "Your company's CRM settings could not be loaded: "
        table = cases("start", CRM_ROUTES, START_LIMIT, [
            not_loaded + "Server error. Please try again later.",
            not_loaded + "Invalid response from server.",
            not_loaded + "Unable to connect. Please check your internet.",
            re.compile(re.escape(not_loaded) + "(CRM connection info|Field schema) request "
                       "timed out"),
        ])
        self.break_routes(table[0])
        app = self.open_app()
        for number, case in enumerate(table):
            with self.within(case):
                if number:
                    self.break_routes(case)
                    app.click(app.find("push button", "Retry"))
                self.read(app, case)
        self.heal()
        app.click(app.find("push button", "Retry"))
        app.find("password text", "API Key", timeout=60)
        app.find("push button", "Connect to CRM")
        app.check_healthy()

    # Fetching a page

    def fetch_through(self, app, table):
        """Each case on the page's card: the form keeps what the user typed when the
        fetch fails, takes the page when the fetch still finds it, and the fetch
        finds it once the fault is lifted. The clipboard's entries stay throughout."""
        address = self.standin.url + PAGE
        fetch_button = re.compile("Fetch product data from " + re.escape(address))
        kept = "Kept on the board"

        # The clipboard section and the form build their controls anew as they change:
        # each is found when it is used. Once the page made a product, each fetch of it
        # is asked about first and goes into a product of its own.
        made = [False]

        def fetch():
            app.click(app.find("push button", fetch_button))
            if made[0]:
                app.click(app.find("push button", "Fetch again"))

        def name():
            return app.text_of(app.find("text", "Product Name"))

        def type_name():
            app.fill(app.find("text", "Product Name"), "Typed by the user")

        for case in table:
            with self.within(case):
                # Each fetch adds the page's values as entries: the board starts afresh,
                # so that the first entries stay in view.
                app.click(app.find("push button", "Clear copy board"))
                wait_for("an empty board", lambda: app.is_gone(None, kept)
                         and app.is_gone("push button", fetch_button))
                self.desktop.set_clipboard(address)
                app.find("push button", fetch_button)
                self.copy(app, kept)
                # The last success's notice has gone: it cannot pass for this case's.
                wait_for("the notice to go", lambda: app.is_gone("label", FOUND))
                type_name()
                before = self.break_routes(case)
                fetch()
                self.read(app, case)
                wanted = "Walnut Side Table" if case.fills else "Typed by the user"
                wait_for(f"{wanted!r} in the form", lambda: name() == wanted)
                made[0] = made[0] or case.fills
                app.find("push button", fetch_button)
                app.find(None, kept)
                # What the user reads may come before a broken route is asked (the
                # pictures follow the form): the fault stays until it was met.
                self.wait_for_requests(case, before)
                self.heal()
                type_name()
                fetch()
                wait_for("the page in the form", lambda: name() == "Walnut Side Table", timeout=60)
                made[0] = True
                app.check_healthy()

    def test_a_shop_page(self):
        # Neither the models nor the rules read the page (the two models, the models'
        # fall-back and the rules each try it): the form keeps its text, and the user
        # reads what became of the page.
        self.fetch_through(self.start(ADMIN), cases("page", PAGE, PAGE_LIMIT, [
            "The page could not be fetched: it answered with status 500", NOT_FOUND,
            "The page could not be reached",
            re.compile(r"The page did not answer in time: it timed out after ")], tries=4))

    def test_the_pages_pictures(self):
        # Without its pictures the product still fills.
        self.fetch_through(self.start(ADMIN),
                           cases("pictures", PICTURES, PAGE_LIMIT, FOUND, tries=4, fills=True,
                                 every_route=True))

    def test_the_configuration_of_the_companys_models(self):
        # It is read again for each fetch: without it no models serve (the ones read
        # before may be another company's), the rules do and say why. An answer that
        # is not JSON reads as no models.
        self.fetch_through(self.start(ADMIN), cases(
            "configuration", "/api/config/ai", SERVICE_LIMIT,
            [RULES_INSTEAD, FOUND, RULES_INSTEAD, RULES_INSTEAD], fills=True))

    def test_the_companys_models(self):
        # The rules stand in for the models and say so; a late model is passed over for
        # the next one.
        self.fetch_through(self.start(ADMIN), [
            *cases("models", MODELS, MODEL_LIMIT, RULES_INSTEAD, fills=True)[:3],
            Case("first-model-late", [MODELS[0]], late(MODEL_LIMIT), FOUND,
                 20 + MODEL_LIMIT + 2, fills=True),
        ])

    # Saving a product

    def save_through(self, app, table, fields, arrived, saved, looks_up=False):
        """Each case on its own product, typed by the user with a copied reference
        picked from the clipboard: a failed save keeps the product and the entry, and
        the save succeeds once the fault is lifted. `fields` names the form's name,
        price and reference fields; `arrived` finds a saved product at its destination.
        `saved` is the popup naming the destination. A destination that `looks_up`
        products before a save says that it has the
        product when it kept it although its answer failed; the user saves it anyway."""
        name_field, price_field, reference_field = fields
        for number, case in enumerate(table, start=1):
            with self.within(case):
                product, reference = f"Chair {number}", f"REF-{number}-OAK"
                app.fill(app.find("text", name_field), product)
                if price_field:
                    app.fill(app.find("text", price_field), "129.50")
                app.click(self.copy(app, reference))
                field = app.find("text", reference_field)
                app.click(field)
                wait_for("the picked entry in the field", lambda: app.text_of(field) == reference)

                self.break_routes(case)
                app.click(app.find("push button", "Clip"))
                message = self.read(app, case)
                self.close_popup(app, message)
                self.assertEqual(app.text_of(app.find("text", name_field)), product)
                app.find("push button", f"Remove product {product}")
                app.find(None, reference)

                self.heal()
                app.click(app.find("push button", "Clip"))
                if looks_up and case.fault is not DROPS:
                    app.find("label", "Product already exists", timeout=60)
                    app.click(app.find("push button", "Save anyway"))
                app.find("label", saved, timeout=60)
                self.close_popup(app, saved)
                arrived(product, reference)
                wait_for("the used entry to go", lambda: app.is_gone(None, reference))
                app.check_healthy()

    def test_saving_to_the_trovique_service(self):
        app = self.start(ADMIN)

        def arrived(product, reference):
            self.arrived(f"{product} at the service", "received/products",
                         lambda record: record["body"].get("name") == product
                         and record["body"].get("default_code") == reference)

        self.save_through(app, cases("product", "/api/products", SERVICE_LIMIT, [
            "Server error. Please try again later.",
            # The service kept the product but its answer was lost: the next save
            # makes a second one.
            "The service's answer to a new product is not an object",
            "Unable to connect. Please check your internet.",
            "Connection timed out. Please check your internet.",
        ]), ("Product Name", None, "Internal Reference"), arrived, SAVED_TO_SERVICE)

    def connect_to_odoo(self, app, table=()):
        """The workspace's Odoo sign-in: each case's failure shows in the form, which
        keeps the typed key (the last try goes through with it)."""
        key = app.find("password text", "API Key", timeout=60)
        app.fill(key, ADMIN_ODOO_KEY)
        shown = None
        for case in table:
            with self.within(case):
                self.break_routes(case)
                app.click(app.find("push button", "Connect to CRM"))
                if shown:
                    wait_for("the last failure to go", lambda: app.is_gone("label", shown))
                shown = self.read(app, case)
                self.heal()
        app.click(app.find("push button", "Connect to CRM"))
        app.find("text", "Product Name", timeout=60)

    def test_signing_in_to_the_odoo_database(self):
        app = self.start(ADMIN, remember=True)
        self.connect_to_odoo(app, cases(
            "sign-in", "/odoo/json/2/res.users/context_get", SERVICE_LIMIT, ODOO_REFUSED))
        app.check_healthy()

    def test_saving_to_the_odoo_database(self):
        app = self.start(ADMIN, remember=True)
        self.connect_to_odoo(app)

        def arrived(product, reference):
            self.arrived(f"{product} in Odoo", "odoo/product.template",
                         lambda record: record.get("name") == product
                         and record.get("default_code") == reference)

        self.save_through(app, cases("product", "/odoo/json/2/product.template/create",
                                     SERVICE_LIMIT, ODOO_REFUSED),
                          ("Product Name", None, "Internal Reference"), arrived, SAVED_TO_ODOO,
                          looks_up=True)

    def test_saving_to_the_shopify_store(self):
        app = self.start(CORNER_SHOP, remember=True)
        app.click(app.find("push button", "Connect with Shopify"))
        app.find("text", "Title", timeout=60)

        def arrived(product, reference):
            self.arrived(f"{product} in the store", "received/shopify-products",
                         lambda record: record["body"].get("title") == product
                         and reference in json.dumps(record["body"]))

        refused = re.compile(r"The store answered with an error \(HTTP 500\)|"
                             r"The store could not take the request: \w|The store did not answer: \w")
        self.save_through(app, cases("product", STORE_API, STORE_LIMIT, refused),
                          ("Title", "Price", "SKU"), arrived, SAVED_TO_STORE, looks_up=True)

    # Support tickets

    def test_support_tickets(self):
        """The list says it could not load them and offers another try, which shows
        them once the service is well again; the workspace's work waits meanwhile."""
        app = self.start(ADMIN)
        app.fill(app.find("text", "Product Name"), "Typed by the user")
        app.click(app.find("push button", "Help & Support"))
        app.click(app.find("push button", "My Tickets"))
        waiting = "Prices from a furniture shop arrive without decimals"
        app.find(None, waiting, timeout=60)
        for case in cases("list", "/api/support/tickets", SERVICE_LIMIT,
                          "Failed to load tickets"):
            with self.within(case):
                self.break_routes(case)
                app.click(app.find("push button", "Refresh"))
                self.read(app, case)
                self.heal()
                app.click(app.find("push button", "Retry"))
                app.find(None, waiting, timeout=60)
        app.click(app.find("push button", "Back"))
        app.click(app.find("push button", "Back"))
        self.assertEqual(app.text_of(app.find("text", "Product Name")), "Typed by the user")
        app.stay_alive(1)


if __name__ == "__main__":
    unittest.main()
