"""The whole job by the keyboard alone: sign in, copy a shop page's address in another
program, fetch it, correct the name the page gave, Clip and close the popup; Tab leaves
the form for its buttons, and the buttons' tooltips name their keys."""

from app_session import _atspi, wait_for
from workspace_case import ADMIN, WorkspaceCase

SAVED = "Product saved successfully\nSaved to Trovique"


class Keyboard(WorkspaceCase):
    @staticmethod
    def focused(control):
        return control.getState().contains(_atspi().STATE_FOCUSED)

    def give_focus(self):
        """The window takes the keyboard, as a window manager gives it to a new window."""
        self.desktop.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Trovique$",
                          "windowfocus", "--sync"])

    def tab_to(self, app, control, most=40):
        """Tab until the control has the focus; at most `most` presses."""
        for _ in range(most):
            if self.focused(control):
                return
            app.key("Tab")
        wait_for("the focus on the control", lambda: self.focused(control), timeout=2)

    def test_the_main_job_by_the_keyboard_alone(self):
        app = self.open_app()
        email = app.find("text", "Email", timeout=60)
        self.give_focus()
        self.tab_to(app, email)
        app.type(ADMIN[0])
        app.key("Return")  # on to the password
        password = app.find("password text", "Password")
        wait_for("the password's turn", lambda: self.focused(password))
        app.type(ADMIN[1])
        mark = app.log_mark()
        app.key("Return")
        app.find("push button", "Clear copy board", timeout=60)
        app.wait_for_log(self.READY, after=mark)
        self.assertTrue(app.find("push button", "Clip").description.endswith("(Ctrl+S)"))

        # Copied in another program, fetched with Ctrl+D: the newest page address.
        address = f"{self.standin.url}/shop/walnut-table"
        self.desktop.set_clipboard(address)
        app.find("push button", self.fetch_button(address))
        app.key("ctrl+d")
        name = app.find("text", "Product Name", timeout=60)
        wait_for("the page's name in the form",
                 lambda: app.text_of(name) == "Walnut Side Table", timeout=60)

        # Once the fetch's steps have gone, Ctrl+F finds the field, Tab goes into it, and
        # the name is corrected.
        wait_for("the fetch's steps to close",
                 lambda: app.is_gone("label", "Extracting product data…"), timeout=60)
        app.key("ctrl+f")
        search = app.find("text", "Search fields...")
        wait_for("the field search's turn", lambda: self.focused(search))
        app.type("Product Name")
        wait_for("the search typed", lambda: app.text_of(search) == "Product Name")
        # Past the button that opens the product's page, the one field the search kept.
        self.tab_to(app, name, most=3)
        app.key("ctrl+a")
        app.type("Walnut Side Table, oiled")
        app.key("ctrl+s")
        self.arrived("the corrected product at the service", "received/products",
                     lambda record: record["body"].get("name") == "Walnut Side Table, oiled")
        app.find("label", SAVED, timeout=60)
        app.key("Return")
        wait_for("the popup to close", lambda: app.is_gone("label", SAVED))

        # Tab leaves the form for its buttons.
        clip = app.find("push button", "Clip")
        self.tab_to(app, clip, most=80)
        app.key("Tab")
        wait_for("Clip All after Clip", lambda: self.focused(app.find("push button", "Clip All")))
        app.check_healthy()
