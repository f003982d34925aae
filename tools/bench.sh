#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures Keltosar's speed and prints every figure beside its goal.
#
#   bash tools/bench.sh            everything (about ten minutes)
#   PAARE=15 bash tools/bench.sh   more start-up pairs on a noisy machine
#   BAUEN=0 KELTOSAR_BENCH_BAU=build bash tools/bench.sh
#                                  measures a tree as it is, without building
#
# It builds its own Release tree (build-bench/, through ccache when there is
# one) and needs valgrind, Xvfb and /usr/bin/time; what is missing it
# installs with apt-get (as root or through sudo) or names and stops.
# Figures vary on a shared machine: read medians and ranges, and run it
# again before believing a small change. Nothing here is a test.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bau=${KELTOSAR_BENCH_BAU:-$repo/build-bench}
paare=${PAARE:-9}
runden=${RUNDEN:-15}

# --- What it needs --------------------------------------------------------
fehlt=()
command -v valgrind >/dev/null || fehlt+=(valgrind)
command -v Xvfb >/dev/null || fehlt+=(xvfb)
[ -x /usr/bin/time ] || fehlt+=(time)
command -v cmake >/dev/null && command -v ninja >/dev/null || bash "$repo/tools/setup.sh"
if [ ${#fehlt[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" != 0 ] && sudo="sudo"
  if [ -n "$sudo" ] && ! command -v sudo >/dev/null; then
    echo "bench.sh: please install ${fehlt[*]} (apt-get install ${fehlt[*]})" >&2
    exit 1
  fi
  echo "== installing ${fehlt[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${fehlt[@]}"
fi

# --- Build ----------------------------------------------------------------
if [ "${BAUEN:-1}" != 0 ]; then
  echo "== building the Release tree in $bau"
  starter=()
  if command -v ccache >/dev/null; then
    starter=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S "$repo" -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELTOSAR_WERROR=OFF "${starter[@]}" >/dev/null
  cmake --build "$bau" -j2 --target keltosar keltosar-driver keltosar_leeres_fenster keltosar_fenster_messen
fi

spiel=$bau/src/app/keltosar
treiber=$bau/src/driver/keltosar-driver
leer=$bau/bench/keltosar_leeres_fenster
messen=$bau/bench/keltosar_fenster_messen

arbeit=$(mktemp -d)
xvfb_pid=""
aufraeumen() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$arbeit"
}
trap aufraeumen EXIT

# median min max of the numbers on standard input
kennzahlen() { sort -g | awk '{ v[NR] = $1 } END {
  if (NR == 0) { print "- - -"; exit }
  m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
  printf "%.10g %.10g %.10g\n", m, v[1], v[NR] }'; }

ergebnisse=$arbeit/ergebnisse
: >"$ergebnisse"
# figure, measured (median), range, goal, ratio to the goal
zeile() { printf '%s\t%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" "$5" >>"$ergebnisse"; }
verhaeltnis() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == 0) print "-"; else printf "%.2f", a / b }'; }

# --- Instructions per year turn (callgrind on the driver) -----------------
# Every year turn is collected on its own: callgrind counts only inside the
# year-turn function and writes one file each time it returns, so the files
# hold the years one by one. The function is found by its name in the driver.
jahreswechsel=$(nm -C "$treiber" | sed -n 's/^[0-9a-f]* T \(keltosar::Jahreswechsel(.*)\)$/\1/p' | head -1)
if [ -z "$jahreswechsel" ]; then
  echo "bench.sh: the year-turn function keltosar::Jahreswechsel is not in $treiber" >&2
  exit 1
fi
# seed, warlike, label: games that last (the warlike player rarely does)
spiele=("21 false friedlich" "1 false friedlich" "11 true kriegerisch")
for eintrag in "${spiele[@]}"; do
  read -r seed krieg art <<<"$eintrag"
  echo "== year turns of a 1000-year game under callgrind (seed $seed, $art)"
  ordner=$arbeit/jahre-$seed
  mkdir -p "$ordner"
  printf '{"neu": {"Spielername": "Sargon", "Spieldauer": 1000}, "seed": %s, "befehle": [{"befehl": "Zufallsspiel", "seed": %s, "befehle_pro_jahr": 2, "kriegerisch": %s}]}\n' \
    "$seed" "$seed" "$krieg" >"$ordner/szenario.json"
  (cd "$ordner" && valgrind --tool=callgrind --collect-atstart=no --toggle-collect="$jahreswechsel" \
    --dump-after="$jahreswechsel" --callgrind-out-file="$ordner/cg" "$treiber" szenario.json \
    >"$ordner/ergebnis.json" 2>"$ordner/valgrind.txt")
  zuege=$(grep -o '"jahreswechsel": [0-9]*' "$ordner/ergebnis.json" | grep -o '[0-9]*$')
  ende=$(grep -o '"ende": "[a-z]*"' "$ordner/ergebnis.json" | grep -o '"[a-z]*"$' | tr -d '"')
  # One file a year turn, cg.1 to cg.N: in the order of the years, not of the names.
  ls -v "$ordner"/cg.* | while read -r datei; do sed -n 's/^summary: //p' "$datei"; done >"$ordner/jahre.txt"
  gemessen=$(wc -l <"$ordner/jahre.txt")
  if [ "$gemessen" != "$zuege" ]; then
    echo "bench.sh: $gemessen year turns measured, the driver counted $zuege" >&2
    exit 1
  fi
  schnitt=$(awk '{ s += $1 } END { printf "%.0f", s / NR }' "$ordner/jahre.txt")
  read -r _ jmin jmax < <(kennzahlen <"$ordner/jahre.txt")
  zeile "Jahreswechsel, Instruktionen im Schnitt ($art, seed $seed, $zuege Jahre, $ende)" "$schnitt" \
    "$jmin-$jmax" "30000" "$(verhaeltnis "$schnitt" 30000)"
  # The worst single year of the game's second half, where the report and
  # the realms have grown. Each year is its own callgrind file above.
  spaet=$(tail -n $((gemessen / 2)) "$ordner/jahre.txt" | sort -g | tail -1)
  zeile "Jahreswechsel, schlimmstes Jahr der zweiten Spielhälfte ($art, seed $seed)" "$spaet" "-" "60000" \
    "$(verhaeltnis "$spaet" 60000)"
done

# --- Start-up against the barest Qt window, under one Xvfb ----------------
anzeige=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    anzeige=":$n"
    break
  fi
done
[ -n "$anzeige" ] || { echo "bench.sh: no free X display number" >&2; exit 1; }
Xvfb "$anzeige" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${anzeige#:}" ] && break; sleep 0.1; done
export DISPLAY=$anzeige QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$arbeit/laufzeit
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

# The game stays in a folder that holds a Kelto.ini; an empty one is the
# first start's settings. It ends at its first window's first frame.
spielordner=$arbeit/spiel
mkdir -p "$spielordner"
: >"$spielordner/Kelto.ini"

# One run: wall milliseconds and peak RSS in kB, on one line.
lauf() {
  local rss=$arbeit/rss t0 t1
  t0=$EPOCHREALTIME
  (cd "$spielordner" && KELTOSAR_BENCH_EXIT_ON_FIRST_PAINT=1 /usr/bin/time -f %M -o "$rss" "$@" >/dev/null 2>&1)
  t1=$EPOCHREALTIME
  awk -v a="$t0" -v b="$t1" -v r="$(tail -1 "$rss")" 'BEGIN { printf "%.2f %d\n", (b - a) * 1000, r }'
}

echo "== start-up: the game against an empty Qt window, $paare alternating pairs"
lauf "$spiel" >/dev/null
lauf "$leer" >/dev/null
: >"$arbeit/paare"
for i in $(seq "$paare"); do
  # The order inside a pair alternates, so neither program always runs second.
  if [ $((i % 2)) = 1 ]; then
    read -r sms srss < <(lauf "$spiel")
    read -r lms lrss < <(lauf "$leer")
  else
    read -r lms lrss < <(lauf "$leer")
    read -r sms srss < <(lauf "$spiel")
  fi
  echo "$sms $lms $srss $lrss" >>"$arbeit/paare"
done
read -r sm smin smax < <(awk '{ print $1 }' "$arbeit/paare" | kennzahlen)
read -r lm lmin lmax < <(awk '{ print $2 }' "$arbeit/paare" | kennzahlen)
read -r vm vmin vmax < <(awk '{ printf "%.4f\n", $1 / $2 }' "$arbeit/paare" | kennzahlen)
read -r srm srmin srmax < <(awk '{ printf "%.1f\n", $3 / 1024 }' "$arbeit/paare" | kennzahlen)
read -r lrm lrmin lrmax < <(awk '{ printf "%.1f\n", $4 / 1024 }' "$arbeit/paare" | kennzahlen)
zeile "Start bis zum ersten Fenster, Spiel (ms)" "$sm" "$smin-$smax" "-" "-"
zeile "Start bis zum ersten Fenster, leeres Qt-Fenster (ms)" "$lm" "$lmin-$lmax" "-" "-"
zeile "Start, Spiel / leeres Fenster (je Paar)" "$vm" "$vmin-$vmax" "1.3" "$(verhaeltnis "$vm" 1.3)"
zeile "Höchster Speicher (RSS), Spiel (MB)" "$srm" "$srmin-$srmax" "-" "-"
zeile "Höchster Speicher (RSS), leeres Fenster (MB)" "$lrm" "$lrmin-$lrmax" "-" "-"
ziel=$(awk -v l="$lrm" 'BEGIN { printf "%.1f", l + 15 }')
zeile "Höchster Speicher, Spiel (MB) gegen leeres Fenster + 15 MB" "$srm" "$srmin-$srmax" "$ziel" \
  "$(verhaeltnis "$srm" "$ziel")"

# --- The late game in the windows -----------------------------------------
echo "== late game (700 years): next turn, power map, save and load, under Xvfb"
(cd "$arbeit" && "$messen" 700 21 "$runden" >"$arbeit/fenster.txt" 2>"$arbeit/fenster.err") || {
  cat "$arbeit/fenster.err" >&2
  exit 1
}
figur() { awk -v n="$1" '$1 == n { print $2, $3, $4, $5 }' "$arbeit/fenster.txt"; }
read -r m a b n < <(figur runde)
zeile "\"Nächste Runde\": Taste bis neu gemaltes Hauptfenster, spätes Spiel (ms, $n Runden ohne Fenster)" \
  "$m" "$a-$b" "50" "$(verhaeltnis "$m" 50)"
read -r m a b n < <(figur runde_mit_fenster)
[ "$n" != 0 ] && zeile "\"Nächste Runde\" mit Meldungsfenster, sofort beantwortet (ms, $n Runden)" "$m" "$a-$b" "-" "-"
read -r m a b n < <(figur runde_alle_fenster_cpu)
zeile "\"Nächste Runde\" mit Welt, Lage, Verlauf, Jahrbuch und Berater offen, CPU (ms, $n Runden)" "$m" "$a-$b" "16" "$(verhaeltnis "$m" 16)"
read -r m a b n < <(figur runde_wiederherstellung)
zeile "\"Nächste Runde\" mit der Wiederherstellung (ms, $n Runden ohne Fenster)" "$m" "$a-$b" "16" "$(verhaeltnis "$m" 16)"
read -r m a b n < <(figur wiederherstellung_zug_cpu)
zeile "Wiederherstellung: was die Runde selbst dafür tut, CPU (µs)" "$m" "$a-$b" "-" "-"
read -r m a b n < <(figur wiederherstellung)
zeile "Wiederherstellung: Schreiben im Hintergrund bis auf die Platte (ms)" "$m" "$a-$b" "-" "-"
read -r m a b n < <(figur karte)
zeile "Machtbereich zeichnen bis neu gemalte Karte (ms)" "$m" "$a-$b" "16" "$(verhaeltnis "$m" 16)"
read -r m a b n < <(figur speichern_cpu)
zeile "Spiel speichern ein Jahr nach dem letzten Speichern, CPU (µs)" "$m" "$a-$b" "1000" "$(verhaeltnis "$m" 1000)"
read -r m a b n < <(figur speichern_erstmals_cpu)
zeile "Spiel erstmals speichern (Verlauf ganz), CPU (µs)" "$m" "$a-$b" "1000" "$(verhaeltnis "$m" 1000)"
read -r m a b n < <(figur laden_cpu)
zeile "Spiel laden, CPU (µs)" "$m" "$a-$b" "1000" "$(verhaeltnis "$m" 1000)"

# --- The table ------------------------------------------------------------
echo
echo "Keltosar $(git -C "$repo" rev-parse --short HEAD 2>/dev/null || echo '?'), $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores"
{
  printf 'Messgröße\tWert\tSpanne\tZiel\tVerhältnis\n'
  cat "$ergebnisse"
} | column -t -s $'\t'
echo
echo "Wert: der Median der Läufe, beim Jahreswechsel der Schnitt aller Jahre; Spanne: kleinster bis"
echo "größter Einzelwert. Verhältnis = Wert / Ziel: bis 1.00 ist das Ziel erreicht."
