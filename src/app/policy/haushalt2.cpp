// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/policy/haushalt2.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <array>

#include "app/ui/bausteine.h"
#include "app/ui/texte.h"
#include "engine/base/zahlen.h"
#include "engine/policy/ausgaben.h"

namespace keltosar {

namespace {
// One share slider row: the expense area, the object names of its slider and percent label, and
// its caption.
struct Regler {
    Bereich bereich;
    const char *name;
    const char *anzeige;
    const char *beschriftung;
};
constexpr std::array<Regler, 3> kRegler = {{
    {Bereich::Agrar, "Slider3", "LabelC2", "Landwirtschaft:"},
    {Bereich::Handel, "Slider4", "LabelD2", "Handwerk + Handel:"},
    {Bereich::Kultur, "Slider5", "LabelE2", "Wissenschaft + Kultur:"},
}};

// Builds an empty, right-aligned value label with the given object name; its text is set later by
// the window.
QLabel *anzeigeLabel(const char *name, QWidget *eltern) {
    auto *l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}
}  // namespace

// The state is held by reference; the share sliders, the checkbox and the total box all write into
// it at once.
Haushalt2::Haushalt2(Spielstand &s, QWidget *parent) : QDialog(parent), s_(s), dialoge_(this) {
    fensterAnlegen(this, "Haushalt2", QStringLiteral("Einstellungen der Ausgaben"));

    // ausgabenOeffnen runs before any widget reads the state, so the heading, shares, total and
    // preview below show the state as it leaves that call.
    ausgabenOeffnen(s_);

    auto *label2 = fensterUeberschrift(this, anzeigeText(ausgabenUeberschrift(s_)), QStringLiteral("Label2"));

    auto *summeBeschriftung = new QLabel(QStringLiteral("Haushalts-Summe:"), this);
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setToolTip(QStringLiteral("Eingabebox Haushalts-Summe"));
    text1_->setAlignment(Qt::AlignRight);
    text1_->setFixedWidth(130);
    summeBeschriftung->setBuddy(text1_);
    auto *einheit = new QLabel(QStringLiteral("$"), this);
    auto *summeZeile = new QHBoxLayout;
    summeZeile->addWidget(summeBeschriftung);
    summeZeile->addSpacing(8);
    summeZeile->addWidget(text1_);
    summeZeile->addWidget(einheit);
    summeZeile->addStretch();

    auto *check1 = new QCheckBox(QStringLiteral("Summe automatisch an die Bevölkerung angleichen"), this);
    check1->setObjectName(QStringLiteral("Check1"));
    // The box gets its start value before toggled is connected, so building the window writes
    // nothing back.
    check1->setChecked(summeAutomatisch(s_));
    connect(check1, &QCheckBox::toggled, this, [this](bool an) { summeAutomatischSetzen(s_, an); });

    auto *raster = new QGridLayout;
    raster->setHorizontalSpacing(12);
    raster->setVerticalSpacing(10);
    raster->setColumnMinimumWidth(1, 240);
    raster->setColumnMinimumWidth(2, 50);
    raster->setColumnMinimumWidth(3, 130);
    int zeile = 0;
    for (const Regler &r : kRegler) {
        auto *beschriftung = new QLabel(QString::fromUtf8(r.beschriftung), this);
        // All three share sliders use the same range from anteilRegler.
        auto *regler = schieberegler(this, anteilRegler(), anteilWert(s_, r.bereich), QString::fromLatin1(r.name));
        beschriftung->setBuddy(regler);
        auto *anzeige = anzeigeLabel(r.anzeige, this);
        anzeige->setText(anzeigeText(prozentText(anteilWert(s_, r.bereich))));
        const Bereich b = r.bereich;
        // On each move the share is written first and everything shown is read back from the state
        // after that: the row's own percent, the sum of the shares, then the preview, which
        // depends on the new share.
        connect(regler, &QSlider::valueChanged, this, [this, b, anzeige](int wert) {
            anteilSetzen(s_, b, wert);
            anzeige->setText(anzeigeText(prozentText(anteilWert(s_, b))));
            anteileAnzeigen();
            vorschauAnzeigen();
        });
        raster->addWidget(beschriftung, zeile, 0);
        raster->addWidget(regler, zeile, 1);
        raster->addWidget(anzeige, zeile, 2);
        ++zeile;
    }

    auto *linie = new QFrame(this);
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    // The rule spans all four columns and separates the share rows from the totals.
    raster->addWidget(linie, zeile++, 0, 1, 4);

    labelF2_ = anzeigeLabel("LabelF2", this);
    labelI2_ = anzeigeLabel("LabelI2", this);
    labelI2_->setToolTip(QStringLiteral("Anzeigebox Ausgaben-Summe"));
    labelG2_ = anzeigeLabel("LabelG2", this);
    labelG2_->setToolTip(QStringLiteral("Anzeigebox Staatsschatz"));
    labelH2_ = anzeigeLabel("LabelH2", this);
    labelH2_->setToolTip(QStringLiteral("Anzeigebox Staatsschatz"));
    QFont fett = labelH2_->font();
    fett.setBold(true);
    labelH2_->setFont(fett);

    // Percentages stand under the percentages, money in a column of its own.
    raster->addWidget(new QLabel(QStringLiteral("Summe Ausgaben:"), this), zeile, 0);
    raster->addWidget(labelF2_, zeile, 2);
    raster->addWidget(labelI2_, zeile++, 3);
    // The two treasure captions span columns 0 and 1, with their amounts in column 3 under the
    // money column.
    raster->addWidget(new QLabel(QStringLiteral("Staatsschatz vor Ausgaben:"), this), zeile, 0, 1, 2);
    raster->addWidget(labelG2_, zeile++, 3);
    raster->addWidget(new QLabel(QStringLiteral("Staatsschatz nach Ausgaben:"), this), zeile, 0, 1, 2);
    raster->addWidget(labelH2_, zeile++, 3);

    auto *command1 =
        knopf(this, QStringLiteral("Fenster schließen"), QStringLiteral("Command1"), Eingabetaste::Ignoriert);
    connect(command1, &QPushButton::clicked, this, &QDialog::accept);
    auto *knoepfe = knopfZeileRechts({command1});

    auto *layout = fensterSpalte(this);
    layout->setSpacing(12);
    layout->addWidget(label2);
    layout->addLayout(summeZeile);
    layout->addWidget(check1);
    layout->addSpacing(4);
    layout->addLayout(raster);
    layout->addSpacing(4);
    layout->addLayout(knoepfe);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The treasure before expenses is set once, because nothing in this window changes it.
    labelG2_->setText(anzeigeText(geldFormat(s_.SchatzSumme)));
    anteileAnzeigen();
    // The box shows the state's own budget, which needs no checking: a total
    // of ten characters (a large or negative one) would otherwise greet the
    // player with a warning about a number he never typed.
    {
        // The blocker holds back textChanged while the state's own total is put into the box, so
        // summeEingegeben does not check it.
        const QSignalBlocker still(text1_);
        text1_->setText(anzeigeText(haushaltsSummeText(s_)));
    }
    // The preview is filled after the box holds the state's total, so the first figures match what
    // the box shows.
    vorschauAnzeigen();
    // Connected last, so only the player's edits reach summeEingegeben.
    connect(text1_, &QLineEdit::textChanged, this, &Haushalt2::summeEingegeben);
}

// Runs on every change of the text, keystroke by keystroke. When haushaltsSummeEingeben returns a
// warning, the message is shown and the preview is skipped, so it keeps the figures of the last
// total that passed.
void Haushalt2::summeEingegeben(const QString &text) {
    if (const auto warnung = haushaltsSummeEingeben(s_, text.toStdString())) {
        dialoge_.meldung(*warnung);
        return;
    }
    vorschauAnzeigen();
}

// The sum of the three shares is read as text from the state and shown in the percent column.
void Haushalt2::anteileAnzeigen() { labelF2_->setText(anzeigeText(anteilSummeText(s_))); }

// The total expenses and the treasure after expenses come from a single ausgabenVorschau of the
// current state.
void Haushalt2::vorschauAnzeigen() {
    const AusgabenVorschau v = ausgabenVorschau(s_);
    labelI2_->setText(anzeigeText(geldFormat(v.summe)));
    labelH2_->setText(anzeigeText(geldFormat(v.nachher)));
}

// The window is centred on the screen after Qt's own show handling, each time it is shown.
void Haushalt2::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    aufBildschirmMitte(this);
}

}  // namespace keltosar
