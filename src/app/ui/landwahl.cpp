// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/landwahl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/bausteine.h"

namespace keltosar {

// The base of the land-choosing dialogs: it builds the shared controls from Texte and leaves
// Command1's action to abschicken in the subclass.
Landwahl::Landwahl(Spielstand &s, const Texte &texte, QWidget *parent) : QDialog(parent), s_(s), dialoge_(this) {
    fensterAnlegen(this, texte.name, texte.titel);

    auto *ueberschrift = fensterUeberschrift(this, texte.kopf, QStringLiteral("Label1"));

    list1_ = new Landliste(this, QStringLiteral("List1"), texte.listeTipp, {190, 200});
    auto *mit = new QLabel(texte.mit, this);
    mit->setObjectName(QStringLiteral("Label2"));
    mit->setBuddy(list1_);

    auto *command1 = knopf(this, texte.knopf, QStringLiteral("Command1"), Eingabetaste::Drueckt, texte.knopfTipp);
    // The lambda defers the pure virtual call until a click, when the derived dialog is fully
    // built. abschicken cannot be called from this base constructor.
    connect(command1, &QPushButton::clicked, this, [this] { abschicken(); });
    auto *command2 =
        knopf(this, QStringLiteral("Fenster schließen"), QStringLiteral("Command2"), Eingabetaste::Ignoriert);
    // The choice of slot decides what exec() reports when the player closes. With
    // schliessenVerwirft, closing counts as "nothing chosen" (rejected); otherwise the dialog ends
    // as accepted.
    connect(command2, &QPushButton::clicked, this, texte.schliessenVerwirft ? &QDialog::reject : &QDialog::accept);
    // Both buttons share one minimum width, so the column looks even whatever the captions.
    for (QPushButton *k : {command1, command2}) k->setMinimumWidth(130);

    // The list on the left, the two buttons beside it.
    auto *knoepfe = new QVBoxLayout;
    knoepfe->addWidget(command1);
    knoepfe->addWidget(command2);
    // The stretch keeps both buttons at the top, level with the list, however tall the list is.
    knoepfe->addStretch();
    auto *raster = new QGridLayout;
    raster->setHorizontalSpacing(20);
    raster->setVerticalSpacing(6);
    raster->addWidget(mit, 0, 0);
    raster->addWidget(list1_, 1, 0);
    raster->addLayout(knoepfe, 1, 1);

    auto *layout = fensterSpalte(this);
    layout->setSpacing(10);
    layout->addWidget(ueberschrift);
    layout->addLayout(raster);
    // SetFixedSize fixes the dialog at its layout's size hint, so the player cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int Landwahl::gewaehlt() const { return list1_->gewaehlt(); }

// The names come from the game state held in s_, so the state must already contain each land index
// passed in.
void Landwahl::liste(const std::vector<int> &laender) { list1_->fuellen(s_, laender); }

}  // namespace keltosar
