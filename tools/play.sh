#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Keltosar and starts it. The game keeps its files (Kelto.ini,
# Top10.top, saved games) in its working directory, which is
# ${XDG_DATA_HOME:-~/.local/share}/keltosar: out of the source tree and kept
# across rebuilds. The start sound and the manual come from the build tree.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# A game needs a screen; say so before building for minutes.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Keltosar: Keine grafische Anzeige gefunden (DISPLAY und WAYLAND_DISPLAY sind leer) – bitte in einer" \
    "Desktop-Sitzung starten. / No graphical display found (DISPLAY and WAYLAND_DISPLAY are empty) – please start" \
    "Keltosar in a desktop session." >&2
  exit 1
fi

bash "$repo/tools/setup.sh"
cmake -S "$repo" -B "$repo/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$repo/build" --target keltosar keltosar_sound keltosar_handbuch_pdf

data="${XDG_DATA_HOME:-$HOME/.local/share}/keltosar"
mkdir -p "$data"
cd "$data"
exec "$repo/build/src/app/keltosar" "$@"
