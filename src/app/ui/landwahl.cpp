#include "app/ui/landwahl.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/bausteine.h"
#include "app/ui/texte.h"

namespace keltosar {

Landwahl::Landwahl(Spielstand &s, const Texte &texte, QWidget *parent) : QDialog(parent), s_(s), dialoge_(this) {
    setObjectName(texte.name);
    setWindowTitle(texte.titel);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *ueberschrift = fensterUeberschrift(this, texte.kopf, QStringLiteral("Label1"));

    list1_ = new QListWidget(this);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setToolTip(texte.listeTipp);
    list1_->setFixedSize(190, 200);
    auto *mit = new QLabel(QStringLiteral("mit:"), this);
    mit->setObjectName(QStringLiteral("Label2"));
    mit->setBuddy(list1_);

    auto *command1 = knopf(this, texte.knopf, QStringLiteral("Command1"), Eingabetaste::Drueckt, texte.knopfTipp);
    connect(command1, &QPushButton::clicked, this, [this] { abschicken(); });
    auto *command2 =
        knopf(this, QStringLiteral("Fenster schließen"), QStringLiteral("Command2"), Eingabetaste::Ignoriert);
    connect(command2, &QPushButton::clicked, this, &QDialog::accept);
    for (QPushButton *k : {command1, command2}) k->setMinimumWidth(130);

    // The same arrangement as the declaration of war: the list on the
    // left, the two buttons beside it.
    auto *knoepfe = new QVBoxLayout;
    knoepfe->addWidget(command1);
    knoepfe->addWidget(command2);
    knoepfe->addStretch();
    auto *raster = new QGridLayout;
    raster->setHorizontalSpacing(20);
    raster->setVerticalSpacing(6);
    raster->addWidget(mit, 0, 0);
    raster->addWidget(list1_, 1, 0);
    raster->addLayout(knoepfe, 1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 18, 22, 16);
    layout->setSpacing(10);
    layout->addWidget(ueberschrift);
    layout->addLayout(raster);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int Landwahl::gewaehlt() const {
    const QListWidgetItem *eintrag = list1_->currentItem();
    return eintrag != nullptr ? eintrag->data(Qt::UserRole).toInt() : 0;
}

void Landwahl::liste(const std::vector<int> &laender) {
    list1_->clear();
    for (int land : laender) {
        auto *eintrag = new QListWidgetItem(anzeigeText(s_.land(land).LandName), list1_);
        eintrag->setData(Qt::UserRole, land);
    }
    if (list1_->count() > 0) list1_->setCurrentRow(0);
}

}  // namespace keltosar
