// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/titelbild.h"

#include <QLabel>
#include <QPalette>

#include "app/ui/kunst.h"

namespace keltosar {

void pergamentGrund(QWidget *fenster) {
    QPalette pergament = fenster->palette();
    // Only the Window role changes; text colours stay as the palette has them.
    pergament.setColor(QPalette::Window, QColor(0xf6, 0xec, 0xd2));
    fenster->setPalette(pergament);
    // autoFillBackground makes the widget paint the Window colour itself. A child widget does not
    // do this on its own.
    fenster->setAutoFillBackground(true);
}

QWidget *titelFeld(QWidget *parent) {
    // Without a size, KunstFeld takes the title picture's own size from its SVG.
    auto *feld = new KunstFeld(kunst::kTitel, parent);
    feld->setObjectName(QStringLiteral("Titelbild"));
    // The accessible name gives screen readers the word the picture shows.
    feld->setAccessibleName(QStringLiteral("Keltosar"));
    return feld;
}

QWidget *seitenbildFeld(QSize groesse, QWidget *parent) {
    // KunstFeld keeps the picture's proportions and centres it inside groesse, so a size of a
    // different shape leaves transparent margins.
    auto *feld = new KunstFeld(kunst::kSeitenbild, groesse, parent);
    feld->setObjectName(QStringLiteral("Bild"));
    feld->setAccessibleName(QStringLiteral("Bild einer Zikkurat am Fluss"));
    return feld;
}

QWidget *macherZeile(QWidget *parent) {
    auto *zeile = new QLabel(QStringLiteral("Ein Spiel der Keltosar-Entwickler"), parent);
    zeile->setObjectName(QStringLiteral("LabelMacher"));
    zeile->setAlignment(Qt::AlignCenter);
    // The colour comes from a style sheet and overrides the palette's text colour for this label
    // only.
    zeile->setStyleSheet(QStringLiteral("color: #7a5a2a;"));
    return zeile;
}

}  // namespace keltosar
