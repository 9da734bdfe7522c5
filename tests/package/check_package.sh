#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build directory, unpacks it into a scratch
# root and checks it the way a desktop would meet it: the entry and metadata
# validate, a menu finds the program with its German name, icon and command,
# and the installed program starts in a real window and ends with Esc.
#   check_package.sh BUILD_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "$1" && pwd)"

for tool in cpack dpkg-deb desktop-file-validate appstreamcli python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "package: $tool is not installed; skipping" >&2
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/interferenz-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

echo "== cpack"
cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; exit 1; }
debs=("$work"/out/interferenz_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one interferenz_*.deb" >&2; exit 1; }
deb=${debs[0]}

echo "== control fields"
fail=0
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = interferenz ] || { echo "Package is '$(field Package)'" >&2; fail=1; }
depends=$(field Depends)
for need in libqt6widgets6 libqt6gui6 fonts-liberation2 qt6-translations-l10n; do
  [[ "$depends" == *"$need"* ]] || { echo "Depends lacks $need: $depends" >&2; fail=1; }
done
# The captions are laid out for Liberation Sans: an alternative that apt may
# satisfy with another font is not enough.
tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ *(.*//' | grep -qx fonts-liberation2 ||
  { echo "fonts-liberation2 is not a dependency of its own: $depends" >&2; fail=1; }
[[ "$(field Recommends)" == *qt6-wayland* ]] || { echo "Recommends lacks qt6-wayland: $(field Recommends)" >&2; fail=1; }
[ "$fail" = 0 ]

echo "== lintian (errors fail)"
if command -v lintian >/dev/null 2>&1; then
  lintian --fail-on error "$deb" || { echo "lintian reports errors" >&2; exit 1; }
else
  echo "lintian is not installed (package lintian)" >&2; exit 77
fi
# The licence and the history travel with the package.
# (The listing is read whole first: grep -q stops reading early, which would
# fail dpkg-deb with a broken pipe.)
contents=$(dpkg-deb -c "$deb")
grep -q './usr/share/doc/interferenz/copyright$' <<<"$contents" || { echo "no copyright file" >&2; exit 1; }
grep -q './usr/share/doc/interferenz/changelog.gz$' <<<"$contents" || { echo "no changelog.gz" >&2; exit 1; }

echo "== unpack"
dpkg -x "$deb" "$work/root"
root="$work/root"
[ -x "$root/usr/bin/interferenz" ] || { echo "no /usr/bin/interferenz in the package" >&2; exit 1; }
# Nothing of the build tree belongs in the package.
if grep -E -q 'test|bench|\.a$|\.h(pp)?$' <<<"$contents"; then
  echo "the package carries build or test files:" >&2
  grep -E 'test|bench|\.a$|\.h(pp)?$' <<<"$contents" >&2
  exit 1
fi

echo "== desktop-file-validate"
# Hints are fine (the entry names two main categories on purpose); errors and
# warnings fail.
out=$(desktop-file-validate "$root/usr/share/applications/interferenz.desktop" 2>&1) || { echo "$out" >&2; exit 1; }
if grep -E -q '(error|warning):' <<<"$out"; then echo "$out" >&2; exit 1; fi

echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml

echo "== menu entry"
python3 "$here/installed_entry.py" "$root"

echo "== installed program under Xvfb"
bash "$here/../e2e/run_under_xvfb.sh" "$here/start_installed.sh" "$root/usr/bin/interferenz" "$work/shots"
echo "package checks passed"
