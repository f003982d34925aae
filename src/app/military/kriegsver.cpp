#include "app/military/kriegsver.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/military/landliste.h"
#include "app/ui/bausteine.h"
#include "engine/military/kriege.h"

namespace keltosar {

Kriegsver::Kriegsver(Spielstand &s, QWidget *parent) : QDialog(parent), s_(s), dialoge_(this) {
    setObjectName(QStringLiteral("Kriegsver"));
    setWindowTitle(QStringLiteral("Krieg erklären"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *ueberschrift = fensterUeberschrift(this, QStringLiteral("Den Krieg erklären:"), QStringLiteral("Label1"));
    list1_ = landliste(this, "Liste der Staaten");
    auto *gegen = new QLabel(QStringLiteral("gegen:"), this);
    gegen->setObjectName(QStringLiteral("Label2"));
    gegen->setBuddy(list1_);

    auto *command1 = knopf(this, QStringLiteral("Krieg erklären"), QStringLiteral("Command1"), Eingabetaste::Drueckt,
                           QStringLiteral("Kriegserklärung abschicken"));
    connect(command1, &QPushButton::clicked, this, &Kriegsver::erklaeren);
    auto *command2 =
        knopf(this, QStringLiteral("Fenster schließen"), QStringLiteral("Command2"), Eingabetaste::Ignoriert);
    connect(command2, &QPushButton::clicked, this, &QDialog::accept);
    for (QPushButton *k : {command1, command2}) k->setMinimumWidth(130);

    auto *knoepfe = new QVBoxLayout;
    knoepfe->addWidget(command1);
    knoepfe->addWidget(command2);
    knoepfe->addStretch();
    auto *raster = new QGridLayout;
    raster->setHorizontalSpacing(20);
    raster->setVerticalSpacing(6);
    raster->addWidget(gegen, 0, 0);
    raster->addWidget(list1_, 1, 0);
    raster->addLayout(knoepfe, 1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 18, 22, 16);
    layout->setSpacing(10);
    layout->addWidget(ueberschrift);
    layout->addLayout(raster);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    landlisteFuellen(list1_, s_, kriegsKandidaten(s_));
}

void Kriegsver::erklaeren() {
    const Kriegserklaerung k = kriegErklaeren(s_, gewaehltesLand(list1_));
    if (k.meldung) dialoge_.meldung(*k.meldung);
    // The window stays open for the next declaration.
    landlisteFuellen(list1_, s_, kriegsKandidaten(s_));
}

}  // namespace keltosar
