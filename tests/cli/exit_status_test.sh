#!/usr/bin/env bash
# Runs a program and checks how it ends: its exact exit status, a pattern its standard
# output (or, with --stderr, its error output) must match, and no sanitizer report.
#   exit_status_test.sh STATUS PATTERN [--stderr] PROGRAM [ARGUMENT...]
set -uo pipefail
expected=$1 pattern=$2
shift 2
stream=out
if [ "${1-}" = --stderr ]; then
  stream=err
  shift
fi
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
"$@" >"$out" 2>"$err"
status=$?
fail() {
  echo "FAIL: $*"
  echo "--- standard output"; cat "$out"
  echo "--- error output"; cat "$err"
  exit 1
}
[ "$status" -eq "$expected" ] || fail "status $status, not $expected"
grep -qE -- "$pattern" "$( [ $stream = out ] && echo "$out" || echo "$err")" ||
  fail "no line matches $pattern"
! grep -q "Sanitizer" "$err" || fail "a sanitizer reported"
echo "ok: status $status"
