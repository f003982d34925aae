// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/spieldau.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ui/bausteine.h"
#include "app/ui/texte.h"
#include "engine/startup/spielstart.h"

namespace keltosar {

// Builds the dialog for changing the length of a game that is already running. It shows the
// current length in bold and offers each entry of kSpieldauern as an option in a two-column grid.
// spieldauerWahl decides which options can be picked and which one is proposed. Toggling an option
// only records it in gewaehlt_. "OK" hands that value to spieldauerAendern and accepts, while
// "Abbrechen" rejects and leaves the game state untouched.
Spieldau::Spieldau(Spielstand &s, QWidget *parent) : QDialog(parent), s_(s) {
    fensterAnlegen(this, "Spieldau", QStringLiteral("Spieldauer ändern"));

    auto *label1 = new QLabel(anzeigeText(jetzigeSpieldauerText(s_)), this);
    label1->setObjectName(QStringLiteral("Label1"));
    QFont fett = label1->font();
    fett.setBold(true);
    label1->setFont(fett);

    auto *label2 = new QLabel(QStringLiteral("Gewünschte Spieldauer:"), this);
    label2->setObjectName(QStringLiteral("Label2"));

    const SpieldauerWahl wahl = spieldauerWahl(s_);
    // Starting from the proposal means "OK" applies it even if the player clicks no option. If no
    // option has that length, none is checked.
    gewaehlt_ = wahl.vorschlag;
    auto *gruppe = new QButtonGroup(this);
    auto *optionen = new QGridLayout;
    optionen->setHorizontalSpacing(28);
    optionen->setContentsMargins(12, 0, 0, 0);
    for (std::size_t k = 0; k < kSpieldauern.size(); ++k) {
        const int32_t dauer = kSpieldauern[k];
        // The options are made before the two buttons, so the buttons' access keys avoid the
        // letters the options took.
        auto *option = wahlknopf(this, spieldauerText(dauer), QStringLiteral("Option%1").arg(k + 1));
        option->setEnabled(wahl.waehlbar[k]);
        option->setChecked(dauer == gewaehlt_);
        gruppe->addButton(option);
        // Two options per row, filled row by row: k = 3 lands in row 1, column 1.
        optionen->addWidget(option, static_cast<int>(k / 2), static_cast<int>(k % 2));
        // Switching options also fires toggled(false) on the option being left. Only the one
        // turning on writes its length.
        connect(option, &QRadioButton::toggled, this, [this, dauer](bool an) {
            if (an) gewaehlt_ = dauer;
        });
    }

    auto *command1 = knopf(this, QStringLiteral("OK"), QStringLiteral("Command1"), Eingabetaste::Drueckt,
                           QStringLiteral("Spieldauer ändern"));
    connect(command1, &QPushButton::clicked, this, [this] {
        // The state changes before accept(), so it is already updated when the dialog's exec()
        // returns.
        spieldauerAendern(s_, gewaehlt_);
        accept();
    });

    auto *command2 = knopf(this, QStringLiteral("Abbrechen"), QStringLiteral("Command2"), Eingabetaste::Fokus,
                           QStringLiteral("Fenster schließen"));
    connect(command2, &QPushButton::clicked, this, &QDialog::reject);

    auto *knoepfe = knopfZeileRechts({command1, command2});

    auto *layout = fensterSpalte(this, {20, 18, 20, 14});
    layout->setSpacing(10);
    layout->addWidget(label1);
    layout->addSpacing(6);
    layout->addWidget(label2);
    layout->addLayout(optionen);
    layout->addSpacing(10);
    layout->addLayout(knoepfe);
    // The dialog keeps exactly the size of its layout and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace keltosar
