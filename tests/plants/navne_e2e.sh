#!/usr/bin/env bash
# End to end: the real program under a virtual X display in a fresh home. The menu
# entry "Navne" opens the plant-name catalogue; "Registrer ny plante" and "Gem"
# add an entry and the count grows by one; the search finds it by its Latin name;
# "Slet plante" answered with Yes deletes another; an entry typed without "Gem" is
# saved by "Luk plantenavne". Checks what the window shows and what landed in
# "Navne.db".
#   navne_e2e.sh <path of zudev>
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/accessible_e2e.sh" "$@"

main=$(window_titled Verdalo) || fail "no window titled Verdalo appeared"
sleep 0.5
entries=$(sqlite3 "$data/Navne.db" "SELECT count(*) FROM Navne")

read -r x y < <(a11y center Verdalo "menu item" Funktioner) || fail "no menu Funktioner"
xdotool mousemove "$x" "$y" click 1
sleep 0.3
read -r x y < <(a11y center Verdalo "menu item" Navne) || fail "no menu entry Navne"
xdotool mousemove "$x" "$y" click 1
names=$(window_titled Plantenavne) || fail "the catalogue did not open"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$names")"
[ "$X,$Y" = "172,172" ] || fail "the catalogue opened at $X,$Y, not 172,172"
expect_label Plantenavne "I alt" "I alt $entries planter"

# "Registrer ny plante" (20, 160, 181 x 36) puts the keyboard in the Danish name;
# Tab leads on to the Latin name; "Gem" (20, 210) saves.
click "$names" 110 178
xdotool type --delay 60 "Zebragræs"
xdotool key Tab
xdotool type --delay 60 "Miscanthus sinensis Zebrinus"
click "$names" 110 228
sleep 0.3
expect_label Plantenavne "I alt" "I alt $((entries + 1)) planter"

# "Latinsk navn" (20, 100), then the search edit (15, 35, 191 x 21) from empty.
click "$names" 30 108
xdotool type --delay 60 "zebrin"
sleep 0.3
shows_text Plantenavne "Zebragræs" || fail "the Latin search did not find the new entry"

# The first entry of the catalogue, deleted after the question.
first=$(sqlite3 "$data/Navne.db" "SELECT Navn FROM Navne ORDER BY Navn LIMIT 1")
click "$names" 30 78
xdotool key ctrl+a BackSpace
xdotool type --delay 60 "$first"
sleep 0.3
click "$names" 110 278
window_titled Zudev >/dev/null || fail "no question before deleting"
expect_label Zudev "Er du sikker" "Er du sikker på, at du vil slette $first ?"
xdotool key Return # Yes
window_gone Zudev || fail "the question stayed open"
sleep 0.3
expect_label Plantenavne "I alt" "I alt $entries planter"

# A new entry typed but not saved with "Gem": "Luk plantenavne" (20, 375) saves it
# as the window closes. Then "Afslut".
click "$names" 110 178
xdotool type --delay 60 "Zinnia"
xdotool key Tab
xdotool type --delay 60 "Zinnia haageana"
click "$names" 110 393
window_gone Plantenavne || fail "the catalogue stayed open"
click "$main" 565 555
expect_program_end

added=$(sqlite3 "$data/Navne.db" "SELECT Navn, Latin FROM Navne WHERE Navn = 'Zebragræs'")
[ "$added" = "Zebragræs|Miscanthus sinensis Zebrinus" ] || fail "Navne.db holds '$added'"
[ "$(sqlite3 "$data/Navne.db" "SELECT count(*) FROM Navne WHERE Navn = '$first'")" = 0 ] ||
  fail "$first is still in Navne.db"
closed=$(sqlite3 "$data/Navne.db" "SELECT Navn, Latin FROM Navne WHERE Navn = 'Zinnia' AND Latin = 'Zinnia haageana'")
[ "$closed" = "Zinnia|Zinnia haageana" ] || fail "closing stored '$closed', not Zinnia haageana"
echo "the catalogue stored $added and deleted $first; closing stored $closed"
