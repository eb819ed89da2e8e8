#!/usr/bin/env bash
# End to end: starts the real program under a virtual X display in a fresh home,
# waits for its main window "Verdalo", makes it 900 x 700, clicks "Afslut" and
# checks that "Config.DB" of the new default data folder holds that size, and that
# the data folder holds its nine table files alone, without journal files beside them.
#   zudev_e2e.sh <path of zudev>
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh" "$@"

window=$(window_titled Verdalo) ||
  fail "no window titled Verdalo appeared"
# Stored sizes are outer sizes: the design's frame adds 16 x 36 to the client area.
xdotool windowsize "$window" 884 664
for _ in $(seq 50); do
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH" = 884 ] && [ "$HEIGHT" = 664 ] && break
  sleep 0.1
done
[ "$WIDTH" = 884 ] && [ "$HEIGHT" = 664 ] || fail "the window did not take 884 x 664"
sleep 0.5

# "Afslut" (design 370, 500, 391 x 66) scaled to 900 x 700 lies at 323, 455, 341 x 60
# below the menu bar.
xdotool mousemove --window "$window" 493 505 click 1

expect_program_end

stored=$(sqlite3 "$data/Config.DB" "SELECT H_Main, W_Main, Sprog FROM Config")
[ "$stored" = "700|900|-1" ] || fail "Config.DB holds $stored, not 700|900|-1"
# (Read after the check above: sqlite3 itself leaves nothing behind on a file in
# rollback mode.)
leftovers=$(cd "$data" && ls -d -- *-wal *-shm 2>/dev/null || true)
[ -z "$leftovers" ] || fail "journal files left in the data folder: $leftovers"
tables=$(cd "$data" && ls -- *.db *.DB | wc -l)
[ "$tables" = 11 ] || fail "the data folder holds $tables table files, not 11"
echo "zudev stored $stored"
