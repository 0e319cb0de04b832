#!/usr/bin/env bash
# Opens the sales parameters screen on the demo database, creating the database on
# first use in the user's data folder (outside the source tree). The generated
# passwords are printed once, when the database is created, and kept in files only
# the user can read so that later runs find them.
set -euo pipefail
build=$1; shift
host="$build/host/zavro-host"
tool="$build/src/platform/suitedb/cli/suitedb"
if [ ! -x "$host" ]; then
  echo "run: the build has no host program yet; nothing to open."
  exit 0
fi

data="${XDG_DATA_HOME:-$HOME/.local/share}/zavro"
database="$data/demo.db"
password_file="$data/demo-password"
role_file="$data/role-password"
mkdir -p "$data"
chmod 700 "$data"

if [ ! -f "$database" ]; then
  if [ ! -x "$tool" ]; then
    echo "run: the build has no suitedb command line; cannot create the demo database." >&2
    exit 1
  fi
  password=$(head -c 4096 /dev/urandom | LC_ALL=C tr -dc 'A-Za-z0-9' | cut -c1-16)
  # The role password is 29 upper-case letters and digits; it starts with a letter,
  # as SET ROLE needs.
  role=$(head -c 4096 /dev/urandom | LC_ALL=C tr -dc 'A-Z' | cut -c1)$(head -c 4096 /dev/urandom | LC_ALL=C tr -dc 'A-Z0-9' | cut -c1-28)
  ( umask 077
    printf '%s\n' "$password" > "$password_file"
    printf '%s\n' "$role" > "$role_file" )
  SUITEDB_PASSWORD="$password" SUITEDB_ROLE_PASSWORD="$role" "$tool" init "$database" --demo >/dev/null
  echo "run: created the demo database $database"
  echo "run: the demo users GERENTE, AUDITOR and VENDEDOR have the password: $password"
  echo "run: the role ZAVRO_USER has the password: $role"
  echo "run: (kept, readable only by you, in $password_file and $role_file)"
else
  echo "run: using the demo database $database"
fi

export ZAVRO_PASSWORD
ZAVRO_PASSWORD=$(cat "$password_file")
export ZAVRO_ROLE_PASSWORD_FILE="$role_file"
args=(--database "$database" --user GERENTE --company 1)

case " $* " in
  *" --script "*|*" --screenshot "*) exec "$host" "${args[@]}" "$@" ;;
esac
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$host" "${args[@]}" "$@"
fi
shots="$data/screenshots"
mkdir -p "$shots"
echo "run: no display is available; writing pictures of the screen to $shots instead."
QT_QPA_PLATFORM=offscreen exec "$host" "${args[@]}" --screenshot "$shots" "$@"
