#!/usr/bin/env bash
# trovique-standin as a process: its demo accounts listed at the start, options,
# faults from the command line (a dropped connection too), one log line per request
# without secrets, a clean stop on SIGTERM, and data kept across starts.
set -euo pipefail
standin=$1
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

if "$standin" --fault nonsense >/dev/null 2>&1; then fail "a bad --fault was accepted"; fi

start() {
  "$standin" --port 0 --data "$work/data" "$@" >"$work/out" 2>"$work/log" &
  pid=$!
  for _ in $(seq 300); do
    port=$(sed -n 's#.*listening on http://127.0.0.1:\([0-9]*\).*#\1#p' "$work/out")
    [ -n "$port" ] && return 0
    sleep 0.1
  done
  fail "the stand-in did not start: $(cat "$work/log")"
}
stop() {
  kill -TERM "$pid"
  wait "$pid" || fail "the stand-in ended with status $? on SIGTERM"
  pid=
}
status() { curl -s -o /dev/null -w '%{http_code}' "$@"; }
login='{"email": "admin@demo.test", "password": "demo-admin-1"}'

start --test-hooks --fault /api/auth/providers:status=503 --fault /api/config/app-version:drop
[ "$(status "http://127.0.0.1:$port/api/auth/providers")" = 503 ] || fail "the fault was not played"
# A dropped connection ends without any answer (curl: empty reply from server).
dropped=0
curl -s -o /dev/null "http://127.0.0.1:$port/api/config/app-version" || dropped=$?
[ "$dropped" = 52 ] || fail "the connection was not dropped (curl status $dropped)"
[ "$(status "http://127.0.0.1:$port/api/auth/me")" = 401 ] || fail "/api/auth/me answered without a token"
answer=$(curl -s -H 'Content-Type: application/json' -d "$login" "http://127.0.0.1:$port/api/auth/login")
token=$(printf '%s' "$answer" | python3 -c 'import json,sys; print(json.load(sys.stdin)["accessToken"])')
[ "$(status -H "Authorization: Bearer $token" "http://127.0.0.1:$port/api/auth/me")" = 200 ] ||
  fail "the access token was refused"
[ "$(status "http://127.0.0.1:$port/test/received/products")" = 200 ] || fail "no test hooks"
stop
grep -q "admin@demo.test / demo-admin-1" "$work/out" || fail "the start lists no demo accounts"
grep -q "POST /api/auth/login -> 200" "$work/log" || fail "no request log line"
# The demo accounts are listed on purpose; what a client sends is never logged.
if grep -q -e "demo-admin-1" -e "$token" "$work/log" || grep -q -e "$token" "$work/out"; then
  fail "a secret was logged"
fi

# The second start keeps the data (the session still works) and has no test hooks.
start
[ "$(status -H "Authorization: Bearer $token" "http://127.0.0.1:$port/api/auth/me")" = 200 ] ||
  fail "the session was lost across a restart"
[ "$(status "http://127.0.0.1:$port/test/received/products")" = 404 ] ||
  fail "test hooks exist without --test-hooks"
stop
echo "trovique-standin process checks passed"
