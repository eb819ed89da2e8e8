#!/usr/bin/env bash
# End to end: starts the real program under a virtual X display in a fresh home,
# presses "Registrering af planter" and "Ny plante", types a name and a quantity
# into the registration window, a date that does not exist into "Fjernet" and,
# after the refusal, the right one, presses "Luk" and checks that the new plant is
# in "Planter.db" with the first number the counter hands out and the date where
# it was typed.
#   new_plant_e2e.sh <path of zudev>
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh" "$@"

main=$(window_titled Verdalo) || fail "no window titled Verdalo appeared"
sleep 0.5
# The main window opens at its design size; its controls lie below the menu bar
# (about 22 pixels): "Registrering af planter" at 370, 320, 391 x 66, then
# "Ny plante" at 409, 344, 96 x 22.
click "$main" 565 375
click "$main" 457 377

reg=$(window_titled "Registrering af planter") ||
  fail "the registration window did not open"
xdotool windowactivate --sync "$reg" 2>/dev/null || true
sleep 0.5
# The name edit (15, 80, 336 x 21) has the focus; the quantity edit is at 360, 80.
click "$reg" 180 90
xdotool type --delay 30 "Kamelia"
click "$reg" 385 90
xdotool type --delay 30 "3"
# "Fjernet" at 290, 587, 121 x 21: "31.13." is refused, the focus stays with the
# text selected, and the date typed next replaces it (not "Omplantning 1" below).
click "$reg" 350 597
xdotool key Home
xdotool type --delay 30 "3113"
xdotool key Tab
refusal=$(window_titled Zudev) || fail "no refusal of 31.13. appeared"
xdotool windowactivate --sync "$refusal" 2>/dev/null || true
xdotool key Return
expect_window_closed Zudev "the refusal did not close"
xdotool windowactivate --sync "$reg" 2>/dev/null || true
xdotool type --delay 30 "31122025"
xdotool key Tab
# "Luk" at 930, 692, 76 x 26.
click "$reg" 968 705

expect_window_closed "Registrering af planter" "the registration window is still open after Luk"

# "Afslut" at 370, 500, 391 x 66 ends the program.
click "$main" 565 555
expect_program_end

plant=$(sqlite3 "$data/Planter.db" \
  "SELECT Regnr, Plantenavn, Antal, Fjernet, ifnull(Omplantning_1, '-') FROM Planter")
[ "$plant" = "1|Kamelia|3.0|2025-12-31|-" ] ||
  fail "Planter.db holds '$plant', not 1|Kamelia|3.0|2025-12-31|-"
counter=$(sqlite3 "$data/Regnr.db" "SELECT group_concat(Regnr) FROM Regnr")
[ "$counter" = "1" ] || fail "Regnr.db holds '$counter', not 1"
echo "zudev stored the plant $plant"
