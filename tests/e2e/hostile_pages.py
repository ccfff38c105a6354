"""A web server on 127.0.0.1 whose pages attack the program that reads them: a body
that trickles past the time limit, one that never ends, one far too large, JSON and
HTML nested past any sensible depth, formatting tags never closed, a product name
that is markup, a page with a stray byte in its UTF-8 and one that states tens of
thousands of variants.

Each case names what the reader must make of it: the data it still finds, or the
words of its failure. The server's loops are bounded: a stream stops after
`STREAM_LIMIT` seconds or `STREAM_BYTES` bytes, whichever comes first.

Beside the cases, for the tests of the program's own limits: a page whose picture is
an SVG that names files of this computer (`Handler.svg_names`), 2 MB of formatting
tags that a tree builder rebuilds in every paragraph, a product name of 4 MB, and a
language model that answers a byte now and then (POST /v1/messages, as Claude's API).

    python3 hostile_pages.py        # serves until interrupted, prints its address
"""

import http.server
import json
import re
import socketserver
import threading
import time
from dataclasses import dataclass

STREAM_LIMIT = 60  # seconds
STREAM_BYTES = 2 << 30
CHUNK = b"<!-- " + b"x" * 65_000 + b" -->\n"

PRODUCT = {"@context": "https://schema.org", "@type": "Product", "name": "Walnut Side Table",
           "sku": "WT-100", "offers": {"@type": "Offer", "price": "249.00",
                                       "priceCurrency": "EUR"}}
RICH_NAME = '<img src="/dev/zero">Walnut table <b>bold</b>'


def page(*parts, head=(), charset="utf-8"):
    blocks = "".join(f'<script type="application/ld+json">{block}</script>'
                     for block in head if block)
    return (f'<!DOCTYPE html><html><head><meta charset="{charset}"><title>Walnut Side Table'
            f'</title>{blocks}</head><body>').encode() + b"".join(parts) + b"</body></html>"


PRODUCT_BLOCK = json.dumps(PRODUCT)


@dataclass
class Case:
    """One hostile page: `path` on the server, and what a reader must end with —
    `name`, the product name it still finds, or `failure`, a pattern of the plain
    words of its failure."""

    path: str
    name: str = None
    failure: str = None


CASES = [
    Case("/trickle", failure=r"timed out"),
    Case("/endless", failure=r"too large"),
    Case("/huge", failure=r"too large"),
    Case("/deep-json", name="Walnut Side Table"),
    Case("/deep-html", name="Walnut Side Table"),
    Case("/unclosed-tags", name="Walnut Side Table"),
    Case("/rich-name", name=RICH_NAME),
    Case("/stray-byte", name="Chaise en ch\u00eane"),
    Case("/many-variants", name="Walnut Side Table"),
]

def many_variants():
    """A shop's embedded product JSON with 20,000 variants, and a variation form whose
    15,000 variations each stand for every one of 100 × 100 choices."""
    shopify = json.dumps({"options": ["Size", "Colour", "Finish"], "variants": [
        {"option1": f"S{i}", "option2": "Oak", "option3": "Oiled", "sku": f"V{i}", "price": 100 + i}
        for i in range(20_000)]})
    choices = "".join(f'<option value="v{i}">V{i}</option>' for i in range(100))
    variation = '{&quot;attributes&quot;:{&quot;attribute_a&quot;:&quot;&quot;,&quot;attribute_b&quot;:&quot;&quot;}}'
    form = (f'<form data-product_variations="[{",".join([variation] * 15_000)}]">'
            f'<select name="attribute_a">{choices}</select><select name="attribute_b">{choices}'
            '</select></form>')
    return page(f'<script type="application/json">{shopify}</script>{form}'.encode(),
                head=[PRODUCT_BLOCK])


# 16 formatting elements opened in the first paragraph, rebuilt in each of those that
# follow: millions of elements from 2 MB.
FORMATTING = "".join(f'<b class="f{i}">' for i in range(16)).encode()
LONG_NAME = "Walnut Side Table " + "x" * (4 << 20)
SVG_PAGE_NAME = "Vector Picture Lamp"

BODIES = {
    # A JSON-LD block of 10,000 nested arrays before the product's own block.
    "/deep-json": page(head=["[" * 10_000 + "]" * 10_000, PRODUCT_BLOCK]),
    # 40,000 nested elements after the product's data.
    "/deep-html": page(b"<div>" * 40_000 + b"deep" + b"</div>" * 40_000,
                       head=[PRODUCT_BLOCK]),
    # 950 KB of formatting elements that are never closed, text between them.
    "/unclosed-tags": page(b"<b><i><u><s>t" * 73_000, head=[PRODUCT_BLOCK]),
    "/rich-name": page(head=[json.dumps({**PRODUCT, "name": RICH_NAME})]),
    # One byte that is no UTF-8 in a page that says it is.
    "/many-variants": many_variants(),
    "/formatting-tags": page(b"<p>" + FORMATTING + b"t</p>" + b"<p>t</p>" * (2 << 20 >> 3),
                             head=[PRODUCT_BLOCK]),
    "/long-name": page(head=[json.dumps({**PRODUCT, "name": LONG_NAME})]),
    "/svg-page": page(head=[json.dumps({**PRODUCT, "name": SVG_PAGE_NAME,
                                        "image": "/picture.svg"})]),
    "/stray-byte": page(head=[json.dumps({**PRODUCT, "name": "Chaise en ch\u00eane STRAY massif"},
                                         ensure_ascii=False)]).replace(b"STRAY", b"\xff"),
}


def svg_picture(names):
    """A vector picture that draws the files `names` name."""
    images = "".join(f'<image xlink:href="{name}" width="10" height="10"/>' for name in names)
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/'
            f'xlink" width="10" height="10">{images}</svg>').encode()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # The files of this computer that /picture.svg names.
    svg_names = []

    def log_message(self, *args):
        pass

    def do_POST(self):
        """A model that takes the question, then answers a space now and then, without
        end: a whole-exchange limit ends it, an idle one never would."""
        try:
            self.rfile.read(int(self.headers.get("Content-Length", 0)))
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(1 << 20))
            self.end_headers()
            deadline = time.monotonic() + STREAM_LIMIT
            while time.monotonic() < deadline:
                self.wfile.write(b" ")
                self.wfile.flush()
                time.sleep(1)
        except (BrokenPipeError, ConnectionResetError):
            pass
        self.close_connection = True

    def do_GET(self):
        path = self.path.split("?")[0]
        try:
            if path == "/trickle":
                self._stream(b"<html>" + b"x" * 1000, pause=0.05, length=10 << 20)
            elif path == "/endless":
                self._stream(CHUNK)
            elif path == "/huge":
                self._stream(CHUNK, length=200 << 20)
            elif path == "/picture.svg":
                self._send(svg_picture(self.svg_names), "image/svg+xml")
            elif path in BODIES:
                self._send(BODIES[path])
            else:
                self.send_error(404)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def _send(self, body, content_type="text/html; charset=utf-8"):
        self.send_response(200)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def _stream(self, chunk, pause=0.0, length=None):
        """Sends `chunk` over and over, with a declared length or none (the end of
        the connection ends the body), until the reader gives up or a bound is met."""
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        if length is None:
            self.send_header("Connection", "close")
            self.close_connection = True
        else:
            self.send_header("Content-Length", str(length))
        self.end_headers()
        sent = 0
        deadline = time.monotonic() + STREAM_LIMIT
        limit = STREAM_BYTES if length is None else length
        while time.monotonic() < deadline and sent < limit:
            part = chunk[:limit - sent]
            self.wfile.write(part)
            sent += len(part)
            if pause:
                time.sleep(pause)
        self.close_connection = True


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


class HostilePages:
    """The server on a free port of 127.0.0.1, in a thread of this process."""

    def __init__(self):
        self.server = Server(("127.0.0.1", 0), Handler)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()

    def address(self, case):
        return self.url + case.path


def matches(case, text):
    return bool(re.search(case.failure, text))


if __name__ == "__main__":
    pages = HostilePages()
    print(pages.url, flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        pages.close()
