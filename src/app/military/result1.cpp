// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/military/result1.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ui/bausteine.h"
#include "app/ui/texte.h"

namespace keltosar {

Result1::Result1(const SiegLage &lage, QWidget *parent) : QDialog(parent) {
    fensterAnlegen(this, "Result1", QString::fromUtf8(kSiegTitel));

    auto *label1 = new QLabel(anzeigeText(lage.Label1), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setTextFormat(Qt::PlainText);

    // The group maps each radio button to its option number, so checkedId gives the chosen number
    // directly.
    auto *gruppe = new QButtonGroup(this);
    auto *layout = fensterSpalte(this, {24, 20, 24, 16});
    layout->setSpacing(10);
    layout->addWidget(label1);
    layout->addSpacing(4);
    // The option numbers from kAbziehen, kPluendern and kEroberungsversuch also form the object
    // names, such as Option plus the number.
    const std::pair<int, const char *> optionen[] = {
        {kAbziehen, "die Armee wieder abziehen"},
        {kPluendern, "das Land verwüsten und die Städte plündern"},
        {kEroberungsversuch, "einen Eroberungsversuch starten"},
    };
    for (const auto &[nummer, text] : optionen) {
        auto *option = wahlknopf(this, QString::fromUtf8(text), QStringLiteral("Option%1").arg(nummer));
        // Withdrawal starts checked, and the group is exclusive, so OK always yields one of the
        // three numbers.
        option->setChecked(nummer == kAbziehen);
        gruppe->addButton(option, nummer);
        layout->addWidget(option);
    }

    auto *command1 = knopf(this, QStringLiteral("OK"), QStringLiteral("Command1"), Eingabetaste::Drueckt,
                           QStringLiteral("Aktion durchführen"));
    command1->setMinimumWidth(100);
    // wahl_ is set only here. Closing the window any other way leaves it at
    // kSiegFensterGeschlossen.
    connect(command1, &QPushButton::clicked, this, [this, gruppe] {
        wahl_ = gruppe->checkedId();
        accept();
    });
    layout->addSpacing(6);
    layout->addLayout(knopfZeileRechts({command1}));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Result1::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Centring runs after the base show event, once the fixed size is known.
    aufBildschirmMitte(this);
}

}  // namespace keltosar
