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
echo "opening every table: ${open_all} ms, peak memory in its own process: ${peak} MB (target <= 100)"
