#!/usr/bin/env bash
# End to end: starts the real program under a virtual X display in a fresh home,
# opens "Funktioner > Definitioner" and, by mouse and keyboard, adds two families
# ("+", type, tick, "+", type, tick) and a plant type, then a "+" and a tick with
# nothing typed; checks that "Familie.db" and "Plantetype.db" hold the typed names
# and no blank entry, while the program still runs. Then a family typed without the
# tick is saved when the window is closed (Alt+F4).
#   definitions_e2e.sh <path of zudev>
set -euo pipefail
window_manager=openbox
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh" "$@"

main=$(window_titled Verdalo) || fail "no window titled Verdalo appeared"
sleep 0.5
# "Funktioner" is the first menu of the bar, "Definitioner" its first entry.
click "$main" 30 10
xdotool key --delay 100 Down Return
defs=$(window_titled Definitioner) || fail "the definitions window did not open"
xdotool windowactivate --sync "$defs" 2>/dev/null || true
sleep 0.5

# Each list's navigator lies along the bottom of its 216 pixels wide panel (height
# 446, the navigator 25 high): insert, delete and post share its 214 pixels.
add() { # left of the panel, text to type ("" types nothing)
  click "$defs" $(($1 + 36)) 432
  [ -n "$2" ] && xdotool type --delay 40 "$2"
  click "$defs" $(($1 + 178)) 432
}
add 0 "Aaafamilie"
add 0 "Bbbfamilie"
add 216 "Cccstauder"
add 0 ""
add 216 ""

count() { # file, where
  local table
  table=$(sqlite3 "$data/$1" "SELECT name FROM sqlite_master WHERE type = 'table'")
  sqlite3 "$data/$1" "SELECT count(*) FROM \"$table\" WHERE $2"
}
for name in Aaafamilie Bbbfamilie; do
  [ "$(count Familie.db "Familie = '$name'")" = 1 ] || fail "Familie.db lacks $name"
done
[ "$(count Plantetype.db "Plantetype = 'Cccstauder'")" = 1 ] || fail "Plantetype.db lacks Cccstauder"
[ "$(count Familie.db "coalesce(trim(Familie), '') = ''")" = 0 ] ||
  fail "Familie.db holds a family without a name"
[ "$(count Plantetype.db "coalesce(trim(Plantetype), '') = ''")" = 0 ] ||
  fail "Plantetype.db holds a type without a name"
echo "zudev stored the two families and the plant type, no blank entry"

# A family typed without the tick: closing the window saves it.
click "$defs" 36 432
xdotool type --delay 40 "Dddfamilie"
xdotool windowactivate --sync "$defs" key alt+F4
expect_window_closed Definitioner "the definitions window stayed open"
[ "$(count Familie.db "Familie = 'Dddfamilie'")" = 1 ] ||
  fail "closing the window did not save Dddfamilie"
echo "closing the definitions window saved Dddfamilie"

# Every tick wrote its row through at once; the program is ended from outside.
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
