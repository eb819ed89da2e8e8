#!/usr/bin/env bash
# End to end, by keyboard alone: starts the real program under a virtual X display
# with a window manager; enters a new plant with a quantity and a family
# ("Registrering af planter", "Ny plante", the fields, "Luk", all by Tab and Space);
# in the overview searches it, selects its family and prints the list (Ctrl+F, the
# family list, Ctrl+P, saved as PDF) and closes the overview by its button; chooses
# German in the language menu (Alt+S); ends the program with Ctrl+Q. Checks what
# landed in the tables and on the printed page.
#   keyboard_e2e.sh <path of zudev>
set -euo pipefail
window_manager=openbox
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh" "$@"

keys() {
  xdotool key --delay 150 "$@"
  sleep 0.4
}

active_is() { # window
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

# Waits for the window with this title to be the active one and prints its id.
active_window_titled() { # title
  local window
  window=$(window_titled "$1") || return 1
  eventually active_is "$window" || return 1
  sleep 0.5
  echo "$window"
}

main=$(active_window_titled Verdalo) || fail "the main window did not become active"

# The family list offers its families in their key order: the first one.
family=$(sqlite3 "$data/Familie.db" "SELECT Familie FROM Familie ORDER BY Familie COLLATE NOCASE" |
  head -n 1)
[ -n "$family" ] || fail "Familie.db holds no family"

# --- a new plant ---
# The keyboard starts on "Planteoversigt"; Tab goes on to "Registrering af planter",
# whose choice panel takes it to the plant list; Tab goes on to "Ny plante".
keys Tab space
keys Tab space
reg=$(active_window_titled "Registrering af planter") ||
  fail "Tab and Space did not open the registration window on a new plant"
# The name has the keyboard; then the quantity, the Latin name, the family list.
xdotool type --delay 40 "Kamelia"
keys Tab
xdotool type --delay 40 "3"
keys Tab Tab
keys alt+Down Home Return
eventually active_is "$reg" || fail "the family list did not give the keyboard back"
# Back to the name, and once more round to "Luk", the last stop.
keys shift+Tab shift+Tab shift+Tab shift+Tab space
expect_window_closed "Registrering af planter" "Space on Luk did not close the registration window"
plant=$(sqlite3 "$data/Planter.db" "SELECT Regnr, Plantenavn, Antal, Familie FROM Planter")
[ "$plant" = "1|Kamelia|3.0|$family" ] ||
  fail "Planter.db holds '$plant', not 1|Kamelia|3.0|$family"

# --- the overview ---
# The closed choice panel gives the keyboard back to "Registrering af planter";
# Shift+Tab goes to "Planteoversigt".
eventually active_is "$main" || fail "the main window did not come back"
keys shift+Tab space
overview=$(active_window_titled Oversigt) || fail "Shift+Tab and Space did not open the overview"
keys ctrl+f
xdotool type --delay 40 "Kam"
# The family list follows the two search edits and "Filtrer".
keys Tab Tab Tab alt+Down Home Return
eventually active_is "$overview" || fail "the family list did not give the keyboard back"
keys ctrl+p
preview=$(window_titled "Havens planter - Vis udskrift") || fail "Ctrl+P showed no print preview"
pdf=$HOME/planter.pdf
save_preview_as_pdf "$preview" "$pdf"
pdf_lines "$pdf" | grep -q "Kamelia" || fail "the printed list does not hold Kamelia"
pdf_lines "$pdf" | grep -qF "$family" || fail "the printed list does not name $family"
xdotool windowactivate --sync "$preview" key Escape 2>/dev/null || true
expect_window_closed "Havens planter - Vis udskrift" "Escape did not close the print preview"
eventually active_is "$overview" || fail "the overview did not come back after the preview"
sleep 0.5
# From the plant-name search: the Latin-name search, "Filtrer", the family list, the
# type list, "Vis alle", two dates, then "Luk oversigt".
keys ctrl+f Tab Tab Tab Tab Tab Tab Tab Tab space
expect_window_closed Oversigt "Tab and Space did not close the overview"

# --- the language ---
eventually active_is "$main" || fail "the main window did not come back after the overview"
keys alt+s
# "Deu&tsch" stands twice: t goes to the first, the built entry, Return takes it.
keys t Return
eventually test "$(sqlite3 "$data/Config.DB" "SELECT Sprog FROM Config")" = 3 ||
  fail "the built Deutsch entry did not store 3 in Config.DB"

keys ctrl+q
expect_program_end
settings=$(sqlite3 "$data/Config.DB" "SELECT Sprog, H_Main > 0, W_Main > 0 FROM Config")
[ "$settings" = "3|1|1" ] || fail "Config.DB holds '$settings' after Ctrl+Q, not 3|1|1"
check_tables
echo "zudev by keyboard stored $plant, printed it and ended in German"
