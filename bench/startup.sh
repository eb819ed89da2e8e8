#!/usr/bin/env bash
# Start-up of zudev as a user sees it: the time from starting the program to its
# visible main window, and to the first grid of plants ("Planteoversigt" pressed
# the moment the main window shows, until the overview's grid has its rows on
# screen), with its peak memory, next to a bare Qt window and DB Browser for SQLite
# opening the same plants table (shown, and settled: its processor time unchanged
# for 0.4 s). Medians of several starts of each, interleaved, under a virtual X
# display; prints the ratios and their targets for each garden size.
#   bench/startup.sh [build folder]      (runs: $VERDALO_STARTUP_RUNS, default 5;
#                                         garden sizes: $VERDALO_STARTUP_SIZES, default
#                                         "1000000 100000"; with $VERDALO_BENCH_DIR set,
#                                         each size's garden is made in "$VERDALO_BENCH_DIR-<size>";
#                                         idle seconds before each start: $VERDALO_STARTUP_PAUSE, 0.5;
#                                         X display number: $VERDALO_STARTUP_SERVERNUM, else any free one)
# Needs the targets zudev, bench_garden, bare_window and screen_watch built, and sqlitebrowser.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
runs=${VERDALO_STARTUP_RUNS:-5}
[[ $runs =~ ^[0-9]+$ ]] && [ "$runs" -ge 1 ] || { echo "VERDALO_STARTUP_RUNS must be a whole number" >&2; exit 2; }
pause=${VERDALO_STARTUP_PAUSE:-0.5}
sizes=${VERDALO_STARTUP_SIZES:-1000000 100000}
for size in $sizes; do
  [[ $size =~ ^[0-9]+$ ]] && [ "$size" -ge 1 ] || { echo "VERDALO_STARTUP_SIZES must hold whole numbers" >&2; exit 2; }
done
[[ $pause =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "VERDALO_STARTUP_PAUSE must be a number of seconds" >&2; exit 2; }
for tool in sqlitebrowser xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps" >&2; exit 2; }
done
for program in zudev bench_garden bare_window screen_watch; do
  [ -x "$build/bin/$program" ] || { echo "build the target $program first" >&2; exit 2; }
done

if [ -z "${VERDALO_STARTUP_ON_DISPLAY:-}" ]; then
  server=(-a)
  if [ -n "${VERDALO_STARTUP_SERVERNUM:-}" ]; then
    [[ $VERDALO_STARTUP_SERVERNUM =~ ^[0-9]+$ ]] || { echo "VERDALO_STARTUP_SERVERNUM must be a whole number" >&2; exit 2; }
    server=(-n "$VERDALO_STARTUP_SERVERNUM")
  fi
  VERDALO_STARTUP_ON_DISPLAY=1 exec xvfb-run "${server[@]}" -s "-screen 0 1280x1024x24" "$0" "$build"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
new_home=$("$build/bin/bench_garden" new "$work/new")
declare -A garden_homes plant_counts
for size in $sizes; do
  if [ -n "${VERDALO_BENCH_DIR:-}" ]; then
    garden_homes[$size]=$(VERDALO_BENCH_PLANTS=$size VERDALO_BENCH_DIR="$VERDALO_BENCH_DIR-$size" "$build/bin/bench_garden" garden)
  else
    garden_homes[$size]=$(VERDALO_BENCH_PLANTS=$size "$build/bin/bench_garden" garden)
  fi
  plant_counts[$size]=$(sqlite3 "${garden_homes[$size]}/../Data/Planter.db" "SELECT count(*) FROM Planter")
  mkdir -p "$work/file-$size"
  cp "${garden_homes[$size]}/../Data/Planter.db" "$work/file-$size/Planter.db"
done
mkdir -p "$work/browser"

# CPU time used so far by a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
now_ns() { date +%s%N; }

# Waits until a process has stopped working (its CPU time the same for 0.4 s) and
# prints the moment, in ns, its CPU time last changed.
settle() {
  local pid=$1 before after changed quiet_from
  before=$(cpu_ticks "$pid")
  changed=$(now_ns)
  while :; do
    sleep 0.02
    after=$(cpu_ticks "$pid")
    if [ "$after" != "$before" ]; then
      before=$after
      changed=$(now_ns)
    elif [ $(($(now_ns) - changed)) -ge 400000000 ]; then
      echo "$changed"
      return
    fi
  done
}

# The first rows of the overview's grid (195, 0, 821 x 561 in the window, below
# its title row) hold text once this many of their pixels are dark; the grid
# empty, with its lines only, has none.
grid_area=(205 30 780 160)
grid_text=400

# Starts a program in the background with the given home and prints
# "<ms until its window titled like the pattern is visible> <ms until it settled>
#  <ms until the grid of plants is on screen, or -> <peak RSS in MB>".
#   measure <title pattern> <home> <folder to start in> <overview: yes|no> <command...>
measure() {
  local title=$1 home=$2 dir=$3 overview=$4 start visible grid=- settled pid peak main view
  shift 4
  # Every start meets the machine after the same idle time: a start right after
  # another program has ended finds the processors still awake and runs faster,
  # which would favour whichever case follows a program that does work as it ends.
  sleep "$pause"
  start=$(now_ns)
  (cd "$dir" && HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
     XDG_RUNTIME_DIR=$work/runtime exec "$@" >/dev/null 2>&1) &
  pid=$!
  until main=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1) && [ -n "$main" ]; do
    kill -0 "$pid" 2>/dev/null || { echo "$* ended before its window showed" >&2; exit 1; }
    sleep 0.005
  done
  visible=$(now_ns)
  if [ "$overview" = yes ]; then
    # "Planteoversigt" (370, 230, 391 x 66, below the menu bar of about 22 pixels).
    xdotool mousemove --window "$main" 565 285 click 1
    until view=$(xdotool search --onlyvisible --name '^Oversigt$' 2>/dev/null | head -n 1) && [ -n "$view" ]; do
      kill -0 "$pid" 2>/dev/null || { echo "zudev ended before its overview showed" >&2; exit 1; }
      sleep 0.005
    done
    "$build/bin/screen_watch" "$view" "${grid_area[@]}" "$grid_text" 120 >/dev/null ||
      { echo "the overview's grid showed no plants" >&2; exit 1; }
    grid=$((($(now_ns) - start) / 1000000))
  fi
  settled=$(settle "$pid")
  peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(((visible - start) / 1000000)) $(((settled - start) / 1000000)) $grid $((peak / 1024))"
}

declare -A times settles grids peaks
record() { # case, "visible settled grid MB"
  local v
  read -r -a v <<<"$2"
  times[$1]+="${v[0]} "
  settles[$1]+="${v[1]} "
  grids[$1]+="${v[2]} "
  peaks[$1]+="${v[3]} "
}
median() { tr ' ' '\n' <<<"$1" | grep '^[0-9]' | sort -n | awk '{ v[NR] = $1 } END { print (NR ? v[int((NR + 1) / 2)] : "-") }'; }
# The middle half of the times, "first quartile-third quartile": how much they vary.
spread() { tr ' ' '\n' <<<"$1" | grep '^[0-9]' | sort -n | awk '{ v[NR] = $1 } END { print (NR ? v[int((NR + 3) / 4)] "-" v[int((3 * NR + 3) / 4)] : "-") }'; }

chmod 700 "$work/browser"
# A runtime folder of this run only: another copy of zudev elsewhere on the machine
# must not be taken for this one by the single-instance guard.
mkdir -m 700 "$work/runtime"
for round in $(seq "$runs"); do
  record bare "$(measure '^Bare Qt window$' "$work/browser" "$build/bin" no ./bare_window)"
  record new "$(measure '^Verdalo$' "$new_home" "$build/bin" no ./zudev)"
  for size in $sizes; do
    record "browser-$size" "$(measure 'DB Browser for SQLite' "$work/browser" "$work/file-$size" no sqlitebrowser -t Planter "$work/file-$size/Planter.db")"
    record "garden-$size" "$(measure '^Verdalo$' "${garden_homes[$size]}" "$build/bin" yes ./zudev)"
  done
  echo "round $round of $runs done" >&2
done

cases="bare new"
for size in $sizes; do cases+=" browser-$size garden-$size"; done
printf '%-44s %10s %12s %10s %12s %10s %8s\n' "start-up (median of $runs)" "visible ms" "middle half" \
  "settled ms" "plants grid" "middle half" "peak MB"
for c in $cases; do
  case $c in
    bare) label="bare Qt window" ;;
    new) label="zudev, new data folder" ;;
    browser-*) label="sqlitebrowser -t Planter (${plant_counts[${c#browser-}]} plants)" ;;
    garden-*) label="zudev, garden of ${plant_counts[${c#garden-}]} plants" ;;
  esac
  printf '%-44s %10s %12s %10s %12s %10s %8s\n' "$label" "$(median "${times[$c]}")" \
    "$(spread "${times[$c]}")" "$(median "${settles[$c]}")" "$(median "${grids[$c]}")" \
    "$(spread "${grids[$c]}")" "$(median "${peaks[$c]}")"
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "new data folder / bare Qt window:          $(ratio "$(median "${times[new]}")" "$(median "${times[bare]}")")  (target <= 1.3)"
for size in $sizes; do
  g=garden-$size b=browser-$size
  echo "${plant_counts[$size]} plants:"
  echo "  garden main window / sqlitebrowser shown:  $(ratio "$(median "${times[$g]}")" "$(median "${times[$b]}")")  (target <= 1.0)"
  echo "  first grid of plants / sqlitebrowser shown and settled: $(ratio "$(median "${grids[$g]}")" "$(median "${settles[$b]}")")  (target <= 1.0)"
  echo "  garden peak memory / sqlitebrowser's:      $(ratio "$(median "${peaks[$g]}")" "$(median "${peaks[$b]}")")  (target <= 1.0)"
done
