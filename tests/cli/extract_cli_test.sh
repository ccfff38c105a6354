#!/usr/bin/env bash
# Runs trovique-extract as a user would and checks its output and exit status.
#   extract_cli_test.sh TROVIQUE_EXTRACT FIXTURE_FOLDER
set -u
tool="$1"
fixtures="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

check() { # name, expected status, command...; output in $work/out, errors in $work/err
  local name="$1" expected="$2"
  shift 2
  "$@" >"$work/out" 2>"$work/err"
  local status=$?
  if [ "$status" -ne "$expected" ]; then
    echo "FAIL $name: status $status, expected $expected"; cat "$work/err"; failures=$((failures + 1))
  fi
}
contains() { # name, file, text
  grep -qF -- "$3" "$2" || { echo "FAIL $1: no '$3' in $(cat "$2")"; failures=$((failures + 1)); }
}

check "saved page" 0 "$tool" --html "$fixtures/chair.html" --url https://meubles.test/chaise
# The price the structured data states, as it wrote it, outranks the shown one.
contains "saved page" "$work/out" '"name":"Chaise en chêne massif","sku":"CH-12","price":"1299.0","currency":"EUR","brand":"Atelier Nord"'
contains "saved page" "$work/out" '"imageUrls":["https://meubles.test/img/chaise-1200x1200.jpg"],"url":"https://meubles.test/chaise"'
contains "saved page" "$work/out" '"numericPrice":1299.0,"cleanPrice":"1299","hasData":true}'

gzip -c "$fixtures/chair.html" >"$work/chair.html.gz"
check "gzip page" 0 "$tool" --html "$work/chair.html.gz" --url https://meubles.test/chaise --pretty
contains "gzip page" "$work/out" '  "name": "Chaise en chêne massif",'

check "declared charset" 0 "$tool" --html "$fixtures/chair.html" --url https://meubles.test/chaise --charset iso-8859-2
contains "declared charset" "$work/out" 'Chaise en chęne'

check "list" 1 "$tool" --list "$fixtures/list.tsv"
contains "list" "$work/err" "missing.html"
[ "$(wc -l <"$work/out")" -eq 2 ] || { echo "FAIL list: $(cat "$work/out")"; failures=$((failures + 1)); }
contains "list" "$work/out" '"url":"https://meubles.test/absent","hasData":false}'

check "variants" 0 "$tool" --html "$fixtures/shirt.html" --url https://shirts.test/linen
contains "variants" "$work/out" '"variants":[{"options":{"Size":"S","Color":"White"},"sku":"LS-S-W","price":"39","picture":"https://shirts.test/img/ls-white.jpg"},{"options":{"Size":"M","Color":"Blue"},"sku":"LS-M-B","price":"42"}]'
contains "variants" "$work/out" '"options":{"Size":["S","M"],"Color":["White","Blue"]}'

{
  printf '<h1>Wool socks</h1><script type="application/ld+json">{"@type":"ProductGroup","name":"Sock","variesBy":["size"],"hasVariant":['
  for i in $(seq 1 2100); do printf '{"sku":"S%d","size":"%d"}%s' "$i" "$i" "$([ "$i" -lt 2100 ] && echo ,)"; done
  printf ']}</script>'
} >"$work/socks.html"
check "too many variants" 0 "$tool" --html "$work/socks.html" --url https://shirts.test/socks
contains "too many variants" "$work/out" '"variantsNote":"The page states 2100 variants; the first 2048 variants are kept."'
[ "$(grep -o '"sku":"S[0-9]*"' "$work/out" | wc -l)" -eq 2048 ] || { echo "FAIL too many variants: not 2048 kept"; failures=$((failures + 1)); }

check "bad address" 1 "$tool" --html "$fixtures/chair.html" --url "not an address"
contains "bad address" "$work/err" "not an address"

check "no arguments" 2 "$tool"
check "html without url" 2 "$tool" --html "$fixtures/chair.html"
check "bad jobs" 2 "$tool" --jobs 0 https://meubles.test/
check "unreadable list" 2 "$tool" --list "$work/none.tsv"
check "help" 0 "$tool" --help
contains "help" "$work/out" "--list"

[ "$failures" -eq 0 ] && echo "all trovique-extract checks passed"
exit "$failures"
