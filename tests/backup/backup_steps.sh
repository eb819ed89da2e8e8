# Steps the end-to-end tests of backups share, sourced after e2e.sh: the "Funktioner"
# menu by rows and the message boxes answered one after the other.

backups=$XDG_DATA_HOME/Verdalo/Sikkerhedskopier

# window_titled, tried again should the search meet a window that just went.
window_of() { # title
  local found
  for _ in 1 2 3; do
    found=$(window_titled "$1" 2>/dev/null) && [ -n "$found" ] && echo "$found" && return 0
    sleep 0.3
  done
  return 1
}

# The "Funktioner" menu, then the entry so many rows down.
menu_entry() { # window rows
  click "$1" 30 10
  for _ in $(seq "$2"); do xdotool key Down; sleep 0.1; done
  xdotool key Return
}

# Waits for a message box of the program and answers it with Return.
answer_box() { # what it should be
  box=$(window_of Zudev) || fail "no message box for $1"
  xdotool windowactivate --sync "$box" 2>/dev/null || true
  sleep 0.3
  xdotool key Return
  # The next box may carry the same title: this one must go.
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^Zudev\$" 2>/dev/null | grep -qx "$box" || return 0
    sleep 0.1
  done
  fail "the box for $1 stayed open"
}
