// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/policy/haushalt1.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QVBoxLayout>
#include <array>

#include "app/ui/bausteine.h"
#include "app/ui/texte.h"
#include "engine/policy/einnahmen.h"

namespace keltosar {

namespace {
// One revenue slider row: which revenue it sets, the object names of its slider and value label,
// and its caption.
struct Regler {
    Einnahme einnahme;
    const char *name;
    const char *anzeige;
    const char *beschriftung;
};
// The table's order is the order of the grid rows, top to bottom.
constexpr std::array<Regler, 3> kRegler = {{
    {Einnahme::Steuern, "Slider1", "LabelA2", "Steuern:"},
    {Einnahme::Zoelle, "Slider2", "LabelB2", "Zölle:"},
    {Einnahme::Pachtzinsen, "Slider3", "LabelC2", "Pachtzinsen:"},
}};
// Option k stands for justice number k + 1, so the buttons carry 1 to 3, the same numbers
// s_.Justiz holds and justizSetzen receives.
constexpr std::array<const char *, 3> kJustiz = {"nachsichtig", "ausgleichend", "hart"};
}  // namespace

// Nothing here is held back for a later commit: every slider move and option click writes the
// state at once, so closing the window has nothing left to save.
Haushalt1::Haushalt1(Spielstand &s, QWidget *parent) : QDialog(parent), s_(s) {
    fensterAnlegen(this, "Haushalt1", QStringLiteral("Einstellungen der Einnnahmen"));

    auto *label1 = fensterUeberschrift(this, anzeigeText(einnahmenUeberschrift(s_)), QStringLiteral("Label1"));

    auto *raster = new QGridLayout;
    raster->setHorizontalSpacing(12);
    raster->setVerticalSpacing(10);
    raster->setColumnMinimumWidth(1, 240);
    raster->setColumnMinimumWidth(2, 70);
    int zeile = 0;
    for (const Regler &r : kRegler) {
        auto *beschriftung = new QLabel(QString::fromUtf8(r.beschriftung), this);
        // Each slider takes its range from einnahmeRegler and its start value from the current
        // state.
        auto *regler =
            schieberegler(this, einnahmeRegler(r.einnahme), einnahmeWert(s_, r.einnahme), QString::fromLatin1(r.name));
        auto *anzeige = new QLabel(anzeigeText(einnahmeAnzeige(s_, r.einnahme)), this);
        anzeige->setObjectName(QString::fromLatin1(r.anzeige));
        anzeige->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        beschriftung->setBuddy(regler);
        // Connected after the opening value is set, so that opening and closing
        // without touching anything changes nothing.
        const Einnahme e = r.einnahme;
        // The handler writes the new value and then rereads the label text from the state, so the
        // label shows what the state kept after the write. The label pointer it captures belongs
        // to this window, which is also the context of the connection.
        connect(regler, &QSlider::valueChanged, this, [this, e, anzeige](int wert) {
            einnahmeSetzen(s_, e, wert);
            anzeige->setText(anzeigeText(einnahmeAnzeige(s_, e)));
        });
        raster->addWidget(beschriftung, zeile, 0);
        raster->addWidget(regler, zeile, 1);
        raster->addWidget(anzeige, zeile, 2);
        ++zeile;
    }

    auto *justiz = new QGroupBox(QStringLiteral("Justiz"), this);
    justiz->setObjectName(QStringLiteral("Frame1"));
    auto *gruppe = new QButtonGroup(this);
    auto *optionen = new QHBoxLayout(justiz);
    optionen->setSpacing(24);
    for (std::size_t k = 0; k < kJustiz.size(); ++k) {
        const int nummer = static_cast<int>(k) + 1;
        auto *option = wahlknopf(justiz, QString::fromUtf8(kJustiz[k]), QStringLiteral("Option%1").arg(nummer));
        // Only the option whose number equals s_.Justiz starts checked; with a value outside 1 to
        // 3, none is.
        option->setChecked(s_.Justiz == nummer);
        gruppe->addButton(option, nummer);
        optionen->addWidget(option);
    }
    optionen->addStretch();
    // The clicked button's id is the justice number and goes straight into the state.
    connect(gruppe, &QButtonGroup::idClicked, this, [this](int nummer) { justizSetzen(s_, nummer); });

    auto *command1 = knopf(this, QStringLiteral("Fenster schließen"), QStringLiteral("Command1"), Eingabetaste::Drueckt,
                           QStringLiteral("Fenster schließen"));
    // Closing only accepts, because all changes are already in the state.
    connect(command1, &QPushButton::clicked, this, &QDialog::accept);
    auto *knoepfe = knopfZeileRechts({command1});

    auto *layout = fensterSpalte(this);
    layout->setSpacing(12);
    layout->addWidget(label1);
    layout->addLayout(raster);
    layout->addWidget(justiz);
    layout->addSpacing(4);
    layout->addLayout(knoepfe);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The window is centred after Qt's own show handling, again on each showing.
void Haushalt1::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    aufBildschirmMitte(this);
}

}  // namespace keltosar
