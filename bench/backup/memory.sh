#!/bin/sh
# Peak memory (VmHWM) of a backup and a restore of a garden with 1 GB of pictures.
# Usage: bench/backup/memory.sh BUILD_DIR [WORK_DIR]
set -eu
build=$1
work=${2:-/tmp/verdalo-backup-memory}
program="$build/bin/backup_memory"
mkdir -p "$work"
"$program" make "$work/Data"
rm -rf "$work/Sikkerhedskopier" "$work/Gendan"
mkdir -p "$work/Sikkerhedskopier"
archive=$("$program" backup "$work/Data" "$work/Sikkerhedskopier" | tee "$work/backup.out" | head -n 1)
echo "backup:  $(tail -n 1 "$work/backup.out") kB, archive $(du -m "$archive" | cut -f1) MB"
cp -r "$work/Data" "$work/Gendan"
"$program" restore "$archive" "$work/Gendan" > "$work/restore.out"
echo "restore: $(tail -n 1 "$work/restore.out") kB"
rm -rf "$work/Sikkerhedskopier" "$work/Gendan"
