#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays seeded whole games with the driver's random player, in parallel jobs,
# and stops at the first finding.
#
#   bash tools/soak.sh [-n GAMES] [-j JOBS] [-t SECONDS] [-s FIRST_SEED] [-b BUILD] [-o DIR]
#
#   -n  games to play (default 100); game k has the seed FIRST_SEED + k
#   -j  parallel jobs (default 2)
#   -t  stop starting games after this many seconds (default: no limit)
#   -s  the first seed (default 1)
#   -b  the build directory whose keltosar-driver plays (default build)
#   -o  the working directory (default a fresh one under the build directory)
#
# The seed decides everything about a game: its length (100, 250, 500 or
# 1000 years), its player (peaceful, warlike or one who wages war to win),
# 0 to 30 commands a year and a save and load every 3 to 10 years, whose
# loaded game must go on exactly as the unsaved one. The driver checks the
# realm rules, that every figure is finite and that the state is one the
# game can hold after every step (see docs/driver.md, "Zufallsspiel").
#
# A finding (a refused step, a crash, a sanitizer report, a game that does
# not end) stops every job; the scenario that replays it is kept as
# DIR/befund-SEED.json with the driver's message beside it. Exit code 0 when
# every game played held, 1 on a finding, 2 for a wrong command line.
set -uo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

spiele=100
jobs=2
sekunden=0
erster=1
build="$repo/build"
ordner=""
while getopts "n:j:t:s:b:o:" opt; do
  case "$opt" in
    n) spiele=$OPTARG ;;
    j) jobs=$OPTARG ;;
    t) sekunden=$OPTARG ;;
    s) erster=$OPTARG ;;
    b) build=$(cd "$OPTARG" && pwd) || exit 2 ;;
    o) ordner=$OPTARG ;;
    *) sed -n '2,13p' "$0" >&2; exit 2 ;;
  esac
done
for zahl in "$spiele" "$jobs" "$sekunden" "$erster"; do
  [[ "$zahl" =~ ^[0-9]+$ ]] || { echo "soak: not a whole number: $zahl" >&2; exit 2; }
done
[ "$jobs" -ge 1 ] || { echo "soak: at least one job" >&2; exit 2; }
treiber="$build/src/driver/keltosar-driver"
[ -x "$treiber" ] || { echo "soak: no driver at $treiber (build the target keltosar-driver)" >&2; exit 2; }
[ -n "$ordner" ] || ordner="$build/soak"
rm -rf "$ordner"
mkdir -p "$ordner"
ordner=$(cd "$ordner" && pwd)

# Sanitizer builds: any report stops the driver with an error.
export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$repo/tests/lsan.supp:print_suppressions=0}"

start=$(date +%s)
ende=0
[ "$sekunden" -gt 0 ] && ende=$((start + sekunden))

# The scenario of one game, from its seed alone.
szenario() {
  local seed=$1
  local dauern=(100 250 500 1000)
  local dauer=${dauern[$((seed % 4))]}
  local art=$(((seed / 4) % 3))
  local pro_jahr=$(((seed * 7919 / 12) % 31))
  local rundreise=$((3 + (seed * 31 / 7) % 8))
  local kriegerisch=false sieger=false
  [ "$art" = 1 ] && kriegerisch=true
  [ "$art" = 2 ] && sieger=true
  cat <<EOF
{
  "neu": {"Spielername": "Dauerlauf", "Spieldauer": $dauer},
  "seed": $seed,
  "befehle": [{"befehl": "Zufallsspiel", "seed": $seed, "befehle_pro_jahr": $pro_jahr,
               "kriegerisch": $kriegerisch, "sieger": $sieger, "rundreise": $rundreise}]
}
EOF
}

# The figures of one game, on one line: years, commands, round trips,
# battles, victory choices, plunder, conquest attempts, conquests of a single
# land, a realm's head and a province, secessions from Babylonia, releases,
# and 1 when realm rules are broken at the end. The driver writes one member
# a line, so awk reads them quicker than a JSON tool would start.
zahlen() {
  awk '
    /"kennzahlen": \{/ { drin = 1; next }
    drin && /^      \}/ { drin = 0 }
    drin { gsub(/[",]/, ""); split($1, n, ":"); wert[n[1]] = $2 }
    /^  "realm_fehler": / { kaputt = ($0 !~ /\[\]$/) }
    END {
      if (!("jahre" in wert)) exit 1
      split("jahre befehle rundreisen schlachten siegwahlen pluenderungen eroberungsversuche Einzelland Reichskopf Provinz abspaltungen freilassungen", namen, " ")
      for (i = 1; i <= 12; i++) printf "%s\t", wert[namen[i]] + 0
      print kaputt + 0
    }' "$1"
}

job() {
  local nr=$1
  local arbeit="$ordner/arbeit.$nr"
  local k
  for ((k = nr; k < spiele; k += jobs)); do
    [ -e "$ordner/halt" ] && return
    [ "$ende" -gt 0 ] && [ "$(date +%s)" -ge "$ende" ] && return
    local seed=$((erster + k))
    local art=$(((seed / 4) % 3))
    # Each game in an empty directory, as its replay will be: the Top-10
    # list of the game before must not change what this one shows.
    rm -rf "$arbeit" && mkdir -p "$arbeit"
    szenario "$seed" >"$arbeit/szenario.json"
    local rc=0
    (cd "$arbeit" && timeout 900 "$treiber" szenario.json >ergebnis.json 2>fehler.txt) || rc=$?
    local zeile=""
    if [ "$rc" = 0 ]; then
      zeile=$(zahlen "$arbeit/ergebnis.json") || rc=1
    fi
    # A realm broken at the end, or anything on standard error, is a finding too.
    if [ "$rc" = 0 ] && { [ "${zeile##*$'\t'}" != 0 ] || [ -s "$arbeit/fehler.txt" ]; }; then rc=1; fi
    if [ "$rc" != 0 ]; then
      cp "$arbeit/szenario.json" "$ordner/befund-$seed.json"
      { echo "exit code $rc"; cat "$arbeit/fehler.txt"; } >"$ordner/befund-$seed.txt"
      touch "$ordner/halt"
      return
    fi
    printf '%s\t%s\n' "$art" "$zeile" >>"$ordner/zahlen.$nr"
  done
}

for ((nr = 0; nr < jobs; nr++)); do job "$nr" & done
wait
dauer=$(($(date +%s) - start))

cat "$ordner"/zahlen.* 2>/dev/null >"$ordner/zahlen.tsv"
awk -F'\t' -v dauer="$dauer" '
  { n++; art[$1]++
    for (i = 2; i <= 13; i++) summe[i] += $i
    if ($1 == 2) { for (i = 7; i <= 13; i++) if ($i > 0) mit[i]++ } }
  END {
    printf "games           %d (peaceful %d, warlike %d, winning %d)\n", n, art[0], art[1], art[2]
    printf "years           %d\n", summe[2]
    printf "commands        %d\n", summe[3]
    printf "round trips     %d\n", summe[4]
    printf "battles         %d\n", summe[5]
    printf "victory choices %d (plunder %d, conquest attempts %d)\n", summe[6], summe[7], summe[8]
    printf "conquests       %d (single land %d, realm head %d, province %d)\n", summe[9] + summe[10] + summe[11], summe[9], summe[10], summe[11]
    printf "secessions      %d (from Babylonia)\n", summe[12]
    printf "releases        %d\n", summe[13]
    if (art[2] > 0)
      printf "winning games with plunder %d, single land %d, realm head %d, province %d, secession %d, release %d (of %d)\n",
        mit[7], mit[9], mit[10], mit[11], mit[12], mit[13], art[2]
    printf "wall time       %d s\n", dauer
  }' "$ordner/zahlen.tsv"

befunde=$(find "$ordner" -maxdepth 1 -name 'befund-*.json' | wc -l)
echo "findings        $befunde"
for b in "$ordner"/befund-*.json; do
  [ -e "$b" ] || continue
  echo "== finding: $b (replay: cd $(dirname "$b") && $treiber $(basename "$b"))"
  cat "${b%.json}.txt"
done
[ "$befunde" = 0 ]
