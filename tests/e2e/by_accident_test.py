"""Nothing changes by accident: the wheel scrolls the form over every kind of field and
changes none; Enter and Escape keep the products in both questions that would lose them;
nothing copied during a pause is recorded; a page fetched and saved is not fetched
again by "Fetch all", and a second save of the same product to the service asks first;
Ctrl+Z takes back a value a chip put in; Clear All can be undone."""

import re
import unittest

from app_session import wait_for
from workspace_case import ADMIN, WorkspaceCase

CLEAR_QUESTION = "Are you sure you want to clear all data?"
SAVED_TO_SERVICE = "Saved to the Trovique service"


class ByAccident(WorkspaceCase):
    def type_name(self, app, name):
        """Types the product's name; leaving the field hands it to the product."""
        app.fill(app.find("text", "Product Name"), name)
        app.key("Tab")
        app.find("push button", f"Remove product {name}")

    def new_product(self, app, name):
        app.click(app.find("push button", "Add Product"))
        field = app.find("text", "Product Name")
        wait_for("an empty form", lambda: app.text_of(field) == "")
        self.type_name(app, name)

    def move_pointer(self, x, y):
        """Moves the pointer; the X server takes the clicks that follow where it went. (A
        move that waits for its motion would wait long for one to where it is already.)"""
        self.desktop.run(["xdotool", "mousemove", str(x), str(y)])

    def wheel(self, control, button):
        """Turns the mouse wheel three notches (button 4 up, 5 down) over a control."""
        box = control.queryComponent().getExtents(0)
        self.move_pointer(box.x + box.width // 2, box.y + box.height // 2)
        self.desktop.run(["xdotool", "click", "--repeat", "3", str(button)])

    def bring_into_view(self, control, margin, top, bottom):
        """Turns the wheel in the form's margin, where no field lies, until the control
        shows whole between `top` and `bottom`."""
        self.move_pointer(*margin)
        for _ in range(80):
            box = control.queryComponent().getExtents(0)
            if box.y < top:
                self.desktop.run(["xdotool", "click", "4"])
            elif box.y + box.height > bottom:
                self.desktop.run(["xdotool", "click", "5"])
            else:
                return
        self.fail(f"{control.name!r} never came into view")

    def test_the_wheel_over_every_kind_of_field_scrolls_the_form_and_changes_nothing(self):
        app = self.start(ADMIN)
        self.type_name(app, "Oak Stool")
        # The keyboard rests in the search box: no field has the focus.
        app.click(app.find(None, "Search fields..."))
        search = app.find(None, "Search fields...").queryComponent().getExtents(0)
        clip = app.find("push button", "Clip").queryComponent().getExtents(0)
        # The form's top lies level with the clipboard column's buttons.
        top = app.find("push button", "Clear copy board").queryComponent().getExtents(0)
        margin = (search.x - 6, search.y + 200)
        # A list is named by the choice it shows (Product Type, Product Category, Unit of
        # Measure, with their defaults), the picture box by its field.
        fields = [("combo box", "Consumable"), ("combo box", "All"), ("combo box", "Units"),
                  ("text", "Sales Price"), ("push button", "Image")]
        for role, name in fields:
            control = app.find(role, name)
            self.bring_into_view(control, margin, top.y + top.height, clip.y - 8)
            before = control.queryComponent().getExtents(0).y

            def moved(button):
                self.wheel(control, button)
                try:
                    wait_for(f"the form to scroll under {name}", lambda: control.queryComponent()
                             .getExtents(0).y != before, timeout=5)
                    return True
                except AssertionError:
                    return False

            # Down, or up when the form is at its end already: the form takes the wheel.
            self.assertTrue(moved(5) or moved(4), f"the form did not scroll over {name}")
            self.assertEqual(control.name, name)
        app.click(app.find("push button", "Clip"))
        product = self.arrived("the product at the service", "received/products",
                               lambda record: record["body"].get("name") == "Oak Stool")["body"]
        # What a new product starts with, untouched.
        self.assertEqual(product.get("detailed_type"), "consu")
        self.assertEqual(product.get("categ_id"), 1)
        self.assertEqual(product.get("uom_id"), 1)
        self.assertNotIn("image_1920", product)
        app.check_healthy()

    def test_enter_and_escape_keep_the_products_and_clear_all_can_be_undone(self):
        app = self.start(ADMIN)
        self.type_name(app, "Oak Stool")
        self.new_product(app, "Linen Throw")
        both = ["Linen Throw", "Oak Stool"]
        for key in ("Return", "Escape"):
            app.click(app.find("push button", "Clear All"))
            app.find("label", CLEAR_QUESTION)
            app.key(key)
            wait_for(f"{key} to close the question",
                     lambda: app.is_gone("label", CLEAR_QUESTION))
            self.assertEqual(self.products(app), both, key)

            app.click(app.find(None, ADMIN[0]))
            app.key("Down", "Down", "Return")  # the user menu's "Log out"
            app.find("label", "Unsaved Products")
            app.key(key)
            wait_for(f"{key} to close the warning", lambda: app.is_gone("label", "Unsaved Products"))
            self.assertEqual(self.products(app), both, key)
            self.assertTrue(app.is_gone("push button", "Sign In"))

        # Confirmed by its own button, Clear All empties the list; its notice undoes it.
        self.answer_clear_all(app, CLEAR_QUESTION, confirm=True)
        wait_for("the list emptied", lambda: self.products(app) == ["Current product"])
        app.find("label", "All products were cleared")
        app.click(app.find("push button", "Undo"))
        wait_for("the products back", lambda: self.products(app) == both)
        self.assertEqual(len(self.received("received/products")), 0)
        app.check_healthy()

    def test_nothing_copied_during_a_pause_is_recorded(self):
        app = self.start(ADMIN)
        self.desktop.set_clipboard("Before the pause")
        app.find(None, "Before the pause")
        app.click(app.find("push button", "Pause clipboard monitoring"))
        app.find("label", "Paused")
        self.desktop.set_clipboard("s3cret-Passw0rd")
        app.stay_alive(2.5)  # ticks of the watch would have taken it meanwhile
        app.click(app.find("push button", "Resume clipboard monitoring"))
        wait_for("the pause to end", lambda: app.is_gone("label", "Paused"))
        # A later copy is taken: the watch runs, and it took nothing of the pause.
        self.desktop.set_clipboard("After the pause")
        app.find(None, "After the pause")
        self.assertTrue(app.is_gone(None, "s3cret-Passw0rd"))
        self.assertNotIn("s3cret-Passw0rd", app.log())
        app.check_healthy()

    def test_a_saved_page_is_not_fetched_again_and_saving_it_twice_asks(self):
        app = self.start(ADMIN)
        table = self.fetch(app, "walnut-table", "Product Name", "Walnut Side Table")
        app.click(app.find("push button", "Clip"))
        self.arrived("the table at the service", "received/products",
                     lambda record: record["body"].get("name") == "Walnut Side Table")
        app.find("label", "Product saved successfully\nSaved to Trovique", timeout=60)
        app.click(app.find("push button", "OK"))
        # The page's card says where its product went.
        card = app.find(None, table)
        wait_for("the card's mark", lambda: card.description == SAVED_TO_SERVICE)

        # "Fetch all" takes the two pages copied since, not the saved one.
        for page in ["linen-cushion", "oak-chair"]:
            address = f"{self.standin.url}/shop/{page}"
            self.desktop.set_clipboard(address)
            app.find("push button", self.fetch_button(address))
        app.click(app.find("push button", "Fetch all 2 pages"))
        app.find_notice("Product data found on 2 of 2 pages", timeout=60)
        wait_for("two products", lambda: self.products(app)
                 == ["Linen Cushion", "Oak Dining Chair"])
        self.assertEqual(app.find_all("push button", re.compile("Fetch all")), [])
        app.find("check box", "Include 3 pages fetched already")

        # The saved page fetched again: asked first, then into a product of its own.
        app.click(app.find("push button", self.fetch_button(table)))
        app.find("label", "Page fetched already")
        app.click(app.find("push button", "Fetch again"))
        wait_for("the table again", lambda: self.products(app)
                 == ["Linen Cushion", "Oak Dining Chair", "Walnut Side Table"], timeout=60)
        wait_for("the table in the form",
                 lambda: app.text_of(app.find("text", "Product Name")) == "Walnut Side Table")
        # Saved again to the service, which cannot look it up: this computer's record asks.
        app.click(app.find("push button", "Clip"))
        app.find("label", "Product already exists", timeout=60)
        app.find("label", re.compile("“Walnut Side Table” with the SKU TB-WAL-02 was saved from "
                                     "this computer on "))
        self.desktop.screenshot("saved-before-question")
        app.key("Return")  # "Skip" holds the focus
        app.find_notice("Not saved: the product stays in the list")
        self.assertEqual(len([record for record in self.received("received/products")
                              if record["body"].get("name") == "Walnut Side Table"]), 1)
        self.assertIn("Walnut Side Table", self.products(app))
        app.check_healthy()

    def test_ctrl_z_takes_back_a_value_a_chip_put_in(self):
        app = self.start(ADMIN)
        self.fetch(app, "brass-kettle", "Product Name", "Brass Kettle 1.5 l")
        price = app.find("text", "Sales Price")
        self.assertEqual(app.text_of(price), "45.0")
        app.click(app.find("push button", "59 (regular)"))
        wait_for("the chosen price in the field", lambda: app.text_of(price) == "59")
        # The keyboard stayed in the field the chip belongs to.
        app.key("ctrl+z")
        wait_for("the price before", lambda: app.text_of(price) == "45.0")
        app.click(app.find("push button", "Clip"))
        product = self.arrived("the product at the service", "received/products",
                               lambda record: record["body"].get("name") == "Brass Kettle 1.5 l")
        self.assertEqual(float(product["body"].get("list_price")), 45)
        app.check_healthy()


if __name__ == "__main__":
    unittest.main()
