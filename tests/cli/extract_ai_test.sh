#!/usr/bin/env bash
# trovique-extract --ai-config against the stand-in's models and shop page: the first
# model is rate-limited, the second answers; a refusal without trigger words falls
# back to the rules. No API key is ever printed.
set -euo pipefail
extract=$1
standin=$2
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$standin" --port 0 --data "$work/data" >"$work/out" 2>/dev/null &
pid=$!
for _ in $(seq 300); do
  port=$(sed -n 's#.*listening on http://127.0.0.1:\([0-9]*\).*#\1#p' "$work/out")
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || fail "the stand-in did not start"
base="http://127.0.0.1:$port"

config() {
  cat >"$work/config.json" <<JSON
{"success": true, "data": {"enabled": true, "providers": [
  {"id": "1", "provider": "gemini", "name": "First", "apiKey": "sk-cli-secret-1",
   "model": "$1", "baseUrl": "$base", "priority": 0},
  {"id": "2", "provider": "claude", "name": "Second", "apiKey": "sk-cli-secret-2",
   "model": "standin-fenced", "baseUrl": "$base", "priority": 1}]}}
JSON
}

config standin-rate-limit
"$extract" --ai-config "$work/config.json" "$base/shop/oak-chair" >"$work/ai.json" 2>"$work/ai.log" ||
  fail "the AI path failed: $(cat "$work/ai.log")"
python3 - "$work/ai.json" <<'PY' || fail "unexpected AI result: $(cat "$work/ai.json")"
import json, sys
result = json.loads(open(sys.argv[1]).read())
assert result["method"] == "ai" and result["provider"] == "Second", result
assert result["data"]["name"] == "Oak Dining Chair" and result["data"]["price"] == 189, result
assert result["durationMs"] >= 0
PY

config standin-busy
"$extract" --ai-config "$work/config.json" "$base/shop/oak-chair" >"$work/rules.json" 2>>"$work/ai.log" ||
  fail "the fall-back failed"
python3 - "$work/rules.json" <<'PY' || fail "unexpected fall-back: $(cat "$work/rules.json")"
import json, sys
result = json.loads(open(sys.argv[1]).read())
assert result["method"] == "ruleBased", result
assert result["fallbackReason"] == "Too many requests, please slow down", result
assert result["data"]["name"] == "Oak Dining Chair", result
PY

if grep -q "sk-cli-secret" "$work/ai.json" "$work/rules.json" "$work/ai.log"; then fail "an API key was printed"; fi
"$extract" --ai-config "$work/missing.json" "$base/shop/oak-chair" 2>/dev/null && fail "a missing file was accepted"
[ $? -eq 2 ] || fail "a missing file did not give status 2"
echo "trovique-extract AI checks passed"
