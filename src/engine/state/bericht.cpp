#include "engine/state/bericht.h"

#include "engine/base/text.h"

namespace keltosar {

namespace {
constexpr std::size_t kBerichtGrenze = 18600;
constexpr std::size_t kBerichtRest = 17594;
}  // namespace

std::string jahresKopf(int jahr) {
    return "======   Jahres-Report des Jahres " + std::to_string(jahr) + " v. Chr.   ======";
}

void berichtHinzufuegen(Spielstand &s, std::string_view absatz) {
    std::string neu;
    neu.reserve(absatz.size() + 4 + s.Reporter.size());
    neu.append(absatz).append("\r\n\r\n").append(s.Reporter);
    s.Reporter = std::move(neu);
}

void berichtKuerzen(std::string &bericht) {
    // Byte length bounds the character count from above, so short reports skip the count.
    if (bericht.size() <= kBerichtGrenze || zeichenAnzahl(bericht) <= kBerichtGrenze) return;
    bericht = ersteZeichen(bericht, kBerichtRest) + "  ....";
}

std::string ernennungsAbsatz(const Spielstand &s) {
    return s.Spielername + " wird für " + std::to_string(s.Spieldauer) +
           " Jahre zum Schatzkanzler von Babylonien ernannt. König Keltosar wünscht eine erfolgreiche Amtszeit! "
           "Möge der Ruhm des Königs und der Glanz von Babylon vermehrt werden, um den kommenden Generationen als "
           "leuchtendes Vorbild zu dienen.";
}

}  // namespace keltosar
