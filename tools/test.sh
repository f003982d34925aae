#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs the tests headless.
#
#   bash tools/test.sh          full: what CI runs. Format and static-analysis
#                               checks, the normal build with every test, the
#                               fuzzers time-boxed, then everything again under
#                               AddressSanitizer and UndefinedBehaviorSanitizer
#                               (last, so their summary closes the run).
#   bash tools/test.sh quick    day to day: the normal build and its tests.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
modus=${1:-full}
case "$modus" in
  full | quick) ;;
  *) echo "usage: bash tools/test.sh [quick]" >&2; exit 2 ;;
esac
bash "$repo/tools/setup.sh"
cd "$repo"

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"

if [ "$modus" = full ]; then
  echo "== format"
  git ls-files -z 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'assets/*.cpp' |
    xargs -0 clang-format --dry-run --Werror
fi

echo "== build and test"
cmake --preset normal
cmake --build --preset normal
ctest --preset normal -j "$(nproc)"

[ "$modus" = quick ] && exit 0

# --- Desktop integration and the Debian package ---------------------------
echo "== desktop entry and AppStream metadata"
desktop-file-validate "$repo/dist/io.github.keltosar.Keltosar.desktop"
appstreamcli validate --no-net "$repo/dist/io.github.keltosar.Keltosar.metainfo.xml"
echo "== Debian package"
(cd "$repo/build" && cpack -G DEB)
# Installing it into a fresh Debian 12 needs root (debootstrap, chroot), as CI has.
if [ "$(id -u)" = 0 ]; then
  bash "$repo/tools/deb-check.sh"
else
  echo "== deb-check: skipped, it needs root (sudo bash tools/deb-check.sh)"
fi

echo "== static analysis (engine, driver)"
bash "$repo/tools/tidy.sh" "$repo/build"

# --- Whole games at random, time-boxed ------------------------------------
# A minute of tools/soak.sh on the normal build: every player and game
# length, save and load round trips, every figure checked after every step.
# The first seed moves on each day, so the runs cover new games; a finding
# stops CI with the scenario that replays it (build/soak/befund-SEED.json).
echo "== soak: whole random games, 60 s"
bash "$repo/tools/soak.sh" -n 1000000 -t 60 -j "$(nproc)" -s $((($(date +%s) / 86400) % 1000 * 10000 + 1)) \
  -b "$repo/build"

# --- Killed at random moments ---------------------------------------------
# A slice of tools/absturz.sh: the random player keeping the recovery and
# saving, killed with SIGKILL forty times in one folder, and the game itself
# offscreen twenty times; after every kill
# every file of the game must read and the recovery stand at the last year
# kept. The seed moves on each day like the soak's.
echo "== killed at random: 40 kills of the driver, 20 of the game"
bash "$repo/tools/absturz.sh" -n 40 -s $((($(date +%s) / 86400) % 1000 * 1000 + 1)) -b "$repo/build"
bash "$repo/tools/absturz.sh" -g -n 20 -b "$repo/build"

# --- The readers under libFuzzer (clang), each for a short time -----------
# A build of its own, so the gcc builds above are untouched. New findings go
# to build-fuzz/<corpus>; the committed seeds stay read-only. The saved game
# gets the most time: each game it loads also plays three years.
cmake --preset fuzz
cmake --build --preset fuzz
# target, seconds, longest input, corpus
while read -r ziel sekunden laenge korpus; do
  echo "== fuzz: $ziel, $sekunden s"
  mkdir -p "$repo/build-fuzz/$korpus" "$repo/build-fuzz/funde"
  "$repo/build-fuzz/tests/fuzz/${ziel}_fuzz" -max_total_time="$sekunden" -max_len="$laenge" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$repo/build-fuzz/funde/" \
    "$repo/build-fuzz/$korpus" "$repo/tests/fuzz/$korpus" </dev/null
done <<'ZIELE'
spielstandsdatei 40 65536 korpus
topliste 15 4096 korpus_topliste
einstellungen 10 1024 korpus_einstellungen
eingabe 10 64 korpus_eingabe
verlaufsdatei 10 65536 korpus_verlauf
ZIELE

echo "== sanitizers (address, undefined): engine, driver, scenarios and app"
cmake --preset sanitizer
cmake --build --preset sanitizer
LSAN_OPTIONS="suppressions=$repo/tests/lsan.supp:print_suppressions=0" ctest --preset sanitizer -j "$(nproc)"
