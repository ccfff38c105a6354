#!/usr/bin/env bash
# `cmake --install` of a build into a throw-away prefix: exactly the programs (the
# web engine's one where the application looks for it), the
# desktop entry, the icons and the AppStream data, each where desktops look for it,
# tied together by name, and accepted by both validators.
#   install_tree_test.sh CMAKE BUILD_DIR VERSION DESKTOP_FILE_VALIDATE APPSTREAMCLI
set -euo pipefail
cmake=$1 build=$2 version=$3 desktop_file_validate=$4 appstreamcli=$5
expected=$(dirname "$0")/installed_files.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
(cd "$prefix" && find . -type f -o -type l | sed 's#^\./##' | LC_ALL=C sort) >"$work/installed"
diff <(grep -v '^#' "$expected") "$work/installed" >&2 ||
  fail "the installation differs from $expected (<: missing, >: not expected)"
for program in bin/trovique bin/trovique-extract libexec/trovique/trovique-web; do
  [ -x "$prefix/$program" ] || fail "$program is not executable"
done

# Each PNG is as large as its folder says.
for png in "$prefix"/share/icons/hicolor/*x*/apps/*.png; do
  folder=$(basename "$(dirname "$(dirname "$png")")")
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
  size=$((w1 << 24 | w2 << 16 | w3 << 8 | w4))x$((h1 << 24 | h2 << 16 | h3 << 8 | h4))
  [ "$size" = "$folder" ] || fail "$png is $size"
done

desktop=$prefix/share/applications/com.trovique.Trovique.desktop
metainfo=$prefix/share/metainfo/com.trovique.Trovique.metainfo.xml
key() { sed -n "s/^$1=//p" "$desktop"; }
[ -x "$prefix/bin/$(key Exec | cut -d' ' -f1)" ] || fail "Exec=$(key Exec) is no installed program"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$(key Icon).svg" ] ||
  fail "Icon=$(key Icon) is no installed icon"
# The browser hands a provider's sign-in back through trovique:// addresses.
[ "$(key MimeType)" = "x-scheme-handler/trovique;" ] || fail "MimeType=$(key MimeType)"
[ "$(key Exec)" = "trovique %u" ] || fail "Exec=$(key Exec) takes no address"
# Desktops that can hand the address over the session bus start the program there.
[ "$(key DBusActivatable)" = "true" ] || fail "DBusActivatable=$(key DBusActivatable)"
service=$prefix/share/dbus-1/services/com.trovique.Trovique.service
[ "$(sed -n 's/^Name=//p' "$service")" = "com.trovique.Trovique" ] ||
  fail "the D-Bus service is not named as the desktop entry"
[ "$(sed -n 's/^Exec=//p' "$service")" = "$prefix/bin/trovique" ] ||
  fail "the D-Bus service does not start the installed program"
grep -qF '<launchable type="desktop-id">com.trovique.Trovique.desktop</launchable>' "$metainfo" ||
  fail "the AppStream launchable does not name the desktop entry"
grep -qF "<release version=\"$version\"" "$metainfo" || fail "no release $version in $metainfo"

# Hints and notes count too.
if ! "$desktop_file_validate" "$desktop" >"$work/report" 2>&1 || [ -s "$work/report" ]; then
  fail "desktop-file-validate: $(cat "$work/report")"
fi
if ! "$appstreamcli" validate --no-net "$metainfo" >"$work/report" 2>&1 ||
  grep -q '^[EWI]:' "$work/report"; then
  fail "appstreamcli validate: $(cat "$work/report")"
fi
echo "the installation holds the $(wc -l <"$work/installed") expected files, and both validators pass"
