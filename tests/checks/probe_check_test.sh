#!/usr/bin/env bash
# A source check over its probe: it fails, refusing exactly the lines that end with
# the comment "refused".
#   probe_check_test.sh CHECK PROBE
set -euo pipefail
check=$1 probe=$2
expected=$(grep -n '// refused$' "$probe" | cut -d: -f1)
status=0
output=$("$check" "$probe") || status=$?
found=$(sed -n 's/^[^:]*:\([0-9]*\): .*/\1/p' <<<"$output" | sort -un)
if [ "$status" -ne 1 ]; then
  echo "the check ended with status $status, not 1"
  exit 1
fi
if [ "$found" != "$expected" ]; then
  echo "refused but not marked:"
  comm -13 <(echo "$expected") <(echo "$found") | while read -r line; do
    grep -- ":$line: " <<<"$output"; sed -n "${line}p" "$probe"
  done
  echo "marked but not refused:"
  comm -23 <(echo "$expected") <(echo "$found") | while read -r line; do
    echo "$probe:$line:"; sed -n "${line}p" "$probe"
  done
  exit 1
fi
