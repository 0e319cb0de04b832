#!/usr/bin/env bash
# Opens the screen on the demo database, creating the database on first use.
set -euo pipefail
build=$1; shift
if [ ! -x "$build/host/zavro-host" ]; then
  echo "run: the build has no host program yet; nothing to open."
  exit 0
fi
exec "$build/host/zavro-host" "$@"
