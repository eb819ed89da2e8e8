#!/usr/bin/env bash
# End to end on a garden on a server: the real program under a virtual X display in a
# fresh home, its alias naming a database of the private test server. A first run
# makes the garden there, a backup through Funktioner > Sikkerhedskopi and ends; a
# plant is then added on the server behind the program's back. A second run restores
# the backup through Funktioner > Gendan sikkerhedskopi, confirms, and starts again by
# itself: the added plant is gone from the server, and the newest backup holds it.
#   backup_server_e2e.sh <path of zudev>  (through pg_server.sh run: VERDALO_TEST_PG_URI)
set -euo pipefail
[ -n "${VERDALO_TEST_PG_URI:-}" ] || { echo "FAIL: no test server" >&2; exit 1; }
start_later=1
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh" "$@"
source "$(dirname "$(readlink -f "$0")")/backup_steps.sh"

psql_on() { # database sql
  psql -XAtq -v ON_ERROR_STOP=1 -d "${VERDALO_TEST_PG_URI%/*}/$1" -c "$2"
}
plants() {
  psql_on "$database" 'SELECT coalesce(string_agg("Plantenavn", '"','"'), '"''"') FROM verdalo."Planter.db"'
}

database=verdalo_e2e_$$
psql_on postgres "CREATE DATABASE $database"
mkdir -p "$XDG_CONFIG_HOME/Verdalo"
printf '[Zudev]\nTYPE=POSTGRESQL\nSERVER=%s\n' "${VERDALO_TEST_PG_URI%/*}/$database" \
  >"$XDG_CONFIG_HOME/Verdalo/aliases.ini"

# --- first run: the garden made on the server, a backup into the offered folder ---
start_zudev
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
families=$(psql_on "$database" 'SELECT count(*) FROM verdalo."Familie.db"')
python3 - "$archive" "$HOME/first" "$families" <<'PY' || fail "the backup does not hold the server's tables"
import sqlite3, sys, zipfile
archive, folder, families = sys.argv[1], sys.argv[2], int(sys.argv[3])
z = zipfile.ZipFile(archive)
for table in ["Regnr.db", "Planter.db", "Zudev.DB", "Haveregnr.db", "Familie.db", "Plantetype.db",
              "Materialer.db", "Navne.db", "Config.DB", "Dagbog.db", "Opgaver.db"]:
    z.extract(table, folder)
rows = sqlite3.connect(folder + "/Familie.db").execute("SELECT count(*) FROM Familie").fetchone()[0]
sys.exit(0 if families > 0 and rows == families else 1)
PY
click "$window" 565 555 # "Afslut"
expect_program_end

# --- between the runs: a plant the backup does not hold ---
psql_on "$database" 'INSERT INTO verdalo."Planter.db" ("_row", "Regnr", "Plantenavn", "Antal")
  VALUES (verdalo."_next_row"(), 1, '"'Tulipan'"', 1)'
[ "$(plants)" = Tulipan ] || fail "the plant was not added"

# --- second run: restore, confirm, and the program starts again ---
start_zudev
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
[ -z "$(plants)" ] || fail "the server holds $(plants) after the restore"
newest=$(ls -t "$backups"/Verdalo-*.zip | head -n 1)
[ "$newest" != "$archive" ] || fail "the current garden was not saved first"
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
psql_on postgres "DROP DATABASE $database"
echo "backup and restore of a garden on a server through the menu"
