#!/usr/bin/env bash
# The Debian package: made by CPack from the build folder into a folder of its own,
# then read back. It installs the program folder under /usr/lib/verdalo (the
# programs, the tools under the names the setup program starts them by, Help/,
# Billeder/ with the fallback pictures, the language files), the two commands,
# valid desktop entries that name them, and the icons; all of it belongs to root
# and the package names the libraries and fonts the programs need.
#   package_test.sh <build folder>
set -euo pipefail
build=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack could not make the package"; }
debs=("$work"/verdalo_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single verdalo package"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = verdalo ] || fail "the package is named '$(field Package)'"
depends=$(field Depends)
for needed in libqt6widgets6 libqt6printsupport6 libsqlite3-0 libarchive fonts-liberation2 \
  qt6-translations-l10n; do
  [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done

owners=$(dpkg-deb -c "$deb" | awk '{print $2}' | sort -u)
[ "$owners" = root/root ] || fail "files in the package belong to $owners"

root=$work/root
dpkg-deb -x "$deb" "$root"
lib=$root/usr/lib/verdalo
for program in zudev tindrel-setup trelvik sarnop; do
  [ -x "$lib/$program" ] && [ ! -L "$lib/$program" ] || fail "the program folder lacks $program"
done
[ "$(readlink "$lib/Trelvik.exe")" = trelvik ] || fail "Trelvik.exe does not start trelvik"
[ "$(readlink "$lib/Sarnop.exe")" = sarnop ] || fail "Sarnop.exe does not start sarnop"
for file in Billeder/Plante.jpg Billeder/Have.jpg Help/Index.html Help/Dansk/index.html \
  Help/Tysk/index.html English.lng Norsk.lng Svensk.lng Deutsch.lng; do
  [ -s "$lib/$file" ] || fail "the program folder lacks $file"
done
# The commands: zudev starts in the program folder, tindrel-setup is the program
# itself (it finds its tools beside its own file).
[ -x "$root/usr/bin/zudev" ] || fail "there is no command zudev"
grep -q 'cd "$here/../lib/verdalo"' "$root/usr/bin/zudev" ||
  fail "the command zudev does not start in the program folder"
[ "$(readlink -f "$root/usr/bin/tindrel-setup")" = "$lib/tindrel-setup" ] ||
  fail "the command tindrel-setup is not the setup program"

apps=$root/usr/share/applications
for entry in verdalo-zudev:zudev:Zudev tindrel-opsaetning:tindrel-setup:"Tindrel opsætning"; do
  IFS=: read -r name command title <<<"$entry"
  file=$apps/$name.desktop
  [ -f "$file" ] || fail "there is no desktop entry $name"
  desktop-file-validate "$file" || fail "the desktop entry $name is not valid"
  grep -qx "Exec=/usr/bin/$command" "$file" || fail "$name does not start /usr/bin/$command"
  grep -qx "Icon=$name" "$file" || fail "$name does not show its icon"
  grep -qx "Name=$title" "$file" || fail "$name is not called $title"
  for size in 48 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$name.png
    [ -s "$icon" ] || fail "there is no $size pixel icon $name"
  done
done
echo "$(basename "$deb"): $(dpkg-deb -c "$deb" | wc -l) entries, depends on $depends"
