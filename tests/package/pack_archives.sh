#!/usr/bin/env bash
# Packs the archives afresh for the archive tests, from the build as it
# stands, as `cmake --build build --target package` does (which puts them in
# build/packages). Usage: pack_archives.sh <cpack> <CPackConfig.cmake> <folder>
set -euo pipefail
cpack=$1 config=$2 folder=$3
rm -rf "$folder"
exec "$cpack" --config "$config" -B "$folder"
