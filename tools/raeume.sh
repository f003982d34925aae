#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The engine's rooms stand in one order, from the bottom; a room includes only
# rooms before it, so that no rule reaches up into a room that calls it.
# Prints every include against the order and fails when there is one.
#
#   bash tools/raeume.sh [src]
set -euo pipefail
src=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src}
ordnung=(base state policy views military events diplomacy sim persist startup)
declare -A rang
for i in "${!ordnung[@]}"; do rang[${ordnung[$i]}]=$i; done

fehler=0
for datei in "$src"/engine/*/*.{h,cpp}; do
  [ -e "$datei" ] || continue
  raum=$(basename "$(dirname "$datei")")
  if [ -z "${rang[$raum]+x}" ]; then
    echo "$datei: the room $raum has no place in the order"
    fehler=$((fehler + 1))
    continue
  fi
  while IFS= read -r ziel; do
    if [ -z "${rang[$ziel]+x}" ] || [ "${rang[$ziel]}" -gt "${rang[$raum]}" ]; then
      echo "$datei: $raum includes $ziel, which stands above it"
      fehler=$((fehler + 1))
    fi
  done < <(sed -n 's|^#include "engine/\([a-z]*\)/.*|\1|p' "$datei")
done
if [ "$fehler" -gt 0 ]; then
  echo "$fehler include(s) against the order of the rooms: ${ordnung[*]}"
  exit 1
fi
