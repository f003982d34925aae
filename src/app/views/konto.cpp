// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/konto.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/ui/landliste.h"
#include "engine/base/zahlen.h"
#include "engine/state/reichszahlen.h"
#include "engine/views/statistik.h"

namespace keltosar {

namespace {
// Builds a right-aligned plain-text amount label with the given object name. It is at least 150
// pixels wide, so the two amounts line up.
QLabel *betrag(const char *name, QWidget *eltern) {
    auto *label = new QLabel(eltern);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(150);
    fett(label);
    return label;
}
}  // namespace

Konto::Konto(Spielstand &s, QWidget *parent)
    : StatistikFenster("Konto", QStringLiteral("Kontoübersichten"), statistikUeberschrift("Kontoübersichten", s),
                       parent),
      s_(s) {
    QGridLayout *r = raster();
    // The list and labels are parented to the grid's own widget, so they sit inside the panel the
    // base class lays out.
    QWidget *tafel = r->parentWidget();

    list1_ = new Landliste(tafel, QStringLiteral("List1"), QStringLiteral("Liste der Provinzen"), {170, 190});
    list1_->fuellen(s, reichslaenderNachName(s));
    // Computed once here, so the total keeps the value it had when the window opened. Only the
    // selected land's amount follows the selection.
    const int32_t schatz = schatzSummeBerechnen(s);

    auto *zahlen = new QVBoxLayout;
    zahlen->setSpacing(4);
    auto *kontoText = new QLabel(QStringLiteral("Kontostand:"), tafel);
    kontoText->setObjectName(QStringLiteral("Kontostand_Text"));
    kontostand_ = betrag("Kontostand", tafel);
    const QString kontoTipp = QStringLiteral(
        "Das Geld in der Kasse des gewählten Landes. Jede Provinz hat ihre eigene Kasse; Geld wandert nur durch "
        "\"Geld überweisen\" von einer zur anderen.");
    kontoText->setToolTip(kontoTipp);
    kontostand_->setToolTip(kontoTipp);
    auto *schatzText = new QLabel(QStringLiteral("Staatsschatz:"), tafel);
    schatzText->setObjectName(QStringLiteral("Staatsschatz_Text"));
    QLabel *staatsschatz = betrag("Staatsschatz", tafel);
    staatsschatz->setText(QString::fromStdString(geldFormat(schatz)));
    const QString schatzTipp =
        QStringLiteral("Die Kassen aller Länder deines Machtbereichs zusammen. Schulden einer Provinz zählen mit.");
    schatzText->setToolTip(schatzTipp);
    staatsschatz->setToolTip(schatzTipp);
    zahlen->addWidget(kontoText);
    zahlen->addWidget(kontostand_);
    zahlen->addSpacing(22);
    zahlen->addWidget(schatzText);
    zahlen->addWidget(staatsschatz);
    zahlen->addStretch();

    r->addWidget(list1_, 0, 0);
    r->addLayout(zahlen, 0, 1);

    // Each change of selection reads that land's treasury from the state again.
    connect(list1_, &QListWidget::currentRowChanged, this, &Konto::auswahlZeigen);
    // Called once, so an initially selected land shows its amount before any change.
    auswahlZeigen();
    fertig();
}

void Konto::auswahlZeigen() {
    const int land = list1_->gewaehlt();
    // 0 stands for no selection and clears the amount. Otherwise the land's Kasse is read live
    // through s_.
    kontostand_->setText(land == 0 ? QString() : QString::fromStdString(geldFormat(s_.land(land).Kasse)));
}

}  // namespace keltosar
