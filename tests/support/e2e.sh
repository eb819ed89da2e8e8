# Shared steps of the end-to-end tests, sourced by each test script.
#   source e2e.sh "$@"   (the script's own arguments: the path of zudev)
# The first pass makes a fresh home and runs the script again under a virtual X
# display; the second pass starts zudev in its folder and sets $pid (a script that
# sets start_later=1 before sourcing starts it itself with start_zudev).
# A script that sets window_manager=openbox before sourcing gets that window
# manager on the display first (for raising, minimising and activation). A script
# that sets e2e_screen (as "2200x1024x24") gets a display of that size.

if [ "${1:-}" != "--on-display" ]; then
  zudev=$(readlink -f "$1")
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
  export XDG_RUNTIME_DIR=$home
  unset QT_QPA_PLATFORM
  # Xvfb picks a free display itself (-displayfd), so tests running side by side never
  # share one (xvfb-run -a can hand two of them the same number).
  # The server takes every cookie of its file whatever display it is listed under; the
  # clients look theirs up by the display number, added once it is known.
  export XAUTHORITY=$home/.Xauthority
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  touch "$XAUTHORITY"
  xauth -q -f "$XAUTHORITY" add :0 MIT-MAGIC-COOKIE-1 "$cookie"
  Xvfb -displayfd 3 -auth "$XAUTHORITY" -noreset -screen 0 "${e2e_screen:-1280x1024x24}" -nolisten tcp \
    3>"$home/display" 2>"$home/xvfb.log" &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$home"' EXIT
  for _ in $(seq 600); do
    [ -s "$home/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  display=$(head -n 1 "$home/display")
  if [ -z "$display" ]; then
    echo "FAIL: Xvfb did not start" >&2
    cat "$home/xvfb.log" >&2
    exit 1
  fi
  xauth -q -f "$XAUTHORITY" add ":$display" MIT-MAGIC-COOKIE-1 "$cookie"
  status=0
  DISPLAY=:$display "$0" --on-display "$zudev" || status=$?
  exit $status
fi
zudev=$2
data=$XDG_DATA_HOME/Verdalo/Data

fail() {
  echo "FAIL: $*" >&2
  # What the program showed instead, for the log.
  if [ -n "${pid:-}" ]; then
    local window
    for window in $(xdotool search --all --onlyvisible --pid "$pid" --name . 2>/dev/null); do
      echo "  shown: '$(xdotool getwindowname "$window" 2>/dev/null)'" >&2
    done
    kill -0 "$pid" 2>/dev/null || echo "  (the program has ended)" >&2
    kill "$pid" 2>/dev/null
  fi
  exit 1
}

# Waits up to 60 s for a condition, a command with its arguments (a busy machine is
# slow to draw and to start programs).
eventually() {
  for _ in $(seq 600); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Waits for a visible window with exactly this title and prints its id.
window_titled() {
  timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

# Waits up to $window_wait seconds (60 when unset) for a visible window of the
# process with exactly this title and prints its id. (xdotool matches any one of
# its criteria unless told --all.)
window_of() { # pid title
  timeout "${window_wait:-60}" xdotool search --all --sync --onlyvisible --pid "$1" --name "^$2\$" |
    head -n 1
}

# Every table file of the data folder passes SQLite's integrity check.
check_tables() {
  local table result
  for table in "$data"/*.db "$data"/*.DB; do
    result=$(sqlite3 "$table" "PRAGMA integrity_check") ||
      fail "$(basename "$table") cannot be read"
    [ "$result" = ok ] || fail "$(basename "$table"): $result"
  done
}

# Waits up to five seconds for the visible window with exactly this title to go.
expect_window_closed() { # title, what to say when it stays
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "$2"
}

click() { # window x y
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.3
}

# Types a file's full path into the file dialog with this title and presses Enter;
# waits until the file is written, fails when no dialog opens or no file appears.
save_through_dialog() { # dialog-title path
  local dialog
  dialog=$(window_titled "$1") || fail "$1 showed no file dialog"
  xdotool windowactivate --sync "$dialog" 2>/dev/null || true
  sleep 0.5
  xdotool key ctrl+a
  xdotool type --delay 20 "$2"
  xdotool key Return
  for _ in $(seq 100); do
    [ -s "$2" ] && return 0
    sleep 0.1
  done
  fail "no file was written at $2"
}

# Saves the pages of a print preview as PDF: Ctrl+S, the file name typed into the
# file dialog "Gem som PDF", then waits for the file.
save_preview_as_pdf() { # preview-window pdf-path
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  sleep 0.5
  xdotool key ctrl+s
  save_through_dialog "Gem som PDF" "$2"
}

# The text of a PDF as laid out, each line trimmed, blank lines left out.
pdf_lines() { # pdf-path
  pdftotext -layout "$1" - | sed 's/^ *//; s/ *$//' | grep -v '^$'
}

# Waits for zudev to end by itself and checks that it ended well.
expect_program_end() {
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "zudev did not end after Afslut"
  wait "$pid" || fail "zudev ended with an error"
  pid=
}

if [ "${window_manager:-}" = openbox ]; then
  openbox --sm-disable >"$HOME/openbox.log" 2>&1 &
  # A busy machine may take a while to start it.
  for _ in $(seq 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" ||
    fail "openbox did not start: $(cat "$HOME/openbox.log")"
fi

# Starts zudev in the background and sets $pid.
start_zudev() {
  ./zudev &
  pid=$!
}

cd "$(dirname "$zudev")"
[ -n "${start_later:-}" ] || start_zudev
