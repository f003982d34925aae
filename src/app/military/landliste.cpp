/*
 * Builds and reads the land lists. landliste makes a fixed-size list widget. landlisteFuellen
 * shows the land names and stores each land's index under Qt::UserRole. gewaehltesLand reads that
 * index back from the current item.
 */
#include "app/military/landliste.h"

#include "app/ui/texte.h"

namespace keltosar {

QListWidget *landliste(QWidget *eltern, const char *tipp) {
    auto *liste = new QListWidget(eltern);
    liste->setObjectName(QStringLiteral("List1"));
    liste->setToolTip(QString::fromUtf8(tipp));
    liste->setFixedSize(190, 200);
    return liste;
}

void landlisteFuellen(QListWidget *liste, const Spielstand &s, const std::vector<int> &laender) {
    liste->clear();
    for (int land : laender) {
        auto *eintrag = new QListWidgetItem(anzeigeText(s.land(land).LandName), liste);
        eintrag->setData(Qt::UserRole, land);
    }
    if (liste->count() > 0) liste->setCurrentRow(0);
}

int gewaehltesLand(const QListWidget *liste) {
    const QListWidgetItem *eintrag = liste->currentItem();
    return eintrag != nullptr ? eintrag->data(Qt::UserRole).toInt() : 0;
}

}  // namespace keltosar
