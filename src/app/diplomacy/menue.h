// SPDX-License-Identifier: GPL-3.0-or-later
// The trade entries of the foreign policy menu.
#pragma once

#include "app/ui/raumkontext.h"

class QMenu;

namespace keltosar {

void handelMenue(const Raumkontext &k, QMenu *aussen);

}  // namespace keltosar
