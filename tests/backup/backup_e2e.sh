#!/usr/bin/env bash
# End to end: the real program under a virtual X display in a fresh home. A first
# run makes a backup through Funktioner > Sikkerhedskopi (taking the offered
# folder) and ends; a plant is then added to the data behind the program's back.
# A second run restores the backup through Funktioner > Gendan sikkerhedskopi,
# confirms, and starts again by itself on the restored data: the added plant is
# gone, and the data it replaced is the newest backup.
#   backup_e2e.sh <path of zudev>
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh" "$@"
source "$(dirname "$(readlink -f "$0")")/backup_steps.sh"

plants() { # data folder
  sqlite3 "$1/Planter.db" "SELECT group_concat(Plantenavn, ',') FROM Planter"
}

# --- first run: a backup into the offered folder ---
window=$(window_of Verdalo) || fail "no window titled Verdalo appeared"
sleep 0.5
menu_entry "$window" 4
dialog=$(window_of "Vælg mappen til sikkerhedskopier") || fail "no folder dialog"
sleep 0.5
xdotool key Return
expect_window_closed "Vælg mappen til sikkerhedskopier" "the folder dialog stayed open"
answer_box "the saved backup"
archive=$(ls "$backups"/Verdalo-*.zip) || fail "no backup in $backups"
[ "$(echo "$archive" | wc -l)" = 1 ] || fail "more than one backup: $archive"
click "$window" 565 555 # "Afslut" (370, 500, 391 x 66)
expect_program_end
[ "$(ls "$backups" | wc -l)" = 1 ] || fail "the exit made another backup within the day"

# --- between the runs: a plant the backup does not hold ---
sqlite3 "$data/Planter.db" "INSERT INTO Planter(Regnr, Plantenavn, Antal) VALUES (1, 'Tulipan', 1)"
[ "$(plants "$data")" = Tulipan ] || fail "the plant was not added"

# --- second run: restore, confirm, and the program starts again ---
./zudev &
pid=$!
window=$(window_of Verdalo) || fail "no window on the second start"
sleep 0.5
menu_entry "$window" 5
dialog=$(window_of "Vælg den sikkerhedskopi, der skal gendannes") || fail "no file dialog"
sleep 0.5
xdotool type "$archive"
xdotool key Return
answer_box "the confirmation"
answer_box "the restored backup"
expect_program_end

restarted=$(window_of Verdalo) || fail "the program did not start again"
new_pid=$(xdotool getwindowpid "$restarted")
[ -n "$new_pid" ] && [ "$new_pid" != "$pid" ] || fail "no new copy of the program"
[ -z "$(plants "$data")" ] || fail "the data holds $(plants "$data") after the restore"
[ ! -e "$data/.gendannelse.journal" ] || fail "the restore's journal stayed in the data folder"
left=$(find "$data" -mindepth 1 -maxdepth 1 \( -name '.gendannelse-*' -o -name '.erstattet-*' \))
[ -z "$left" ] || fail "the restore left $left behind"

newest=$(ls -t "$backups"/Verdalo-*.zip | head -n 1)
[ "$newest" != "$archive" ] || fail "the current data was not saved first"
python3 - "$newest" "$HOME/saved" <<'PY' || fail "the saved backup does not hold the plant"
import sqlite3, sys, zipfile
zipfile.ZipFile(sys.argv[1]).extract("Planter.db", sys.argv[2])
names = [r[0] for r in sqlite3.connect(sys.argv[2] + "/Planter.db").execute("SELECT Plantenavn FROM Planter")]
sys.exit(0 if names == ["Tulipan"] else 1)
PY

click "$restarted" 565 555 # "Afslut"
for _ in $(seq 100); do
  kill -0 "$new_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$new_pid" 2>/dev/null && { kill "$new_pid"; fail "the restarted copy did not end"; }

# --- third run: a restore killed halfway through its swap, as the swap's journal
# and folders stand after five of its renames; the start finishes it and says so ---
python3 - "$archive" "$data" <<'PY' || fail "the interrupted restore could not be set up"
import os, sys, zipfile
archive, data = sys.argv[1:]
restored, replaced = ".gendannelse-e2e000", ".erstattet-e2e000"
for folder in (restored, replaced):
    os.makedirs(os.path.join(data, folder))
with zipfile.ZipFile(archive) as z:
    for name in z.namelist():
        if name != "Verdalo-sikkerhedskopi.txt":
            z.extract(name, os.path.join(data, restored))
names = ["Regnr.db", "Planter.db", "Zudev.DB", "Haveregnr.db", "Familie.db", "Plantetype.db",
         "Materialer.db", "Navne.db", "Config.DB", "Billeder"]
moves = [(n + s, replaced + "/" + n + s) for n in names for s in ("", "-wal", "-shm", "-journal")
         if os.path.lexists(os.path.join(data, n + s))]
moves += [(restored + "/" + n, n) for n in names if os.path.exists(os.path.join(data, restored, n))]
with open(os.path.join(data, ".gendannelse.journal"), "w") as j:
    j.write("Verdalo gendannelse 1\ngendannet=%s\nerstattet=%s\nkopi=%s\n" % (restored, replaced, archive))
    j.writelines("flyt=%s\t%s\n" % m for m in moves)
    j.write("slut\n")
for source, target in moves[:5]:
    os.rename(os.path.join(data, source), os.path.join(data, target))
PY
[ -e "$data/Regnr.db" ] && fail "the set-up left Regnr.db in place"
start_zudev
answer_box "the finished restore"
window=$(window_of Verdalo) || fail "no main window after the finished restore"
[ -z "$(plants "$data")" ] || fail "the data holds $(plants "$data") after the finished restore"
for table in Regnr.db Planter.db Zudev.DB Haveregnr.db Familie.db Plantetype.db Materialer.db \
  Navne.db Config.DB; do
  [ -f "$data/$table" ] || fail "$table is missing after the finished restore"
done
[ ! -e "$data/.gendannelse.journal" ] || fail "the journal stayed after the finished restore"
left=$(find "$data" -mindepth 1 -maxdepth 1 \( -name '.gendannelse-*' -o -name '.erstattet-*' \))
[ -z "$left" ] || fail "the finished restore left $left behind"
click "$window" 565 555 # "Afslut"
expect_program_end

echo "backup and restore through the menu: $(ls "$backups" | wc -l) backups"
