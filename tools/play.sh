#!/usr/bin/env bash
# Builds Keltosar and starts it. The game keeps its files (Kelto.ini,
# Top10.top, saved games) in its working directory, which is
# ${XDG_DATA_HOME:-~/.local/share}/keltosar: out of the source tree and kept
# across rebuilds.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$repo/tools/setup.sh"
cmake -S "$repo" -B "$repo/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$repo/build" --target keltosar keltosar_sound

data="${XDG_DATA_HOME:-$HOME/.local/share}/keltosar"
mkdir -p "$data"
# The start sound lives beside the player's files; a newer build replaces it.
cp -u "$repo/build/Keltosar.wav" "$data/" 2>/dev/null || true
cd "$data"
exec "$repo/build/src/app/keltosar" "$@"
