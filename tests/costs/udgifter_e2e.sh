#!/usr/bin/env bash
# End to end: the real program under a virtual X display in a fresh home, with a
# small garden of plants, projects and materials. "Udgifter" in the "Funktioner"
# menu opens the cost overview on the years; "Pr. plantefamilie" shows the families
# with their sums; "Udskriv" shows the list in the preview, saved from there as
# PDF; "Gem som billede" saves the chart as PNG; "Luk" keeps the window's size in
# the program's settings. Checks the PDF's sums, the picture, the settings file and
# that the table files are as they were.
#   udgifter_e2e.sh <path of zudev>
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/accessible_e2e.sh" "$@"

# The first start makes the data folder; "Afslut" (370, 500, 391 x 66) ends it.
main=$(window_titled Verdalo) || fail "no window titled Verdalo appeared"
sleep 0.5
click "$main" 565 555
expect_program_end

sqlite3 "$data/Planter.db" "INSERT INTO Planter (Regnr, Plantenavn, Familie, Erhvervet_fra, Plantet, Pris)
  VALUES (1, 'Hunderose', 'Rosenfamilien', 'Planteskolen', '2019-04-12', 25.5),
         (2, 'Tulipan', 'Liliefamilien', NULL, '2019-10-01', 10),
         (3, 'Æblerose', 'Rosenfamilien', 'Havecenter Nord', '2021-05-30', 40.25),
         (4, 'Birk', NULL, 'Skoven', NULL, 300)"
sqlite3 "$data/Zudev.DB" "INSERT INTO Zudev (Regnr, Arbejdet, Datoslut, Pris)
  VALUES (1, 'Terrasse', '2019-08-15', 5000), (2, 'Drivhus', NULL, 1000)"
sqlite3 "$data/Materialer.db" "INSERT INTO Materialer (Regnr, Arbejdet, Materialer, Antal, Pris, Forhandler)
  VALUES (1, 'Terrasse', 'Fliser', 40, 12.5, 'Byggemarkedet'),
         (2, 'Drivhus', 'Glas', 10, 150, 'Glarmesteren')"
# What the three tables hold.
contents() {
  for file in Planter.db Zudev.DB Materialer.db; do
    sqlite3 "$data/$file" .dump
  done
}
tables_before=$(contents)

./zudev &
pid=$!
main=$(window_titled Verdalo) || fail "no window titled Verdalo appeared again"
sleep 0.5
# "Funktioner" opens on a click on the menu bar, then a click on its entry "Udgifter".
click "$main" 35 10
read -r x y < <(a11y center Verdalo "menu item" "Udgifter") || fail "no menu entry Udgifter"
xdotool mousemove "$x" "$y" click 1
costs=$(window_titled Udgifter) || fail "Udgifter did not open the cost overview"
xdotool windowactivate --sync "$costs" 2>/dev/null || true
sleep 0.5
# The years: 2019, 2021 and the undated things, with their total.
a11y center Udgifter "table cell" "Uden dato" >/dev/null || fail "no line for the undated things"
a11y center Udgifter "table cell" "$(printf '8.375,75\u00a0kr.')" >/dev/null ||
  fail "the total of every year is not 8.375,75 kr."

read -r x y < <(a11y center Udgifter "radio button" "Pr. plantefamilie") ||
  fail "no radio button Pr. plantefamilie"
xdotool mousemove "$x" "$y" click 1
sleep 0.5
a11y center Udgifter "table cell" "$(printf '65,75\u00a0kr.')" >/dev/null ||
  fail "Rosenfamilien's 65,75 kr. is not shown"

# "Udskriv" (15, 630, 161 x 36 in the panel), then Ctrl+S in the preview.
click "$costs" 95 648
preview=$(window_titled "Udgifter - Vis udskrift") || fail "the preview did not open"
pdf=$HOME/udgifter.pdf
save_preview_as_pdf "$preview" "$pdf"
text=$(pdf_lines "$pdf")
[ "$(sed -n 1p <<<"$text")" = "Udgifter" ] || fail "the list's title is not Udgifter: $text"
[ "$(sed -n 2p <<<"$text")" = "Udgifter pr. plantefamilie" ] || fail "wrong sub-title: $text"
grep -Eq "^Rosenfamilien +2 +65,75.kr\.$" <<<"$text" || fail "no line for Rosenfamilien: $text"
grep -Eq "^\(ingen plantefamilie\) +1 +300,00.kr\.$" <<<"$text" || fail "no unnamed line: $text"
grep -Eq "^I alt +4 +375,75.kr\.$" <<<"$text" || fail "no total line: $text"
click "$preview" 300 400
xdotool key Escape
expect_window_closed "Udgifter - Vis udskrift" "Escape did not close the preview"

# "Gem som billede" (15, 575, 161 x 36).
click "$costs" 95 593
png=$HOME/udgifter-billede.png
save_through_dialog "Gem som billede" "$png"
file "$png" | grep -q "PNG image data, 1600 x 1000" || fail "no 1600 x 1000 PNG at $png: $(file "$png")"

# "Luk" (15, 685, 161 x 36), then "Afslut".
click "$costs" 95 703
expect_window_closed Udgifter "Luk did not close the cost overview"
click "$main" 565 555
expect_program_end
grep -q "^Bredde=1032$" "$XDG_CONFIG_HOME/Verdalo/Zudev.ini" ||
  fail "the window's width is not in the settings: $(cat "$XDG_CONFIG_HOME/Verdalo/Zudev.ini")"
[ "$(contents)" = "$tables_before" ] || fail "the cost overview changed a table"
echo "the cost overview showed, printed and saved the garden's spend"
