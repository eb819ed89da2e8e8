#!/usr/bin/env bash
# Runs the search benchmarks and asks the sqlite3 shell the same questions on the
# same plants table, and prints each ratio ours / sqlite3 (below 1: we are faster).
#   bench/easyfind/compare.sh [build folder]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build}
plants=${VERDALO_BENCH_PLANTS:-100000}
folder=${VERDALO_BENCH_DIR:-/tmp/verdalo-bench-$plants}
runs=5
[[ $plants =~ ^[0-9]+$ ]] || { echo "VERDALO_BENCH_PLANTS must be a whole number" >&2; exit 2; }

# The keys of easyfind_bench.cpp, upper-cased as the search compares them.
missing=QZX
common=ROSE
middle="PLANTE $((plants / 2000 * 1000 - 7))"

json=$(mktemp)
log=$(mktemp)
trap 'rm -f "$json" "$log"' EXIT
"$build/bin/easyfind_bench" --benchmark_format=json --benchmark_out="$json" \
  --benchmark_out_format=json >/dev/null 2>"$log" || { cat "$log"; exit 1; }
if grep -q '"error_occurred": true' "$json"; then
  grep '"error_message"' "$json"
  exit 1
fi
table="$folder/Data/Planter.db"

# A value of one benchmark from the JSON report: its real time in ms, or a counter.
ours() {
  awk -v name="$1" -v key="${2:-real_time}" '
    $0 ~ "\"name\": \"" name "\"" { found = 1 }
    found && $0 ~ "\"" key "\"" { gsub(/[",]/, "", $2); print $2 + 0; exit }' "$json"
}

# The same question through the sqlite3 shell, asked once to warm up and then $runs
# times in one session: the mean ms of the query as the shell's timer gives it.
query() {
  local sql=$1
  { echo ".timer on"; for _ in $(seq $((runs + 1))); do echo "$sql;"; done; } |
    sqlite3 "$table" |
    awk '/^Run Time:/ { if (seen++) { sum += $4 } } END { print sum * 1000 / (seen - 1) }'
}

# The mean ms of a whole run of the shell for the question, start and open included.
run() {
  local sql=$1 start end
  start=$(date +%s%N)
  for _ in $(seq $runs); do sqlite3 "$table" "$sql" >/dev/null; done
  end=$(date +%s%N)
  awk -v s="$start" -v e="$end" -v n=$runs 'BEGIN { print (e - s) / 1000000 / n }'
}

# The plants whose name holds a key, in the order the search visits them.
matching() { echo "SELECT Regnr FROM Planter WHERE upper(Plantenavn) LIKE '%$1%' ORDER BY Regnr"; }

# ratio: ours / the query in the shell; the whole shell run is shown for reference.
# Target: a keystroke that scans every plant within one frame (16 ms) and at most
# half of the shell's warm query (ratio <= 0.5).
printf '%-40s %8s %11s %11s %7s\n' "question" "ours ms" "sqlite3 ms" "shell run" "ratio"
row() {
  local label=$1 bench=$2 sql=$3 a b c
  a=$(ours "$bench")
  b=$(query "$sql")
  c=$(run "$sql")
  printf '%-40s %8.2f %11.2f %11.2f %7.2f\n' "$label" "$a" "$b" "$c" \
    "$(awk -v a="$a" -v b="$b" 'BEGIN { print a / b }')"
}
row "find without a match (full scan)" BM_FindWithoutMatch "$(matching "$missing") LIMIT 1"
row "find with the first match in the middle" BM_FindMatchInTheMiddle "$(matching "$middle") LIMIT 1"
row "find next through all matches" BM_FindNextThroughAllMatches "$(matching "$common")"
# The searches that find their place in the names' column again: the first one after
# the plants were read makes it, the first one after a post follows the new rows.
row "first find after reading (full scan)" BM_FirstFindMakesTheColumn/iterations:3 "$(matching "$missing") LIMIT 1"
# The first keystroke once the overview made its names ahead between events, and
# one that comes right after the first slice of that.
row "first find after the overview opened" BM_FirstFindAfterTheOverviewOpened/iterations:3 "$(matching "$missing") LIMIT 1"
row "first find during the making ahead" BM_FirstFindWhileTheNamesAreMadeAhead/iterations:3 "$(matching "$missing") LIMIT 1"
row "find after a post (full scan)" BM_FindWithoutMatchAfterAPost/iterations:20 "$(matching "$missing") LIMIT 1"
# "Filtrer": a keystroke narrows the list to every plant whose name holds the key.
# Target: within one frame (16 ms) at 100,000 plants.
row "filtering keystroke (every match)" BM_FilterKeystroke "$(matching "$common")"

# Both sides must have given the same answers.
echo "first match in the middle: ours $(ours BM_FindMatchInTheMiddle found_at)," \
  "sqlite3 $(sqlite3 "$table" "$(matching "$middle") LIMIT 1")"
echo "matches of \"$common\": ours $(ours BM_FindNextThroughAllMatches matches)," \
  "sqlite3 $(sqlite3 "$table" "SELECT count(*) FROM ($(matching "$common"))")"
echo "plants the filter lets through for \"$common\": ours $(ours BM_FilterKeystroke matches)," \
  "sqlite3 $(sqlite3 "$table" "SELECT count(*) FROM ($(matching "$common"))")"
echo "longest slice of the making ahead: $(ours BM_FirstFindAfterTheOverviewOpened/iterations:3 longest_slice_ms) ms"
