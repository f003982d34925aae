#include "app/views/konto.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "engine/base/zahlen.h"
#include "engine/state/reichszahlen.h"
#include "engine/views/statistik.h"

namespace keltosar {

namespace {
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
    QWidget *tafel = r->parentWidget();

    list1_ = new QListWidget(tafel);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setToolTip(QStringLiteral("Liste der Provinzen"));
    list1_->setSelectionMode(QAbstractItemView::SingleSelection);
    list1_->setFixedSize(170, 190);
    // Each entry keeps its land index, so nothing is read back from the name.
    for (int land : reichslaenderNachName(s)) {
        auto *eintrag = new QListWidgetItem(QString::fromStdString(s.land(land).LandName), list1_);
        eintrag->setData(Qt::UserRole, land);
    }
    const int32_t schatz = schatzSummeBerechnen(s);

    auto *zahlen = new QVBoxLayout;
    zahlen->setSpacing(4);
    auto *kontoText = new QLabel(QStringLiteral("Kontostand:"), tafel);
    kontoText->setObjectName(QStringLiteral("Kontostand_Text"));
    kontostand_ = betrag("Kontostand", tafel);
    auto *schatzText = new QLabel(QStringLiteral("Staatsschatz:"), tafel);
    schatzText->setObjectName(QStringLiteral("Staatsschatz_Text"));
    QLabel *staatsschatz = betrag("Staatsschatz", tafel);
    staatsschatz->setText(QString::fromStdString(geldFormat(schatz)));
    zahlen->addWidget(kontoText);
    zahlen->addWidget(kontostand_);
    zahlen->addSpacing(22);
    zahlen->addWidget(schatzText);
    zahlen->addWidget(staatsschatz);
    zahlen->addStretch();

    r->addWidget(list1_, 0, 0);
    r->addLayout(zahlen, 0, 1);

    connect(list1_, &QListWidget::currentRowChanged, this, &Konto::auswahlZeigen);
    list1_->setCurrentRow(0);
    auswahlZeigen();
    fertig();
}

void Konto::auswahlZeigen() {
    const QListWidgetItem *eintrag = list1_->currentItem();
    kontostand_->setText(eintrag == nullptr
                             ? QString()
                             : QString::fromStdString(geldFormat(s_.land(eintrag->data(Qt::UserRole).toInt()).Kasse)));
}

}  // namespace keltosar
