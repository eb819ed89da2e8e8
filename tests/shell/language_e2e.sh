#!/usr/bin/env bash
# End to end: chooses each language from the language menu of the real program,
# sees the texts change (the plant-name catalogue's title) and the choice stored
# at once; a fixed entry's choice is stored at close; the next start is in the
# last language.
#   language_e2e.sh <path of zudev>
set -euo pipefail
window_manager=openbox
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh" "$@"

# Titles of the plant-name catalogue by language index + 1: Dansk English Norsk Svensk Deutsch.
titles=("Plantenavne" "Plant names" "Plantenavn" "Växtnamn" "Pflanzennamen")

stored_language() {
  sqlite3 "$data/Config.DB" "SELECT Sprog FROM Config"
}

# Opens "Sprog/Language/Sprache" and takes its entry at this position (0 first).
choose_language_entry() { # position
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  click "$main" 150 10
  xdotool key --repeat "$(($1 + 1))" --delay 80 Down
  xdotool key Return
  sleep 0.5
}

# Opens the plant-name catalogue from Funktioner and checks its title.
expect_catalogue_titled() { # title
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  click "$main" 30 10
  xdotool key --delay 80 Down Down Return
  local catalogue
  catalogue=$(window_titled "$1") || fail "no catalogue window titled $1"
  xdotool windowactivate --sync "$catalogue" key alt+F4
  for _ in $(seq 300); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null || return 0
    sleep 0.1
  done
  fail "the catalogue titled $1 did not close"
}

main=$(window_titled Verdalo) || fail "no window titled Verdalo appeared"
sleep 0.5
expect_catalogue_titled "${titles[0]}"

# The built entries come first, in index order -1 to 3: each is stored at once.
for index in 0 1 2 3 -1 3; do
  choose_language_entry $((index + 1))
  [ "$(stored_language)" = "$index" ] || fail "Sprog is $(stored_language) after choosing $index"
  expect_catalogue_titled "${titles[$((index + 1))]}"
done

# A fixed entry below them (English): the language changes, it is stored at close.
choose_language_entry 6
expect_catalogue_titled "${titles[1]}"
[ "$(stored_language)" = 3 ] || fail "the fixed entry stored $(stored_language) at once"
xdotool windowactivate --sync "$main" key alt+F4
expect_program_end
[ "$(stored_language)" = 0 ] || fail "closing stored $(stored_language), not 0"

# The next start is in English.
./zudev &
pid=$!
main=$(window_titled Verdalo) || fail "no window titled Verdalo appeared at the restart"
sleep 0.5
expect_catalogue_titled "${titles[1]}"
xdotool windowactivate --sync "$main" key alt+F4
expect_program_end
echo "the five languages were chosen, stored and found again after a restart"
