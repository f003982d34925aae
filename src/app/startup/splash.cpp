// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/splash.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/startup/namensvalidator.h"
#include "app/ui/bausteine.h"
#include "app/ui/texte.h"
#include "app/ui/titelbild.h"
#include "engine/startup/spielstart.h"

namespace keltosar {

// Builds the modal start dialog: a greeting, the title, a name field filled with the current
// Spielername, the game lengths as options, and the start button, all beside a side picture. The
// length is written into the game state as soon as an option turns on. The name is written only
// when losGehts runs from "Los geht's !", which then accepts. Because reject does nothing, that
// button is the only way the dialog ends. showEvent centres the window on its screen each time it
// is shown.
Splash::Splash(Spielstand &s, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), s_(s) {
    setObjectName(QStringLiteral("Splash"));
    setModal(true);

    pergamentGrund(this);

    auto *gruss = new QLabel(QStringLiteral("Herzlich Willkommen zu"), this);
    gruss->setObjectName(QStringLiteral("LabelGruss"));
    gruss->setAlignment(Qt::AlignCenter);
    QFont grussFont(QStringLiteral("DejaVu Serif"));
    grussFont.setPointSizeF(14.0);
    grussFont.setItalic(true);
    gruss->setFont(grussFont);
    gruss->setStyleSheet(QStringLiteral("color: #5a3a12;"));

    QWidget *titel = titelFeld(this);

    auto *nameLabel = new QLabel(QStringLiteral("Bitte gib deinen Namen ein:"), this);
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setAlignment(Qt::AlignCenter);
    text1_->setToolTip(QStringLiteral("Eingabebox für den Namen des Spielers"));
    // The validator is parented to the field and goes with it. It filters typing, while losGehts
    // still passes the text through spielernameAusEingabe.
    text1_->setValidator(new NamensValidator(text1_));
    text1_->setText(QString::fromStdString(s_.Spielername));
    nameLabel->setBuddy(text1_);

    auto *dauerLabel = new QLabel(QStringLiteral("Gewünschte Spieldauer:"), this);
    dauerLabel->setToolTip(QStringLiteral("Einstellung des Spielzeitraums"));

    // Opening the dialog proposes the shortest game.
    s_.Spieldauer = kSpieldauern[0];
    auto *gruppe = new QButtonGroup(this);
    auto *optionen = new QGridLayout;
    optionen->setHorizontalSpacing(24);
    for (std::size_t k = 0; k < kSpieldauern.size(); ++k) {
        const int32_t dauer = kSpieldauern[k];
        auto *option = wahlknopf(this, spieldauerText(dauer), QStringLiteral("Option%1").arg(k + 1));
        // Checking the first option matches the length just set, so display and state agree even
        // if the player clicks no option.
        option->setChecked(k == 0);
        gruppe->addButton(option);
        optionen->addWidget(option, static_cast<int>(k / 2), static_cast<int>(k % 2));
        connect(option, &QRadioButton::toggled, this, [this, dauer](bool an) {
            // The state follows every change at once rather than on confirm. When the dialog
            // closes, Spieldauer holds the last option picked.
            if (an) s_.Spieldauer = dauer;
        });
    }

    // Made after the options, so its access key avoids their letters. As the default button, Enter
    // in the name field starts the game.
    auto *command1 = knopf(this, QStringLiteral("Los geht's !"), QStringLiteral("Command1"), Eingabetaste::Drueckt,
                           QStringLiteral("Spiel starten"));
    command1->setMinimumSize(150, 34);
    QFont losFont = command1->font();
    losFont.setBold(true);
    command1->setFont(losFont);
    connect(command1, &QPushButton::clicked, this, &Splash::losGehts);

    QWidget *macher = macherZeile(this);

    auto *rechts = new QVBoxLayout;
    rechts->setSpacing(8);
    rechts->addWidget(gruss);
    rechts->addWidget(titel, 0, Qt::AlignHCenter);
    rechts->addSpacing(14);
    rechts->addWidget(nameLabel);
    rechts->addWidget(text1_);
    rechts->addSpacing(8);
    rechts->addWidget(dauerLabel);
    rechts->addLayout(optionen);
    rechts->addStretch();
    rechts->addWidget(command1, 0, Qt::AlignHCenter);

    auto *oben = new QHBoxLayout;
    oben->setSpacing(22);
    // The side picture is fixed at 190 by 300 and sits at the top of the row. The right-hand
    // column takes all the extra width.
    oben->addWidget(seitenbildFeld(QSize(190, 300), this), 0, Qt::AlignTop);
    oben->addLayout(rechts, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 12);
    layout->setSpacing(12);
    layout->addLayout(oben);
    layout->addWidget(macher);
    // The dialog keeps exactly the size its layout needs.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Typing starts in the name field without a click.
    text1_->setFocus();
}

void Splash::showEvent(QShowEvent *event) {
    // The base class runs first; only then is the window's frame known well enough to centre it.
    QDialog::showEvent(event);
    // Before the main window appears there is nothing to sit on: centre on the screen.
    aufBildschirmMitte(this);
}

void Splash::losGehts() {
    // The raw text is converted by spielernameAusEingabe before it becomes the player's name.
    s_.Spielername = spielernameAusEingabe(text1_->text().toStdString());
    accept();
}

}  // namespace keltosar
