#!/usr/bin/env bash
# Stress: the real program on a large garden, started again and again under a
# virtual X display and ended at random moments by SIGKILL or SIGTERM, often while
# its show step still opens the tables. After every such end the next start must
# show its main window, and every table must pass SQLite's integrity check.
#   restart_stress.sh <path of zudev>
# $STRESS_STARTS starts ended at random (200 when unset), each followed by a start
# that must show its window; $STRESS_PLANTS plants (100000 when unset), a tenth as
# many projects and half as many materials.
set -euo pipefail
start_later=1
window_wait=90 # a large garden on a busy machine
source "$(dirname "$(readlink -f "$0")")/../support/e2e.sh" "$@"
starts=${STRESS_STARTS:-200}
plants=${STRESS_PLANTS:-100000}
projects=$((plants / 10))
materials=$((plants / 2))

random_seconds() { # most
  awk -v r="$RANDOM" -v most="$1" 'BEGIN { printf "%.2f", most * (r % 1000) / 1000 }'
}

# Ends zudev after a random time and waits for it; $signal tells how.
end_at_random() { # most-seconds
  sleep "$(random_seconds "$1")"
  signal=KILL
  [ $((RANDOM % 2)) = 0 ] && signal=TERM
  kill -s "$signal" "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}

# The program makes its data folder; the garden is then written beside it.
start_zudev
main=$(window_of "$pid" Verdalo) || fail "no main window on the first start"
sleep 0.5
click "$main" 565 555 # "Afslut"
expect_program_end

sqlite3 "$data/Planter.db" <<SQL
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $plants)
INSERT INTO Planter (Regnr, Plantenavn, Latin, Antal, Familie, Plantetype, Placering,
                     Plantet, Pris, Notater)
SELECT i, 'Plante ' || i, 'Planta ' || (i * 7919 % $plants), i % 12 + 1,
       'Familie ' || (i % 40), 'Type ' || (i % 9), 'Bed ' || (i % 25),
       date('2000-01-01', '+' || (i % 9000) || ' days'), (i % 500) + 0.95,
       'Noter om plante ' || i
FROM n;
SQL
sqlite3 "$data/Regnr.db" "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $plants) INSERT INTO Regnr (Regnr) SELECT i FROM n;"
sqlite3 "$data/Zudev.DB" <<SQL
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $projects)
INSERT INTO Zudev (Regnr, Arbejdet, Placering, Kategori, Datostart, Planlagt, Pris)
SELECT i, 'Anlæg ' || i, 'Have ' || (i % 7), 'Kategori ' || (i % 5),
       date('2005-01-01', '+' || (i % 6000) || ' days'),
       CASE WHEN i % 3 = 0 THEN 'Ja' ELSE 'Nej' END, (i % 2000) + 0.5
FROM n;
SQL
sqlite3 "$data/Haveregnr.db" "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $projects) INSERT INTO Haveregnr (Regnr) SELECT i FROM n;"
sqlite3 "$data/Materialer.db" <<SQL
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $materials)
INSERT INTO Materialer (Regnr, Arbejdet, Materialer, Antal, Pris, Forhandler)
SELECT i % $projects + 1, 'Anlæg ' || (i % $projects + 1), 'Materiale ' || i, i % 30 + 1,
       (i % 300) + 0.25, 'Forhandler ' || (i % 60)
FROM n;
SQL
check_tables
echo "a garden of $plants plants, $projects projects and $materials materials"

for round in $(seq "$starts"); do
  start_zudev
  end_at_random 3
  ended=$signal
  check_tables
  start_zudev
  window_of "$pid" Verdalo >/dev/null ||
    fail "start $round: no main window after the program was ended by SIG$ended"
  end_at_random 1
  check_tables
  echo "round $round: SIG$ended at random, then shown and SIG$signal"
done
echo "$starts starts ended at random: every next start showed its window, every table sound"
