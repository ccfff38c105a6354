#!/usr/bin/env bash
# Extracts every saved page of the shared corpus: no crash, no sanitizer report, no
# hang (ctest's time limit), a line per page, and no text decoded twice ("Ã©", "â‚¬").
#   corpus_test.sh TROVIQUE_EXTRACT PAGES_TSV
set -u
tool="$1"
list="$2"
if [ ! -f "$list" ]; then
  # CI always has the corpus beside the clone: its absence there is a fault.
  [ -n "${CI:-}" ] && { echo "FAIL: no corpus at $list"; exit 1; }
  echo "no corpus at $list: skipped"
  exit 77
fi
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
"$tool" --list "$list" >"$out" 2>"$err"
status=$?
failures=0
if [ "$status" -gt 1 ]; then
  echo "FAIL: exit status $status"; head -c 4000 "$err"; failures=$((failures + 1))
fi
if grep -q -E 'Sanitizer|runtime error' "$err"; then
  echo "FAIL: sanitizer report"; head -c 4000 "$err"; failures=$((failures + 1))
fi
pages=$(($(wc -l <"$list") - 1))
if ! grep -q '"hasData":true' "$out"; then
  echo "FAIL: no page gave any data"; failures=$((failures + 1))
fi
if [ "$(wc -l <"$out")" -ne "$pages" ]; then
  echo "FAIL: $(wc -l <"$out") results for $pages pages"; failures=$((failures + 1))
fi
if grep -n -o -E 'Ã©|Ã¨|Ã¤|Ã¶|Ã¼|Ã±|Ã§|Ã³|Ã¡|Ãº|â‚¬|â€™|â€œ' "$out" | head -5 | grep .; then
  echo "FAIL: garbled text (decoded twice)"; failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "all $pages corpus pages extracted cleanly"
exit "$failures"
