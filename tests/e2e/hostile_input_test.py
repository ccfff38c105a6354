"""Pages, pictures and models that attack the real program (hostile_pages.py): a
vector picture that names files of this computer opens none of them, a page of
formatting tags keeps the program small, a product name of megabytes reaches the form
cut to what a form shows, and a model that answers a byte now and then gives way to
Cancel and is given up within its time limit."""

import os
import re
import signal
import subprocess
import time

from app_session import wait_for
from hostile_pages import LONG_NAME, SVG_PAGE_NAME, Handler, HostilePages, svg_picture
from workspace_case import ADMIN, WorkspaceCase

# A tree builder that rebuilt the page's formatting in every paragraph took 3.4 GB for
# 2 MB of them.
FORMATTING_MIB = 400
# The time limits of this test's program: a model gives up after 60 s × 0.2.
TIME_LIMIT_SCALE = 0.2
MODEL_SECONDS = 60 * TIME_LIMIT_SCALE


def status_mib(pid, key):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(key + ":"):
                return int(line.split()[1]) / 1024
    return 0


def is_traced(pid):
    with open(f"/proc/{pid}/status") as status:
        return any(line.startswith("TracerPid:") and line.split()[1] != "0" for line in status)


def is_sanitized(pid):
    with open(f"/proc/{pid}/maps") as maps:
        return "libasan" in maps.read()


class HostileInput(WorkspaceCase):
    def setUp(self):
        super().setUp()
        self.pages = HostilePages()
        self.addCleanup(self.pages.close)

    def fetch_hostile(self, app, path):
        address = self.pages.url + path
        self.desktop.set_clipboard(address)
        app.click(app.find("push button", self.fetch_button(address)))
        return address

    def name(self, app):
        return app.text_of(app.find("text", "Product Name"))

    def models_off(self):
        self.hook("ai-config/c-demo", {"enabled": False, "providers": []}, method="PUT")

    def test_a_vector_picture_opens_no_file_of_this_computer(self):
        # An SVG draws the files it names, a FIFO among them blocks for good: the page's
        # picture and a copied one name both.
        folder = os.path.join(self.desktop.root, "local")
        os.makedirs(folder)
        local_png = os.path.join(folder, "private.png")
        subprocess.run(["convert", "-size", "4x4", "xc:red", local_png], check=True)
        fifo = os.path.join(folder, "blocking.fifo")
        os.mkfifo(fifo)
        Handler.svg_names = [local_png, fifo]
        self.addCleanup(setattr, Handler, "svg_names", [])
        # The rules read the page: its picture is the one it names.
        self.models_off()
        app = self.start(ADMIN)
        # Every file the program (any of its threads) opens from here on is written down.
        trace = os.path.join(self.desktop.root, "opened.trace")
        tracer = subprocess.Popen(["strace", "-f", "-qq", "-e", "trace=open,openat,openat2",
                                   "-o", trace, "-p", str(app.process.pid)],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: tracer.poll() is None and tracer.kill())
        wait_for("the tracer to attach", lambda: is_traced(app.process.pid))

        self.fetch_hostile(app, "/svg-page")
        wait_for("the page's name in the form", lambda: self.name(app) == SVG_PAGE_NAME,
                 timeout=60)
        app.wait_for_log("Refused what is no raster picture (image/svg+xml)")
        with open(os.path.join(folder, "copied.svg"), "wb") as copied:
            copied.write(svg_picture([local_png, fifo]))
        subprocess.run(["xclip", "-selection", "clipboard", "-t", "image/svg+xml", "-i",
                        os.path.join(folder, "copied.svg")], env=self.desktop.env, check=True,
                       timeout=10)
        app.wait_for_log("Refused a copied picture of no raster type")
        # The window answers: the user types on.
        field = app.find("text", "Product Name")
        app.fill(field, "Typed after the pictures")
        wait_for("the typed name", lambda: app.text_of(field) == "Typed after the pictures")
        tracer.send_signal(signal.SIGINT)
        tracer.wait(30)
        wait_for("the tracer to leave", lambda: not is_traced(app.process.pid))
        with open(trace) as opened:
            calls = opened.read()
        for name in (local_png, fifo):
            self.assertNotIn(name, calls)
        app.check_healthy()

    def test_formatting_tags_rebuilt_in_every_paragraph_keep_the_program_small(self):
        app = self.start(ADMIN)
        before = status_mib(app.process.pid, "VmRSS")
        mark = app.log_mark()
        self.fetch_hostile(app, "/formatting-tags")
        if is_sanitized(app.process.pid):
            # Ten times slower, on a busy machine the sanitized program may spend the
            # page's reading time before the end: what it read is what is measured.
            wait_for("the page read or given up", lambda: self.name(app) == "Walnut Side Table"
                     or "took too long to read" in app.log()[mark:], timeout=90)
        else:
            wait_for("the page's name in the form",
                     lambda: self.name(app) == "Walnut Side Table", timeout=90)
        wait_for("the progress dialog to go",
                 lambda: app.is_gone("label", re.compile("Extracting product data")))
        peak = status_mib(app.process.pid, "VmHWM")
        print(f"before {before:.0f} MiB, peak {peak:.0f} MiB")
        # The sanitized program starts larger and pays for every allocation: its growth
        # counts; the optimised one stays within the bound whole.
        self.assertLess(peak - before if is_sanitized(app.process.pid) else peak, FORMATTING_MIB)
        app.check_healthy()

    def test_a_name_of_megabytes_reaches_the_form_cut(self):
        self.models_off()
        app = self.start(ADMIN)
        self.fetch_hostile(app, "/long-name")
        field = app.find("text", "Product Name", timeout=60)
        wait_for("the name in the form", lambda: self.name(app).startswith("Walnut Side Table"),
                 timeout=90)
        # As much as a line of the form holds.
        self.assertEqual(self.name(app), LONG_NAME[:32767])
        app.wait_for_log("Values longer than a form shows were cut: ")
        app.fill(field, "Short")
        wait_for("the typed name", lambda: app.text_of(field) == "Short")
        app.check_healthy()

    def test_a_trickling_model_gives_way_to_cancel_and_ends_within_its_limit(self):
        self.hook("ai-config/c-demo", {"enabled": True, "providers": [{
            "id": "p-trickle", "provider": "claude", "name": "Trickling model",
            "apiKey": "trickle-key-0123", "model": "trickle", "baseUrl": self.pages.url,
            "enabled": True, "priority": 0}]}, method="PUT")
        self.desktop.env["TROVIQUE_TIME_LIMIT_SCALE"] = str(TIME_LIMIT_SCALE)
        app = self.start(ADMIN)
        address = f"{self.standin.url}/shop/oak-chair"
        self.desktop.set_clipboard(address)
        mark = app.log_mark()
        app.click(app.find("push button", self.fetch_button(address)))
        app.find("label", "Extracting product data…")
        app.wait_for_log("=== END PROMPT ===", after=mark)  # the model is being asked
        app.click(app.find("push button", "Cancel"))
        cancelled = time.monotonic()
        wait_for("the progress dialog to go",
                 lambda: app.is_gone("label", "Extracting product data…"), timeout=5)
        # The workspace is the user's again, while the fetch goes on behind it.
        field = app.find("text", "Product Name")
        app.fill(field, "Typed while the model trickles")
        app.wait_for_log("The fetch was cancelled; it ends on its own:", after=mark)
        app.wait_for_log(f"timed out after {MODEL_SECONDS:g} seconds", after=mark,
                         timeout=MODEL_SECONDS + 30)
        ended = time.monotonic() - cancelled
        self.assertLess(ended, MODEL_SECONDS + 10)
        # Nothing of the fetch reached the form when it ended.
        app.stay_alive(2)
        self.assertEqual(app.text_of(field), "Typed while the model trickles")
