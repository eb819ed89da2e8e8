#!/usr/bin/env bash
# End to end: a weekly task for a plant, from the registration window's "Dagbog",
# seen in the task list (Ctrl+T), marked "Udført" there; then the journal holds the
# entry and the task has moved on a week, in the table files.
#   weekly_task_e2e.sh <path of zudev>
set -euo pipefail
start_later=1
window_manager=openbox
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh" "$@"

# A first start makes the data folder with its tables; one plant is put in after it.
start_zudev
main=$(window_titled Verdalo) || fail "no window titled Verdalo appeared"
sleep 0.5
click "$main" 565 555
expect_program_end
[ -f "$data/Dagbog.db" ] && [ -f "$data/Opgaver.db" ] || fail "the journal's tables were not made"
sqlite3 "$data/Planter.db" "INSERT INTO Planter (Regnr, Plantenavn, Antal) VALUES (1, 'Kamelia', 3)"
sqlite3 "$data/Regnr.db" "INSERT INTO Regnr (Regnr) VALUES (1)"

start_zudev
main=$(window_titled Verdalo) || fail "no window titled Verdalo appeared"
sleep 0.5
# "Registrering af planter" (370, 320, 391 x 66, below the menu bar), then the
# plant picked in the list (540, 345, width 196).
click "$main" 565 375
click "$main" 638 377
xdotool key Down Return
reg=$(window_titled "Registrering af planter") || fail "the registration window did not open"
xdotool windowactivate --sync "$reg" 2>/dev/null || true
sleep 0.5
# "Dagbog" at 555, 14, 106 x 24.
click "$reg" 608 26
journal=$(window_titled Dagbog) || fail "the journal window did not open"
xdotool windowactivate --sync "$journal" 2>/dev/null || true
sleep 0.5
# The new task's text (GroupBox2 at 496, 300; its edit at 10, 38, 290 x 21); the
# repeat starts as every week from today; "Tilføj opgave" at 320, 198, 140 x 28.
click "$journal" 651 348
xdotool type --delay 30 "Vand kamelien"
click "$journal" 886 512
# "Luk" at 846, 596, 120 x 30.
click "$journal" 906 611
expect_window_closed Dagbog "the journal window is still open after Luk"
# "Luk" of the registration window at 930, 692, 76 x 26.
xdotool windowactivate --sync "$reg" 2>/dev/null || true
click "$reg" 968 705
expect_window_closed "Registrering af planter" "the registration window is still open after Luk"

today=$(date +%F)
due=$(sqlite3 "$data/Opgaver.db" "SELECT Opgave, Gentagelse, Naeste FROM Opgaver")
[ "$due" = "Vand kamelien|UGER|$today" ] || fail "Opgaver.db holds '$due', not a weekly task due today"

# The task list (Ctrl+T) shows it first; "Udført" at 10, 475, 120 x 30.
xdotool windowactivate --sync "$main" 2>/dev/null || true
sleep 0.3
xdotool key ctrl+t
tasks=$(window_titled Opgaver) || fail "Ctrl+T opened no task list"
xdotool windowactivate --sync "$tasks" 2>/dev/null || true
sleep 0.5
click "$tasks" 70 490
# "Luk" at 746, 515, 120 x 30.
click "$tasks" 806 530
expect_window_closed Opgaver "the task list is still open after Luk"

# "Afslut" ends the program.
xdotool windowactivate --sync "$main" 2>/dev/null || true
click "$main" 565 555
expect_program_end
check_tables

next=$(date -d "$today + 7 days" +%F)
task=$(sqlite3 "$data/Opgaver.db" "SELECT Naeste, Udfoert FROM Opgaver")
[ "$task" = "$next|$today" ] || fail "Opgaver.db holds '$task', not $next|$today"
entry=$(sqlite3 "$data/Dagbog.db" "SELECT Ejer, Regnr, Dato, Slags, Tekst FROM Dagbog")
[ "$entry" = "P|1|$today|NOTE|Vand kamelien" ] ||
  fail "Dagbog.db holds '$entry', not the entry of the task done"
echo "the journal holds $entry"
