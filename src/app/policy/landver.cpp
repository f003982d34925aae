// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/policy/landver.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/bausteine.h"
#include "app/ui/texte.h"
#include "engine/policy/landverkauf.h"

namespace keltosar {

// The window sells from the state it refers to; the two info labels start empty and are filled by
// the anzeigen call at the end of the constructor.
Landver::Landver(Spielstand &s, QWidget *parent) : QDialog(parent), s_(s), dialoge_(this) {
    fensterAnlegen(this, "Landver", QStringLiteral("Landverkauf"));

    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    auto *label3 = new QLabel(QStringLiteral("Wieviele Äcker möchtest du verkaufen ?"), this);
    label3->setObjectName(QStringLiteral("Label3"));

    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setToolTip(QStringLiteral("Eingabebox Anzahl"));
    text1_->setAlignment(Qt::AlignRight);
    text1_->setFixedWidth(130);
    label3->setBuddy(text1_);
    auto *eingabe = new QHBoxLayout;
    eingabe->addWidget(label3);
    eingabe->addSpacing(10);
    eingabe->addWidget(text1_);
    eingabe->addStretch();

    // This is the button the Enter key presses, so Enter in the box starts a sale.
    auto *command1 = knopf(this, QStringLiteral("Verkaufen"), QStringLiteral("Command1"), Eingabetaste::Drueckt,
                           QStringLiteral("Verkauf durchführen"));
    connect(command1, &QPushButton::clicked, this, &Landver::verkaufen);
    auto *command2 =
        knopf(this, QStringLiteral("Fenster schließen"), QStringLiteral("Command2"), Eingabetaste::Ignoriert);
    // Closing accepts; sales already booked stay in the state.
    connect(command2, &QPushButton::clicked, this, &QDialog::accept);
    auto *knoepfe = knopfZeileRechts({command1, command2});

    auto *layout = fensterSpalte(this);
    layout->setSpacing(10);
    layout->addWidget(label1_);
    layout->addWidget(label2_);
    layout->addSpacing(8);
    layout->addLayout(eingabe);
    layout->addSpacing(8);
    layout->addLayout(knoepfe);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    anzeigen();
}

// Both texts are read fresh from the state: once on opening and again after each booked sale, so
// price and land shown follow every sale.
void Landver::anzeigen() {
    label1_->setText(anzeigeText(verkaufspreisText(s_)));
    label2_->setText(anzeigeText(palastLandText(s_)));
}

// The typed text goes to landVerkaufen unparsed. The answer may carry a message, ask for focus on
// the box, and say whether a sale was booked; the labels are refreshed only in that last case.
void Landver::verkaufen() {
    const Verkauf v = landVerkaufen(s_, text1_->text().toStdString());
    if (v.meldung) dialoge_.meldung(*v.meldung);
    if (v.fokusAufEingabe) text1_->setFocus();
    // The text stays as typed, so the same amount can be sold again.
    if (v.gebucht) anzeigen();
}

}  // namespace keltosar
