#include "app/military/feldzugfenster.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/military/landliste.h"
#include "app/ui/bausteine.h"
#include "engine/military/feldzug.h"

namespace keltosar {

Feldzug::Feldzug(Spielstand &s, QWidget *parent) : QDialog(parent), s_(s), dialoge_(this) {
    setObjectName(QStringLiteral("Feldzug"));
    setWindowTitle(QStringLiteral("Einen Feldzug durchführen"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *ueberschrift =
        fensterUeberschrift(this, QStringLiteral("Einen Feldzug durchführen:"), QStringLiteral("Label1"));
    list1_ = landliste(this, "Liste der Provinzen");
    auto *nach = new QLabel(QStringLiteral("nach:"), this);
    nach->setObjectName(QStringLiteral("Label2"));
    nach->setBuddy(list1_);

    auto *command1 = knopf(this, QStringLiteral("Feldzug"), QStringLiteral("Command1"), Eingabetaste::Drueckt,
                           QStringLiteral("Feldzug beginnen"));
    connect(command1, &QPushButton::clicked, this, &Feldzug::starten);
    auto *command2 =
        knopf(this, QStringLiteral("Fenster schließen"), QStringLiteral("Command2"), Eingabetaste::Ignoriert);
    connect(command2, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton *k : {command1, command2}) k->setMinimumWidth(130);

    auto *knoepfe = new QVBoxLayout;
    knoepfe->addWidget(command1);
    knoepfe->addWidget(command2);
    knoepfe->addStretch();
    auto *raster = new QGridLayout;
    raster->setHorizontalSpacing(20);
    raster->setVerticalSpacing(6);
    raster->addWidget(nach, 0, 0);
    raster->addWidget(list1_, 1, 0);
    raster->addLayout(knoepfe, 1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 18, 22, 16);
    layout->setSpacing(10);
    layout->addWidget(ueberschrift);
    layout->addLayout(raster);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    landlisteFuellen(list1_, s_, feldzugZiele(s_));
}

void Feldzug::starten() {
    const Feldzugstart f = feldzugStarten(s_, gewaehltesLand(list1_));
    if (f.meldung) dialoge_.meldung(*f.meldung);
    if (!f.befehl) return;
    befehl_ = f.befehl;
    accept();
}

}  // namespace keltosar
