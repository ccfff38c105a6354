"""Hostile pages fetched in the real program (hostile_pages.py): each fetch ends
within the page's time limits with the page's data in the form or a message in
plain words, the progress dialog goes, markup in a product name is shown as
written, and the program stays alive with its memory bounded."""

import re

from app_session import wait_for
from hostile_pages import CASES, HostilePages
from workspace_case import ADMIN, WorkspaceCase

# The models and the rules each read the page, each within the page time limit.
FETCH_SECONDS = 90
# The sanitized program's largest resident size over all cases; an endless page
# once took the program to 2 GB, a name with a picture of /dev/zero to 2.1 GB.
PEAK_MIB = 1536

def peak_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0


class HostilePagesInTheWorkspace(WorkspaceCase):
    def test_hostile_pages_end_with_their_data_or_a_message(self):
        pages = HostilePages()
        self.addCleanup(pages.close)
        app = self.start(ADMIN)

        def name():
            return app.text_of(app.find("text", "Product Name"))

        for case in CASES:
            with self.subTest(case.path):
                address = pages.address(case)
                fetch_button = re.compile("Fetch product data from " + re.escape(address))
                # Each fetch adds the page's values as entries: the board starts
                # afresh, so that the page's card stays in view.
                app.click(app.find("push button", "Clear copy board"))
                wait_for("an empty board",
                         lambda: app.is_gone("push button", re.compile("Fetch product data ")))
                self.desktop.set_clipboard(address)
                mark = app.log_mark()
                app.click(app.find("push button", fetch_button))
                if case.failure:
                    # The page's own trouble, not a generic "no product data".
                    app.find_notice(re.compile(f".*{case.failure}"), after=mark,
                                    timeout=FETCH_SECONDS)
                else:
                    wait_for(f"{case.name!r} in the form", lambda: case.name in name(),
                             timeout=FETCH_SECONDS)
                    # Copied into the clipboard column as written, not as markup.
                    app.find(None, re.compile(".*" + re.escape(case.name)))
                wait_for("the progress dialog to go",
                         lambda: app.is_gone("label", re.compile("Extracting product data")))
                app.check_healthy()
                print(f"{case.path}: peak {peak_mib(app.process.pid):.0f} MiB")
        self.assertLess(peak_mib(app.process.pid), PEAK_MIB)
