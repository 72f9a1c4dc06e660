#!/usr/bin/env bash
# Builds GLEW as a static library for the Windows cross build. Debian has no
# mingw build of GLEW, so this fetches Debian's own glew source package and
# compiles it with the mingw-w64 cross compiler. The result lands in
# build/glew-mingw/{include,lib}; a second run with the library in place does
# nothing.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out="${TAMBERLOW_GLEW_MINGW:-$root/build/glew-mingw}"
lib="$out/lib/libglew32.a"
cc=x86_64-w64-mingw32-gcc
ar=x86_64-w64-mingw32-ar

if [[ -f $lib && -f $out/include/GL/glew.h ]]; then
  exit 0
fi
say() { echo "glew-mingw: $*"; }
if ! command -v "$cc" >/dev/null; then
  say "no $cc (package gcc-mingw-w64-x86-64); the Windows build is skipped"
  exit 0
fi

# apt-get source needs a deb-src entry; add one for bookworm if none exists.
src_list=/etc/apt/sources.list.d/tamberlow-deb-src.sources
if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  if [[ $(id -u) -ne 0 ]]; then
    say "no deb-src entry in apt's sources; run scripts/setup as root once"
    exit 1
  fi
  say "adding a deb-src entry for Debian bookworm ($src_list)"
  cat >"$src_list" <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  apt-get update -q
fi

cache="$out/source"
mkdir -p "$cache"
dir=$(find "$cache" -maxdepth 1 -type d -name 'glew-*' | sort | tail -n 1)
if [[ -z $dir || ! -f $dir/src/glew.c ]]; then
  say "fetching Debian's glew source package into $cache"
  if ! (cd "$cache" && apt-get source -q glew >"$cache/apt-get-source.log" 2>&1); then
    if grep -q "You must put some 'deb-src'" "$cache/apt-get-source.log"; then
      say "apt has no source index yet; running apt-get update"
      [[ $(id -u) -eq 0 ]] && apt-get update -q && (cd "$cache" && apt-get source -q glew >"$cache/apt-get-source.log" 2>&1)
    fi
  fi
  dir=$(find "$cache" -maxdepth 1 -type d -name 'glew-*' | sort | tail -n 1)
  if [[ -z $dir || ! -f $dir/src/glew.c ]]; then
    cat "$cache/apt-get-source.log"
    say "could not fetch the glew source package"
    exit 1
  fi
fi

say "compiling $(basename "$dir") with $cc (static)"
work="$out/objects"
mkdir -p "$work" "$out/lib" "$out/include/GL"
"$cc" -O2 -DGLEW_STATIC -DGLEW_NO_GLU -I"$dir/include" -c "$dir/src/glew.c" -o "$work/glew.o"
rm -f "$lib.tmp"
"$ar" rcs "$lib.tmp" "$work/glew.o"
cp "$dir"/include/GL/*.h "$out/include/GL/"
cp "$dir/LICENSE.txt" "$out/LICENSE.txt" 2>/dev/null || true
mv "$lib.tmp" "$lib"
say "built $lib"
# A build tree configured before the library existed has the Windows build
# off; configure it again so it sees the library.
if [[ -z ${TAMBERLOW_GLEW_MINGW:-} && -f $root/build/CMakeCache.txt ]]; then
  cmake "$root/build" >/dev/null
fi
