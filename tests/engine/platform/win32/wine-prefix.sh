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
# No crash debugger: a crashing program ends at once with its exception
# code as exit status (5 for an access violation), instead of waiting behind
# a crash dialog or ending with status 0 after a backtrace.
aedebug='HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug'
if ! env -u DISPLAY wine reg add "$aedebug" /v Debugger /t REG_SZ /d 'no-crash-debugger.exe %ld %ld' \
    /f >>"$prefix.log" 2>&1; then
  cat "$prefix.log"
  echo "wine-prefix: could not turn the crash debugger off"
  exit 1
fi
wineserver -w
touch "$prefix/.ready"
echo "wine-prefix: ready after $(($(date +%s) - start)) s"
