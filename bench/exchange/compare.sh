#!/usr/bin/env bash
# Runs the spreadsheet benchmarks and the same work through the sqlite3 shell on the
# same files, and prints each ratio ours / sqlite3 (below 1: we are faster).
#   bench/exchange/compare.sh [build folder]
# The import: the benchmark's file of 10,000 plants read into a copy of the garden,
# by us (reading, checking every row, numbering, storing) and by the shell's
# `.import` into a copy of Planter.db without those rows. The export: every plant
# written as a file, by us and by the shell's `.mode csv`.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build}
plants=${VERDALO_BENCH_PLANTS:-100000}
[[ $plants =~ ^[0-9]+$ ]] || { echo "VERDALO_BENCH_PLANTS must be a whole number" >&2; exit 2; }
folder=${VERDALO_BENCH_DIR:-/tmp/verdalo-bench-$plants}
runs=5

json=$(mktemp)
work=$(mktemp -d)
trap 'rm -rf "$json" "$work"' EXIT
"$build/bin/exchange_bench" --benchmark_filter='-LargeFileMemory' --benchmark_out="$json" \
  --benchmark_out_format=json >/dev/null 2>&1
data="$folder/Data"
file="$folder/import.csv"
[ -f "$file" ] || { echo "the benchmark left no $file" >&2; exit 1; }

# Milliseconds of one benchmark (real time) from the JSON report.
ours() {
  awk -v name="$1" '
    $0 ~ "\"name\": \"" name "[\"/]" { found = 1 }
    found && /"real_time"/ { gsub(/[",]/, "", $2); print $2 + 0; exit }' "$json"
}

# Median milliseconds of a command run $runs times, each after its own preparation.
median() {
  local prepare=$1 run=$2 start end times=()
  for _ in $(seq $runs); do
    eval "$prepare"
    start=$(date +%s%N)
    eval "$run"
    end=$(date +%s%N)
    times+=("$(( (end - start) / 1000 ))")
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] / 1000 }'
}

rows=10000 # the plants numbered 1 to 10,000, as the benchmark writes them
# The shell's own import into the garden's plants without the rows the file holds.
prepare_import="cp '$data/Planter.db' '$work/Planter.db' &&
  sqlite3 '$work/Planter.db' 'DELETE FROM Planter WHERE Regnr <= $rows' >/dev/null"
shell_import=$(median "$prepare_import" \
  "sqlite3 '$work/Planter.db' '.mode csv' '.separator ;' '.import --skip 1 $file Planter' 2>/dev/null")
shell_export=$(median ":" "sqlite3 -csv '$data/Planter.db' 'SELECT * FROM Planter' >'$work/plants.csv'")

printf '%-36s %10s %10s %8s\n' "work" "ours ms" "sqlite3 ms" "ratio"
row() {
  local label=$1 a=$2 b=$3
  printf '%-36s %10.1f %10.1f %8.2f\n' "$label" "$a" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN { print a / b }')"
}
row "import of the file's plants" "$(ours BM_ImportPlants)" "$shell_import"
row "export of every plant" "$(ours BM_ExportPlants)" "$shell_export"
echo "targets: each ratio <= 2"

# The memory of a large import, each size in a process of its own: the check's does
# not grow with the file; storing adds the new rows the plants table holds.
for rows in 100000 400000; do
  "$build/bin/exchange_bench" --benchmark_filter="LargeFileMemory/$rows" 2>/dev/null |
    awk -v rows=$rows '/BM_LargeFileMemory/ {
      for (i = 1; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
      printf "import of %d rows (%s MB file): the check %s MB, check and store %s MB (stopped before its commit)\n",
        rows, v["file_MB"], v["check_MB"], v["check_and_store_MB"] }'
done
