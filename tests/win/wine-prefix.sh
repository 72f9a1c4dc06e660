#!/usr/bin/env bash
# Makes the Wine prefix the Windows tests run in, once; later runs find it
# ready and return at once. Usage: wine-prefix.sh <prefix folder>
set -euo pipefail
prefix=$1
export WINEPREFIX=$prefix WINEDEBUG=-all
# No Mono or Gecko installer dialogs, no desktop menu entries.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
if [[ -f $prefix/.ready ]]; then
  exit 0
fi
echo "wine-prefix: creating $prefix (once; takes a few seconds)"
rm -rf "$prefix"
start=$(date +%s)
if ! env -u DISPLAY wine wineboot -i >"$prefix.log" 2>&1; then
  cat "$prefix.log"
  echo "wine-prefix: wineboot failed"
  exit 1
fi
wineserver -w
touch "$prefix/.ready"
echo "wine-prefix: ready after $(($(date +%s) - start)) s"
