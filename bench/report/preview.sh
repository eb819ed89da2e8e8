#!/bin/sh
# The plant list's print preview at 10,000, 100,000 and 1,000,000 plants: the first
# page on screen against the overview's opening (target <= 3x at every size) and the
# preview's memory (target: the same at every size, whatever its page count).
# Usage: bench/report/preview.sh [build folder]   (the gardens are made on first use)
set -e
build=${1:-build}
bench="$build/bin/preview_bench"
[ -x "$bench" ] || { echo "build $bench first" >&2; exit 2; }
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for plants in 10000 100000 1000000; do
    VERDALO_BENCH_PLANTS=$plants "$bench" | tee -a "$out"
done
awk '
    { for (i = 1; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] } }
    NR == 1 { small = v["held_MB"]; peak = v["preview_MB"] }
    { if (v["held_MB"] > large) large = v["held_MB"]; if (v["preview_MB"] > top) top = v["preview_MB"] }
    END {
        flat = large <= small + 1
        printf "memory the open preview holds: %.2f MB at 10k, at most %.2f MB up to 1M (target: the same, within 1 MB): %s\n",
               small, large, flat ? "met" : "NOT met"
        printf "peak above the start: %.1f MB at 10k, at most %.1f MB up to 1M (resident pages, for comparison)\n",
               peak, top
    }' "$out"
