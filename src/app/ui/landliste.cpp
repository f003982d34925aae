// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/landliste.h"

#include "app/ui/texte.h"

namespace keltosar {

Landliste::Landliste(QWidget *eltern, const QString &name, const QString &tipp, QSize groesse) : QListWidget(eltern) {
    setObjectName(name);
    setToolTip(tipp);
    setFixedSize(groesse);
}

// clear() drops the earlier entries first, so refilling never stacks two lists. Each entry keeps
// its land index under Qt::UserRole, and gewaehlt reads that index back instead of the shown name.
void Landliste::fuellen(const Spielstand &s, const std::vector<int> &laender) {
    clear();
    for (int land : laender) {
        auto *eintrag = new QListWidgetItem(anzeigeText(s.land(land).LandName), this);
        eintrag->setData(Qt::UserRole, land);
    }
    if (count() > 0) setCurrentRow(0);
}

int Landliste::gewaehlt() const {
    const QListWidgetItem *eintrag = currentItem();
    // An empty list and a list with no current row both give 0.
    return eintrag != nullptr ? eintrag->data(Qt::UserRole).toInt() : 0;
}

}  // namespace keltosar
