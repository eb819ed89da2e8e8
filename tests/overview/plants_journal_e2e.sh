#!/usr/bin/env bash
# End to end: the real program under a virtual X display in a fresh home, with a
# small garden of two families and journal entries for plants of both. In the
# overview, choosing a family and clicking "Dagbog" shows the journal of that
# family's plants only, each entry with its plant named; "Luk" closes it again.
# Checks what the journal window shows against what "Dagbog.db" holds.
#   plants_journal_e2e.sh <path of zudev>
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/accessible_e2e.sh" "$@"

# The first start makes the data folder; "Afslut" ends it.
main=$(window_titled Verdalo) || fail "no window titled Verdalo appeared"
sleep 0.5
click "$main" 565 555
expect_program_end
[ -f "$data/Dagbog.db" ] || fail "the journal's table was not made"

sqlite3 "$data/Planter.db" "INSERT INTO Planter (Regnr, Plantenavn, Antal, Familie)
  VALUES (1, 'Hunderose', 1, 'Rosenfamilien'), (2, 'Lilje', 2, 'Liljefamilien'),
         (3, 'Æblerose', 3, 'Rosenfamilien')"
sqlite3 "$data/Regnr.db" "INSERT INTO Regnr (Regnr) VALUES (1), (2), (3)"
sqlite3 "$data/Dagbog.db" "INSERT INTO Dagbog (Nr, Ejer, Regnr, Dato, Slags, Tekst)
  VALUES (1, 'P', 1, '2026-03-10', 'BESKAARET', 'Hunderosen klippet'),
         (2, 'P', 2, '2026-05-01', 'PLANTET', 'Liljeløg lagt'),
         (3, 'P', 3, '2026-09-20', 'HOESTET', 'Hyben plukket')"
[ "$(sqlite3 "$data/Dagbog.db" "SELECT count(*) FROM Dagbog WHERE Ejer = 'P'")" = 3 ] ||
  fail "the fixture's entries are not in Dagbog.db"
./zudev &
pid=$!

main=$(window_titled Verdalo) || fail "no window titled Verdalo appeared again"
sleep 0.5
# "Planteoversigt" at 370, 230, 391 x 66.
click "$main" 565 285
overview=$(window_titled Oversigt) || fail "the overview did not open"
sleep 0.5
expect_label Oversigt "I alt" "I alt 3 planter"

# The family list (10, 40 in the selection box at 10, 140 of the panel).
click "$overview" 95 190
xdotool type --delay 60 "Rosen"
xdotool key Return
sleep 0.5
expect_label Oversigt "I alt" "I alt 2 planter"

# "Dagbog" at 15, 575, 161 x 36 of the panel.
click "$overview" 95 593
journal=$(window_titled Dagbog) || fail "the journal of the plants shown did not open"
sleep 0.5
expect_label Dagbog "Planter" "Planter i oversigten: 2, noteringer: 2"
for cell in "Hyben plukket" "Æblerose (3)" "Hunderosen klippet" "Hunderose (1)"; do
  a11y center Dagbog "table cell" "$cell" >/dev/null || fail "the journal does not show '$cell'"
done
if a11y center Dagbog "table cell" "Liljeløg lagt" >/dev/null 2>&1; then
  fail "the journal shows an entry of a plant the overview does not show"
fi
# For a person to look at: E2E_GRAB names the file of a grab of the journal window (xwd).
if [ -n "${E2E_GRAB:-}" ]; then xwd -id "$journal" -silent >"$E2E_GRAB"; fi

# "Luk" (646, 476, 120 x 30) closes the journal; the overview and its selection stay.
click "$journal" 706 491
window_gone Dagbog || fail "the journal window is still open after Luk"
expect_label Oversigt "I alt" "I alt 2 planter"
# "Luk oversigt" at 15, 685, 161 x 36 of the panel, then "Afslut".
click "$overview" 95 703
window_gone Oversigt || fail "the overview is still open after Luk oversigt"
click "$main" 565 555
expect_program_end
echo "plants journal e2e: ok"
