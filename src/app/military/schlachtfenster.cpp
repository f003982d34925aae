// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/military/schlachtfenster.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ui/bausteine.h"
#include "app/ui/kunst.h"
#include "app/ui/texte.h"

namespace keltosar {

namespace {

// A picture box: a sunken frame around the picture. A side without
// chariots keeps the box's room but shows only the window's background, so
// it does not read as a picture that failed to load.
QFrame *bilderrahmen(QWidget *eltern, const QString &bild, const QString &name, bool zeigen) {
    auto *rahmen = new QFrame(eltern);
    rahmen->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    const int rand = 3 + rahmen->frameWidth();
    auto *feld = new KunstFeld(bild, rahmen);
    feld->setObjectName(name);
    if (!zeigen) {
        feld->leeren();
        rahmen->setFrameStyle(QFrame::NoFrame);
    }
    auto *innen = new QVBoxLayout(rahmen);
    const int innenRand = rand - rahmen->frameWidth();
    innen->setContentsMargins(innenRand, innenRand, innenRand, innenRand);
    innen->addWidget(feld);
    return rahmen;
}

// A label that holds the room of `zeilen` lines whatever it shows, so that
// the battle window has one size for every battle. A deployment without
// chariots ends in empty lines, which would otherwise make the label taller.
void zeilenHalten(QLabel *label, int zeilen) {
    label->setFixedHeight(zeilen * label->fontMetrics().lineSpacing() + 2);
    label->setAlignment((label->alignment() & ~Qt::AlignVertical_Mask) | Qt::AlignTop);
}

QLabel *beschriftung(QWidget *eltern, const std::string &text, const QString &name) {
    auto *label = new QLabel(anzeigeText(text), eltern);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

Schlacht::Schlacht(const SchlachtBericht &b, Fenster ok, QWidget *parent) : QDialog(parent), ok_(std::move(ok)) {
    setObjectName(QStringLiteral("Schlacht"));
    setWindowTitle(QStringLiteral("Babylonien im Krieg"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *labelA = fensterUeberschrift(this, anzeigeText(b.LabelA), QStringLiteral("LabelA"));
    labelA->setAlignment(Qt::AlignCenter);

    auto *label1 = beschriftung(this, "Babylonien", QStringLiteral("Label1"));
    auto *label2 = beschriftung(this, b.Label2, QStringLiteral("Label2"));
    QFont fett = label1->font();
    fett.setBold(true);
    for (QLabel *l : {label1, label2}) {
        l->setFont(fett);
        l->setAlignment(Qt::AlignCenter);
    }

    auto *labelB = beschriftung(this, b.LabelB, QStringLiteral("LabelB"));
    auto *labelC = beschriftung(this, b.LabelC, QStringLiteral("LabelC"));
    labelC->setWordWrap(true);
    labelC->setAlignment(Qt::AlignCenter);
    labelC->setFont(fett);

    // Babylonia on the left facing right, the enemy on the right facing left.
    auto *raster = new QGridLayout;
    raster->setHorizontalSpacing(40);
    raster->setVerticalSpacing(6);
    raster->addWidget(bilderrahmen(this, kunst::kArmeeBabylon, QStringLiteral("Picture1"), true), 0, 0,
                      Qt::AlignHCenter);
    raster->addWidget(bilderrahmen(this, kunst::kArmeeGegner, QStringLiteral("Picture2"), true), 0, 1,
                      Qt::AlignHCenter);
    raster->addWidget(label1, 1, 0);
    raster->addWidget(label2, 1, 1);
    raster->addWidget(bilderrahmen(this, kunst::kStreitwagenBabylon, QStringLiteral("Picture11"), b.streitwagenBabylon),
                      2, 0, Qt::AlignHCenter);
    raster->addWidget(bilderrahmen(this, kunst::kStreitwagenGegner, QStringLiteral("Picture21"), b.streitwagenGegner),
                      2, 1, Qt::AlignHCenter);

    auto *verluste = new QGridLayout;
    verluste->setHorizontalSpacing(40);
    verluste->setVerticalSpacing(2);
    verluste->addWidget(beschriftung(this, "Verluste:", QStringLiteral("Label3")), 0, 0);
    verluste->addWidget(beschriftung(this, "Verluste:", QStringLiteral("Label4")), 0, 1);
    verluste->addWidget(beschriftung(this, b.LabelD1, QStringLiteral("LabelD1")), 1, 0);
    verluste->addWidget(beschriftung(this, b.LabelD2, QStringLiteral("LabelD2")), 1, 1);
    verluste->addWidget(beschriftung(this, b.LabelE1, QStringLiteral("LabelE1")), 2, 0);
    verluste->addWidget(beschriftung(this, b.LabelE2, QStringLiteral("LabelE2")), 2, 1);
    verluste->setColumnStretch(0, 1);
    verluste->setColumnStretch(1, 1);

    auto *command1 = knopf(this, QStringLiteral("OK"), QStringLiteral("Command1"), Eingabetaste::Drueckt,
                           QStringLiteral("Fenster schließen"));
    command1->setMinimumWidth(100);
    connect(command1, &QPushButton::clicked, this, &Schlacht::ok);

    // What each figure of the battle is; the strengths behind the outcome
    // stay hidden, as they are everywhere in the game.
    labelB->setToolTip(
        QStringLiteral("Die Aufstellung: wie viele Soldaten und Streitwagen jede Seite in die "
                       "Schlacht führt. Der Gegner hebt sein Heer an Ort und Stelle aus den "
                       "Einwohnern seines Reichs aus."));
    labelC->setToolTip(
        QStringLiteral("Wie die Schlacht ausging. Über Sieg und Niederlage entscheiden die Größe "
                       "der Heere, ihre Streitwagen und Waffen und das Kriegsglück."));
    const struct {
        const char *name;
        const char *tipp;
    } verlustTipps[] = {
        {"LabelD1",
         "Die Soldaten, die Babylonien in dieser Schlacht verloren hat. Sie fehlen der Armee von nun "
         "an; neue stellt das Fenster \"Armee aufstellen\" auf."},
        {"LabelD2", "Die Soldaten, die der Gegner in dieser Schlacht verloren hat."},
        {"LabelE1",
         "Die Streitwagen, die Babylonien in dieser Schlacht verloren hat. Sie fehlen der Armee von nun "
         "an."},
        {"LabelE2", "Die Streitwagen, die der Gegner in dieser Schlacht verloren hat."},
    };
    for (const auto &v : verlustTipps)
        findChild<QLabel *>(QString::fromLatin1(v.name))->setToolTip(QString::fromUtf8(v.tipp));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 16);
    layout->setSpacing(10);
    layout->addWidget(labelA);
    layout->addSpacing(4);
    layout->addLayout(raster);
    layout->addSpacing(4);
    layout->addWidget(labelB);
    layout->addWidget(labelC);
    layout->addLayout(verluste);
    layout->addSpacing(4);
    layout->addLayout(knopfZeileMitte(command1));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The outcome wraps within the width of the two armies, and each text
    // keeps the room of its longest content: the deployment's four lines,
    // the longest outcome, a line of losses on each side even when a side
    // has no chariots to lose.
    labelC->setFixedWidth(raster->sizeHint().width());
    zeilenHalten(labelB, 4);
    int ausgang = 1;
    const QFontMetrics fm = labelC->fontMetrics();
    for (std::string_view text : schlachtAusgangsTexte()) {
        const QRect noetig =
            fm.boundingRect(QRect(0, 0, labelC->width(), 100 * fm.lineSpacing()), Qt::TextWordWrap, anzeigeText(text));
        ausgang = std::max(ausgang, (noetig.height() + fm.lineSpacing() - 1) / fm.lineSpacing());
    }
    zeilenHalten(labelC, ausgang);
    for (const char *name : {"LabelD1", "LabelD2", "LabelE1", "LabelE2"})
        zeilenHalten(findChild<QLabel *>(QString::fromLatin1(name)), 1);
}

void Schlacht::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    aufBildschirmMitte(this);
}

void Schlacht::closeEvent(QCloseEvent *event) {
    if (!okGedrueckt_) event->ignore();
}

void Schlacht::ok() {
    if (okGedrueckt_) return;
    okGedrueckt_ = true;
    if (ok_) ok_();
    accept();
}

}  // namespace keltosar
