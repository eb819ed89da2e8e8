#!/usr/bin/env bash
# End to end: the real program under a virtual X display in a fresh home, with a
# small garden priced. In the overview a click on the heading "Pris" sorts the
# grid by price; "Udskriv" then lists the plants in that order (saved as PDF from
# the preview), the plant without a price last. The order is kept in Zudev.ini and
# is there again at the next start, while "Planter.db" is left as it was.
#   sort_e2e.sh <path of zudev>
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/accessible_e2e.sh" "$@"

main=$(window_titled Verdalo) || fail "no window titled Verdalo appeared"
sleep 0.5
click "$main" 565 555 # "Afslut"
expect_program_end

sqlite3 "$data/Planter.db" "INSERT INTO Planter (Regnr, Plantenavn, Antal, Familie, Pris)
  VALUES (1, 'Hunderose', 1, 'Rosenfamilien', 45), (2, 'Lilje', 2, 'Liljefamilien', 12.5),
         (3, 'Æblerose', 3, 'Rosenfamilien', 3), (4, 'Krokus', 9, 'Irisfamilien', NULL)"
sqlite3 "$data/Regnr.db" "INSERT INTO Regnr (Regnr) VALUES (1), (2), (3), (4)"
before=$(sqlite3 "$data/Planter.db" "SELECT group_concat(Regnr || ':' || ifnull(Pris, '-')) FROM Planter")

open_overview() {
  ./zudev &
  pid=$!
  main=$(window_titled Verdalo) || fail "no window titled Verdalo appeared again"
  sleep 0.5
  click "$main" 565 285 # "Planteoversigt"
  overview=$(window_titled Oversigt) || fail "the overview did not open"
  xdotool windowactivate --sync "$overview" 2>/dev/null || true
  sleep 0.5
}

# Whether the grid shows the names top to bottom in this order.
rows_in_order() { # name...
  local last=-1 x y
  for name in "$@"; do
    read -r x y < <(a11y center Oversigt "table cell" "$name") || return 1
    [ "$y" -gt "$last" ] || return 1
    last=$y
  done
}

open_overview
rows_in_order Hunderose Lilje Æblerose Krokus || fail "a new overview is not in the table's order"
# The price column is the last: a click on a row and End bring it into sight at
# the right edge of the grid (195, 0, 821 x 561), where its heading is clicked.
read -r x y < <(settled_center Oversigt "table cell" "Hunderose") || fail "Hunderose is not in the grid"
xdotool mousemove --sync "$x" "$y" click 1
xdotool key End
sleep 0.5
click "$overview" 985 10
sleep 0.5

click "$overview" 95 648 # "Udskriv"
preview=$(window_titled "Havens planter - Vis udskrift") || fail "the preview did not open"
pdf=$HOME/efter-pris.pdf
save_preview_as_pdf "$preview" "$pdf"
order=$(pdf_lines "$pdf" | grep -oE "^(Hunderose|Lilje|Æblerose|Krokus) " | tr -d "\n")
[ "$order" = "Æblerose Lilje Hunderose Krokus " ] ||
  fail "the list is not printed by price: $order"
click "$preview" 300 400
xdotool key Escape
expect_window_closed "Havens planter - Vis udskrift" "Escape did not close the preview"

click "$overview" 95 703 # "Luk oversigt"
window_gone Oversigt || fail "the overview stayed open"
click "$main" 565 555
expect_program_end

ini=$XDG_CONFIG_HOME/Verdalo/Zudev.ini
grep -qx "Sort=Pris" "$ini" || fail "Zudev.ini does not keep the order: $(cat "$ini")"
after=$(sqlite3 "$data/Planter.db" "SELECT group_concat(Regnr || ':' || ifnull(Pris, '-')) FROM Planter")
[ "$after" = "$before" ] || fail "Planter.db changed from $before to $after"

open_overview
rows_in_order Æblerose Lilje Hunderose Krokus || fail "the next start does not show the order by price"
click "$overview" 95 703
window_gone Oversigt || fail "the overview stayed open"
click "$main" 565 555
expect_program_end
echo "sorted by price on screen and on paper, kept for the next start; Planter.db holds $after"
