#!/usr/bin/env bash
# End to end: starts the real program under a virtual X display in a fresh home
# whose plants table holds three roses (one named by a word wider than its column)
# and a tulip, opens "Planteoversigt", chooses the family "Rosenfamilien" in its
# list, presses "Udskriv" and, in the preview that opens, saves the list as PDF
# with Ctrl+S through the file dialog. Checks that the PDF shows "Havens planter"
# with the family as sub-title and only its plants, and of the long name only what
# the page shows. Then a click into the plant-name search shows every plant again:
# the next list holds every plant under no sub-title.
#   plant_list_e2e.sh <path of zudev>
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh" "$@"

# The first run makes the data folder; the plants go into its table while the
# program is not running.
main=$(window_titled Verdalo) || fail "no window titled Verdalo appeared"
sleep 0.5
click "$main" 565 555 # "Afslut"
expect_program_end
table=$(sqlite3 "$data/Planter.db" "SELECT name FROM sqlite_master WHERE type = 'table'")
sqlite3 "$data/Planter.db" "INSERT INTO \"$table\" (Regnr, Plantenavn, Familie, Antal, Pris)
  VALUES (1, 'Hunderose', 'Rosenfamilien', 1, 25.5), (2, 'Tulipan', 'Liliefamilien', 5, 10),
         (3, 'Æblerose', 'Rosenfamilien', 2, 40),
         (4, 'Rhododendronhybridernesfarvestrålendeblomster', 'Rosenfamilien', 1, 0)"

./zudev &
pid=$!
main=$(window_titled Verdalo) || fail "no window titled Verdalo appeared again"
sleep 0.5
# "Planteoversigt" at 370, 230, 391 x 66, below the menu bar.
click "$main" 565 285
overview=$(window_titled Oversigt) || fail "the overview did not open"
xdotool windowactivate --sync "$overview" 2>/dev/null || true
sleep 0.5
# The family list lies at 10, 40 in "Selektering" (10, 140): its list drops down
# on a click; typing the name finds it and Return chooses it.
click "$overview" 95 190
sleep 0.3
xdotool type --delay 40 "Rosenfamilien"
xdotool key Return
sleep 0.5
# "Udskriv" at 15, 630, 161 x 36.
click "$overview" 95 648

preview=$(window_titled "Havens planter - Vis udskrift") || fail "the preview did not open"
pdf=$HOME/planteliste.pdf
save_preview_as_pdf "$preview" "$pdf"

text=$(pdf_lines "$pdf")
[ "$(sed -n 1p <<<"$text")" = "Havens planter" ] || fail "the list's title is not Havens planter: $text"
[ "$(sed -n 2p <<<"$text")" = "Rosenfamilien" ] || fail "the sub-title is not the family: $text"
grep -q "Hunderose" <<<"$text" && grep -q "Æblerose" <<<"$text" || fail "a rose is missing: $text"
grep -q "Tulipan" <<<"$text" && fail "the tulip is listed under Rosenfamilien: $text"
grep -Eq "65[.,]50$" <<<"$text" || fail "the page's sum is not 65.50: $text"
# The name wider than its column: the text of the file holds the letters the page
# shows, then the family in the next column, not the rest of the word under it.
grep -q "Rhododendronhybridernesfarvestrålendeblomster" <<<"$text" &&
  fail "the whole long name is in the PDF's text: $text"
grep -Eq "^Rhododendron[a-zå]* +Rosenfamilien" <<<"$text" ||
  fail "the long name does not end where its column does: $text"

# Escape closes the preview (the display has no window manager to give it the
# keyboard back after the file dialog: a click on its pages does); "Luk oversigt"
# (15, 685) and "Afslut" end the program.
click "$preview" 300 400
xdotool key Escape
expect_window_closed "Havens planter - Vis udskrift" "Escape did not close the preview"

# A click into the plant-name search (10, 40 in "Søgning" at 10, 10) switches the
# family off: the list and the count follow, and the next list holds every plant
# under no sub-title.
click "$overview" 95 60
click "$overview" 95 648
preview=$(window_titled "Havens planter - Vis udskrift") || fail "the second preview did not open"
all=$HOME/alle.pdf
save_preview_as_pdf "$preview" "$all"
text=$(pdf_lines "$all")
grep -q "Rosenfamilien" <<<"$(sed -n 2p <<<"$text")" &&
  fail "the list of every plant carries the family as sub-title: $text"
grep -q "Tulipan" <<<"$text" || fail "the tulip is missing from the list of every plant: $text"
grep -Eq "75[.,]50$" <<<"$text" || fail "the sum of every plant is not 75.50: $text"
click "$preview" 300 400
xdotool key Escape
expect_window_closed "Havens planter - Vis udskrift" "Escape did not close the second preview"
click "$overview" 95 703
click "$main" 565 555
expect_program_end
echo "the preview's PDF lists the family's plants under 'Havens planter' / 'Rosenfamilien'"
