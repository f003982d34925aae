// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/policy/geldtrans.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/bausteine.h"
#include "app/ui/landliste.h"
#include "app/ui/texte.h"
#include "engine/policy/geldtransfer.h"

namespace keltosar {

// The state and the random source are held by reference and must outlive the window; the random
// source is only passed on to geldUeberweisen.
Geldtrans::Geldtrans(Spielstand &s, Zufall &z, QWidget *parent) : QDialog(parent), s_(s), z_(z), dialoge_(this) {
    fensterAnlegen(this, "Geldtrans", QStringLiteral("Geld zwischen Provinzen überweisen"));

    auto *ueberschrift = fensterUeberschrift(this, QStringLiteral("Geld zwischen Provinzen transferieren"),
                                             QStringLiteral("Ueberschrift"));

    auto *betragBeschriftung = new QLabel(QStringLiteral("Überweisungs-Betrag:"), this);
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setToolTip(QStringLiteral("Eingabebox Betrag"));
    text1_->setAlignment(Qt::AlignRight);
    text1_->setFixedWidth(130);
    betragBeschriftung->setBuddy(text1_);
    auto *betragZeile = new QHBoxLayout;
    betragZeile->addWidget(betragBeschriftung);
    betragZeile->addSpacing(8);
    betragZeile->addWidget(text1_);
    betragZeile->addWidget(new QLabel(QStringLiteral("$"), this));
    betragZeile->addStretch();

    list1_ = new Landliste(this, QStringLiteral("List1"), QStringLiteral("Liste der Geber-Provinzen"), {170, 150});
    list2_ = new Landliste(this, QStringLiteral("List2"), QStringLiteral("Liste der Empfänger-Provinzen"), {170, 150});
    // Both lists get the same lands. They are filled before currentRowChanged is connected, so
    // filling triggers no refresh; the call at the end of the constructor fills the balance labels
    // once.
    list1_->fuellen(s_, ueberweisungsLaender(s_));
    list2_->fuellen(s_, ueberweisungsLaender(s_));
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    QFont fett = label1_->font();
    fett.setBold(true);
    label1_->setFont(fett);
    label2_->setFont(fett);
    // A change in either list refreshes both balances. The row number the signal sends is dropped,
    // because the slot reads both selections itself.
    connect(list1_, &QListWidget::currentRowChanged, this, &Geldtrans::kontostaendeAnzeigen);
    connect(list2_, &QListWidget::currentRowChanged, this, &Geldtrans::kontostaendeAnzeigen);

    // Row 0 holds the captions, row 1 the lists, rows 2 and 3 the balances. Column 0 is the source
    // and column 1 the destination, so each balance stands under its own list.
    auto *raster = new QGridLayout;
    raster->setHorizontalSpacing(24);
    raster->setVerticalSpacing(6);
    auto *von = new QLabel(QStringLiteral("von:"), this);
    von->setBuddy(list1_);
    auto *nach = new QLabel(QStringLiteral("nach:"), this);
    nach->setBuddy(list2_);
    raster->addWidget(von, 0, 0);
    raster->addWidget(nach, 0, 1);
    raster->addWidget(list1_, 1, 0);
    raster->addWidget(list2_, 1, 1);
    raster->addWidget(new QLabel(QStringLiteral("Kontostand:"), this), 2, 0);
    raster->addWidget(new QLabel(QStringLiteral("Kontostand:"), this), 2, 1);
    raster->addWidget(label1_, 3, 0);
    raster->addWidget(label2_, 3, 1);

    auto *command1 = knopf(this, QStringLiteral("Überweisen"), QStringLiteral("Command1"), Eingabetaste::Drueckt,
                           QStringLiteral("Überweisung durchführen"));
    connect(command1, &QPushButton::clicked, this, &Geldtrans::ueberweisen);
    auto *command2 =
        knopf(this, QStringLiteral("Fenster schließen"), QStringLiteral("Command2"), Eingabetaste::Ignoriert);
    // Closing accepts. Transfers already booked by ueberweisen stay in the state, because this
    // window has nothing to commit or undo.
    connect(command2, &QPushButton::clicked, this, &QDialog::accept);
    auto *knoepfe = knopfZeileRechts({command1, command2});

    auto *layout = fensterSpalte(this);
    layout->setSpacing(10);
    layout->addWidget(ueberschrift);
    layout->addSpacing(4);
    layout->addLayout(betragZeile);
    layout->addSpacing(4);
    layout->addLayout(raster);
    layout->addSpacing(8);
    layout->addLayout(knoepfe);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The first fill of both balances uses whatever gewaehlt() returns before the player has
    // chosen anything.
    kontostaendeAnzeigen();
}

// Both indexes come from Landliste::gewaehlt on the current selection and are read fresh on each
// call, never cached.
int Geldtrans::quelle() const { return list1_->gewaehlt(); }

int Geldtrans::ziel() const { return list2_->gewaehlt(); }

void Geldtrans::kontostaendeAnzeigen() {
    label1_->setText(anzeigeText(kontostandText(s_, quelle())));
    label2_->setText(anzeigeText(kontostandText(s_, ziel())));
}

// Indexes and the raw amount text go to geldUeberweisen together. The answer may carry a message
// and names which field should get the focus; with neither amount nor source named, the focus
// stays where it is. The balances are refreshed after every attempt, booked or refused, and the
// amount text is kept.
void Geldtrans::ueberweisen() {
    const Ueberweisung u = geldUeberweisen(s_, z_, quelle(), ziel(), text1_->text().toStdString());
    if (u.meldung) dialoge_.meldung(*u.meldung);
    if (u.fokus == Fokus::Betrag) text1_->setFocus();
    if (u.fokus == Fokus::Quelle) list1_->setFocus();
    kontostaendeAnzeigen();
}

}  // namespace keltosar
