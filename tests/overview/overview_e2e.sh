#!/usr/bin/env bash
# End to end: the real program under a virtual X display in a fresh home, with a
# small garden. From the main window "Planteoversigt" opens the overview; typing
# part of a name and Enter step through the plants, choosing a family selects its
# plants and the count says how many; a double-click opens the registration window
# on that plant, where a change is saved with "Luk"; a click into a search edit
# shows every plant again and the count follows; with "Filtrer" typing "ros"
# narrows the list to the roses, which "Eksporter planter" then writes to a
# spreadsheet. Checks what the windows show and what landed in "Planter.db",
# "Config.DB" and the spreadsheet.
#   overview_e2e.sh <path of zudev>
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/accessible_e2e.sh" "$@"

# The first start makes the data folder; "Afslut" (370, 500, 391 x 66, below the
# menu bar of about 22 pixels) ends it.
main=$(window_titled Verdalo) || fail "no window titled Verdalo appeared"
sleep 0.5
click "$main" 565 555
expect_program_end

sqlite3 "$data/Planter.db" "INSERT INTO Planter (Regnr, Plantenavn, Latin, Antal, Familie, Plantet, Notater)
  VALUES (1, 'Hunderose', 'Rosa canina', 1, 'Rosenfamilien', '2021-04-05', 'Om Hunderose'),
         (2, 'Lilje', 'Lilium candidum', 2, 'Liljefamilien', NULL, 'Om Lilje'),
         (3, 'Æblerose', 'Rosa rugosa', 3, 'Rosenfamilien', '2021-05-01', 'Om Æblerose'),
         (4, 'Krokus', 'Crocus vernus', 9, 'Irisfamilien', NULL, 'Om Krokus')"
sqlite3 "$data/Regnr.db" "INSERT INTO Regnr (Regnr) VALUES (1), (2), (3), (4)"
./zudev &
pid=$!

main=$(window_titled Verdalo) || fail "no window titled Verdalo appeared again"
sleep 0.5
# "Planteoversigt" at 370, 230, 391 x 66.
click "$main" 565 285
overview=$(window_titled Oversigt) || fail "the overview did not open"
sleep 0.5
expect_label Oversigt "I alt" "I alt 4 planter"

# The keyboard starts in the plant-name search; the notes show the current plant.
xdotool type --delay 60 "ROSE"
shows_text Oversigt "Om Hunderose" || fail "typing ROSE did not find Hunderose"
xdotool key Return
sleep 0.3
shows_text Oversigt "Om Æblerose" || fail "Enter did not step to Æblerose"

# The family list (10, 40 in the selection box at 10, 140 of the panel): opened
# with the mouse, the family found by typing in it, taken with Enter.
click "$overview" 95 190
xdotool type --delay 60 "Rosen"
xdotool key Return
sleep 0.5
expect_label Oversigt "I alt" "I alt 2 planter"

read -r x y < <(a11y center Oversigt "table cell" "Æblerose") ||
  fail "Æblerose is not in the grid"
double_click_at "$x" "$y"
window_titled "Registrering af planter" >/dev/null || fail "no registration window"
sleep 0.5
shows_text "Registrering af planter" "Æblerose" ||
  fail "the registration window is not on Æblerose"
# "Placering i zudev" (15, 236, 394 x 21), then "Luk" (930, 692, 76 x 26).
reg=$(window_titled "Registrering af planter")
click "$reg" 200 246
xdotool type --delay 60 "Bed 7"
click "$reg" 968 705
window_gone "Registrering af planter" || fail "the registration window stayed open"

# A click into the Latin-name search (10, 85 in "Søgning" at 10, 10) switches the
# family off, and the count follows.
click "$overview" 95 105
expect_label Oversigt "I alt" "I alt 4 planter"

# "Filtrer" (10, 106 in "Søgning"), by its box: the plant-name search still holds
# "ROSE", which narrows the list at once. "ros" typed over it narrows it to the
# same two roses while the focus stays in the search.
click "$overview" 26 127
expect_label Oversigt "I alt" "I alt 2 planter"
click "$overview" 95 60
xdotool key ctrl+a
xdotool type --delay 60 "ros"
expect_label Oversigt "I alt" "I alt 2 planter"
xdotool type --delay 60 "e"
expect_label Oversigt "I alt" "I alt 2 planter"

# "Luk oversigt" (15, 685, 161 x 36), then "Afslut".
click "$overview" 95 703
window_gone Oversigt || fail "the overview stayed open"

# The narrowed list outlives the window: "Funktioner > Eksporter planter" writes
# the two roses to the spreadsheet named in the save dialog.
sheet=$HOME/roser.xlsx
for _ in 1 2 3; do
  read -r x y < <(a11y center Verdalo "menu item" Funktioner) || fail "no menu Funktioner"
  xdotool mousemove "$x" "$y" click 1
  sleep 0.3
  read -r x y < <(a11y center Verdalo "menu item" "Eksporter planter") || fail "no Eksporter planter"
  xdotool mousemove "$x" "$y" click 1
  dialog=$(window_titled "Eksporter planter") && break
  xdotool key Escape Escape
done
[ -n "${dialog:-}" ] || fail "no save dialog for Eksporter planter"
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 20 "$sheet"
xdotool key Return
window_gone "Eksporter planter" || fail "the save dialog stayed open"
# A window that goes while xdotool looks through the windows fails its search.
box=
for _ in 1 2 3 4 5; do
  box=$(window_titled Zudev) && [ -n "$box" ] && break
  sleep 0.3
done
[ -n "$box" ] || fail "no message after the export"
xdotool windowactivate --sync "$box" 2>/dev/null || true
sleep 0.3
xdotool key Return
sleep 0.5
click "$main" 565 555
expect_program_end

written=$(/usr/bin/python3 - "$sheet" <<'PY'
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
rows = list(sheet.iter_rows(values_only=True))
assert rows[0][1] == "Plantenavn" and sheet.freeze_panes == "A2", rows[0]
print(";".join("%s|%s|%s" % (r[0], r[1], r[15].date().isoformat() if r[15] else "") for r in rows[1:]))
PY
) || fail "the spreadsheet $sheet could not be read"
[ "$written" = "1|Hunderose|2021-04-05;3|Æblerose|2021-05-01" ] ||
  fail "the spreadsheet holds '$written', not the two roses"

placed=$(sqlite3 "$data/Planter.db" "SELECT Plantenavn, Placering FROM Planter WHERE Regnr = 3")
[ "$placed" = "Æblerose|Bed 7" ] || fail "Planter.db holds '$placed', not Æblerose|Bed 7"
size=$(sqlite3 "$data/Config.DB" "SELECT H_Oversigt, W_Oversigt FROM Config")
[ "$size" = "770|1032" ] || fail "Config.DB holds the overview size '$size', not 770|1032"
echo "the overview found, selected, counted and narrowed; the registration window stored $placed; the spreadsheet holds $written"
