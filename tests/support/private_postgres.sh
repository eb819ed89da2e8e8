# A PostgreSQL server of the test's own, for the end-to-end tests: sourced, it offers
#   start_private_postgres   initdb and pg_ctl of PostgreSQL 15 in a temporary folder,
#                            on 127.0.0.1 at a free port ($pg_port), as the user
#                            "postgres" when run as root, logging every login to
#                            $pg_log; stopped when the shell exits
#   pg_superuser SQL [DB]    runs SQL as the server's superuser (through its socket)
# Over TCP every role logs in with its password (scram-sha-256).
pg_bin=/usr/lib/postgresql/15/bin

pg_as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

stop_private_postgres() {
  [ -n "${pg_folder:-}" ] || return 0
  pg_as_owner "$pg_bin/pg_ctl" -D "$pg_folder/data" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$pg_folder"
  pg_folder=
}

start_private_postgres() {
  [ -x "$pg_bin/initdb" ] || { echo "FAIL: PostgreSQL 15 is not installed" >&2; return 1; }
  pg_folder=$(mktemp -d /tmp/verdalo-pg-XXXXXX)
  chmod 711 "$pg_folder"
  mkdir "$pg_folder/data" "$pg_folder/socket" "$pg_folder/log"
  [ "$(id -u)" -eq 0 ] && chown postgres: "$pg_folder/data" "$pg_folder/socket" "$pg_folder/log"
  trap stop_private_postgres EXIT
  (cd "$pg_folder" && pg_as_owner "$pg_bin/initdb" -D "$pg_folder/data" -U postgres -E UTF8 \
    --locale=C --no-sync --auth-local=trust --auth-host=scram-sha-256 >"$pg_folder/initdb.log" 2>&1) ||
    { echo "FAIL: initdb: $(cat "$pg_folder/initdb.log")" >&2; return 1; }
  pg_log=$pg_folder/log/server.log
  pg_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  (cd "$pg_folder" && pg_as_owner "$pg_bin/pg_ctl" -D "$pg_folder/data" -w -l "$pg_folder/log/server.log" \
    -o "-c listen_addresses=127.0.0.1 -p $pg_port -k $pg_folder/socket -c fsync=off -c log_connections=on" start >/dev/null) ||
    { echo "FAIL: pg_ctl: $(cat "$pg_folder/log/server.log")" >&2; return 1; }
}

pg_superuser() { # sql [database]
  (cd "$pg_folder" && pg_as_owner "$pg_bin/psql" -X -q -At -v ON_ERROR_STOP=1 -h "$pg_folder/socket" \
    -p "$pg_port" -U postgres -d "${2:-postgres}" -c "$1")
}
