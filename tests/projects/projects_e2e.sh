#!/usr/bin/env bash
# End to end: starts the real program under a virtual X display in a fresh home
# with Danish regional settings, presses "Haveanlæg", enters a new project with a
# name and a start date, fetches its picture, opens the materials panel, adds two
# materials with quantities and unit prices, saves them and reads the total the
# window shows, renames the project (its materials go along), saves the project
# list of the preview as PDF and reads it, presses
# "Afslut" in both windows and checks what landed in
# "Zudev.DB", "Haveregnr.db", "Materialer.db" and the data folder's Billeder/.
#   projects_e2e.sh <path of zudev>
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")

source "$here/../support/accessible_e2e.sh" "$@"

picture=$HOME/stensti.jpg
cp "$here/../../resources/pictures/Plante.jpg" "$picture"

main=$(window_titled Verdalo) || fail "no window titled Verdalo appeared"
sleep 0.5
# "Haveanlæg" at 370, 410, 391 x 66, below the menu bar (about 22 pixels).
click "$main" 565 465
have=$(window_titled 'Haveanl.+g') || fail "the projects window did not open"
xdotool windowactivate --sync "$have" 2>/dev/null || true
sleep 0.5

# "Ny registrering" (Panel2 at 10, 485; the button at 20, 20, 141 x 25) puts the
# focus into the name edit.
click "$have" 100 517
xdotool type --delay 30 "Stensti"
# Tab passes "Placering" on to "Påbegyndt".
xdotool key Tab Tab
xdotool type --delay 30 "01.05.2024"
# "Gem" (20, 60 in Panel2).
click "$have" 100 557

# "Hent billede" (437, 4, 106 x 24) opens the file dialog; its file name has the focus.
click "$have" 490 16
sleep 1
[ "$(xdotool search --onlyvisible --name '.' | wc -l)" -gt 2 ] || fail "no file dialog appeared"
xdotool type --delay 20 "$picture"
xdotool key Return
sleep 1
xdotool windowactivate --sync "$have" 2>/dev/null || true

# "Forbrug af materialer" (Panel1 at 225, 485; the button at 15, 195, 156 x 31).
click "$have" 318 695
# In the panel (435, 2): "Tilføj materiale" (30, 35, 186 x 31) puts the focus into
# "Materiale"; "Antal" at 290, 85 and "Stk. pris" at 355, 85.
add_material() { # name quantity price
  click "$have" 558 52
  xdotool type --delay 30 "$1"
  click "$have" 745 97
  xdotool type --delay 30 "$2"
  click "$have" 825 97
  xdotool type --delay 30 "$3"
}
add_material Fliser 2 10,00
add_material Grus 3 5,50
# "Gem" (30, 75) saves the material and shows the total, 2 x 10,00 + 3 x 5,50.
click "$have" 558 92
expect_label "Haveanlæg" "36" "36,5"

# A new name in "Betegnelse" (10, 30, 401 x 21), saved with "Gem" of the project:
# the materials go along and the total stays.
click "$have" 200 40
xdotool key ctrl+a
xdotool type --delay 30 "Stensti ved huset"
click "$have" 100 557
expect_label "Haveanlæg" "36" "36,5"

# "Vis alle" (Panel1; the radio button at 15, 60) and "Udskriv" (20, 140 in Panel2)
# show the project list in the preview; Ctrl+S saves it as PDF through the file dialog.
click "$have" 248 553
click "$have" 100 638
preview=$(window_titled "Havens anl.+g - Vis udskrift") || fail "the preview did not open"
pdf=$HOME/anlaeg.pdf
save_preview_as_pdf "$preview" "$pdf"
text=$(pdf_lines "$pdf" | sed 's/  */ /g')
[ "$(sed -n 1p <<<"$text")" = "Havens anlæg" ] || fail "the list's title is not Havens anlæg: $text"
[ "$(sed -n 2p <<<"$text")" = "Alle haveanlæg" ] || fail "the sub-title is not Alle haveanlæg: $text"
grep -q "^Stensti ved huset 01.05.2024$" <<<"$text" || fail "the project's line is missing: $text"
# The materials with their unit prices, not their line totals.
grep -q "^2 Fliser 10,00 kr.$" <<<"$text" && grep -q "^3 Grus 5,50 kr.$" <<<"$text" ||
  fail "a material's line is missing: $text"
# Escape closes the preview (a click on its pages gives it the keyboard back).
click "$preview" 300 400
xdotool key Escape
window_gone "Havens anl.+g - Vis udskrift" || fail "Escape did not close the preview"

# "Afslut" (20, 195 in Panel2) closes the window, then "Afslut" of the main window.
click "$have" 100 695
window_gone 'Haveanl.+g' || fail "the projects window is still open after Afslut"
click "$main" 565 555
expect_program_end

project=$(sqlite3 "$data/Zudev.DB" "SELECT Regnr, Arbejdet, Datostart, Planlagt FROM Zudev")
[ "$project" = "1|Stensti ved huset|2024-05-01|Nej" ] ||
  fail "Zudev.DB holds '$project', not 1|Stensti ved huset|2024-05-01|Nej"
counter=$(sqlite3 "$data/Haveregnr.db" "SELECT group_concat(Regnr) FROM Haveregnr")
[ "$counter" = "1" ] || fail "Haveregnr.db holds '$counter', not 1"
materials=$(sqlite3 "$data/Materialer.db" \
  "SELECT group_concat(Regnr || '|' || Arbejdet || '|' || Materialer || '|' || Antal || '|' ||
                       printf('%.2f', Pris), ';')
   FROM (SELECT * FROM Materialer ORDER BY Materialer)")
expected="1|Stensti ved huset|Fliser|2|10.00;1|Stensti ved huset|Grus|3|5.50"
[ "$materials" = "$expected" ] || fail "Materialer.db holds '$materials', not $expected"
cmp -s "$picture" "$data/Billeder/Have1.jpg" ||
  fail "Billeder/Have1.jpg of the data folder is not the chosen picture"
echo "zudev stored the project $project with its picture and the materials $materials"
