// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the map artwork from the land data in karte.txt: the base map, the
// code overlay and one outline picture per land, written as 24-bit BMP files.
//
// Every pixel is owned by one thing: a sea, the rim outside the region, or
// one of the eighteen lands. Seas, rim and islands are polygons painted in
// file order; the remaining land goes to the nearest "kern" point of the
// lands whose outline box holds the pixel, so neighbouring lands always share
// one border and no land leaves its box. Polygons are filled by testing the
// pixel centre, never blended, so the pictures keep their exact colours.
//
// kartengen <karte.txt> <output folder>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/state/laender.h"
#include "engine/views/kartenlage.h"

using namespace keltosar;

namespace {

constexpr int W = kKarteBreite;
constexpr int H = kKarteHoehe;
constexpr int kMeer = -1;
constexpr int kAussen = -2;
constexpr int kFrei = 0;  // land not yet given to one of the eighteen

struct Farbe {
    uint8_t r, g, b;
};
constexpr Farbe kLand{252, 230, 92};
constexpr Farbe kWasser{20, 254, 252};
constexpr Farbe kRand{76, 74, 76};
constexpr Farbe kGrenze{12, 10, 92};
constexpr Farbe kRosa{252, 178, 180};
constexpr Farbe kGrund{252, 254, 252};
constexpr Farbe kWeiss{255, 255, 255};
constexpr Farbe kSchwarz{0, 0, 0};

struct Punkt {
    double x, y;
};

struct Bild {
    int breite, hoehe;
    std::vector<Farbe> px;
    Bild(int b, int h, Farbe f) : breite(b), hoehe(h), px(static_cast<std::size_t>(b * h), f) {}
    Farbe &at(int x, int y) { return px[static_cast<std::size_t>(y * breite + x)]; }
};

bool bmpSchreiben(const Bild &b, const std::string &datei) {
    const int zeile = (b.breite * 3 + 3) / 4 * 4;
    const uint32_t daten = static_cast<uint32_t>(zeile * b.hoehe);
    std::vector<uint8_t> kopf(54, 0);
    auto u32 = [&](std::size_t o, uint32_t v) {
        for (int k = 0; k < 4; ++k) kopf[o + static_cast<std::size_t>(k)] = static_cast<uint8_t>(v >> (8 * k));
    };
    kopf[0] = 'B';
    kopf[1] = 'M';
    u32(2, 54 + daten);
    u32(10, 54);
    u32(14, 40);
    u32(18, static_cast<uint32_t>(b.breite));
    u32(22, static_cast<uint32_t>(b.hoehe));
    kopf[26] = 1;
    kopf[28] = 24;
    u32(34, daten);
    std::ofstream aus(datei, std::ios::binary);
    aus.write(reinterpret_cast<const char *>(kopf.data()), static_cast<std::streamsize>(kopf.size()));
    std::vector<uint8_t> z(static_cast<std::size_t>(zeile), 0);
    for (int y = b.hoehe - 1; y >= 0; --y) {
        for (int x = 0; x < b.breite; ++x) {
            const Farbe f = b.px[static_cast<std::size_t>(y * b.breite + x)];
            z[static_cast<std::size_t>(3 * x)] = f.b;
            z[static_cast<std::size_t>(3 * x + 1)] = f.g;
            z[static_cast<std::size_t>(3 * x + 2)] = f.r;
        }
        aus.write(reinterpret_cast<const char *>(z.data()), zeile);
    }
    return static_cast<bool>(aus);
}

bool innen(const std::vector<Punkt> &poly, double x, double y) {
    bool drin = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Punkt a = poly[i], b = poly[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) drin = !drin;
    }
    return drin;
}

// A 5 x 7 pixel font for the letters of the land codes, one string per row.
const char *glyphe(char c) {
    switch (c) {
        case 'A':
            return " ### #   ##   #######   ##   ##   #";
        case 'B':
            return "#### #   ##   ##### #   ##   ##### ";
        case 'E':
            return "######    #    #### #    #    #####";
        case 'G':
            return " ### #   ##    # ####   ##   # ### ";
        case 'H':
            return "#   ##   ##   #######   ##   ##   #";
        case 'I':
            return " ###   #    #    #    #    #   ### ";
        case 'K':
            return "#   ##  # # #  ##   # #  #  # #   #";
        case 'M':
            return "#   ### ### # ##   ##   ##   ##   #";
        case 'N':
            return "#   ###  ## # ##  ###   ##   ##   #";
        case 'P':
            return "#### #   ##   ##### #    #    #    ";
        case 'R':
            return "#### #   ##   ##### # #  #  # #   #";
        case 'S':
            return " ### #   ##     ###     ##   # ### ";
        case 'T':
            return "#####  #    #    #    #    #    #  ";
        case 'Y':
            return "#   ##   # # #   #    #    #    #  ";
        case 'Z':
            return "#####    #   #   #   #   #    #####";
        default:
            return nullptr;
    }
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::cerr << "kartengen <karte.txt> <ordner>\n";
        return 2;
    }
    std::ifstream ein(argv[1]);
    if (!ein) {
        std::cerr << "kartengen: " << argv[1] << " fehlt\n";
        return 1;
    }
    const std::string ordner = argv[2];

    std::vector<int> besitz(static_cast<std::size_t>(W * H), kFrei);
    auto id = [&](int x, int y) -> int & { return besitz[static_cast<std::size_t>(y * W + x)]; };
    std::array<std::vector<Punkt>, kLaender + 1> kerne;
    for (int i = 1; i <= kLaender; ++i) {
        const Rechteck r = kartenLage(i).schild;
        kerne[static_cast<std::size_t>(i)].push_back({r.x + r.breite / 2.0, r.y + r.hoehe / 2.0});
    }
    // Pixels a polygon gave to a land keep it; the others wait for the nearest kern.
    std::vector<char> fest(static_cast<std::size_t>(W * H), 0);

    std::string zeile;
    int nr = 0;
    while (std::getline(ein, zeile)) {
        ++nr;
        if (const auto h = zeile.find('#'); h != std::string::npos) zeile.resize(h);
        std::istringstream z(zeile);
        std::string art, name;
        if (!(z >> art)) continue;
        z >> name;
        std::vector<Punkt> pkt;
        double x = 0, y = 0;
        while (z >> x >> y) pkt.push_back({x, y});
        int wert = 0;
        if (art == "meer")
            wert = kMeer;
        else if (art == "aussen")
            wert = kAussen;
        else if (art == "land" || art == "kern")
            wert = LandIndex(name);
        else
            wert = std::numeric_limits<int>::min();
        if (wert == 0 || wert == std::numeric_limits<int>::min() || pkt.empty() || (art != "kern" && pkt.size() < 3)) {
            std::cerr << argv[1] << ":" << nr << ": unverständlich\n";
            return 1;
        }
        if (art == "kern") {
            for (const Punkt &p : pkt) kerne[static_cast<std::size_t>(wert)].push_back(p);
            continue;
        }
        for (int py = 0; py < H; ++py)
            for (int px = 0; px < W; ++px) {
                if (!innen(pkt, px + 0.5, py + 0.5)) continue;
                // A land polygon reaches only as far as the land's box.
                if (wert > 0 && !kartenLage(wert).umriss.enthaelt(px, py)) continue;
                id(px, py) = wert;
                fest[static_cast<std::size_t>(py * W + px)] = wert > 0 ? 1 : 0;
            }
    }

    // Each code stands on its own land, with a pixel to spare so no border
    // runs through it. Where a label leaves the box (Zypern's does) only the
    // part inside counts.
    for (const int rand : {1, 0})
        for (int i = 1; i <= kLaender; ++i) {
            const KartenLage &l = kartenLage(i);
            for (int py = l.schild.y - rand; py < l.schild.y + l.schild.hoehe + rand; ++py)
                for (int px = l.schild.x - rand; px < l.schild.x + l.schild.breite + rand; ++px)
                    if (l.umriss.enthaelt(px, py)) {
                        id(px, py) = i;
                        fest[static_cast<std::size_t>(py * W + px)] = 1;
                    }
        }

    // The rest of the land: nearest kern among the lands whose box holds it;
    // land in no box is the rim.
    for (int py = 0; py < H; ++py)
        for (int px = 0; px < W; ++px) {
            int &wert = id(px, py);
            if (wert < 0 || fest[static_cast<std::size_t>(py * W + px)]) continue;
            double best = std::numeric_limits<double>::max();
            int wer = kAussen;
            for (int i = 1; i <= kLaender; ++i) {
                if (!kartenLage(i).umriss.enthaelt(px, py)) continue;
                for (const Punkt &k : kerne[static_cast<std::size_t>(i)]) {
                    const double d = std::hypot(k.x - (px + 0.5), k.y - (py + 0.5));
                    if (d < best) {
                        best = d;
                        wer = i;
                    }
                }
            }
            wert = wer;
        }

    // Borders: a land pixel whose right or lower neighbour is another land,
    // a land pixel at the coast or the rim, and the rim along the sea.
    std::vector<char> grenze(static_cast<std::size_t>(W * H), 0);
    auto nachbar = [&](int x, int y) { return (x < 0 || y < 0 || x >= W || y >= H) ? kAussen : id(x, y); };
    for (int py = 0; py < H; ++py)
        for (int px = 0; px < W; ++px) {
            const int a = id(px, py);
            bool g = false;
            const int n4[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
            for (int k = 0; k < 4; ++k) {
                const int b = nachbar(px + n4[k][0], py + n4[k][1]);
                if (b == a || (px + n4[k][0] < 0 || py + n4[k][1] < 0 || px + n4[k][0] >= W || py + n4[k][1] >= H))
                    continue;
                if (a > 0 && b > 0 && k < 2) g = true;
                if (a > 0 && b < 0) g = true;
                if (a == kAussen && b == kMeer) g = true;
            }
            grenze[static_cast<std::size_t>(py * W + px)] = g;
        }

    Bild basis(W, H, kLand);
    for (int py = 0; py < H; ++py)
        for (int px = 0; px < W; ++px) {
            const int a = id(px, py);
            Farbe &f = basis.at(px, py);
            if (grenze[static_cast<std::size_t>(py * W + px)])
                f = kGrenze;
            else if (a == kMeer)
                f = kWasser;
            else if (a == kAussen)
                f = kRand;
        }

    int fehler = 0;
    // The code of a land must stand on that land. Where two labels touch
    // (Palästina and Nabatäa) the border between them runs through one.
    for (int i = 1; i <= kLaender; ++i) {
        const KartenLage &l = kartenLage(i);
        for (int py = l.schild.y; py < l.schild.y + l.schild.hoehe; ++py)
            for (int px = l.schild.x; px < l.schild.x + l.schild.breite; ++px)
                if (l.umriss.enthaelt(px, py) && id(px, py) != i) {
                    std::cerr << "kartengen: Schild von " << kLandTabelle[static_cast<std::size_t>(i - 1)].kuerzel
                              << " nicht auf eigenem Land bei " << px << "," << py << "\n";
                    ++fehler;
                    py = 1 << 20;
                    break;
                }
    }

    // Which lands touch, against the neighbour table.
    std::set<std::pair<int, int>> beruehrt;
    for (int py = 0; py < H; ++py)
        for (int px = 0; px < W; ++px) {
            const int a = id(px, py);
            if (a <= 0) continue;
            for (const auto &[dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                const int b = nachbar(px + dx, py + dy);
                if (b > 0 && b != a) beruehrt.insert({std::min(a, b), std::max(a, b)});
            }
        }
    auto kz = [](int i) { return std::string(kLandTabelle[static_cast<std::size_t>(i - 1)].kuerzel); };
    for (int a = 1; a <= kLaender; ++a)
        for (int b = a + 1; b <= kLaender; ++b) {
            const std::string_view nb = kLandTabelle[static_cast<std::size_t>(a - 1)].nachbarn;
            bool soll = false;
            for (std::size_t k = 0; k + 1 < nb.size(); k += 2)
                if (nb.substr(k, 2) == kz(b)) soll = true;
            // Zypern is an island: it touches no land whatever the table says.
            if (a == 18 || b == 18) soll = false;
            const bool ist = beruehrt.count({a, b}) > 0;
            if (soll != ist) {
                std::cerr << "kartengen: " << kz(a) << "-" << kz(b)
                          << (soll ? " sollten sich berühren\n" : " berühren sich\n");
                // Saba and Zypern are the two the map must get right.
                if (a == 16 || b == 16 || a == 18 || b == 18) ++fehler;
            }
        }
    bool ok = bmpSchreiben(basis, ordner + "/basiskarte.bmp");

    Bild schrift(W, H, kWeiss);
    for (int i = 1; i <= kLaender; ++i) {
        const Rechteck r = kartenLage(i).schild;
        const std::string k = kz(i);
        // Two letters of five pixels and one between, centred in the label.
        const int x0 = r.x + (r.breite - 11) / 2;
        const int y0 = r.y + (r.hoehe - 7) / 2;
        for (int c = 0; c < 2; ++c) {
            const char *g = glyphe(k[static_cast<std::size_t>(c)]);
            for (int gy = 0; gy < 7; ++gy)
                for (int gx = 0; gx < 5; ++gx)
                    if (g[gy * 5 + gx] == '#') schrift.at(x0 + c * 6 + gx, y0 + gy) = kSchwarz;
        }
    }
    ok = bmpSchreiben(schrift, ordner + "/kuerzel.bmp") && ok;

    for (int i = 1; i <= kLaender; ++i) {
        const Rechteck u = kartenLage(i).umriss;
        Bild umriss(u.breite, u.hoehe, kGrund);
        for (int py = 0; py < u.hoehe; ++py)
            for (int px = 0; px < u.breite; ++px) {
                const int gx = u.x + px, gy = u.y + py;
                if (id(gx, gy) == i && !grenze[static_cast<std::size_t>(gy * W + gx)]) umriss.at(px, py) = kRosa;
            }
        char name[32];
        std::snprintf(name, sizeof name, "/umriss%02d.bmp", i);
        ok = bmpSchreiben(umriss, ordner + name) && ok;
    }
    if (!ok) {
        std::cerr << "kartengen: konnte nicht schreiben\n";
        return 1;
    }
    // The pictures are written even then, so the fault can be looked at.
    return fehler ? 1 : 0;
}
