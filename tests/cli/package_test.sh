#!/usr/bin/env bash
# The Debian package cpack makes of the release build: the files of an installation
# under /usr, and Depends that bring every shared library the programs link.
#   package_test.sh CPACK RELEASE_BIN_DIR
set -euo pipefail
cpack=$1 release_bin=${2:-}
[ -n "$release_bin" ] || { echo "no release build given (TROVIQUE_RELEASE_BIN)"; exit 77; }
expected=$(dirname "$0")/installed_files.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cpack" --config "$(dirname "$release_bin")/CPackConfig.cmake" -B "$work" >"$work/log" 2>&1 ||
  fail "cpack: $(cat "$work/log")"
deb=$(echo "$work"/trovique_*.deb)
[ -f "$deb" ] || fail "no trovique_*.deb: $(cat "$work/log")"

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's#^\./usr/##' | LC_ALL=C sort \
  >"$work/files"
diff <(grep -v '^#' "$expected") "$work/files" >&2 ||
  fail "the package's files differ from $expected (<: missing, >: not expected)"
[ "$(dpkg-deb -f "$deb" Package)" = trovique ] || fail "the package is not called trovique"

# Depends, and what those depend on here, as package names.
dpkg-deb -f "$deb" Depends | tr ',|' '\n' | sed 's/(.*//; s/[[:space:]]//g' >"$work/depends"
{ xargs dpkg-query -W -f "\${Depends}\n" <"$work/depends" 2>/dev/null || true; } | tr ',|' '\n' |
  sed 's/(.*//; s/:any//; s/[[:space:]]//g' | cat "$work/depends" - | sort -u >"$work/brought"

# Every library the programs link, and where it loads from here.
dpkg-deb -x "$deb" "$work/root"
declare -A path_of
for program in "$work"/root/usr/bin/*; do
  ldd "$program" >"$work/ldd"
  for library in $(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }'); do
    case $library in lib[at]san.* | libubsan.*) fail "$program is a sanitizer build" ;; esac
    path=$(awk -v name="$library" '$1 == name { print $3 }
      substr($1, length($1) - length(name)) == "/" name { print $1 }' "$work/ldd")
    [ -f "$path" ] || fail "$program: $library is not found here"
    path_of[$library]=$path
  done
done

# Its package, from one question to dpkg about every spelling of each /usr-merged path.
declare -A spellings owner
asked=()
for library in "${!path_of[@]}"; do
  path=${path_of[$library]}
  real=$(realpath "$path")
  spellings[$library]="$path ${path#/usr} /usr${path#/usr} $real ${real#/usr} /usr${real#/usr}"
  read -ra names <<<"${spellings[$library]}"
  asked+=("${names[@]}")
done
while IFS= read -r line; do
  owner[${line#*: }]=${line%%:*}
done < <(dpkg -S "${asked[@]}" 2>/dev/null | grep -v '^diversion' || true)
for library in "${!path_of[@]}"; do
  package=
  for spelling in ${spellings[$library]}; do
    package=${owner[$spelling]:-}
    [ -n "$package" ] && break
  done
  [ -n "$package" ] || fail "no Debian package holds ${path_of[$library]}"
  grep -qx "$package" "$work/brought" ||
    fail "the programs link $library of $package, which Depends does not bring"
done
# What Qt loads at run time without linking it: Qt's own texts in the interface languages.
grep -qx qt6-translations-l10n "$work/depends" ||
  fail "Depends does not bring Qt's own translations (qt6-translations-l10n)"
echo "$(basename "$deb") holds the $(wc -l <"$work/files") expected files, and Depends brings" \
  "the ${#path_of[@]} libraries its programs link"
