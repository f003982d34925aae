// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers between the engine's texts and the widgets.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace keltosar {

// The engine keeps its texts in UTF-8 with CR LF line breaks; a label wants
// a QString with plain line feeds. A lone CR (the homepage question has
// two of them) breaks the line as well.
QString anzeigeText(std::string_view utf8);

// The program's version label, e.g. "Version 0.1.0".
QString versionsText();

// "Keltosar - " and the version label.
QString fensterTitel();

// A game length as its option reads ("100 Jahre"), its key the first figure
// no shorter length has taken: Alt+1, 2, 5 and 0 for a thousand years.
QString spieldauerText(int32_t dauer);

}  // namespace keltosar
