// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/policy/anleih.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ui/bausteine.h"
#include "app/ui/texte.h"
#include "engine/policy/anleihen.h"

namespace keltosar {

// The window keeps a reference to the game state, so it must not outlive it; every issue goes
// straight into that state through anleiheAusgeben. The dialoge_ helper is handed this window for
// its messages.
Anleih::Anleih(Spielstand &s, QWidget *parent) : QDialog(parent), s_(s), dialoge_(this) {
    fensterAnlegen(this, "Anleih", QStringLiteral("Anleihen ausgeben"));

    auto *label1 = new QLabel(
        QStringLiteral("Durch die Ausgabe von Anleihen kann sich der Palast zu moderaten Zinsen Geld leihen. Nach Ende "
                       "der 5- oder 10-jährigen Laufzeit wird der Betrag zuzüglich der Zinsen automatisch abgebucht."),
        this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setWordWrap(true);
    label1->setFixedWidth(440);
    // The limit text is read from the state once, here; ausgeben never refreshes it, even after a
    // failed attempt.
    auto *label2 = new QLabel(anzeigeText(anleiheLimitText(s_)), this);
    label2->setObjectName(QStringLiteral("Label2"));
    QFont fett = label2->font();
    fett.setBold(true);
    label2->setFont(fett);
    auto *label3 = new QLabel(QStringLiteral("In welcher Höhe sollen Anleihen ausgegeben werden?"), this);
    label3->setObjectName(QStringLiteral("Label3"));

    // The amount box starts with a text from the state. ausgeben may replace it with a corrected
    // one after an attempt.
    text1_ = new QLineEdit(anzeigeText(anleiheStartText(s_)), this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setAlignment(Qt::AlignRight);
    text1_->setFixedWidth(130);
    label3->setBuddy(text1_);
    auto *betragZeile = new QHBoxLayout;
    betragZeile->addWidget(text1_);
    betragZeile->addWidget(new QLabel(QStringLiteral("$"), this));
    betragZeile->addStretch();

    auto *gruppe = new QButtonGroup(this);
    // The term's figure is its key: Alt+5, Alt+1.
    auto *option1 =
        wahlknopf(this, QStringLiteral("Laufzeit:   &5 Jahre  -  Zinsen: 15% p.a."), QStringLiteral("Option1"));
    // Checking the five-year option matches the default of laufzeit_ (5). If either changes alone,
    // the shown term and the term passed on disagree until the player clicks an option.
    option1->setChecked(true);
    auto *option2 =
        wahlknopf(this, QStringLiteral("Laufzeit: &10 Jahre  -  Zinsen: 10% p.a."), QStringLiteral("Option2"));
    // Each button's id is its term in years, so the idClicked handler can store the id into
    // laufzeit_ as it is: 5 or 10.
    gruppe->addButton(option1, 5);
    gruppe->addButton(option2, 10);
    // The caller reads the chosen term through laufzeit() after the window has closed.
    connect(gruppe, &QButtonGroup::idClicked, this, [this](int jahre) { laufzeit_ = jahre; });

    auto *command2 = knopf(this, QStringLiteral("Anleihen ausgeben"), QStringLiteral("Command2"), Eingabetaste::Drueckt,
                           QStringLiteral("Aktion ausführen"));
    connect(command2, &QPushButton::clicked, this, &Anleih::ausgeben);
    auto *command1 =
        knopf(this, QStringLiteral("Fenster schließen"), QStringLiteral("Command1"), Eingabetaste::Ignoriert);
    // Closing rejects, so the caller can tell a closed window from an issued loan by the dialog's
    // result.
    connect(command1, &QPushButton::clicked, this, &QDialog::reject);
    auto *knoepfe = knopfZeileRechts({command2, command1});

    auto *layout = fensterSpalte(this);
    layout->setSpacing(10);
    layout->addWidget(label1);
    layout->addSpacing(4);
    layout->addWidget(label2);
    layout->addSpacing(4);
    layout->addWidget(label3);
    layout->addLayout(betragZeile);
    layout->addSpacing(4);
    layout->addWidget(option1);
    layout->addWidget(option2);
    layout->addSpacing(8);
    layout->addLayout(knoepfe);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The raw text and the term go to the rules unparsed. Each optional part of the answer acts on its
// own, in this order: the message first, then a replacement text, then focus on the box. The
// window accepts last and only when a loan was issued, so any message comes while the window is
// still open.
void Anleih::ausgeben() {
    const Ausgabe a = anleiheAusgeben(s_, text1_->text().toStdString(), laufzeit_);
    if (a.meldung) dialoge_.meldung(*a.meldung);
    if (a.neuerText) text1_->setText(anzeigeText(*a.neuerText));
    if (a.fokusAufEingabe) text1_->setFocus();
    if (a.ausgegeben) accept();
}

}  // namespace keltosar
