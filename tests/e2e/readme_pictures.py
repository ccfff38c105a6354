"""The README's pictures, taken of the real program against the stand-in: the sign-in
screen, the workspace with a fetched product, and the same in the dark theme.

    TROVIQUE_APP=... TROVIQUE_STANDIN=... /usr/bin/python3 readme_pictures.py FOLDER
"""

import os
import re
import sys

from app_session import App, Desktop, StandIn, wait_for


def picture(desktop, app, folder, name):
    """The program's window alone, as a PNG file."""
    box = app.frame.queryComponent().getExtents(0)
    path = os.path.join(folder, f"{name}.png")
    desktop.run(["import", "-window", "root", "-crop",
                 f"{box.width}x{box.height}+{box.x}+{box.y}", "+repage", path])
    print(path)


def main(folder):
    os.makedirs(folder, exist_ok=True)
    desktop = Desktop(size="1280x860")
    try:
        desktop.set_preference("app_locale", "en")
        standin = StandIn(desktop)
        app = App(desktop, standin)
        email = app.find("text", "Email", timeout=60)
        app.stay_alive(1)
        picture(desktop, app, folder, "sign-in")

        app.fill(email, "admin@demo.test")
        app.fill(app.find("password text", "Password"), "demo-admin-1")
        app.click(app.find("push button", "Sign In"))
        app.find("push button", "Clear copy board", timeout=60)
        address = f"{standin.url}/shop/walnut-table"
        desktop.set_clipboard(address)
        app.click(app.find("push button", re.compile("Fetch product data from " + re.escape(address))))
        name = app.find("text", "Product Name", timeout=60)
        wait_for("the fetched product", lambda: app.text_of(name), timeout=60)
        app.stay_alive(2)
        picture(desktop, app, folder, "workspace")

        # The dark theme, chosen as a user does: user menu, Settings, Theme.
        app.click(app.find(None, "admin@demo.test"))
        app.key("Down", "Return")
        app.click(app.find("push button", re.compile("^Theme")))
        app.click(app.find(None, "Dark Mode"))
        app.click(app.find("push button", "Done"))
        wait_for("the theme picker to close", lambda: app.is_gone(None, "Dark Mode"))
        app.key("Escape")
        wait_for("the settings to close", lambda: app.is_gone("push button", re.compile("^Theme")))
        app.stay_alive(1)
        picture(desktop, app, folder, "workspace-dark")
        app.quit()
    finally:
        desktop.close()


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "pictures")
