# Shared steps of the end-to-end tests that read what the windows show, sourced
# instead of e2e.sh:
#   source accessible_e2e.sh "$@"
# The program runs with a private session bus whose accessibility bus lets a11y.py
# read the texts and places of its controls, in the Danish locale it is designed for.
# Defines a11y (see a11y.py) besides what e2e.sh defines.

if [ -z "${ZUDEV_E2E_SESSION_BUS:-}" ]; then
  export ZUDEV_E2E_SESSION_BUS=1
  # The accessibility bus keeps its socket under the home it starts in: one of its
  # own, so that tests running side by side do not meet.
  bus_home=$(mktemp -d)
  status=0
  HOME=$bus_home XDG_RUNTIME_DIR=$bus_home XDG_CACHE_HOME=$bus_home/.cache \
    dbus-run-session -- "$0" "$@" 2> >(grep -v -e '^dbus-daemon\[' -e 'SpiRegistry daemon' >&2) ||
    status=$?
  rm -rf "$bus_home"
  exit $status
fi
# Qt takes the locale from LANG; xdotool types the Danish letters through C.UTF-8.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=da_DK.UTF-8 LC_CTYPE=C.UTF-8 LC_ALL=
support=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")

a11y() {
  /usr/bin/python3 "$support/a11y.py" "$@"
}

# The screen point in the middle of the control once its place has settled: a window
# just opened may still be moved by the window manager, and a click at its first
# place would miss.
settled_center() { # window role name
  local point before=""
  for _ in $(seq 20); do
    point=$(a11y center "$@") || return 1
    [ "$point" = "$before" ] && break
    before=$point
    sleep 0.3
  done
  echo "$point"
}

# Whether a one-line edit or memo of the window holds exactly this text (within
# a few seconds).
shows_text() { # window text
  for _ in $(seq 20); do
    a11y texts "$1" | grep -Fx -- "$2" >/dev/null && return 0
    sleep 0.25
  done
  return 1
}

# Waits a few seconds for the window's label that starts with PREFIX to read
# EXPECTED; fails saying what it reads instead.
expect_label() { # window prefix expected
  local shown=""
  for _ in $(seq 20); do
    shown=$(a11y name "$1" label "$2") && [ "$shown" = "$3" ] && return 0
    sleep 0.25
  done
  fail "'$1' shows '$shown', not '$3'"
}

# Waits until no visible window has exactly this title.
window_gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# A double-click at a point of the screen.
double_click_at() { # x y
  xdotool mousemove "$1" "$2" click --repeat 2 --delay 80 1
  sleep 0.3
}

source "$support/e2e.sh" "$@"
