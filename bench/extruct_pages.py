#!/usr/bin/python3
"""Runs extruct (json-ld, microdata, opengraph) over the pages of a list file
(path<TAB>url per line, a heading line first), the way trovique-extract --list
reads them, and prints the number of pages."""
import gzip
import os
import sys

import extruct

listing = sys.argv[1]
folder = os.path.dirname(os.path.abspath(listing))
count = 0
with open(listing, encoding="utf-8") as rows:
    next(rows)
    for row in rows:
        columns = row.rstrip("\n").split("\t")
        if len(columns) < 2:
            continue
        path = os.path.join(folder, columns[0])
        opener = gzip.open if path.endswith(".gz") else open
        with opener(path, "rb") as page:
            html = page.read()
        try:
            extruct.extract(html, base_url=columns[1], syntaxes=["json-ld", "microdata", "opengraph"], uniform=True)
        except Exception as error:  # a page extruct cannot read still counts as done
            print(f"extruct: {columns[1]}: {error}", file=sys.stderr)
        count += 1
print(count)
