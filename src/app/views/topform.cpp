// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/topform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <string>

#include "app/ui/bausteine.h"
#include "engine/persist/topliste.h"

namespace keltosar {

namespace {
// The columns name, duration and score; the rank stands in an extra column 0 before them.
constexpr int kSpalten = 3;

QLabel *zelle(const QString &text, Qt::Alignment ausrichtung, QWidget *eltern) {
    auto *label = new QLabel(text, eltern);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(ausrichtung | Qt::AlignVCenter);
    // The cells touch each other, so that a marked row reads as one band.
    label->setContentsMargins(10, 3, 10, 3);
    return label;
}

void markieren(QLabel *label) {
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, QColor(0xf3, 0xdf, 0x9b));
    p.setColor(QPalette::WindowText, QColor(0x4a, 0x30, 0x08));
    label->setPalette(p);
    // Without filling its background a label does not paint the palette's window colour, and the
    // marked band would not show.
    label->setAutoFillBackground(true);
}
}  // namespace

// The listed hints give a title bar with system menu, minimize and close buttons, but no maximize
// button.
Topform::Topform(const Spielstand &s, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Topform"));
    setWindowTitle(QStringLiteral("Keltosar Top 10"));
    setAttribute(Qt::WA_DeleteOnClose);

    const auto zeilen = topZeilen(s.Dateien.topListe);
    // This game's own entry is marked once the game has gone into the list;
    // among equal entries the first one counts.
    if (s.TopEingetragen == kAn) {
        // The entry is compared as text, as the list holds it: a duration of 37 and a score of
        // 1250 become "37" and "1250", and name, duration and score must all match.
        const std::array<std::string, kSpalten> eigene = {s.Spielername, std::to_string(s.Spieldauer),
                                                          std::to_string(s.Score)};
        // The loop stops once `markiert_` is set, so only the first equal row is marked; rows
        // count from 1, hence r + 1.
        for (std::size_t r = 0; r < zeilen.size() && markiert_ == 0; ++r)
            if (zeilen[r] == eigene) markiert_ = static_cast<int>(r) + 1;
    }

    auto *raster = new QGridLayout;
    // No horizontal gap, so the cells of a marked row join into one coloured band.
    raster->setHorizontalSpacing(0);
    raster->setVerticalSpacing(2);
    const Qt::Alignment ausrichtung[kSpalten] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const char *koepfe[kSpalten] = {"Name:", "Dauer:", "Score:"};
    for (int k = 0; k < kSpalten; ++k) {
        QLabel *kopf = zelle(QString::fromLatin1(koepfe[k]), ausrichtung[k], this);
        QFont f = kopf->font();
        f.setBold(true);
        kopf->setFont(f);
        raster->addWidget(kopf, 0, k + 1);
    }
    // Rows 1 to kTopPlaetze are always built and `zeilen` is read at r - 1, so the list must hold
    // at least kTopPlaetze rows.
    for (int r = 1; r <= static_cast<int>(kTopPlaetze); ++r) {
        QLabel *rang = zelle(QStringLiteral("%1.").arg(r), Qt::AlignRight, this);
        rang->setObjectName(QStringLiteral("Rang%1").arg(r));
        raster->addWidget(rang, r, 0);
        if (r == markiert_) markieren(rang);
        for (int k = 0; k < kSpalten; ++k) {
            const std::string &text = zeilen[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(k)];
            QLabel *label1 = zelle(QString::fromStdString(text), ausrichtung[k], this);
            // Value labels are numbered row by row from 0: row 1 gives Label1_0 to Label1_2, row 2
            // Label1_3 to Label1_5, and row 10, score column gives 3 * 10 - 3 + 2 = 29.
            label1->setObjectName(QStringLiteral("Label1_%1").arg(kSpalten * r - kSpalten + k));
            if (r == markiert_) markieren(label1);
            raster->addWidget(label1, r, k + 1);
        }
    }
    // Wide enough for an 18-character name and the longest scores, so that
    // the columns do not jump from one list to the next.
    raster->setColumnMinimumWidth(1, 200);
    raster->setColumnMinimumWidth(2, 80);
    raster->setColumnMinimumWidth(3, 100);

    auto *command1 = knopf(this, QStringLiteral("OK"), QStringLiteral("Command1"), Eingabetaste::Drueckt,
                           QStringLiteral("Fenster schließen"));
    command1->setMinimumWidth(100);
    connect(command1, &QPushButton::clicked, this, &QWidget::close);
    auto *knoepfe = knopfZeileMitte(command1);

    auto *layout = fensterSpalte(this);
    layout->setSpacing(16);
    layout->addLayout(raster);
    layout->addLayout(knoepfe);
    // The window takes the layout's size hint as its fixed size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Topform::oeffnen() { nebenfensterZeigen(this, zentriert_); }

}  // namespace keltosar
