#!/usr/bin/env bash
# End to end: chooses each language from the language menu of the real program,
# sees the texts change (the main window's buttons, the plant-name catalogue's
# title) and the choice stored at once; a fixed entry's choice is stored at close;
# the next start is in the last language. The program is started from another
# working folder (the home): it finds its language files beside itself.
#   language_e2e.sh <path of zudev>
set -euo pipefail
window_manager=openbox
start_later=1
source "$(dirname "$(readlink -f "$0")")/../support/accessible_e2e.sh" "$@"

# By language index + 1 (Dansk English Norsk Svensk Deutsch): the title of the
# plant-name catalogue and the main window's overview button.
titles=("Plantenavne" "Plant names" "Plantenavn" "Växtnamn" "Pflanzennamen")
buttons=("Planteoversigt" "Plant overview" "Planteoversikt" "Växtöversikt" "Pflanzenübersicht")

# The main window shows the language's texts.
expect_main_window_in() { # language index
  local expected=${buttons[$(($1 + 1))]} shown=""
  for _ in $(seq 20); do
    shown=$(a11y name Verdalo "push button" "$expected") && [ "$shown" = "$expected" ] && return 0
    sleep 0.25
  done
  fail "the main window has no button '$expected'"
}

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

# Opens the plant-name catalogue from Funktioner, checks its title (read through
# the accessibility bus, which keeps the letters beyond ASCII) and closes it.
expect_catalogue_titled() { # title
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  click "$main" 30 10
  xdotool key --delay 80 Down Down Return
  a11y name "$1" "push button" "" >/dev/null || fail "no catalogue window titled $1"
  local catalogue
  catalogue=$(xdotool getactivewindow)
  [ "$catalogue" != "$main" ] || fail "the catalogue window is not active"
  xdotool windowactivate --sync "$catalogue" key alt+F4
  for _ in $(seq 300); do
    [ "$(xdotool getactivewindow)" = "$main" ] && return 0
    sleep 0.1
  done
  fail "the catalogue titled $1 did not close"
}

cd "$HOME"
"$zudev" &
pid=$!
main=$(window_titled Verdalo) || fail "no window titled Verdalo appeared"
sleep 0.5
expect_main_window_in -1
expect_catalogue_titled "${titles[0]}"

# The built entries come first, in index order -1 to 3: each is stored at once.
for index in 0 1 2 3 -1 3; do
  choose_language_entry $((index + 1))
  [ "$(stored_language)" = "$index" ] || fail "Sprog is $(stored_language) after choosing $index"
  expect_main_window_in "$index"
  expect_catalogue_titled "${titles[$((index + 1))]}"
done

# A fixed entry below them (English): the language changes, it is stored at close.
choose_language_entry 6
expect_main_window_in 0
expect_catalogue_titled "${titles[1]}"
[ "$(stored_language)" = 3 ] || fail "the fixed entry stored $(stored_language) at once"
xdotool windowactivate --sync "$main" key alt+F4
expect_program_end
[ "$(stored_language)" = 0 ] || fail "closing stored $(stored_language), not 0"

# The next start is in English.
"$zudev" &
pid=$!
main=$(window_titled Verdalo) || fail "no window titled Verdalo appeared at the restart"
sleep 0.5
expect_main_window_in 0
expect_catalogue_titled "${titles[1]}"
xdotool windowactivate --sync "$main" key alt+F4
expect_program_end
echo "the five languages were chosen, stored and found again after a restart"
