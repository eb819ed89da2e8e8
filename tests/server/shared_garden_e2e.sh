#!/usr/bin/env bash
# End to end: two programs of two users share one garden on a private PostgreSQL
# server. Each enters a plant through its registration window; each plant gets its
# own number on the server, and each program sees the other's plant the next time it
# opens its overview.
#   shared_garden_e2e.sh <path of zudev>
set -euo pipefail
window_manager=openbox
start_later=1
# Room for both main windows side by side, so a click never lands on the other one.
e2e_screen=2200x1024x24
source "$(dirname "$(readlink -f "$0")")/../support/accessible_e2e.sh" "$@"
source "$(dirname "$(readlink -f "$0")")/../support/private_postgres.sh"

start_private_postgres || fail "the private PostgreSQL server did not start"
pg_superuser "CREATE ROLE have LOGIN PASSWORD 'rose-7'" || fail "no role on the server"
pg_superuser "CREATE DATABASE haven OWNER have" || fail "no database on the server"

# A home of its own for each program (its settings, its single-instance guard), both
# naming the same garden; the password comes from each user's password file.
make_home() { # folder
  mkdir -p "$1/.config/Verdalo" "$1/.local/share" "$1/runtime"
  chmod 700 "$1/runtime"
  printf '[Zudev]\nTYPE=POSTGRESQL\nSERVER=postgresql://have@127.0.0.1:%s/haven\n' "$pg_port" \
    >"$1/.config/Verdalo/aliases.ini"
  printf '127.0.0.1:%s:haven:have:rose-7\n' "$pg_port" >"$1/.pgpass"
  chmod 600 "$1/.pgpass"
}
second=$HOME/second
make_home "$HOME"
make_home "$second"

on_server() { # sql
  pg_superuser "$1" haven
}

start_zudev
first_pid=$pid
first=$(window_of "$first_pid" Verdalo) || fail "the first program showed no main window"
HOME=$second XDG_CONFIG_HOME=$second/.config XDG_DATA_HOME=$second/.local/share \
  XDG_RUNTIME_DIR=$second/runtime ./zudev &
second_pid=$!
second_window=$(window_of "$second_pid" Verdalo) || fail "the second program showed no main window"
xdotool windowmove --sync "$first" 20 40 2>/dev/null || true
xdotool windowmove --sync "$second_window" 1120 40 2>/dev/null || true
sleep 0.5

# A new plant through "Registrering af planter" and "Ny plante" (see new_plant_e2e.sh).
new_plant() { # program main-window name
  local reg
  xdotool windowactivate --sync "$2" 2>/dev/null || true
  click "$2" 565 375
  click "$2" 457 377
  reg=$(window_of "$1" "Registrering af planter") || fail "$3: no registration window"
  sleep 0.5
  click "$reg" 180 90
  xdotool type --delay 20 "$3"
  click "$reg" 385 90
  xdotool type --delay 20 "1"
  click "$reg" 968 705 # "Luk"
  for _ in $(seq 100); do
    xdotool getwindowname "$reg" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "$3: the registration window stayed open"
}

stored() { # name
  [ "$(on_server "SELECT count(*) FROM verdalo.\"Planter.db\" WHERE \"Plantenavn\" = '$1'")" = 1 ]
}

new_plant "$first_pid" "$first" "Rose fra den første"
eventually stored "Rose fra den første" || fail "the first program's plant is not on the server"
new_plant "$second_pid" "$second_window" "Tulipan fra den anden"
eventually stored "Tulipan fra den anden" || fail "the second program's plant is not on the server"
[ "$(on_server 'SELECT count(DISTINCT "Regnr") FROM verdalo."Planter.db"')" = 2 ] ||
  fail "the two plants share a number: $(on_server 'SELECT "Regnr", "Plantenavn" FROM verdalo."Planter.db"')"

# Each program's overview, opened now, counts both plants and lists the other's.
overview_counts_both() { # program main-window other-plant
  local overview
  xdotool windowactivate --sync "$2" 2>/dev/null || true
  click "$2" 565 280 # "Planteoversigt"
  overview=$(window_of "$1" Oversigt) || fail "no overview"
  expect_label Oversigt "I alt" "I alt 2 planter"
  a11y center Oversigt "table cell" "$3" >/dev/null || fail "the overview does not list $3"
  xdotool windowactivate --sync "$overview" key alt+F4 2>/dev/null || true
  for _ in $(seq 50); do
    xdotool getwindowname "$overview" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the overview stayed open"
}
overview_counts_both "$second_pid" "$second_window" "Rose fra den første"
overview_counts_both "$first_pid" "$first" "Tulipan fra den anden"

for window in "$first" "$second_window"; do
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  click "$window" 565 555 # "Afslut"
done
for program in "$first_pid" "$second_pid"; do
  for _ in $(seq 100); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$program" 2>/dev/null && fail "a program did not end after Afslut"
  wait "$program" || fail "a program ended with an error"
done
pid=
stop_private_postgres
echo "two programs shared one garden: two plants, two numbers, each seen by the other"
