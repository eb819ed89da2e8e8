#!/usr/bin/env bash
# Building the program alone (what scripts/run does) lays out everything it finds
# beside itself: the fallback pictures in Billeder/, the language files and the help
# pages. Asks the build tool what building the target would do, without building.
#   program_folder_layout.sh <build folder> <generator> <make program>
set -euo pipefail
build=$1 generator=$2 make_program=$3
case $generator in
  Ninja*) commands=$("$make_program" -C "$build" -t commands zudev) ;;
  *Makefiles) commands=$("$make_program" -C "$build" --no-print-directory -n -B zudev 2>/dev/null) ;;
  *) echo "SKIP: cannot ask $generator what it would build"; exit 0 ;;
esac
status=0
for file in Billeder/Plante.jpg Billeder/Have.jpg English.lng Norsk.lng Svensk.lng Deutsch.lng \
  Help/Index.html Help/style.css Help/Dansk/index.html Help/Engelsk/index.html \
  Help/Norsk/index.html Help/Svensk/index.html Help/Tysk/index.html; do
  grep -qE -- "bin/(\./)?${file//./\\.}( |$)" <<<"$commands" || { echo "FAIL: building zudev does not lay out $file" >&2; status=1; }
done
[ $status = 0 ] && echo "building zudev lays out its pictures, language files and help pages"
exit $status
