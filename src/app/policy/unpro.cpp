// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/policy/unpro.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/ui/bausteine.h"
#include "app/ui/landliste.h"
#include "app/ui/texte.h"
#include "engine/policy/geldtransfer.h"
#include "engine/policy/unabhaengigkeit.h"

namespace keltosar {

// Lays out the province list, the bold balance label and the two buttons, then fills the list. The
// balance label follows the list's current row, and releasing a province rebuilds both.
Unpro::Unpro(Spielstand &s, QWidget *parent) : QDialog(parent), s_(s), dialoge_(this) {
    fensterAnlegen(this, "Unpro", QString::fromUtf8(kUnabhaengigkeitTitel));

    auto *ueberschrift =
        fensterUeberschrift(this, QString::fromUtf8(kUnabhaengigkeitTitel), QStringLiteral("Ueberschrift"));

    list1_ = new Landliste(this, QStringLiteral("List1"), QStringLiteral("Liste der Provinzen"), {190, 170});
    // Connected before the first fill, so every later change of selection rewrites the balance
    // label.
    connect(list1_, &QListWidget::currentRowChanged, this, &Unpro::kontostandAnzeigen);

    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setToolTip(QStringLiteral("Anzeige Landes-Kontostand"));
    QFont fett = label1_->font();
    fett.setBold(true);
    label1_->setFont(fett);
    label1_->setMinimumWidth(130);

    auto *command1 = knopf(this, QStringLiteral("Unabhängigkeit schenken"), QStringLiteral("Command1"),
                           Eingabetaste::Drueckt, QStringLiteral("Provinz in die Unabhängigkeit entlassen"));
    connect(command1, &QPushButton::clicked, this, &Unpro::schenken);
    auto *command2 =
        knopf(this, QStringLiteral("Fenster schließen"), QStringLiteral("Command2"), Eingabetaste::Ignoriert);
    connect(command2, &QPushButton::clicked, this, &QDialog::accept);

    auto *rechts = new QVBoxLayout;
    rechts->setSpacing(6);
    rechts->addWidget(new QLabel(QStringLiteral("Kontostand:"), this));
    rechts->addWidget(label1_);
    rechts->addStretch();
    auto *mitte = new QHBoxLayout;
    mitte->setSpacing(24);
    mitte->addWidget(list1_);
    mitte->addLayout(rechts);

    auto *knoepfe = knopfZeileRechts({command1, command2});

    auto *layout = fensterSpalte(this);
    layout->setSpacing(10);
    layout->addWidget(ueberschrift);
    layout->addSpacing(4);
    layout->addLayout(mitte);
    layout->addSpacing(8);
    layout->addLayout(knoepfe);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Runs last because kontostandAnzeigen reads both list1_ and label1_, and both must exist by
    // then.
    fuellen();
}

int Unpro::provinz() const { return list1_->gewaehlt(); }

void Unpro::fuellen() {
    {
        // Signals are blocked while the rows are rebuilt. This keeps the balance from being
        // redrawn for every interim row; it is shown once, after the block, for the final
        // selection.
        const QSignalBlocker still(list1_);
        list1_->fuellen(s_, provinzenNachName(s_));
    }
    kontostandAnzeigen();
}

// The index comes from provinz(), which is 0 for an empty list; kontostandText receives that value
// as it is.
void Unpro::kontostandAnzeigen() { label1_->setText(anzeigeText(kontostandText(s_, provinz()))); }

void Unpro::schenken() {
    // The engine decides whether the province may go, and may hand back a message explaining its
    // answer.
    const Freigabe f = unabhaengigkeitSchenken(s_, dialoge_, provinz());
    if (f.meldung) dialoge_.meldung(*f.meldung);
    // The list is rebuilt only after a release, so a refusal keeps the player's current selection.
    if (f.freigegeben) fuellen();
}

}  // namespace keltosar
