// The annual report: one text, newest paragraph first.
#pragma once

#include <string>
#include <string_view>

#include "engine/state/spielstand.h"

namespace keltosar {

// "======   Jahres-Report des Jahres 1699 v. Chr.   ======"
std::string jahresKopf(int jahr);

// Puts the paragraph in front of the report, followed by two line breaks.
void berichtHinzufuegen(Spielstand &s, std::string_view absatz);

// A report longer than 18,600 characters keeps its first 17,594 and ends with "  ....".
void berichtKuerzen(std::string &bericht);

// The paragraph of the chancellor's appointment, written at every new game and name change.
std::string ernennungsAbsatz(const Spielstand &s);

}  // namespace keltosar
