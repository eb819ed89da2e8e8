#!/usr/bin/env bash
# End to end, the real program's start in a fresh home under a virtual X display:
#  1. a settings table without its row, or with sizes that are not sizes: the main
#     window opens visible at its design size, and the row is made;
#  2. an alias file that cannot be read: a message, the main window, and nothing
#     made or rewritten;
#  3. a data folder whose lock another program holds: the user is asked, may look
#     at the data (changing nothing) or quit;
#  4. a data folder the user cannot write: the main window and a message, and the
#     folder stays exactly as it was.
#   start_up_e2e.sh <path of zudev>
set -euo pipefail
window_manager=openbox
start_later=1
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh" "$@"

# A message box of zudev ("Zudev") is up; the key (Return: its default button) is
# typed into it as a user would, and the box goes.
answer_message() { # pid key
  local box
  box=$(window_of "$1" Zudev) || fail "no message box appeared"
  xdotool windowactivate --sync "$box" >/dev/null 2>&1 || xdotool windowfocus --sync "$box"
  sleep 0.3
  xdotool key "$2"
  for _ in $(seq 50); do
    xdotool getwindowname "$box" >/dev/null 2>&1 || return 0
    xwininfo -id "$box" 2>/dev/null | grep -q IsViewable || return 0
    sleep 0.1
  done
  fail "the message box stayed after $2"
}

# The window's outer size as the window manager reports it: its client area and
# the frame it drew (_NET_FRAME_EXTENTS: left, right, top, bottom).
outer_size() { # window
  local extents left right top bottom
  eval "$(xdotool getwindowgeometry --shell "$1")"
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r left right top bottom <<<"$extents"
  echo "$((WIDTH + left + right))x$((HEIGHT + top + bottom))"
}

# "Afslut" at 370, 500, 391 x 66 on a window at its design size.
quit_by_afslut() { # window
  click "$1" 565 555
  expect_program_end
}

listing() { # folder
  find "$1" -printf '%p %s %T@ %m\n' | sort
}

# --- 1. the settings row ---------------------------------------------------------
start_zudev
main=$(window_of "$pid" Verdalo) || fail "no main window on the first start"
sleep 0.5
quit_by_afslut "$main"

for settings in "DELETE FROM Config" "UPDATE Config SET H_Main = 'høj', W_Main = -5" \
  "UPDATE Config SET H_Main = 0, W_Main = NULL"; do
  sqlite3 "$data/Config.DB" "$settings"
  start_zudev
  main=$(window_of "$pid" Verdalo) || fail "no visible main window after: $settings"
  sleep 0.5
  # The design's outer size, frame included.
  [ "$(outer_size "$main")" = 1032x770 ] ||
    fail "the main window is $(outer_size "$main") after: $settings"
  quit_by_afslut "$main"
  stored=$(sqlite3 "$data/Config.DB" "SELECT count(*), H_Main, W_Main FROM Config")
  [ "$stored" = "1|770|1032" ] || fail "Config.DB holds $stored after: $settings"
done
echo "settings rows: the main window opened at its design size"

# --- 2. an alias file that cannot be read ---------------------------------------
aliases=$XDG_CONFIG_HOME/Verdalo/aliases.ini
cp "$aliases" "$HOME/aliases.good"
printf '\0[Zudev]\nPATH=%s\n' "$data" >"$aliases"
before=$(md5sum "$aliases")
(
  export XDG_DATA_HOME=$HOME/empty-data
  mkdir -p "$XDG_DATA_HOME"
  start_zudev
  answer_message "$pid" Return
  main=$(window_of "$pid" Verdalo) || fail "no main window beside the alias message"
  xdotool search --all --onlyvisible --pid "$pid" --name '^Zudev$' >/dev/null &&
    fail "a second message followed the alias message"
  quit_by_afslut "$main"
  [ -z "$(ls -A "$XDG_DATA_HOME")" ] || fail "a data folder was made: $(ls -A "$XDG_DATA_HOME")"
)
[ "$(md5sum "$aliases")" = "$before" ] || fail "the alias file was rewritten"
cp "$HOME/aliases.good" "$aliases"
echo "alias file: reported, nothing made or rewritten"

# --- 3. a lock held by another program ------------------------------------------
# Each copy gets a runtime folder of its own, as another user's copy would, so
# that only the lock stands between them.
mkdir -p "$HOME/run1" "$HOME/run2"
chmod 700 "$HOME/run1" "$HOME/run2"
XDG_RUNTIME_DIR=$HOME/run1 start_zudev
writer=$pid
writer_window=$(window_of "$writer" Verdalo) || fail "the writer did not open"
[ -f "$data/Zudev.lock" ] || fail "the writer holds no lock"
config_before=$(md5sum "$data/Config.DB")

XDG_RUNTIME_DIR=$HOME/run2 start_zudev
answer_message "$pid" Return # "Se dataene"
reader_window=$(window_of "$pid" Verdalo) || fail "the reader's window did not open"
xdotool windowsize "$reader_window" 900 700
sleep 0.5
xdotool windowsize "$reader_window" 1016 734
sleep 0.5
quit_by_afslut "$reader_window"
[ "$(md5sum "$data/Config.DB")" = "$config_before" ] || fail "the reader wrote Config.DB"

XDG_RUNTIME_DIR=$HOME/run2 start_zudev
answer_message "$pid" Escape # "Afslut"
expect_program_end
kill -0 "$writer" 2>/dev/null || fail "the writer ended"
pid=$writer
quit_by_afslut "$writer_window"
[ -f "$data/Zudev.lock" ] && fail "the lock stayed after the writer ended"
echo "lock: the second program could look or quit, and wrote nothing"

# --- 4. a data folder the user cannot write -------------------------------------
folder_before=$(listing "$data")
if [ "$(id -u)" = 0 ]; then
  # Run as the unprivileged user "nobody"; the data stays root's.
  user_home=$HOME/nobody
  mkdir -p "$user_home/.config/Verdalo" "$user_home/run"
  printf '[Zudev]\nPATH=%s\n' "$data" >"$user_home/.config/Verdalo/aliases.ini"
  cp "$XAUTHORITY" "$user_home/Xauthority"
  chown -R nobody:nogroup "$user_home"
  chmod 755 "$HOME" "$XDG_DATA_HOME" "$XDG_DATA_HOME/Verdalo"
  folder_before=$(listing "$data")
  setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env HOME="$user_home" XDG_CONFIG_HOME="$user_home/.config" \
    XDG_DATA_HOME="$user_home/.local/share" XDG_RUNTIME_DIR="$user_home/run" \
    XAUTHORITY="$user_home/Xauthority" ./zudev &
  pid=$!
else
  chmod a-w "$data"
  folder_before=$(listing "$data")
  start_zudev
fi
answer_message "$pid" Return
main=$(window_of "$pid" Verdalo) || fail "no main window on the read-only folder"
quit_by_afslut "$main"
[ "$(listing "$data")" = "$folder_before" ] || fail "the read-only folder changed"
chmod u+w "$data"
echo "read-only folder: told, and left exactly as it was"
