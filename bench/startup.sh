#!/usr/bin/env bash
# Start-up of zudev as a user sees it: the time from starting the program to its
# visible main window, and its peak memory, next to a bare Qt window and DB Browser
# for SQLite opening the same plants table. Medians of several starts of each,
# interleaved, under a virtual X display; prints the ratios and their targets.
#   bench/startup.sh [build folder]      (runs: $VERDALO_STARTUP_RUNS, default 5;
#                                         idle seconds before each start: $VERDALO_STARTUP_PAUSE, 0.5)
# Needs the targets zudev, bench_garden and bare_window built, and sqlitebrowser.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
runs=${VERDALO_STARTUP_RUNS:-5}
[[ $runs =~ ^[0-9]+$ ]] && [ "$runs" -ge 1 ] || { echo "VERDALO_STARTUP_RUNS must be a whole number" >&2; exit 2; }
pause=${VERDALO_STARTUP_PAUSE:-0.5}
[[ $pause =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "VERDALO_STARTUP_PAUSE must be a number of seconds" >&2; exit 2; }
for tool in sqlitebrowser xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps" >&2; exit 2; }
done
for program in zudev bench_garden bare_window; do
  [ -x "$build/bin/$program" ] || { echo "build the target $program first" >&2; exit 2; }
done

if [ -z "${VERDALO_STARTUP_ON_DISPLAY:-}" ]; then
  VERDALO_STARTUP_ON_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
garden_home=$("$build/bin/bench_garden" garden)
new_home=$("$build/bin/bench_garden" new "$work/new")
plants=$(sqlite3 "$garden_home/../Data/Planter.db" "SELECT count(*) FROM Planter")
cp "$garden_home/../Data/Planter.db" "$work/Planter.db"
mkdir -p "$work/browser"

# CPU time used so far by a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Waits until a process has stopped working (its CPU time stays the same for 0.3 s).
settle() {
  local before after
  before=$(cpu_ticks "$1")
  for _ in $(seq 100); do
    sleep 0.3
    after=$(cpu_ticks "$1")
    [ "$after" = "$before" ] && return
    before=$after
  done
}

# Starts a program in the background with the given home and prints
# "<ms until its window titled like the pattern is visible> <peak RSS in MB>".
#   measure <title pattern> <home> <folder to start in> <command...>
measure() {
  local title=$1 home=$2 dir=$3 start end pid peak
  shift 3
  # Every start meets the machine after the same idle time: a start right after
  # another program has ended finds the processors still awake and runs faster,
  # which would favour whichever case follows a program that does work as it ends.
  sleep "$pause"
  start=$(date +%s%N)
  (cd "$dir" && HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
     XDG_RUNTIME_DIR=$work/runtime exec "$@" >/dev/null 2>&1) &
  pid=$!
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "$* ended before its window showed" >&2; exit 1; }
    sleep 0.005
  done
  end=$(date +%s%N)
  settle "$pid"
  peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(((end - start) / 1000000)) $((peak / 1024))"
}

declare -A times peaks
record() { # case, "ms MB"
  times[$1]+="${2% *} "
  peaks[$1]+="${2#* } "
}
median() { tr ' ' '\n' <<<"$1" | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# The middle half of the times, "first quartile-third quartile": how much they vary.
spread() { tr ' ' '\n' <<<"$1" | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 3) / 4)] "-" v[int((3 * NR + 3) / 4)] }'; }

chmod 700 "$work/browser"
# A runtime folder of this run only: another copy of zudev elsewhere on the machine
# must not be taken for this one by the single-instance guard.
mkdir -m 700 "$work/runtime"
for round in $(seq "$runs"); do
  record bare "$(measure '^Bare Qt window$' "$work/browser" "$build/bin" ./bare_window)"
  record new "$(measure '^Verdalo$' "$new_home" "$build/bin" ./zudev)"
  record browser "$(measure 'DB Browser for SQLite' "$work/browser" "$work" sqlitebrowser -t Planter "$work/Planter.db")"
  record garden "$(measure '^Verdalo$' "$garden_home" "$build/bin" ./zudev)"
  echo "round $round of $runs done" >&2
done

printf '%-44s %12s %12s %10s\n' "start-up (median of $runs)" "visible ms" "middle half" "peak MB"
for c in bare new browser garden; do
  case $c in
    bare) label="bare Qt window" ;;
    new) label="zudev, new data folder" ;;
    browser) label="sqlitebrowser -t Planter ($plants plants)" ;;
    garden) label="zudev, garden of $plants plants" ;;
  esac
  printf '%-44s %12s %12s %10s\n' "$label" "$(median "${times[$c]}")" "$(spread "${times[$c]}")" \
    "$(median "${peaks[$c]}")"
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "new data folder / bare Qt window:   $(ratio "$(median "${times[new]}")" "$(median "${times[bare]}")")  (target <= 1.3)"
echo "garden / sqlitebrowser:             $(ratio "$(median "${times[garden]}")" "$(median "${times[browser]}")")  (target <= 1.0)"
echo "garden peak memory:                 $(median "${peaks[garden]}") MB  (target <= 80)"
