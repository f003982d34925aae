// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/state/spielstand.h"

#include <stdexcept>
#include <string>

namespace keltosar {

// The message names the index kind, the bad value and the range, such as "land index 19 outside
// 1..18".
void indexAusserhalb(int i, int bis, const char *was) {
    throw std::out_of_range(std::string(was) + " index " + std::to_string(i) + " outside 1.." + std::to_string(bis));
}

}  // namespace keltosar
