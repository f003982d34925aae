// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the reader of the history beside a saved game.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "leser_pruefung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse) {
    const std::string fehler = keltosar::pruefung::verlaufPruefen({reinterpret_cast<const char *>(daten), groesse});
    if (!fehler.empty()) {
        std::fprintf(stderr, "%s\n", fehler.c_str());
        std::abort();
    }
    return 0;
}
