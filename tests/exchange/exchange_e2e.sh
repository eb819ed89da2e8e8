#!/usr/bin/env bash
# End to end: the real program under a virtual X display in a fresh home, in the
# Danish locale. "Funktioner > Eksporter planter" writes the plants to a file
# through the save dialog; "Importer planter" reads that file back after the user
# agrees, the new plants numbered on; a file of another program goes through the
# column-matching window, where the user picks the plant-name column by mouse and
# keyboard; a long import is stopped from its progress window. Checks the file and
# what landed in "Planter.db", "Regnr.db" and "Familie.db".
#   exchange_e2e.sh <path of zudev>
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/accessible_e2e.sh" "$@"

main=$(window_titled Verdalo) || fail "no window titled Verdalo appeared"
sleep 0.5
click "$main" 565 555 # "Afslut"
expect_program_end
table=$(sqlite3 "$data/Planter.db" "SELECT name FROM sqlite_master WHERE type = 'table'")
sqlite3 "$data/Planter.db" "INSERT INTO \"$table\" (Regnr, Plantenavn, Familie, Antal, Placering, Plantet, Pris, Notater)
  VALUES (1, 'Hunderose', 'Rosenfamilien', 1, '=bed 3', '2010-04-05', 25.5,
             'Beskæres i marts.' || char(13, 10) || 'Gødes i maj.'),
         (2, 'Tulipan; gul', 'Liliefamilien', 5, NULL, NULL, -10, NULL),
         (3, 'Æblerose', 'Rosenfamilien', 2, NULL, NULL, 40, NULL)"
sqlite3 "$data/Regnr.db" "INSERT INTO Regnr (Regnr) VALUES (1), (2), (3)"

start_zudev
main=$(window_titled Verdalo) || fail "no window titled Verdalo appeared again"
sleep 0.5

menu_entry() { # entry of Funktioner
  local x y
  read -r x y < <(a11y center Verdalo "menu item" Funktioner) || fail "no menu Funktioner"
  xdotool mousemove "$x" "$y" click 1
  sleep 0.3
  read -r x y < <(a11y center Verdalo "menu item" "$1") || fail "no menu entry $1"
  xdotool mousemove "$x" "$y" click 1
}

# Chooses the entry of Funktioner until the file dialog it opens is there: on a busy
# machine the menu may not yet stand where it is read when the entry is clicked, so
# the click misses; the menu then is closed and opened again.
menu_entry_with_dialog() { # entry (and the dialog's title)
  for _ in 1 2 3; do
    menu_entry "$1"
    for _ in $(seq 100); do
      xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    xdotool key Escape Escape
    sleep 0.5
  done
  fail "no file dialog '$1' after three tries"
}

# Waits for a visible window with this title other than the one given.
another_window_titled() { # title, id it must not be
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
      [ "$id" != "$2" ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# Types a file's path into Qt's file dialog with this title and takes it.
choose_file() { # dialog title, path
  local dialog
  dialog=$(window_titled "$1") || fail "no file dialog '$1'"
  xdotool windowactivate --sync "$dialog" 2>/dev/null || true
  sleep 0.5
  xdotool key ctrl+a
  xdotool type --delay 20 "$2"
  xdotool key Return
  echo "$dialog"
}

# The message box of the program (titled as it, or as given) is answered with Return.
answer_box() { # title, id it must not be
  local box
  box=$(another_window_titled "$1" "${2:-none}") || fail "no box '$1' appeared"
  xdotool windowactivate --sync "$box" 2>/dev/null || true
  sleep 0.3
  xdotool key Return
  sleep 0.5
}

# ---- export
csv=$HOME/planter.csv
menu_entry_with_dialog "Eksporter planter"
choose_file "Eksporter planter" "$csv" >/dev/null
answer_box Zudev
[ -s "$csv" ] || fail "no file was written at $csv"
[ "$(head -c 3 "$csv" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "the file has no byte-order mark"
header=$(sed -n 1p "$csv" | tr -d '\r\357\273\277')
[[ "$header" == "Regnr.;Plantenavn;Latin;Antal;Plantetype;Plantefamilie;"* ]] ||
  fail "the header is not the overview's Danish titles: $header"
[[ "$header" == *";Erhvervet fra;Pris;Notater" ]] || fail "the header does not end with the notes: $header"
# Three plants, the rose's notes over two lines inside their quotes.
[ "$(wc -l <"$csv")" = 5 ] || fail "the file does not hold a header and three plants: $(cat "$csv")"
grep -q '^2;"Tulipan; gul";;5;;Liliefamilien;;;;;;;;;;;;;;;;;-10,00;'$'\r''$' "$csv" ||
  fail "the tulip's row is not as written: $(cat "$csv")"
grep -q '^1;Hunderose;;1;;Rosenfamilien;;;;;;;;;'"'"'=bed 3;2010-04-05;;;;;;;25,50;"Beskæres i marts\.'$'\r''$' "$csv" ||
  fail "the rose's row is not as written: $(cat "$csv")"
grep -q '^Gødes i maj\."'$'\r''$' "$csv" || fail "the rose's notes do not go on inside their quotes: $(cat "$csv")"

# ---- the file read back: the three plants again, numbered 4 to 6
menu_entry_with_dialog "Importer planter"
dialog=$(choose_file "Importer planter" "$csv")
answer_box "Importer planter" "$dialog" # "Importer" is the default answer
answer_box Zudev
rows=$(sqlite3 "$data/Planter.db" "SELECT Regnr || '|' || Plantenavn FROM \"$table\" WHERE Regnr > 3 ORDER BY Regnr")
[ "$rows" = "$(printf '4|Hunderose\n5|Tulipan; gul\n6|Æblerose')" ] || fail "the import stored: $rows"
[ "$(sqlite3 "$data/Planter.db" "SELECT Plantet FROM \"$table\" WHERE Regnr = 4")" = 2010-04-05 ] ||
  fail "the planting date did not come back"
same=$(sqlite3 "$data/Planter.db" "SELECT count(*) FROM \"$table\" a JOIN \"$table\" b
  ON a.Regnr + 3 = b.Regnr AND a.Placering IS b.Placering AND a.Notater IS b.Notater AND a.Pris = b.Pris")
[ "$same" = 3 ] || fail "place, notes or price did not come back as stored ($same of 3)"
[ "$(sqlite3 "$data/Regnr.db" "SELECT max(Regnr) FROM Regnr")" = 6 ] || fail "the counter did not issue 4 to 6"

# ---- another program's file: the plant name chosen in the column-matching window
printf 'Navn;Farve\r\nSolsikke;gul\r\n' >"$HOME/andet.csv"
menu_entry_with_dialog "Importer planter"
dialog=$(choose_file "Importer planter" "$HOME/andet.csv")
columns=$(another_window_titled "Importer planter" "$dialog") || fail "no column-matching window"
xdotool windowactivate --sync "$columns" 2>/dev/null || true
sleep 0.5
# The list of the file's first column lies in the top row of the grid (10, 56),
# right of the row titles and below the column titles.
click "$columns" 110 95
sleep 0.5
xdotool type --delay 40 "Plantenavn"
xdotool key Return
sleep 0.5
read -r x y < <(a11y center "Importer planter" "push button" "Fortsæt") || fail "no button Fortsæt"
xdotool mousemove "$x" "$y" click 1
expect_window_closed_id() { # id
  for _ in $(seq 50); do
    xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
    xdotool search --onlyvisible --name "^Importer planter\$" 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.1
  done
  fail "the column-matching window stayed open"
}
expect_window_closed_id "$columns"
answer_box "Importer planter" "$columns"
answer_box Zudev
[ "$(sqlite3 "$data/Planter.db" "SELECT Regnr FROM \"$table\" WHERE Plantenavn = 'Solsikke'")" = 7 ] ||
  fail "Solsikke was not stored as plant 7"

# ---- a long import stopped from its progress window: no table touched
awk 'BEGIN { printf "Plantenavn;Antal;Plantefamilie\r\n";
             for (i = 1; i <= 300000; ++i) printf "Plante %d;%d,5;Familie %d\r\n", i, i, i % 7 }' \
  >"$HOME/stor.csv"
plants_before=$(sqlite3 "$data/Planter.db" "SELECT count(*) FROM \"$table\"")
numbers_before=$(sqlite3 "$data/Regnr.db" "SELECT count(*) FROM Regnr")
families_before=$(sqlite3 "$data/Familie.db" "SELECT count(*) FROM Familie")
menu_entry_with_dialog "Importer planter"
choose_file "Importer planter" "$HOME/stor.csv" >/dev/null
# The confirmation (after the check, which may show a progress window of its own):
# its first answer adds the new families and imports.
read -r x y < <(eventually a11y center "Importer planter" "push button" \
  "Importer og tilføj til listerne") || fail "no confirmation of the long import"
asked=$(xdotool search --onlyvisible --name "^Importer planter\$" 2>/dev/null | tr '\n' ' ')
xdotool mousemove "$x" "$y" click 1
# The plants go in under a progress window of its own: its "Annuller" takes the
# keyboard's Return.
progress=""
for _ in $(seq 100); do
  for id in $(xdotool search --onlyvisible --name "^Importer planter\$" 2>/dev/null); do
    [[ " $asked " == *" $id "* ]] || progress=$id
  done
  [ -n "$progress" ] && break
  sleep 0.05
done
[ -n "$progress" ] || fail "no progress window while the plants went in"
xdotool windowactivate --sync "$progress" 2>/dev/null || true
xdotool key Return
answer_box Zudev # "Importen er afbrudt. Intet er gemt."
[ "$(sqlite3 "$data/Planter.db" "SELECT count(*) FROM \"$table\"")" = "$plants_before" ] ||
  fail "the stopped import left plants behind"
[ "$(sqlite3 "$data/Regnr.db" "SELECT count(*) FROM Regnr")" = "$numbers_before" ] ||
  fail "the stopped import left numbers behind"
[ "$(sqlite3 "$data/Familie.db" "SELECT count(*) FROM Familie")" = "$families_before" ] ||
  fail "the stopped import left families behind"

click "$main" 565 555 # "Afslut"
expect_program_end
echo "exported three plants, read them back as 4 to 6, a foreign file's plant as 7, and stopped a long import"
