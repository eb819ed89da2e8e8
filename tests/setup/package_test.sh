#!/usr/bin/env bash
# The Debian package: made by CPack from the build folder into a folder of its own,
# then read back. It installs the program folder under /usr/lib/verdalo (the
# programs, the tools under the names the setup program starts them by, Help/,
# Billeder/ with the fallback pictures, the language files), the three commands,
# valid desktop entries that name them, and the icons; all of it belongs to root
# and the package names the libraries and fonts the programs need. The package
# is as Debian wants one: lintian finds no error or warning (what it is told to
# leave is said with its reason), with a copyright file, a changelog, a manual
# page for each command, hardened programs and a valid AppStream description.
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
for program in zudev tindrel-setup trelvik sarnop zudev-transfer; do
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
[ "$(readlink -f "$root/usr/bin/zudev-transfer")" = "$lib/zudev-transfer" ] ||
  fail "the command zudev-transfer is not the transfer program"

apps=$root/usr/share/applications
# The menu shows one name, Verdalo, with its setup beside it.
for entry in verdalo-zudev:zudev:Verdalo tindrel-opsaetning:tindrel-setup:"Verdalo setup"; do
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
# Found in the menu by either name and by what it is for, in Danish and English,
# and told in each of the five languages.
zudev_entry=$apps/verdalo-zudev.desktop
grep -qx "GenericName=Garden database" "$zudev_entry" || fail "Verdalo is not a Garden database"
keywords=$(grep '^Keywords=' "$zudev_entry")
for word in Verdalo Zudev have garden; do
  [[ ";${keywords#Keywords=}" == *";$word;"* ]] || fail "Verdalo is not found by $word: $keywords"
done
for entry in verdalo-zudev tindrel-opsaetning; do
  for key in 'Comment' 'Comment\[da\]' 'Comment\[nb\]' 'Comment\[sv\]' 'Comment\[de\]'; do
    grep -q "^$key=." "$apps/$entry.desktop" || fail "$entry has no $key"
  done
done

# The documents Debian asks for.
doc=$root/usr/share/doc/verdalo
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$doc/copyright" || fail "there is no machine-readable copyright file"
[ "$(gzip -dc "$doc/changelog.gz" | head -n 1)" = "verdalo ($(field Version)) stable; urgency=medium" ] ||
  fail "the changelog's last entry is not version $(field Version): $(gzip -dc "$doc/changelog.gz" | head -n 1)"
for command in zudev tindrel-setup zudev-transfer; do
  page=$root/usr/share/man/man1/$command.1.gz
  [ -s "$page" ] || fail "there is no manual page for $command"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "the manual page of $command has faults: $warnings"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
  grep -q "^NAME" <<<"$text" || fail "the manual page of $command does not read as one"
done

# The AppStream description, valid, naming the desktop entry it goes with.
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[ ${#metainfo[@]} = 1 ] && [ -f "${metainfo[0]}" ] || fail "there is no single AppStream file"
appstreamcli validate --no-net "${metainfo[0]}" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "the AppStream file is not valid"; }
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "${metainfo[0]}")
[ "$launchable" = verdalo-zudev.desktop ] || fail "the AppStream file launches '$launchable'"

# Hardened programs: position-independent, relocations read-only and bound at
# load, a stack protector.
for program in zudev tindrel-setup trelvik sarnop zudev-transfer; do
  elf=$lib/$program
  # Read whole before searching: grep -q ending early would break readelf's pipe.
  header=$(readelf -h "$elf") segments=$(readelf -lW "$elf") dynamic=$(readelf -dW "$elf")
  symbols=$(readelf -sW --dyn-syms "$elf")
  grep -q 'Type:.*DYN' <<<"$header" || fail "$program is not position-independent"
  grep -q GNU_RELRO <<<"$segments" || fail "$program has no read-only relocations"
  grep -Eq 'BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || fail "$program is not bound at load"
  grep -q '__stack_chk_fail@' <<<"$symbols" || fail "$program has no stack protector"
done

# lintian: no error or warning; each thing it is told to leave has its reason.
overrides=$root/usr/share/lintian/overrides/verdalo
if [ -s "$overrides" ]; then
  awk '/^[^#[:space:]]/ && prev !~ /^#/ { bad = bad $0 "\n" } { prev = $0 }
       END { if (bad != "") { printf "%s", bad; exit 1 } }' "$overrides" ||
    fail "a lintian override has no reason above it"
fi
lintian --fail-on error,warning --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; fail "lintian finds errors or warnings in the package"; }
echo "$(basename "$deb"): $(dpkg-deb -c "$deb" | wc -l) entries, depends on $depends, lintian clean"
