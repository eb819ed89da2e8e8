#!/usr/bin/env bash
# End to end under a window manager (openbox) in a fresh home: the size the main
# window is closed at is the outer size, frame included, that the window manager
# reports, and the window opens at exactly that size next time, also when it
# filled the available area of the screen.
#   window_size_e2e.sh <path of zudev>
set -euo pipefail
window_manager=openbox
start_later=1
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh" "$@"

# The window's outer size as the window manager reports it: its client area and
# the frame it drew (_NET_FRAME_EXTENTS: left, right, top, bottom).
outer_size() { # window
  local extents left right top bottom
  eval "$(xdotool getwindowgeometry --shell "$1")"
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r left right top bottom <<<"$extents"
  echo "$((WIDTH + left + right))x$((HEIGHT + top + bottom))"
}

# Starts zudev, waits until the window manager has framed its main window and
# prints the window's outer size; sets $main.
open_main() {
  start_zudev
  main=$(window_of "$pid" Verdalo) || fail "no main window"
  eventually sh -c "xprop -id $main _NET_FRAME_EXTENTS | grep -q =" ||
    fail "openbox drew no frame around the main window"
  sleep 1
}

# Ctrl+Q ends the program through the main window's close step.
quit_main() {
  xdotool windowactivate --sync "$main" >/dev/null 2>&1 || xdotool windowfocus --sync "$main"
  sleep 0.3
  xdotool key --delay 150 ctrl+q
  expect_program_end
}

stored_size() {
  sqlite3 "$data/Config.DB" "SELECT W_Main || 'x' || H_Main FROM Config"
}

# The first start makes the data folder and its settings row.
open_main
quit_main

# The area the window manager leaves for windows.
eval "$(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' |
  awk '{print "area=" $3 "x" $4}')"

for size in 900x700 "$area" 100000x100000; do
  width=${size%x*} height=${size#*x}
  sqlite3 "$data/Config.DB" "UPDATE Config SET W_Main = $width, H_Main = $height"
  expected=$size
  [ "$size" = 100000x100000 ] && expected=$area
  open_main
  [ "$(outer_size "$main")" = "$expected" ] ||
    fail "stored $size: the main window opened at $(outer_size "$main"), not $expected"
  quit_main
  [ "$(stored_size)" = "$expected" ] ||
    fail "stored $size: Config.DB holds $(stored_size) after closing, not $expected"
  # Opened once more, it comes back at exactly the size it was closed at.
  open_main
  [ "$(outer_size "$main")" = "$expected" ] ||
    fail "closed at $expected, the main window opened at $(outer_size "$main")"
  quit_main
  [ "$(stored_size)" = "$expected" ] || fail "Config.DB holds $(stored_size), not $expected"
done
echo "the main window opened at the outer size it was closed at"
