#!/usr/bin/env bash
# End to end: the real program is killed at random moments while plants are entered
# through the registration window. A plant counts as acknowledged once "Luk" has
# closed its registration window while the program still runs. After every kill the
# next start shows its window, every acknowledged plant is in "Planter.db", and every
# table passes SQLite's integrity check; a program ended by SIGTERM leaves no lock.
#   kill_e2e.sh <path of zudev>       ($KILL_ROUNDS rounds, 8 when unset)
set -euo pipefail
start_later=1
rounds=${KILL_ROUNDS:-8}
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh" "$@"

acknowledged=$HOME/acknowledged
: >"$acknowledged"

# Whether the window is still there; a killed program's windows go with it.
exists() { # window
  xdotool getwindowname "$1" >/dev/null 2>&1
}

# Enters plants one after the other until the program is gone.
enter_plants() { # round main-window
  local round=$1 main=$2 n=0 reg name
  while exists "$main"; do
    n=$((n + 1))
    name="Plante-$round-$n"
    # "Registrering af planter", then "Ny plante" (see new_plant_e2e.sh).
    click "$main" 565 375 2>/dev/null
    click "$main" 457 377 2>/dev/null
    reg=$(timeout 10 xdotool search --sync --onlyvisible --name '^Registrering af planter$' |
      head -n 1) || return 0
    sleep 0.3
    click "$reg" 180 90 2>/dev/null
    xdotool type --delay 20 "$name" 2>/dev/null
    click "$reg" 385 90 2>/dev/null
    xdotool type --delay 20 "$n" 2>/dev/null
    click "$reg" 968 705 2>/dev/null # "Luk"
    for _ in $(seq 50); do exists "$reg" || break; sleep 0.1; done
    # Closed by "Luk" only if the main window outlived it.
    exists "$reg" && return 0
    exists "$main" || return 0
    echo "$name" >>"$acknowledged"
  done
}

for round in $(seq "$rounds"); do
  start_zudev
  main=$(window_of "$pid" Verdalo) || fail "round $round: no main window"
  sleep 0.5
  enter_plants "$round" "$main" &
  typist=$!
  # A moment from just after the window appeared to well into the third plant.
  sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.2f", 0.2 + r % 1000 / 100 }')"
  signal=KILL
  [ $((RANDOM % 4)) = 0 ] && signal=TERM
  kill -s "$signal" "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  wait "$typist" || true
  # Asked to end, the program ends through its event loop and takes its lock along.
  if [ "$signal" = TERM ] && [ -e "$data/Zudev.lock" ]; then
    fail "round $round: the lock is left behind after SIGTERM"
  fi
  check_tables
  echo "round $round: $signal after $(wc -l <"$acknowledged") acknowledged plants"
done

# The last start: its window shows, and every acknowledged plant is there.
start_zudev
window_of "$pid" Verdalo >/dev/null || fail "no main window after the last kill"
stored=$(sqlite3 "$data/Planter.db" "SELECT Plantenavn FROM Planter")
missing=$(grep -vxFf <(echo "$stored") "$acknowledged" || true)
[ -z "$missing" ] || fail "acknowledged plants are missing: $missing"
# A run in which no plant was ever acknowledged has shown nothing.
[ -s "$acknowledged" ] || fail "no plant was acknowledged in $rounds rounds"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
check_tables
echo "all $(wc -l <"$acknowledged") acknowledged plants are there; every table is sound"
