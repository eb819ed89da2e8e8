#!/usr/bin/env bash
# End to end: a second start of zudev brings the running copy forward and ends by
# itself, touching nothing. Two real processes under a virtual X display with a
# window manager: once while another program is in front and a modal window of
# zudev is open, once with zudev minimised.
#   single_instance_e2e.sh <path of zudev>
set -euo pipefail
window_manager=openbox
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh" "$@"

main=$(window_titled Verdalo) || fail "no window titled Verdalo appeared"
sleep 0.5

# The data folder and the settings as they stand while the first copy runs.
snapshot() {
  find "$data" "$XDG_CONFIG_HOME" -type f -printf '%p %s %T@\n' | sort
}

# Starts a second copy; it must end by itself, with success, without a window.
second_start() {
  local before
  before=$(snapshot)
  timeout 30 ./zudev || fail "the second copy did not end well"
  [ "$(snapshot)" = "$before" ] || fail "the second copy changed files"
  [ "$(xdotool search --name '^Verdalo$' | wc -l)" = 1 ] || fail "a second main window appeared"
  kill -0 "$pid" 2>/dev/null || fail "the first copy ended"
}

active_title() {
  xdotool getactivewindow getwindowname 2>/dev/null
}

active_is() { [ "$(active_title)" = "$1" ]; }
active_is_not() { [ "$(active_title)" != "$1" ]; }
not_minimised() { ! minimised "$1"; }
gone() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null; }

minimised() { # window
  xprop -id "$1" WM_STATE | grep -q "window state: Iconic"
}

# Funktioner > Definitioner opens a modal window over the main window.
click "$main" 30 10
click "$main" 50 32
definitions=$(window_titled Definitioner) || fail "the definitions window did not open"
# It stands over the main window: one taskbar entry, the main window's.
xprop -id "$definitions" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$main")" ||
  fail "the definitions window does not stand over the main window"
# Activating the main window meanwhile gives the definitions window the keyboard.
xdotool windowactivate "$main" 2>/dev/null || true
sleep 0.5
eventually active_is Definitioner || fail "activating the main window left $(active_title) active"

# Another program in front; a second start brings the modal window forward.
(cd /tmp && exec xmessage -name other -center "another program") &
other=$!
eventually active_is_not Definitioner || fail "the other program did not come to the front"
second_start
eventually active_is Definitioner || fail "the modal window is not in front but $(active_title)"

# Minimised with its modal window: both are restored, the modal one active.
xdotool windowminimize "$main"
eventually minimised "$main" || fail "the main window did not minimise"
second_start
eventually not_minimised "$main" || fail "the main window stayed minimised"
eventually not_minimised "$definitions" || fail "the definitions window stayed minimised"
eventually active_is Definitioner || fail "the modal window is not active but $(active_title)"

# Back on the main window alone, minimised: it comes back at its size.
xdotool windowactivate --sync "$definitions" key alt+F4
eventually gone Definitioner || fail "the definitions window did not close"
eval "$(xdotool getwindowgeometry --shell "$main")"
size="$WIDTH x $HEIGHT"
xdotool windowminimize "$main"
eventually minimised "$main" || fail "the main window did not minimise"
second_start
eventually not_minimised "$main" || fail "the main window stayed minimised"
eventually active_is Verdalo || fail "the main window is not active but $(active_title)"
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$WIDTH x $HEIGHT" = "$size" ] || fail "the main window came back at $WIDTH x $HEIGHT, not $size"

kill "$other" 2>/dev/null || true
xdotool windowactivate --sync "$main" key alt+F4
expect_program_end
echo "a second start brought the running copy forward three times"
