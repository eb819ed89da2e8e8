#!/usr/bin/env bash
# End to end: opens every window of the real program and reads it through the
# desktop's accessibility bus as a screen reader does: every control that takes the
# focus has a name and a role, the labelled edits and the grids are named as the
# user reads them, and a message box tells its text.
#   accessibility_e2e.sh <path of zudev>
set -euo pipefail
window_manager=openbox
start_later=1
source "$(dirname "$(readlink -f "$0")")/../support/accessible_e2e.sh" "$@"

# Every focusable control of the window titled $1 has a name and a role.
all_named() { # window
  local missing
  missing=$(a11y unnamed "$1") || fail "cannot read the window '$1': $missing"
  [ -z "$missing" ] || fail "controls of '$1' without a name or role:"$'\n'"$missing"
}

# The window has a control of this role with exactly this name.
has_named() { # window role name
  local shown
  shown=$(a11y name "$1" "$2" "$3") || fail "'$1' has no $2 named '$3'"
  [ "$shown" = "$3" ] || fail "'$1' has no $2 named '$3' (but '$shown')"
}

press() { # window button caption
  local point
  point=$(settled_center "$1" "push button" "$2") || fail "'$1' has no button '$2'"
  # shellcheck disable=SC2086
  xdotool mousemove $point click 1
}

# Presses a button that closes its window until the window is gone: on a busy
# machine a click may reach a window the window manager has not yet placed or
# activated, and is lost. (A message box on the way is left for back_to_main.)
press_to_close() { # window button caption
  local id
  for _ in 1 2 3; do
    # The window to close is the one shown besides the main window (xdotool does not
    # match titles beyond ASCII).
    id=$(xdotool search --all --onlyvisible --pid "$pid" --name . 2>/dev/null | grep -vx "$main" |
      head -n 1) && [ -n "$id" ] && xdotool windowactivate --sync "$id" 2>/dev/null
    press "$1" "$2"
    for _ in $(seq 50); do
      xdotool search --all --onlyvisible --pid "$pid" --name "^Zudev\$" >/dev/null 2>&1 && return 0
      a11y_window_gone "$1" && return 0
      sleep 0.1
    done
  done
}

# Whether no window of the program has this title on the accessibility bus.
a11y_window_gone() { # title
  ! a11y exists "$1"
}

# Closes the window titled $1 with its close box (Alt+F4) and waits until it is gone.
close_window() { # title
  local id
  id=$(window_of "$pid" "$1") || fail "no window '$1'"
  xdotool windowactivate --sync "$id" key alt+F4 2>/dev/null || true
  window_gone "$1" || fail "the window '$1' did not close"
}

# Waits until the main window is active again, answering with Enter (its default
# button) each message box met on the way, after reading it.
back_to_main() {
  local box
  for _ in $(seq 300); do
    [ "$(xdotool getactivewindow)" = "$main" ] && return 0
    if box=$(xdotool search --all --onlyvisible --pid "$pid" --name "^Zudev\$" 2>/dev/null | head -n 1) &&
      [ -n "$box" ]; then
      all_named Zudev
      xdotool windowactivate --sync "$box" key Return 2>/dev/null || true
      sleep 0.5
    elif [ "$(xdotool search --all --onlyvisible --pid "$pid" --name . 2>/dev/null | grep -vx "$main")" = "" ]; then
      # Every other window is gone; a busy window manager may not have handed the
      # main window the focus yet.
      xdotool windowactivate --sync "$main" 2>/dev/null || true
    fi
    sleep 0.2
  done
  # What the program shows instead, for the log.
  echo "active window: $(xdotool getactivewindow getwindowname 2>/dev/null)" >&2
  for box in $(xdotool search --all --onlyvisible --pid "$pid" --name . 2>/dev/null); do
    echo "shown: $(xdotool getwindowname "$box")" >&2
  done
  return 1
}

start_zudev
main=$(window_titled Verdalo) || fail "no window titled Verdalo appeared"
sleep 0.5
all_named Verdalo
has_named Verdalo "push button" "Planteoversigt"

# The overview: its grid is named by what it lists.
press Verdalo "Planteoversigt"
window_of "$pid" Oversigt >/dev/null || fail "the overview did not open"
all_named Oversigt
has_named Oversigt table "Planter"
close_window Oversigt

# A new plant: its edits are named by their labels, its picture by what it shows.
press Verdalo "Registrering af planter"
has_named Verdalo "combo box" "Redigering"
press Verdalo "Ny plante"
window_of "$pid" "Registrering af planter" >/dev/null || fail "the registration window did not open"
all_named "Registrering af planter"
has_named "Registrering af planter" text "Plantenavn"
# Closed without a name, the first plant is not kept: the message box tells why.
registration=$(window_of "$pid" "Registrering af planter")
xdotool windowactivate --sync "$registration" key alt+F4 2>/dev/null || true
window_wait=10 window_of "$pid" Zudev >/dev/null || fail "no message on closing without a name"
all_named Zudev
message=$(a11y list Zudev)
grep -Fq "label: Du har ikke givet planten et navn!" <<<"$message" ||
  fail "the message box does not tell its text:"$'\n'"$message"
xdotool key Return
window_gone "Registrering af planter" || fail "the registration window did not close"

# The garden projects.
# (xdotool does not match titles beyond ASCII; the accessibility bus waits for it.)
press Verdalo "Haveanlæg"
all_named "Haveanlæg"
press_to_close "Haveanlæg" "Afslut"
back_to_main || fail "the projects window did not close"

# The definitions and the catalogue, from the Funktioner menu.
open_from_functions() { # downs title
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  click "$main" 30 10
  xdotool key --repeat "$1" --delay 80 Down
  xdotool key Return
  window_of "$pid" "$2" >/dev/null || fail "the window '$2' did not open"
}
open_from_functions 1 Definitioner
all_named Definitioner
close_window Definitioner
open_from_functions 2 Plantenavne
all_named Plantenavne
has_named Plantenavne table "Plantenavne"
close_window Plantenavne

# In German the overview is heard in German: its search edit by its label, its grid
# by its own name.
xdotool windowactivate --sync "$main" 2>/dev/null || true
click "$main" 150 10
xdotool key --repeat 5 --delay 80 Down
xdotool key Return
has_named Verdalo "push button" "Pflanzenübersicht"
press Verdalo "Pflanzenübersicht"
all_named "Übersicht"
has_named "Übersicht" text "Pflanzenname"
has_named "Übersicht" table "Pflanzen"
press_to_close "Übersicht" "Übersicht schließen"
back_to_main || fail "the German overview did not close"

xdotool windowactivate --sync "$main" key alt+F4 2>/dev/null || true
wait "$pid" || fail "zudev ended with status $?"
