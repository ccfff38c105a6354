#!/usr/bin/python3
"""The test desktop's web browser: it opens an address as a user's browser would,
takes the first choice each page offers (the first account of a provider's sign-in
page) and follows the redirects; an address of another scheme it hands to the
desktop's handler for that scheme, as a browser does with trovique://: through
xdg-open, or, when TROVIQUE_TEST_BROWSER_GIO is set, through GLib in the browser's own
process, as browsers built on it do (a handler the desktop reaches over the session
bus gets the address there).

Each step goes to the file TROVIQUE_TEST_BROWSER_LOG as one line. While the file
named by TROVIQUE_TEST_BROWSER_HOLD is missing, the browser waits before it hands an
address over: a user still busy on the page."""

import html.parser
import os
import subprocess
import sys
import time
import urllib.error
import urllib.parse
import urllib.request


def log(line):
    with open(os.environ["TROVIQUE_TEST_BROWSER_LOG"], "a") as file:
        file.write(line + "\n")


class FirstForm(html.parser.HTMLParser):
    """The first form of a page, with its fields."""

    def __init__(self):
        super().__init__()
        self.action = None
        self.fields = {}
        self.done = False

    def handle_starttag(self, tag, attributes):
        attributes = dict(attributes)
        if self.done:
            return
        if tag == "form" and self.action is None:
            self.action = attributes.get("action", "")
        elif tag == "input" and self.action is not None and attributes.get("name"):
            self.fields[attributes["name"]] = attributes.get("value", "")

    def handle_endtag(self, tag):
        if tag == "form" and self.action is not None:
            self.done = True


class Stay(urllib.request.HTTPRedirectHandler):
    def redirect_request(self, *arguments):
        return None


def launch_in_process(address):
    import gi

    gi.require_version("Gio", "2.0")
    from gi.repository import Gio

    try:
        Gio.AppInfo.launch_default_for_uri(address, None)
        return 0
    except gi.repository.GLib.Error as error:
        log("handler: " + error.message)
        return 1


def hand_over(address):
    hold = os.environ.get("TROVIQUE_TEST_BROWSER_HOLD")
    while hold and not os.path.exists(hold):
        time.sleep(0.1)
    log("hand over " + address)
    started = time.monotonic()
    if os.environ.get("TROVIQUE_TEST_BROWSER_GIO"):
        status = launch_in_process(address)
        log(f"handler ended with {status} after {time.monotonic() - started:.1f} s")
        return
    answer = subprocess.run(["xdg-open", address], capture_output=True, text=True, timeout=60)
    log(f"handler ended with {answer.returncode} after {time.monotonic() - started:.1f} s")
    for line in (answer.stdout + answer.stderr).splitlines():
        log("handler: " + line)


def browse(address):
    opener = urllib.request.build_opener(Stay)
    for _ in range(10):
        if urllib.parse.urlsplit(address).scheme not in ("http", "https"):
            hand_over(address)
            return
        log("open " + urllib.parse.urlsplit(address).path)
        try:
            with opener.open(address, timeout=30) as page:
                form = FirstForm()
                form.feed(page.read().decode("utf-8", "replace"))
        except urllib.error.HTTPError as answer:
            if answer.code not in (301, 302, 303, 307, 308):
                log(f"page answered {answer.code}")
                return
            address = urllib.parse.urljoin(address, answer.headers["Location"])
            continue
        if form.action is None:
            log("page without a form")
            return
        address = (urllib.parse.urljoin(address, form.action) + "?"
                   + urllib.parse.urlencode(form.fields))
    log("too many steps")


if __name__ == "__main__":
    browse(sys.argv[1])
