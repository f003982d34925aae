// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/military/heer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/zahlen.h"
#include "engine/state/spielstand.h"

namespace keltosar {

namespace {

// What a foreign realm pays once for every soldier (and officer) and every chariot it raises.
constexpr int64_t kAushebungSoldat = 75;
constexpr double kAushebungStreitwagen = 750.0;

float schwelle(int jahr, float staerke) { return static_cast<float>(jahr) - (60.0F - 10.0F * staerke); }

}  // namespace

bool hatStreitwagen(int16_t jahr, float staerke) {
    return static_cast<float>(jahr) < schwelle(kStreitwagenJahr, staerke);
}

bool hatEisen(int16_t jahr, float staerke) { return static_cast<float>(jahr) < schwelle(kEisenJahr, staerke); }

bool erfunden(const std::string &forschung) { return !forschung.empty() && forschung.front() == '1'; }

int32_t offiziere(int32_t infanteristen) { return infanteristen / 100 + infanteristen / 1000; }

double heeresWachstum(int16_t jahr) { return std::pow(1.000511, kStartjahr - jahr); }

Heer heerAusheben(Zufall &z, int16_t jahr, double volk, float staerke, Aushebungsart art) {
    Heer h;
    const double teiler = abrunden(36.0 * static_cast<double>(z.rnd()) + 35.0) - static_cast<double>(staerke);
    if (art == Aushebungsart::Schlacht) {
        // The divisor lies between 35 and 70 less the strength; a strength of
        // 35 or more, which the yearly bounds never let a land reach, would
        // make it zero or negative, and counts as a divisor of 1.
        const double d = std::max(runde(teiler), 1.0);
        h.soldaten = std::max(in32(volk / d * heeresWachstum(jahr)), 0);
    } else {
        h.soldaten = in32(heeresWachstum(jahr) * volk / teiler);
    }
    h.mitStreitwagen = hatStreitwagen(jahr, staerke);
    if (h.mitStreitwagen) {
        const double wagen = volk * (0.002475 + static_cast<double>(z.rnd()) / 1000.0);
        h.streitwagen = art == Aushebungsart::Schlacht ? static_cast<double>(std::max(in32(wagen), 0)) : wagen;
    }
    return h;
}

void heerBezahlen(Land &land, const Heer &h) {
    buchen(land.Kasse, -kAushebungSoldat * h.soldaten);
    buchen(land.Kasse, -kAushebungSoldat * offiziere(h.soldaten));
    buchen(land.Kasse, -kAushebungStreitwagen * h.streitwagen);
}

}  // namespace keltosar
