// The land lists of the war's windows: names shown, the land index kept
// beside each name, the first entry selected.
#pragma once

#include <QListWidget>
#include <vector>

#include "engine/state/spielstand.h"

namespace keltosar {

QListWidget *landliste(QWidget *eltern, const char *tipp);

// Shows the lands in the given order and selects the first.
void landlisteFuellen(QListWidget *liste, const Spielstand &s, const std::vector<int> &laender);

// The selected land, or 0 when the list is empty.
int gewaehltesLand(const QListWidget *liste);

}  // namespace keltosar
