// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/military/result2.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/ui/bausteine.h"
#include "app/ui/kunst.h"
#include "engine/military/invasion.h"

namespace keltosar {

Result2::Result2(const QString &text, QWidget *parent) : QDialog(parent) {
    fensterAnlegen(this, "Result2", QString::fromUtf8(kResult2Titel));

    auto *bild = new KunstFeld(kunst::kArmeeGegner, this);
    bild->setObjectName(QStringLiteral("Picture1"));

    auto *label1 = new QLabel(text, this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setTextFormat(Qt::PlainText);
    label1->setWordWrap(true);
    label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Wide enough that the longest sentence ("... unverrichteter Dinge ...")
    // wraps into a few even lines.
    label1->setFixedWidth(430);

    auto *command1 = knopf(this, QStringLiteral("OK"), QStringLiteral("Command1"), Eingabetaste::Drueckt,
                           QStringLiteral("Fenster schließen"));
    command1->setMinimumWidth(100);
    connect(command1, &QPushButton::clicked, this, &QDialog::accept);

    auto *oben = new QHBoxLayout;
    oben->setSpacing(20);
    oben->addWidget(bild, 0, Qt::AlignTop);
    // Stretch 1 gives the text the width beside the picture. The picture is pinned to the top
    // while the text is centred vertically.
    oben->addWidget(label1, 1);

    auto *layout = fensterSpalte(this, {22, 20, 22, 16});
    layout->setSpacing(16);
    layout->addLayout(oben);
    layout->addLayout(knopfZeileMitte(command1));
    // With SetFixedSize, the window's height follows how many lines the 430-pixel text wraps into.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Result2::showEvent(QShowEvent *event) {
    // The base show event runs first, so the window has its size and screen before it is moved.
    QDialog::showEvent(event);
    // Centred on the screen, not on the window that opened it.
    if (const QScreen *bildschirm = screen()) {
        QRect rahmen = frameGeometry();
        rahmen.moveCenter(bildschirm->availableGeometry().center());
        move(rahmen.topLeft());
    }
}

}  // namespace keltosar
