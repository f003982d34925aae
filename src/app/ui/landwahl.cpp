#include "app/ui/landwahl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/bausteine.h"
#include "app/ui/texte.h"

namespace keltosar {

Landwahl::Landwahl(Spielstand &s, const Texte &texte, QWidget *parent) : QDialog(parent), s_(s), dialoge_(this) {
    setObjectName(texte.name);
    setWindowTitle(texte.titel);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *ueberschrift = fensterUeberschrift(this, texte.kopf, QStringLiteral("Label1"));
    auto *mit = new QLabel(QStringLiteral("mit:"), this);
    mit->setObjectName(QStringLiteral("Label2"));

    list1_ = new QListWidget(this);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setToolTip(texte.listeTipp);
    list1_->setFixedSize(190, 200);

    auto *command1 = knopf(this, texte.knopf, QStringLiteral("Command1"), Eingabetaste::Drueckt, texte.knopfTipp);
    connect(command1, &QPushButton::clicked, this, [this] { abschicken(); });
    auto *command2 =
        knopf(this, QStringLiteral("Fenster schließen"), QStringLiteral("Command2"), Eingabetaste::Ignoriert);
    connect(command2, &QPushButton::clicked, this, &QDialog::accept);

    auto *mitte = new QHBoxLayout;
    mitte->setSpacing(12);
    mitte->addSpacing(16);
    mitte->addWidget(mit, 0, Qt::AlignTop);
    mitte->addWidget(list1_);
    mitte->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 18, 22, 16);
    layout->setSpacing(10);
    layout->addWidget(ueberschrift);
    layout->addSpacing(4);
    layout->addLayout(mitte);
    layout->addSpacing(8);
    layout->addLayout(knopfZeileRechts({command1, command2}));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int Landwahl::gewaehlt() const {
    const QListWidgetItem *eintrag = list1_->currentItem();
    return eintrag != nullptr ? eintrag->data(Qt::UserRole).toInt() : 0;
}

void Landwahl::liste(const std::vector<int> &laender) {
    list1_->clear();
    for (int land : laender) {
        auto *eintrag = new QListWidgetItem(anzeigeText(s_.land(land).LandName), list1_);
        eintrag->setData(Qt::UserRole, land);
    }
    if (list1_->count() > 0) list1_->setCurrentRow(0);
}

}  // namespace keltosar
