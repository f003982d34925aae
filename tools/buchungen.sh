#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Refuses every change of a treasury (`Kasse`) or of the palace acres
# (`PalastAecker`) that bypasses the two functions made for it: `buchen`
# (and `umbuchen`, a booking out of one account into another) and
# `kontoSetzen` (an account set to a value). Those live in
# src/engine/base/zahlen; everything else only reads the two fields.
#
#   bash tools/buchungen.sh [source folder]     (default: src)
#
# It looks for what a grep can see: assignments and increments of either
# field, writable references bound to one (allowed only when every use of
# the reference books through the functions above), and the field handed to
# any other function that takes an `int32_t &` first. A state read or set as
# a whole (a saved game, a driver scenario) is not a booking and not looked at.
set -uo pipefail
quelle=${1:-"$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src"}
feld='\b(Kasse|PalastAecker)\b'
erlaubt='buchen|umbuchen|kontoSetzen'
funde=0

melden() {
  echo "$1: $2" >&2
  funde=$((funde + 1))
}

# Code without its comments: a line comment and the text after it go.
ohneKommentar() { sed -E 's#//.*$##' "$1"; }

mapfile -t dateien < <(find "$quelle" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)

# Functions that can write through an `int32_t &` first parameter.
mapfile -t schreiber < <(cat "${dateien[@]}" | sed -E 's#//.*$##' |
  grep -oE '\b[A-Za-z_][A-Za-z0-9_]*\(\s*int32_t\s*&' | sed -E 's/\(.*//' | sort -u |
  grep -vxE "$erlaubt")

for datei in "${dateien[@]}"; do
  code=$(ohneKommentar "$datei")
  # Assignments (=, +=, ..., not ==) and increments.
  while IFS= read -r z; do
    [ -n "$z" ] && melden "$datei" "writes the field itself: $z"
  done < <(grep -nE "$feld\s*(([-+*/%&|^]|<<|>>)?=([^=]|$)|\+\+|--)|(\+\+|--)[^;,)]*$feld" <<<"$code" |
    grep -vE '^[0-9]+:\s*int32_t\s+(Kasse|PalastAecker)\s*=\s*0;')  # the fields' declarations
  # A writable reference to the field: every use must book through the functions.
  while IFS= read -r z; do
    [ -z "$z" ] && continue
    name=$(sed -E 's/.*&\s*([A-Za-z_][A-Za-z0-9_]*)\s*=.*/\1/' <<<"$z")
    alle=$(grep -oE "\b$name\b" <<<"$code" | wc -l)
    gebucht=$(grep -oE "\b($erlaubt)\(\s*([^,()]*,\s*)?$name\s*," <<<"$code" | wc -l)
    [ "$alle" -ne $((gebucht + 1)) ] && melden "$datei" "a writable reference used beside the booking: $z"
  done < <(grep -nE "&\s*[A-Za-z_][A-Za-z0-9_]*\s*=[^=;]*$feld\s*;" <<<"$code" | grep -vE '\bconst\b')
  # The field handed to another function that takes an int32_t & first.
  for f in "${schreiber[@]}" swap exchange; do
    while IFS= read -r z; do
      [ -n "$z" ] && melden "$datei" "handed to $f: $z"
    done < <(grep -nE "\b$f\(\s*[^,;()]*$feld" <<<"$code")
  done
done

if [ "$funde" -ne 0 ]; then
  echo "$funde change(s) of a treasury or the palace acres outside buchen/umbuchen/kontoSetzen" >&2
  exit 1
fi
echo "treasuries and palace acres change only through buchen, umbuchen and kontoSetzen (${#dateien[@]} files)"
