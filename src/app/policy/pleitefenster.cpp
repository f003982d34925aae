// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/policy/pleitefenster.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ui/bausteine.h"
#include "engine/policy/pleite.h"

namespace keltosar {

// Builds a modal choice. It shows the fixed warning, then the caller's treasury text in bold, then
// one radio button for each entry of kPleiteMassnahmen, and ends with a single OK button.
Pleite::Pleite(const QString &schatzText, QWidget *parent) : QDialog(parent) {
    fensterAnlegen(this, "Pleite", QString::fromUtf8(kPleiteTitel));

    auto *label1 = new QLabel(
        QStringLiteral("Die Wucherer erscheinen im Palast. Sie meinen erbost, daß der Schuldenstand im Staatshaushalt "
                       "eine Höhe erreicht habe, für die sie nicht mehr geradestehen könnten. Du mußt jetzt etwas tun, "
                       "sonst ist Babylonien pleite."),
        this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setWordWrap(true);
    label1->setMinimumWidth(420);
    // The treasury text is shown exactly as passed in; the window computes nothing itself.
    auto *label2 = new QLabel(schatzText, this);
    label2->setObjectName(QStringLiteral("Label2"));
    QFont fett = label2->font();
    fett.setBold(true);
    label2->setFont(fett);
    auto *label3 = new QLabel(QStringLiteral("Was gedenkst du zu tun ?"), this);
    label3->setObjectName(QStringLiteral("Label3"));

    auto *gruppe = new QButtonGroup(this);
    auto *layout = fensterSpalte(this, {22, 20, 22, 16});
    layout->setSpacing(10);
    layout->addWidget(label1);
    layout->addWidget(label2);
    layout->addSpacing(6);
    layout->addWidget(label3);
    // Option objectNames run Option1, Option2 and so on, matching the button ids given to the
    // group.
    for (std::size_t k = 0; k < kPleiteMassnahmen.size(); ++k) {
        auto *option = wahlknopf(this, QString::fromUtf8(kPleiteMassnahmen[k]), QStringLiteral("Option%1").arg(k + 1));
        // The first measure starts checked, and the group is exclusive, so some button is always
        // checked when OK is pressed.
        option->setChecked(k == 0);
        // Ids start at 1, not 0, so the first measure reads as 1 and 0 stays free to mean "closed
        // without a measure".
        gruppe->addButton(option, static_cast<int>(k + 1));
        layout->addWidget(option);
    }

    auto *command1 = knopf(this, QStringLiteral("OK"), QStringLiteral("Command1"), Eingabetaste::Drueckt,
                           QStringLiteral("Aktion durchführen"));
    command1->setMinimumWidth(100);
    // massnahme_ is written only here. Closing the window any other way leaves it at its initial
    // 0.
    connect(command1, &QPushButton::clicked, this, [this, gruppe] {
        massnahme_ = gruppe->checkedId();
        accept();
    });
    auto *knoepfe = knopfZeileRechts({command1});
    layout->addSpacing(6);
    layout->addLayout(knoepfe);
    // SetFixedSize pins the dialog to its layout's size hint, so the player cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace keltosar
