#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Kills the game with SIGKILL at random moments, again and again in one
# folder, and looks after every kill at what it left, as the next start and
# the player would find it.
#
#   bash tools/absturz.sh [-g] [-n KILLS] [-s SEED] [-b BUILD] [-o DIR]
#
#   -g  the game itself, offscreen (build/tests/app/app_absturz_spieler:
#       the program start, the main window and its menu), instead of the
#       driver's random player
#   -n  kills (default 500)
#   -s  the first seed of the random player (default 1)
#   -b  the build directory whose keltosar-driver plays (default build)
#   -o  the game's folder (default a fresh one under the build directory)
#
# Each run is the driver's random player keeping the game's recovery after
# every year turn and saving the game (with its history) every two years,
# with "Fortsetzen" first whenever the last kill left a reign to continue,
# so recoveries are read, continued and written again. After each kill,
# `keltosar-driver --ordner-pruefen` must find every saved game loading with
# its own history, the Top-10 list and the settings readable, and the
# recovery at the last year the killed run had kept or later (the worker
# writes the years that came meanwhile at once, and the kill may come
# between the writing and its word). A run that ends by itself ends cleanly
# and leaves no recovery. A saved game whose history ends before it is
# counted apart: a kill after its history and before the game itself, when
# the game saved was an older state of the same reign than the one there,
# leaves it so, with the years it lacks marked as lost.
#
# Prints the figures at the end: kills, recoveries offered, files checked,
# histories with marked years, damaged. Exit code 0 when nothing was damaged, 1 on a finding (the folder
# and the run's log are kept), 2 for a wrong command line.
set -uo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

kills=500
seed=1
build="$repo/build"
ordner=""
spiel=0
while getopts "gn:s:b:o:" opt; do
  case "$opt" in
    g) spiel=1 ;;
    n) kills=$OPTARG ;;
    s) seed=$OPTARG ;;
    b) build=$OPTARG ;;
    o) ordner=$OPTARG ;;
    *) exit 2 ;;
  esac
done
treiber="$build/src/driver/keltosar-driver"
[ -x "$treiber" ] || { echo "absturz.sh: $treiber is not built" >&2; exit 2; }
spieler="$build/tests/app/app_absturz_spieler"
[ "$spiel" = 0 ] || [ -x "$spieler" ] || { echo "absturz.sh: $spieler is not built" >&2; exit 2; }
[ -n "$ordner" ] || ordner=$(mktemp -d "$build/absturz.XXXXXX")
mkdir -p "$ordner"
cd "$ordner" || exit 2
# The game stays in a folder that holds one of its files.
[ "$spiel" = 0 ] || touch Kelto.ini

befund() {
  echo "absturz.sh: kill $1: $2" >&2
  echo "  folder: $ordner" >&2
  exit 1
}

getoetet=0
angeboten=0
dateien=0
luecken=0
beschaedigt=0
zuletzt=""  # the last year a run said it kept, carried over a run that kept none
for k in $(seq "$kills"); do
  s=$((seed + k))
  if [ -f .Keltosar-Wiederherstellung ]; then
    anfang='"wiederherstellung": true, "befehle": ["Fortsetzen", '
  else
    anfang='"neu": {"Spielername": "Kill '"$s"'", "Spieldauer": 1000}, "wiederherstellung": true, "befehle": ['
    zuletzt=""
  fi
  printf '{"seed": %d, %s{"befehl": "Zufallsspiel", "seed": %d, "befehle_pro_jahr": %d, "rundreise": 2}]}\n' \
    "$s" "$anfang" "$s" $((s % 4)) >szenario.json
  if [ "$spiel" = 1 ]; then
    QT_QPA_PLATFORM=offscreen "$spieler" >ausgabe.txt 2>lauf.log &
  else
    "$treiber" szenario.json >ausgabe.json 2>lauf.log &
  fi
  pid=$!
  # From at once to a second and a half (the game: three, as it starts
  # slower): inside a year turn, a save or a write of the recovery,
  # wherever the kill falls.
  sleep "$(awk -v r="$RANDOM" -v s=$((spiel + 1)) 'BEGIN { printf "%.3f", r / 32767 * 1.5 * s }')"
  if kill -9 "$pid" 2>/dev/null; then
    wait "$pid" 2>/dev/null
    getoetet=$((getoetet + 1))
    selbst=0
  else
    wait "$pid" || befund "$k" "the run stopped by itself with a fault: $(tail -3 lauf.log)"
    selbst=1
  fi
  jahr=$(grep -o '^gesichert -\?[0-9]*' lauf.log | tail -1 | cut -d' ' -f2)
  [ -n "$jahr" ] && zuletzt=$jahr

  "$treiber" --ordner-pruefen . >pruefung.json 2>pruefung.err
  status=$?
  [ "$status" = 2 ] && befund "$k" "the check failed: $(cat pruefung.err)"
  dateien=$((dateien + $(grep -o '"[^"]*\.kel":' pruefung.json | wc -l) + 1))
  luecken=$((luecken + $(grep -o '"verlauf_luecke":true' pruefung.json | wc -l)))
  if [ "$status" = 1 ]; then
    beschaedigt=$((beschaedigt + 1))
    befund "$k" "damaged: $(cat pruefung.json)"
  fi
  gefunden=$(tr -d '\n' <pruefung.json | grep -o '"wiederherstellung":{"jahr":-\?[0-9]*' | grep -o -- '-\?[0-9]*$')
  if [ "$selbst" = 1 ]; then
    [ -z "$gefunden" ] || befund "$k" "a run that ended cleanly left a recovery of $gefunden"
    continue
  fi
  if [ -n "$gefunden" ]; then
    angeboten=$((angeboten + 1))
    if [ -n "$zuletzt" ]; then
      [ "$gefunden" -le "$zuletzt" ] || befund "$k" "the recovery is of $gefunden, the last year kept was $zuletzt"
    else
      [ "$gefunden" -le 1699 ] || befund "$k" "a recovery of $gefunden before any year was kept"
    fi
    zuletzt=$gefunden
  else
    # Nothing to continue: the kill came before the first year was kept, or
    # the game had just ended (lost or at its limit) and its recovery gone.
    zuletzt=""
  fi
done
echo "absturz.sh: $getoetet kills, $angeboten recoveries offered, $dateien files checked," \
  "$luecken histories with years marked as lost, $beschaedigt damaged"
