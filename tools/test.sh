#!/usr/bin/env bash
# Builds everything and runs every test headless: the normal build with the
# application, a one-minute fuzzing run of the saved-game reader, then the
# engine, driver and scenario tests again under AddressSanitizer and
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

# --- Saved-game reader under libFuzzer (clang), one minute ----------------
# A build of its own (tests/fuzz), so the gcc builds above are untouched.
# New findings go to build-fuzz/korpus; the committed seeds stay read-only.
if command -v clang++ >/dev/null 2>&1; then
  echo "== fuzz: saved-game reader, 60 s"
  cmake -S "$repo/tests/fuzz" -B "$repo/build-fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++
  cmake --build "$repo/build-fuzz" -j "$jobs"
  mkdir -p "$repo/build-fuzz/korpus"
  "$repo/build-fuzz/spielstandsdatei_fuzz" -max_total_time=60 -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$repo/build-fuzz/korpus" "$repo/tests/fuzz/korpus"
else
  echo "== fuzz: skipped, clang++ is missing (tools/setup.sh installs it)"
fi

echo "== sanitizers (address, undefined)"
cmake -S "$repo" -B "$repo/build-san" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DKELTOSAR_APP=OFF -DKELTOSAR_BENCH=OFF -DKELTOSAR_SANITIZE=ON
cmake --build "$repo/build-san" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$repo/build-san" --output-on-failure -j "$jobs"
