#!/usr/bin/env bash
# A private PostgreSQL cluster for the server tests, started and stopped by ctest fixtures.
#
#   test_server.sh start STATE_DIR   # initdb in a new temporary folder, start it, write STATE_DIR/uri
#   test_server.sh stop STATE_DIR    # stop the cluster and remove its folder
#
# The cluster listens only on a unix socket inside its own folder (no TCP). The server refuses
# to run as root, so under root it runs as the unprivileged user `nobody`. The owner's password
# is generated here and travels only inside STATE_DIR/uri (mode 600).
set -euo pipefail

action=${1:?usage: test_server.sh start|stop STATE_DIR}
state=${2:?usage: test_server.sh start|stop STATE_DIR}
pgbin=${SUITEDB_PG_BIN:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)}

as_server_user() {
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env -- "$@"
  else
    "$@"
  fi
}

stop_cluster() {
  [ -f "$state/folder" ] || return 0
  local folder
  folder=$(cat "$state/folder")
  if [ -f "$folder/data/postmaster.pid" ]; then
    as_server_user "$pgbin/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf -- "$folder"
  rm -f -- "$state/folder" "$state/uri"
}

case "$action" in
  start)
    [ -x "$pgbin/initdb" ] || { echo "test_server: PostgreSQL not found (scripts/setup.sh installs it)" >&2; exit 1; }
    mkdir -p "$state"
    stop_cluster  # a cluster left by an interrupted run
    folder=$(mktemp -d "${TMPDIR:-/tmp}/suitedb-server.XXXXXX")
    echo "$folder" >"$state/folder"
    trap 'stop_cluster' ERR
    [ "$(id -u)" -ne 0 ] || chown nobody:nogroup "$folder"
    password=$(head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n')
    umask 077
    printf '%s\n' "$password" >"$folder/pwfile"
    [ "$(id -u)" -ne 0 ] || chown nobody:nogroup "$folder/pwfile"
    as_server_user "$pgbin/initdb" -D "$folder/data" -U suitedb_owner --pwfile="$folder/pwfile" \
      --auth=scram-sha-256 -E UTF8 --locale=C.UTF-8 >"$folder/initdb.log" 2>&1 ||
      { cat "$folder/initdb.log" >&2; false; }
    rm -f -- "$folder/pwfile"
    as_server_user "$pgbin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 \
      -o "-c listen_addresses='' -c unix_socket_directories='$folder' -c fsync=off -c max_connections=60" \
      start >/dev/null || { cat "$folder/server.log" >&2; false; }
    printf 'postgresql://suitedb_owner:%s@/postgres?host=%s\n' "$password" "$folder" >"$state/uri"
    ;;
  stop)
    stop_cluster
    ;;
  *)
    echo "usage: test_server.sh start|stop STATE_DIR" >&2
    exit 2
    ;;
esac
