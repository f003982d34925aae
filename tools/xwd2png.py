#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns an X window dump (as Xvfb -fbdir keeps its screen) into a PNG.

   python3 tools/xwd2png.py Xvfb_screen0 bild.png

Only what Xvfb writes at depth 24: 32 bits per pixel, true colour. The
standard library is enough, so the check machine needs no image tools.
"""
import struct
import sys
import zlib


def xwd_nach_png(quelle, ziel):
    daten = open(quelle, 'rb').read()
    kopf = struct.unpack('>25I', daten[:100])
    kopf_groesse, breite, hoehe = kopf[0], kopf[4], kopf[5]
    reihenfolge, bits, zeile = kopf[7], kopf[11], kopf[12]
    farben = kopf[19]
    if bits != 32:
        sys.exit('xwd2png: only 32 bits per pixel, not %d' % bits)
    start = kopf_groesse + farben * 12
    roh = bytearray()
    for y in range(hoehe):
        z = daten[start + y * zeile:start + y * zeile + breite * 4]
        roh.append(0)  # PNG filter: none
        for x in range(breite):
            p = z[4 * x:4 * x + 4]
            # Little-endian dumps keep blue, green, red, pad; big-endian the reverse.
            roh += bytes((p[2], p[1], p[0])) if reihenfolge == 0 else bytes((p[1], p[2], p[3]))

    def stueck(art, inhalt):
        return (struct.pack('>I', len(inhalt)) + art + inhalt +
                struct.pack('>I', zlib.crc32(art + inhalt) & 0xffffffff))

    png = (b'\x89PNG\r\n\x1a\n' + stueck(b'IHDR', struct.pack('>IIBBBBB', breite, hoehe, 8, 2, 0, 0, 0)) +
           stueck(b'IDAT', zlib.compress(bytes(roh), 6)) + stueck(b'IEND', b''))
    open(ziel, 'wb').write(png)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit('usage: xwd2png.py XWD PNG')
    xwd_nach_png(sys.argv[1], sys.argv[2])
