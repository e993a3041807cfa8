#!/usr/bin/env bash
# Installs a built tree into a temporary prefix, as a package would, and checks what lands
# there: exactly the program, its desktop entry, icon, AppStream metadata, licence,
# changelog and manual page; one application id throughout, each file passing its
# validator, and the installed program starting and running.
#
# usage: install_test.sh BUILD_DIR VERSION
set -uo pipefail

build=${1:?usage: install_test.sh BUILD_DIR VERSION}
version=${2:?usage: install_test.sh BUILD_DIR VERSION}
app_id=org.zelmora.Zelmora

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "FAIL: $tool is not installed; scripts/install-deps installs it" \
         "(Debian packages desktop-file-utils and appstream)." >&2
    exit 1
  fi
done

root=$(mktemp -d "${TMPDIR:-/tmp}/zelmora-install.XXXXXX")
trap 'rm -rf "$root"' EXIT
# The tree under root/usr is what the .deb unpacks to /usr.
prefix=$root/usr
if ! cmake --install "$build" --prefix "$prefix" >"$root/install.log" 2>&1; then
  cat "$root/install.log" >&2
  echo "FAIL: cmake --install $build --prefix $prefix" >&2
  exit 1
fi

desktop=share/applications/$app_id.desktop
icon=share/icons/hicolor/scalable/apps/$app_id.svg
metainfo=share/metainfo/$app_id.metainfo.xml
docs=(share/doc/zelmora/copyright share/doc/zelmora/changelog.Debian.gz share/man/man1/zelmora.1.gz)
# The program's modules where the program looks for them, beside bin/: the print preview's, and the
# speech module (built where Qt's speech library is).
modules=(lib/zelmora/zelmora_preview.so)
[ -e "$build/zelmora_speech.so" ] && modules+=(lib/zelmora/zelmora_speech.so)
expected=$(printf '%s\n' bin/zelmora "${modules[@]}" "$desktop" "$icon" "$metainfo" "${docs[@]}" | sort)
actual=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
if [ "$actual" != "$expected" ]; then
  fail "installed files differ from the expected set"
  diff <(echo "$expected") <(echo "$actual") | sed 's/^/  /' >&2
fi

[ -x "$prefix/bin/zelmora" ] || fail "bin/zelmora is not an executable"
for f in "$desktop" "$icon" "$metainfo" "${docs[@]}"; do
  [ -s "$prefix/$f" ] || fail "$f is missing or empty"
  [ "$(stat -c %a "$prefix/$f")" = 644 ] || fail "$f has mode $(stat -c %a "$prefix/$f"), not 644"
done

# One application id everywhere, and the entry starts the installed program.
key() { sed -n "s/^$1=//p" "$prefix/$desktop"; }
[ "$(key Icon)" = "$app_id" ] || fail "the desktop entry's Icon is '$(key Icon)', not $app_id"
[ "$(key Exec)" = zelmora ] || fail "the desktop entry's Exec is '$(key Exec)', not zelmora"
grep -q "^Name\[ar\]=" "$prefix/$desktop" || fail "the desktop entry has no Arabic name"
grep -q "^Comment\[ar\]=" "$prefix/$desktop" || fail "the desktop entry has no Arabic comment"
grep -q "<id>$app_id</id>" "$prefix/$metainfo" || fail "the metadata's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$prefix/$metainfo" ||
  fail "the metadata does not launch $app_id.desktop"
grep -q "<binary>zelmora</binary>" "$prefix/$metainfo" || fail "the metadata does not provide bin/zelmora"
grep -q "<release version=\"$version\"" "$prefix/$metainfo" ||
  fail "the metadata has no release $version (the project's version): add it to its <releases>"
grep -q 'viewBox=' "$prefix/$icon" || fail "the icon has no viewBox, so it cannot scale"
gzip -dc "$prefix/share/doc/zelmora/changelog.Debian.gz" | head -n 1 | grep -q "^zelmora ($version-" ||
  fail "the package changelog does not start with version $version: add an entry to packaging/changelog"
gzip -dc "$prefix/share/man/man1/zelmora.1.gz" | grep -q "Zelmora $version" ||
  fail "the manual page does not name version $version"

echo "== desktop-file-validate $desktop"
desktop-file-validate "$prefix/$desktop" || fail "desktop-file-validate"
echo "== appstreamcli validate --no-net $metainfo"
appstreamcli validate --no-net "$prefix/$metainfo" || fail "appstreamcli validate"
# The whole tree: the metadata's launchable entry and icon are found where it says.
echo "== appstreamcli validate-tree --no-net"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"

# The installed program starts and keeps running; the timeout ending it is the good outcome.
QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/zelmora" >"$root/run.log" 2>&1
status=$?
if [ "$status" -ne 124 ]; then
  sed 's/^/  /' "$root/run.log" >&2
  fail "the installed zelmora exited with $status instead of running until stopped"
fi

if [ "$failures" -ne 0 ]; then
  echo "install_test: $failures check(s) failed" >&2
  exit 1
fi
echo "install_test: installed layout, validators and start all fine"
