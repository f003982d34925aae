// SPDX-License-Identifier: GPL-3.0-or-later
// A slider's range as the rules define it. The rules decide the ranges and
// the windows draw them, so both sides reach this from the shared base.
#pragma once

#include <cstdint>

namespace keltosar {

// What a slider offers: its ends and its two step sizes.
struct Schieberegler {
    int32_t min = 0;
    int32_t max = 0;
    int32_t kleinerSchritt = 1;
    int32_t grosserSchritt = 1;
};

}  // namespace keltosar
