#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game's Debian package into a fresh, minimal Debian 12 and
# checks it as a player's machine would see it:
#   - apt resolves every dependency the package names, and nothing is missing
#     at run time (ldd);
#   - the files lie where the desktop looks for them (menu entry, AppStream
#     entry, icons 16 to 256 px and scalable, sound, manual, help);
#   - "keltosar --version" and "--help" answer, and without a display the
#     game says so in one line and ends with status 1;
#   - under a virtual X server the installed game starts, takes the start
#     dialog, opens its help window on F1 and keeps its files in the
#     per-user folder.
#
#   sudo tools/deb-check.sh [PACKAGE.deb]
#
# Needs root (debootstrap, chroot) and a Debian mirror; KELTOSAR_DEBIAN_SPIEGEL
# names another one, KELTOSAR_DEBOOTSTRAP_TARBALL a tarball made earlier with
# "debootstrap --make-tarball" (saves the download when checking again). With KELTOSAR_BILDSCHIRMFOTO=FILE.png (and python3 on
# the host) it also keeps a picture of the screen with the help window open.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
spiegel="${KELTOSAR_DEBIAN_SPIEGEL:-http://deb.debian.org/debian}"
paket="${1:-}"
if [ -z "$paket" ]; then
  paket=$(ls -t "$repo"/build/keltosar_*.deb 2>/dev/null | head -1 || true)
fi
[ -n "$paket" ] && [ -f "$paket" ] || { echo "deb-check: no package; build one with: cd build && cpack" >&2; exit 2; }
[ "$(id -u)" = 0 ] || { echo "deb-check: needs root (debootstrap and chroot)" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "deb-check: debootstrap is missing (tools/setup.sh installs it)" >&2; exit 2; }

id=io.github.keltosar.Keltosar
version=$(dpkg-deb -f "$paket" Version)
arbeit=$(mktemp -d /tmp/keltosar-deb.XXXXXX)
wurzel="$arbeit/wurzel"
eingehaengt=()
spiel=""
xvfb=""
aufraeumen() {
  if [ -n "${KELTOSAR_DEB_BEHALTEN:-}" ]; then echo "deb-check: kept $arbeit (Xvfb $xvfb, game $spiel)"; return; fi
  for p in $spiel $xvfb; do kill "$p" 2>/dev/null || true; done
  for ((i = ${#eingehaengt[@]} - 1; i >= 0; i--)); do umount -l "${eingehaengt[$i]}" 2>/dev/null || true; done
  rm -rf "$arbeit"
}
trap aufraeumen EXIT

beginn=$SECONDS
echo "== deb-check: a fresh Debian 12 (debootstrap minbase) from $spiegel"
vorrat=()
[ -n "${KELTOSAR_DEBOOTSTRAP_TARBALL:-}" ] && vorrat=(--unpack-tarball="$KELTOSAR_DEBOOTSTRAP_TARBALL")
debootstrap --variant=minbase "${vorrat[@]}" bookworm "$wurzel" "$spiegel" >"$arbeit/debootstrap.log" 2>&1 ||
  { tail -20 "$arbeit/debootstrap.log"; exit 1; }
cp /etc/resolv.conf "$wurzel/etc/resolv.conf"
# A machine thrown away afterwards needs no fsync after every file, nor the
# manuals and translations of what it installs.
echo force-unsafe-io >"$wurzel/etc/dpkg/dpkg.cfg.d/keltosar-schnell"
printf '%s\n' 'path-exclude=/usr/share/doc/*' 'path-exclude=/usr/share/man/*' 'path-exclude=/usr/share/locale/*' \
  >>"$wurzel/etc/dpkg/dpkg.cfg.d/keltosar-schnell"
echo 'Acquire::Languages "none";' >"$wurzel/etc/apt/apt.conf.d/99keltosar-schnell"
mount -t proc proc "$wurzel/proc" && eingehaengt+=("$wurzel/proc")
echo "   base system in $((SECONDS - beginn)) s"

drinnen() { chroot "$wurzel" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

echo "== deb-check: apt install $(basename "$paket")"
cp "$paket" "$wurzel/tmp/keltosar.deb"
drinnen apt-get update -qq
# Without recommendations: what the package depends on must be enough.
DEBIAN_FRONTEND=noninteractive drinnen apt-get install -y -qq --no-install-recommends /tmp/keltosar.deb \
  >"$arbeit/apt.log" 2>&1 || { tail -30 "$arbeit/apt.log"; exit 1; }
echo "   installed in $((SECONDS - beginn)) s"

fehler=0
pruefe() {  # pruefe DESCRIPTION COMMAND...
  local was=$1
  shift
  if "$@"; then echo "   ok: $was"; else echo "   FAILED: $was"; fehler=1; fi
}

echo "== deb-check: files where the desktop expects them"
pruefe "the game is /usr/bin/keltosar" test -x "$wurzel/usr/bin/keltosar"
pruefe "menu entry" test -f "$wurzel/usr/share/applications/$id.desktop"
pruefe "AppStream entry" test -f "$wurzel/usr/share/metainfo/$id.metainfo.xml"
for n in 16 22 24 32 48 64 128 256; do
  pruefe "icon ${n}x$n" test -s "$wurzel/usr/share/icons/hicolor/${n}x$n/apps/$id.png"
done
pruefe "scalable icon" test -s "$wurzel/usr/share/icons/hicolor/scalable/apps/$id.svg"
for f in Keltosar.wav Handbuch.pdf hilfe/index.html hilfe/keltosar.html hilfe/stil.css hilfe/bilder/hauptfenster.png; do
  pruefe "/usr/share/keltosar/$f" test -s "$wurzel/usr/share/keltosar/$f"
done
# The test system leaves out /usr/share/doc to install faster, so the
# licence files are read from the package itself.
paketDatei() { dpkg-deb --fsys-tarfile "$paket" | tar -xO "./usr/share/doc/keltosar/$1"; }
pruefe "the licence in Debian's copyright format" bash -c "$(declare -f paketDatei); paket='$paket'; paketDatei copyright | grep '^License: GPL-3.0-or-later' >/dev/null"
pruefe "the licence's full text" bash -c "$(declare -f paketDatei); paket='$paket'; paketDatei LICENSE | grep 'GNU GENERAL PUBLIC LICENSE' >/dev/null"
pruefe "the AppStream entry names the licence" \
  grep -q '<project_license>GPL-3.0-or-later</project_license>' "$wurzel/usr/share/metainfo/$id.metainfo.xml"
pruefe "the menu entry starts keltosar" grep -qx 'Exec=keltosar' "$wurzel/usr/share/applications/$id.desktop"
pruefe "the menu entry names the icon" grep -qx "Icon=$id" "$wurzel/usr/share/applications/$id.desktop"
pruefe "every library is found" bash -c "! chroot '$wurzel' ldd /usr/bin/keltosar | grep -q 'not found'"

echo "== deb-check: the game answers without a display"
pruefe "keltosar --version says Keltosar $version" \
  bash -c "[ \"\$(chroot '$wurzel' /usr/bin/env -i HOME=/root keltosar --version)\" = 'Keltosar $version' ]"
pruefe "keltosar --help" bash -c "chroot '$wurzel' /usr/bin/env -i HOME=/root keltosar --help | grep -q 'Aufruf / usage'"
set +e
chroot "$wurzel" /usr/bin/env -i HOME=/root /usr/bin/keltosar >"$arbeit/aus" 2>"$arbeit/fehler"
status=$?
set -e
pruefe "without a display: status 1" test "$status" = 1
pruefe "without a display: one line, German and English" \
  bash -c "[ \"\$(wc -l <'$arbeit/fehler')\" = 1 ] && grep -q 'Keine grafische Anzeige.*No graphical display' '$arbeit/fehler'"

echo "== deb-check: the installed game under Xvfb"
DEBIAN_FRONTEND=noninteractive drinnen apt-get install -y -qq --no-install-recommends xvfb xdotool \
  >"$arbeit/apt-x.log" 2>&1 || { tail -30 "$arbeit/apt-x.log"; exit 1; }
mkdir -p "$wurzel/tmp/fb"
# Started without a shell function in between, so that $! is the server
# itself. The display number is the server's choice: other X servers on this
# machine share the abstract socket names with the chroot. Nothing here needs
# the server to reset each time its last client leaves, as the probe below
# does just before the game connects.
chroot "$wurzel" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root \
  Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp -noreset -fbdir /tmp/fb \
  3>"$arbeit/anzeige" >"$arbeit/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 1 150); do
  [ -s "$arbeit/anzeige" ] && break
  sleep 0.2
done
anzeige=":$(head -1 "$arbeit/anzeige" 2>/dev/null)"
x() { drinnen env DISPLAY="$anzeige" xdotool "$@"; }
antwortet() { x getdisplaygeometry >/dev/null 2>&1; }
pruefe "Xvfb answers on $anzeige" antwortet
# Started from the home folder, as a desktop menu does. Should Qt fail to
# start its platform, QT_DEBUG_PLUGINS has the game say why in its log.
starten() {
  chroot "$wurzel" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root DISPLAY="$anzeige" LANG=C.UTF-8 QT_DEBUG_PLUGINS=1 \
    sh -c 'cd /root && exec keltosar' >"$arbeit/spiel.log" 2>&1 &
  spiel=$!
}
starten
# The window names are compared here: xdotool's own --name search misses
# windows whose legacy name it cannot convert in a bare system.
warte() {  # warte REGEX: the id of a visible window whose name matches, within two minutes
  local w ab=$SECONDS
  for _ in $(seq 1 600); do
    kill -0 "$spiel" 2>/dev/null || return 1  # a game that has ended opens nothing more
    for w in $(x search --onlyvisible --name '.*' 2>/dev/null); do
      if [[ "$(x getwindowname "$w" 2>/dev/null)" =~ $1 ]]; then
        echo "   \"$1\" after $((SECONDS - ab)) s" >&2
        echo "$w"
        return 0
      fi
    done
    sleep 0.2
  done
  return 1
}
start=$(warte '^Keltosar$' || true)
# The game's log without Qt's list of the plugins it looked at; what failed
# to load stays.
spielBericht() {
  awk '/^qt\.core\./ && !/[Ff]ail|[Cc]annot|[Ee]rror/ {next} /^[[:space:]{}]/ || /^$/ {next} {print}' "$arbeit/spiel.log"
}
# A start that could not reach a server the probe has just reached is the
# server's or this machine's hiccup, not the package's: it is shown and the
# game gets one more start. A library the package misses fails both.
if [ -z "$start" ] && ! kill -0 "$spiel" 2>/dev/null && grep -q 'cannot be reached' "$arbeit/spiel.log" && antwortet; then
  echo "   note: the game could not reach $anzeige though the server answers; what it said, ending:"
  spielBericht | tail -8 | sed 's/^/     | /'
  echo "   note: started once more"
  starten
  start=$(warte '^Keltosar$' || true)
fi
pruefe "the start dialog opens" test -n "$start"
if [ -n "$start" ]; then
  x windowfocus --sync "$start" && x key Return
  haupt=$(warte '^Keltosar - ' || true)
  pruefe "the main window opens" test -n "$haupt"
  if [ -n "$haupt" ]; then
    x windowfocus --sync "$haupt" && x key F1
    hilfe=$(warte '^Hilfe zu Keltosar$' || true)
    pruefe "F1 opens the help window" test -n "$hilfe"
    if [ -n "$hilfe" ] && [ -n "${KELTOSAR_BILDSCHIRMFOTO:-}" ] && command -v python3 >/dev/null; then
      sleep 0.5
      python3 "$repo/tools/xwd2png.py" "$wurzel/tmp/fb/Xvfb_screen0" "$KELTOSAR_BILDSCHIRMFOTO" &&
        echo "   picture of the screen: $KELTOSAR_BILDSCHIRMFOTO"
    fi
  fi
fi
pruefe "the game runs in the per-user folder" test -d "$wurzel/root/.local/share/keltosar"
pruefe "the game is still running" kill -0 "$spiel" 2>/dev/null
if [ "$fehler" != 0 ]; then
  echo "--- windows on the screen:"
  for w in $(x search --onlyvisible --name '.*' 2>/dev/null); do echo "$w: $(x getwindowname "$w" 2>&1)"; done
  echo "--- Xvfb said:"
  cat "$arbeit/xvfb.log"
  echo "--- the game said (ending; without the plugins Qt looked at):"
  spielBericht | tail -40
fi
kill "$spiel" 2>/dev/null || true
wait "$spiel" 2>/dev/null || true
kill "$xvfb" 2>/dev/null || true
wait "$xvfb" 2>/dev/null || true

echo "== deb-check: $([ "$fehler" = 0 ] && echo passed || echo FAILED) in $((SECONDS - beginn)) s"
exit "$fehler"
