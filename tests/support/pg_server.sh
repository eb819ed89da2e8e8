#!/usr/bin/env bash
# A private PostgreSQL server for the tests of gardens on a server.
#   pg_server.sh start STATE   makes a cluster in a temporary folder, starts it on
#                              127.0.0.1 at a free port and writes its URI to STATE/uri
#   pg_server.sh stop STATE    stops it and removes the folder
#   pg_server.sh run STATE CMD...  runs CMD with VERDALO_TEST_PG_URI set to the URI
# The server runs as the user postgres (initdb refuses root). Its superuser postgres
# logs in without a password from 127.0.0.1; every other role needs its password.
set -euo pipefail
bin=/usr/lib/postgresql/15/bin
action=$1
state=$2
shift 2

as_postgres() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

case "$action" in
start)
  mkdir -p "$state"
  if [ -f "$state/folder" ] && [ -d "$(cat "$state/folder")" ]; then
    "$0" stop "$state" || true
  fi
  folder=$(mktemp -d /tmp/verdalo-pg.XXXXXX)
  chmod 755 "$folder"
  [ "$(id -u)" -eq 0 ] && chown postgres: "$folder"
  echo "$folder" > "$state/folder"
  as_postgres "$bin/initdb" -D "$folder/data" -U postgres -A trust --no-sync -E UTF8 \
    --locale=C.UTF-8 > "$folder/initdb.log"
  cat > "$folder/data/pg_hba.conf" <<HBA
local all postgres trust
host all postgres 127.0.0.1/32 trust
local all all scram-sha-256
host all all 127.0.0.1/32 scram-sha-256
HBA
  port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  # Fast rather than durable: the server lives for one test run.
  as_postgres "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 start -o \
    "-h 127.0.0.1 -p $port -k $folder -c fsync=off -c synchronous_commit=off \
     -c full_page_writes=off -c max_connections=200 -c lc_messages=C" > /dev/null
  echo "postgresql://postgres@127.0.0.1:$port/postgres" > "$state/uri"
  echo "PostgreSQL test server on port $port ($folder)"
  ;;
stop)
  [ -f "$state/folder" ] || exit 0
  folder=$(cat "$state/folder")
  if [ -d "$folder/data" ]; then
    as_postgres "$bin/pg_ctl" -D "$folder/data" -m immediate -w stop > /dev/null || true
  fi
  rm -rf "$folder"
  rm -f "$state/folder" "$state/uri"
  ;;
run)
  VERDALO_TEST_PG_URI=$(cat "$state/uri")
  export VERDALO_TEST_PG_URI
  exec "$@"
  ;;
*)
  echo "usage: $0 start|stop|run STATE [CMD...]" >&2
  exit 2
  ;;
esac
