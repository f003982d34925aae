#!/usr/bin/env bash
# Builds everything and runs every test headless: the normal build with the
# application, a short fuzzing run of each reader (about 75 seconds in all),
# then the engine, driver and scenario tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer (last, so their summary closes the run).
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$repo/tools/setup.sh"
jobs=$(nproc)

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"

echo "== build and test"
cmake -S "$repo" -B "$repo/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELTOSAR_WERROR=ON
cmake --build "$repo/build" -j "$jobs"
ctest --test-dir "$repo/build" --output-on-failure -j "$jobs"

# --- The readers under libFuzzer (clang), each for a short time -----------
# A build of its own (tests/fuzz), so the gcc builds above are untouched.
# New findings go to build-fuzz/<corpus>; the committed seeds stay read-only.
# The saved game gets the most time: each game it loads also plays three years.
if command -v clang++ >/dev/null 2>&1; then
  cmake -S "$repo/tests/fuzz" -B "$repo/build-fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++
  cmake --build "$repo/build-fuzz" -j "$jobs"
  # target, seconds, longest input, corpus
  while read -r ziel sekunden laenge korpus; do
    echo "== fuzz: $ziel, $sekunden s"
    mkdir -p "$repo/build-fuzz/$korpus" "$repo/build-fuzz/funde"
    "$repo/build-fuzz/${ziel}_fuzz" -max_total_time="$sekunden" -max_len="$laenge" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$repo/build-fuzz/funde/" \
      "$repo/build-fuzz/$korpus" "$repo/tests/fuzz/$korpus" </dev/null
  done <<'ZIELE'
spielstandsdatei 40 65536 korpus
topliste 15 4096 korpus_topliste
einstellungen 10 1024 korpus_einstellungen
eingabe 10 64 korpus_eingabe
ZIELE
else
  echo "== fuzz: skipped, clang++ is missing (tools/setup.sh installs it)"
fi

echo "== sanitizers (address, undefined)"
cmake -S "$repo" -B "$repo/build-san" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DKELTOSAR_APP=OFF -DKELTOSAR_BENCH=OFF -DKELTOSAR_SANITIZE=ON
cmake --build "$repo/build-san" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$repo/build-san" --output-on-failure -j "$jobs"
