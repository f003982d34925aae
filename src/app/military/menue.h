// SPDX-License-Identifier: GPL-3.0-or-later
// The war's entries of the foreign policy menu: declarations, the war list,
// peace, the army and campaigns.
#pragma once

#include "app/ui/raumkontext.h"

class QMenu;

namespace keltosar {

void kriegMenue(const Raumkontext &k, QMenu *aussen);

}  // namespace keltosar
