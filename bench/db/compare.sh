#!/usr/bin/env bash
# Runs the table benchmarks and the same work through the sqlite3 shell on the same
# files, and prints each ratio ours / sqlite3 (below 1: we are faster).
#   bench/db/compare.sh [build folder]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build}
plants=${VERDALO_BENCH_PLANTS:-100000}
[[ $plants =~ ^[0-9]+$ ]] || { echo "VERDALO_BENCH_PLANTS must be a whole number" >&2; exit 2; }
folder=${VERDALO_BENCH_DIR:-/tmp/verdalo-bench-$plants}
runs=5

json=$(mktemp)
open_json=$(mktemp)
trap 'rm -f "$json" "$open_json"' EXIT
# Opening every table runs in a process of its own, so its peak memory is its own.
"$build/bin/table_bench" --benchmark_filter='^BM_OpenAllTables$' --benchmark_out="$open_json" \
  --benchmark_out_format=json >/dev/null
"$build/bin/table_bench" --benchmark_filter='-^BM_OpenAllTables$' --benchmark_out="$json" \
  --benchmark_out_format=json >/dev/null
data="$folder/Data"

# Milliseconds of one benchmark (real time) from the JSON report.
ours() {
  awk -v name="$1" '
    $0 ~ "\"name\": \"" name "\"" { found = 1 }
    found && /"real_time"/ { gsub(/[",]/, "", $2); print $2 + 0; exit }' "$json"
}

# Mean milliseconds of a query through the sqlite3 shell, output discarded.
shell() {
  local file=$1 sql=$2 start end
  start=$(date +%s%N)
  for _ in $(seq $runs); do sqlite3 "$data/$file" "$sql" >/dev/null; done
  end=$(date +%s%N)
  awk -v s="$start" -v e="$end" -v n=$runs 'BEGIN { print (e - s) / 1000000 / n }'
}

peak=$(awk '/"peak_rss_MB"/ { gsub(/[",]/, "", $2); printf "%.1f", $2 + 0; exit }' "$open_json")
open_all=$(awk '/"real_time"/ { gsub(/[",]/, "", $2); printf "%.1f", $2 + 0; exit }' "$open_json")
printf '%-34s %10s %10s %8s\n' "work" "ours ms" "sqlite3 ms" "ratio"
row() {
  local label=$1 bench=$2 file=$3 sql=$4 a b
  a=$(ours "$bench")
  b=$(shell "$file" "$sql")
  printf '%-34s %10.2f %10.2f %8.2f\n' "$label" "$a" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN { print a / b }')"
}
row "open plants (full read)" BM_OpenPlantTable Planter.db "SELECT * FROM Planter"
row "family filter with count" BM_FamilyFilterWithCount Planter.db \
  "SELECT count(*) FROM Planter WHERE Familie = 'Rosenfamilien'"
row "period filter with count" BM_PeriodFilterWithCount Planter.db \
  "SELECT count(*) FROM Planter WHERE Plantet BETWEEN '2010-03-01' AND '2010-03-31'"
row "locate by name" BM_LocateByName Planter.db \
  "SELECT Regnr FROM Planter WHERE Plantenavn = 'Plante $((plants - 7))' ORDER BY Regnr LIMIT 1"
row "walk first to last" BM_WalkFirstToLast Planter.db "SELECT Regnr FROM Planter ORDER BY Regnr"
row "projects with their materials" BM_ProjectsWithTheirMaterials Materialer.db \
  "SELECT Regnr, Arbejdet, count(*) FROM Materialer GROUP BY Regnr, Arbejdet"
echo "opening every table, all rows read: ${open_all} ms, peak memory in its own process: ${peak} MB"

# The program itself on the same garden, as a user starts it (without a display):
# its peak memory (VmHWM) once it has read its tables and stopped working.
program_peak() {
  local home=$folder/home runtime pid before after
  runtime=$(mktemp -d)
  chmod 700 "$runtime"
  (cd "$build/bin" && HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
     XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen exec ./zudev >/dev/null 2>&1) &
  pid=$!
  # Settled: its processor time the same for 0.4 s.
  before=-1
  for _ in $(seq 300); do
    sleep 0.4
    kill -0 "$pid" 2>/dev/null || { echo "zudev ended early" >&2; rm -rf "$runtime"; return 1; }
    after=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    [ "$after" = "$before" ] && break
    before=$after
  done
  awk '/^VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  rm -rf "$runtime"
}
if [ -x "$build/bin/zudev" ] && [ -d "$folder/home" ]; then
  program_mb=$(program_peak)
  echo "zudev started on this garden, settled: peak memory ${program_mb} MB" \
    "(target: no more than DB Browser for SQLite's, see bench/startup.sh)"
fi
