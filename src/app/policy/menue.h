// SPDX-License-Identifier: GPL-3.0-or-later
// The domestic policy menu: its entries and what each opens.
#pragma once

#include "app/ui/raumkontext.h"

class QMenu;

namespace keltosar {

void innenpolitikMenue(const Raumkontext &k, QMenu *innen);

}  // namespace keltosar
