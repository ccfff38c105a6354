#!/usr/bin/env bash
# scripts/check-packages passes for this build, and names a package that is taken
# out of scripts/setup.
set -euo pipefail
check=$1 setup=$2 build=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$check" "$build"
for package in qt6-svg-dev xdotool; do
  sed -E "s/(^|[[:space:]])$package([[:space:]]|$)/\\1\\2/" "$setup" >"$work/setup"
  if "$check" "$build" --setup "$work/setup" 2>"$work/out"; then
    echo "FAIL: the check passed without $package in scripts/setup" >&2
    exit 1
  fi
  grep -q "Add to scripts/setup: .*$package" "$work/out" ||
    { echo "FAIL: the check did not name $package:" >&2; cat "$work/out" >&2; exit 1; }
done
echo "check-packages names a package taken out of scripts/setup"
