/*
 * Builds the push buttons of the game's dialogs and the horizontal rows they stand in. knopf gives
 * a button its control name, an optional tooltip and its Enter behaviour. The row helpers use
 * stretches to push buttons to the right edge or to centre a single one.
 */
#include "ui/knoepfe.h"

namespace keltosar {

QPushButton *knopf(QWidget *eltern, const QString &text, const QString &name, Eingabetaste taste, const QString &tipp) {
    auto *k = new QPushButton(text, eltern);
    k->setObjectName(name);
    if (!tipp.isEmpty()) k->setToolTip(tipp);
    if (taste == Eingabetaste::Drueckt) k->setDefault(true);
    // Fokus sets neither flag, so Qt's own autoDefault rule for dialogs still applies to that
    // button.
    if (taste == Eingabetaste::Ignoriert) k->setAutoDefault(false);
    return k;
}

QHBoxLayout *knopfZeileRechts(std::initializer_list<QWidget *> knoepfe) {
    auto *zeile = new QHBoxLayout;
    zeile->addStretch();
    for (QWidget *k : knoepfe) zeile->addWidget(k);
    return zeile;
}

QHBoxLayout *knopfZeileMitte(QWidget *knopf) {
    auto *zeile = new QHBoxLayout;
    zeile->addStretch();
    zeile->addWidget(knopf);
    zeile->addStretch();
    return zeile;
}

}  // namespace keltosar
