// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sim/verloren.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/bausteine.h"

namespace keltosar {

// The exec result tells the caller how the window closed: QDialog::Accepted (1) for OK,
// kVerlaufAnsehen (2) for the second button, both distinct from Rejected (0).
Verloren::Verloren(const QString &text, bool mitVerlauf, QWidget *parent) : QDialog(parent) {
    fensterAnlegen(this, "Verloren", QStringLiteral("Spiel verloren"));

    auto *label1 = new QLabel(text, this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setTextFormat(Qt::PlainText);
    label1->setAlignment(Qt::AlignCenter);
    label1->setWordWrap(true);
    label1->setMinimumWidth(440);
    QFont font = label1->font();
    // Scales the point size by a tenth, for example 10 pt to 11 pt.
    font.setPointSizeF(font.pointSizeF() * 1.1);
    label1->setFont(font);

    auto *command1 = knopf(this, QStringLiteral("OK"), QStringLiteral("Command1"), Eingabetaste::Drueckt,
                           QStringLiteral("Fenster schließen"));
    command1->setMinimumWidth(100);
    connect(command1, &QPushButton::clicked, this, &QDialog::accept);

    QHBoxLayout *knoepfe = nullptr;
    if (mitVerlauf) {
        auto *command2 = knopf(this, QStringLiteral("Verlauf ansehen"), QStringLiteral("Command2"), Eingabetaste::Fokus,
                               QStringLiteral("Die Diagramme der ganzen Amtszeit zeigen"));
        connect(command2, &QPushButton::clicked, this, [this] { done(kVerlaufAnsehen); });
        // With both buttons, stretches on either side keep the pair centred, OK first.
        knoepfe = new QHBoxLayout;
        knoepfe->addStretch();
        knoepfe->addWidget(command1);
        knoepfe->addWidget(command2);
        knoepfe->addStretch();
    } else {
        knoepfe = knopfZeileMitte(command1);
    }

    auto *layout = fensterSpalte(this, {24, 22, 24, 18});
    layout->setSpacing(18);
    layout->addWidget(label1);
    layout->addLayout(knoepfe);
    // The window takes exactly the size its text and buttons need.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace keltosar
