// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/statistikfenster.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/bausteine.h"
#include "app/ui/texte.h"

namespace keltosar {

// Only the weight changes; the label's family and size stay.
void fett(QLabel *label) {
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
}

// Builds the heading, a sunken panel holding `raster_`, and a centred close button; a subclass
// fills `raster_` through `zeile` and then calls `fertig`.
StatistikFenster::StatistikFenster(const char *name, const QString &titel, const std::string &ueberschrift,
                                   QWidget *parent)
    : QDialog(parent) {
    fensterAnlegen(this, name, titel);

    auto *kopf = new QLabel(anzeigeText(ueberschrift), this);
    kopf->setObjectName(QStringLiteral("Ueberschrift"));
    // Plain text, so that characters in the heading are never read as markup.
    kopf->setTextFormat(Qt::PlainText);
    QFont kopfFont = kopf->font();
    kopfFont.setPointSizeF(kopfFont.pointSizeF() * 1.25);
    kopfFont.setBold(true);
    kopf->setFont(kopfFont);
    kopf->setStyleSheet(QStringLiteral("color: #5a3a12;"));

    // The figures sit on a sunken panel, so that they read as one table.
    auto *tafel = new QFrame(this);
    tafel->setObjectName(QStringLiteral("Tafel"));
    tafel->setFrameShape(QFrame::StyledPanel);
    tafel->setFrameShadow(QFrame::Sunken);
    // The grid belongs to the panel `tafel`; `zeile` finds the panel again through the grid's
    // parent widget, so every row's labels are children of the panel.
    raster_ = new QGridLayout(tafel);
    raster_->setContentsMargins(16, 12, 16, 12);
    raster_->setHorizontalSpacing(24);
    raster_->setVerticalSpacing(6);

    auto *command1 =
        knopf(this, QStringLiteral("Fenster schließen"), QStringLiteral("Command1"), Eingabetaste::Drueckt);
    command1->setMinimumWidth(130);
    connect(command1, &QPushButton::clicked, this, &QDialog::accept);
    auto *knoepfe = knopfZeileMitte(command1);

    auto *layout = fensterSpalte(this);
    layout->setSpacing(14);
    layout->addWidget(kopf);
    layout->addWidget(tafel);
    layout->addLayout(knoepfe);
}

QLabel *StatistikFenster::zeile(int reihe, const QString &beschriftung, const char *wertName, const QString &wert,
                                const QString &tipp) {
    QWidget *tafel = raster_->parentWidget();
    auto *links = new QLabel(beschriftung, tafel);
    links->setObjectName(QString::fromLatin1(wertName) + QStringLiteral("_Text"));
    links->setToolTip(tipp);
    auto *rechts = new QLabel(wert, tafel);
    rechts->setObjectName(QString::fromLatin1(wertName));
    rechts->setTextFormat(Qt::PlainText);
    rechts->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rechts->setToolTip(tipp);
    raster_->addWidget(links, reihe, 0);
    raster_->addWidget(rechts, reihe, 1);
    // The value label is returned so that the caller can change it further, e.g. make a sum bold
    // with `fett`.
    return rechts;
}

// The window takes the layout's size hint as its fixed size, so the player cannot resize it.
void StatistikFenster::fertig() { layout()->setSizeConstraint(QLayout::SetFixedSize); }

}  // namespace keltosar
