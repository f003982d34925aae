#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Static analysis of the engine and the driver with the checks in .clang-tidy,
# on the compile commands of a configured build (default: build/).
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bauordner=${1:-$repo/build}
# The build's -Wno-restrict is GCC's; clang-tidy need not know it.
run-clang-tidy-14 -p "$bauordner" -quiet -j "$(nproc)" -extra-arg=-Wno-unknown-warning-option \
  "$repo/src/(engine|driver)/"
