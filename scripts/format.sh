#!/usr/bin/env bash
# Applies the repository's .clang-format to every C++ file, or with --check only lists the
# files it would change (exit status 1 when there are any).
#   scripts/format.sh            # format the tree in place
#   scripts/format.sh --check    # what CI runs (also: ctest -L format)
#   scripts/format.sh [--check] FILE...   # only these files
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
check=false
if [ "${1:-}" = "--check" ]; then
  check=true
  shift
fi
formatter=${CLANG_FORMAT:-clang-format}
command -v "$formatter" >/dev/null || { echo "format: $formatter not found (scripts/setup.sh installs it)" >&2; exit 2; }

if (($#)); then
  files=("$@")
else
  mapfile -t files < <(cd "$root" && find src host tests bench -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
fi

cd "$root"
if ! $check; then
  printf '%s\0' "${files[@]}" | xargs -0 -r "$formatter" -i --style=file
  exit 0
fi
# One run over every file; it names each place that differs from the style.
mapfile -t off < <("$formatter" --style=file --dry-run "${files[@]}" 2>&1 |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
for file in "${off[@]}"; do echo "format: $file is not formatted (scripts/format.sh $file)"; done
if ((${#off[@]})); then
  echo "format: ${#off[@]} of ${#files[@]} files are not formatted; scripts/format.sh formats them"
  exit 1
fi
echo "format: all ${#files[@]} files are formatted"
