// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/landesinfo.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ui/bausteine.h"
#include "engine/views/kartenlage.h"
#include "engine/views/landinfo.h"

namespace keltosar {

namespace {

// Builds one value label from a UTF-8 string, gives it the object name it is looked up by, and
// lets the player select its text with the mouse.
QLabel *neuesLabel(const char *name, const std::string &text, QWidget *eltern) {
    auto *l = new QLabel(QString::fromStdString(text), eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

}  // namespace

// The land's figures are read once, here, into `info`; the window shows them as they were when it
// was built and does not follow later changes of the state.
Landesinfo::Landesinfo(const Spielstand &s, int land, QWidget *parent) : QDialog(parent) {
    fensterAnlegen(this, "Landesinfo", QStringLiteral("Landesinformation"));
    const Landinfo info = landinfo(s, land);

    QLabel *label1 = neuesLabel("Label1", info.ueberschrift, this);
    QFont gross = label1->font();
    // The heading is 1.4 times the inherited size, e.g. 10 pt becomes 14 pt, and bold.
    gross.setPointSizeF(gross.pointSizeF() * 1.4);
    gross.setBold(true);
    label1->setFont(gross);

    auto *raster = new QGridLayout;
    raster->setHorizontalSpacing(16);
    // Each row holds a reference to a string inside `info`; `neuesLabel` turns it into a QString
    // in the loop below, so the references need only last as long as this constructor.
    const struct {
        const char *beschriftung;
        const char *name;
        const std::string &wert;
        const char *tipp;
    } zeilen[] = {
        {"Abkürzung:", "Label2", info.kuerzel, "Das Kürzel des Landes, wie es auf der Karte steht."},
        {"Hauptstadt:", "Label3", info.hauptstadt, "Die Hauptstadt, von der aus das Land regiert wird."},
        {"Einwohner:", "Label4", info.einwohner,
         "Die Menschen, die in diesem Land leben. Geburten, Tod, Wanderung und Seuchen ändern ihre Zahl mit "
         "jedem Jahreswechsel."},
        {"Kasse:", "Label5", info.kasse,
         "Das Geld in der Kasse dieses Landes. Jedes Land hat seine eigene Kasse, auch als Provinz eines "
         "Reichs."},
    };
    int reihe = 0;
    // Each row gets its caption in column 0 and its value in column 1; the caption is named like
    // the value plus "_Text", and both carry the same tooltip.
    for (const auto &z : zeilen) {
        auto *text = new QLabel(QString::fromUtf8(z.beschriftung), this);
        text->setObjectName(QString::fromLatin1(z.name) + QStringLiteral("_Text"));
        QLabel *wert = neuesLabel(z.name, z.wert, this);
        text->setBuddy(wert);
        text->setToolTip(QString::fromUtf8(z.tipp));
        wert->setToolTip(QString::fromUtf8(z.tipp));
        raster->addWidget(text, reihe, 0);
        raster->addWidget(wert, reihe, 1);
        ++reihe;
    }
    // Only the value column takes the spare width, so the captions keep their natural width and
    // the values line up after them.
    raster->setColumnStretch(1, 1);

    QLabel *label10 = neuesLabel("Label10", info.status, this);
    QLabel *label20 = neuesLabel("Label20", info.provinzen, this);
    // Two lines high: a realm of many lands wraps instead of widening the window.
    label20->setWordWrap(true);
    label20->setMinimumHeight(2 * label20->fontMetrics().lineSpacing());
    label20->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel *label30 = neuesLabel("Label30", info.handel, this);
    label10->setToolTip(
        QStringLiteral("Ob das Land ein selbständiger Staat ist oder als Provinz zu einem Reich "
                       "gehört, und zu welchem."));
    label20->setToolTip(
        QStringLiteral("Die Länder, über die dieses Land herrscht, es selbst eingeschlossen. "
                       "Eine Provinz führt hier keine eigenen Länder."));
    label30->setToolTip(
        QStringLiteral("Ob Babylonien mit diesem Land Handel treibt. Jedes laufende Abkommen "
                       "hebt Babyloniens Einnahmen und bringt dem Partner jedes Jahr Geld."));

    auto *command1 =
        knopf(this, QStringLiteral("Fenster schließen"), QStringLiteral("Command1"), Eingabetaste::Drueckt);
    connect(command1, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = fensterSpalte(this, {18, 14, 18, 14});
    layout->setSpacing(8);
    layout->addWidget(label1);
    layout->addSpacing(6);
    layout->addLayout(raster);
    layout->addSpacing(6);
    layout->addWidget(label10);
    layout->addWidget(label20);
    layout->addWidget(label30);
    layout->addSpacing(6);
    layout->addWidget(command1, 0, Qt::AlignRight);
    // The width is fixed first, so that the wrapping label below knows its width; the height is
    // then taken from the layout's hint once, which holds because the texts never change after
    // construction.
    setFixedWidth(360);
    setFixedHeight(sizeHint().height());
}

void Landesinfo::nebenKarte(const QWidget &karte, int land) {
    const QScreen *bildschirm = karte.screen();
    // Without a screen, or for a land number outside 1 to kLaender, the window is not moved and
    // keeps the place the window system gives it.
    if (bildschirm == nullptr || land < 1 || land > kLaender) return;
    // The frame is not known before the window is shown; the main window's
    // own frame is the best guess for it.
    const QWidget *haupt = karte.window();
    // The frame thickness as a size, e.g. a frame of 1000 x 700 around a client area of 984 x 669
    // gives 16 x 31, added to this window's own size to get its outer size.
    const QSize rahmen = haupt->frameGeometry().size() - haupt->geometry().size();
    const Rechteck &umriss = kartenLage(land).umriss;
    // The land's outline is in the map widget's coordinates; mapping its top-left corner to the
    // screen and keeping its size gives the land's box in screen coordinates, as `landesinfoPlatz`
    // needs.
    const QRect landKasten(karte.mapToGlobal(QPoint(umriss.x, umriss.y)), QSize(umriss.breite, umriss.hoehe));
    const QRect karteKasten(karte.mapToGlobal(QPoint(0, 0)), karte.size());
    // For a window, `move` sets the position of its outer frame, which matches the outer size
    // passed in here.
    move(landesinfoPlatz(size() + rahmen, karteKasten, landKasten, bildschirm->availableGeometry()));
}

QPoint landesinfoPlatz(const QSize &fenster, const QRect &karte, const QRect &land, const QRect &bildschirm) {
    constexpr int kAbstand = 8;
    // The land's box grown by 8 pixels on every side, so a window that stops closer than that to
    // the land still counts as covering it.
    const QRect frei = land.adjusted(-kAbstand, -kAbstand, kAbstand, kAbstand);
    // The x and y that put the window's right or bottom edge flush with the map's, used for the
    // map's inner corners below.
    const int rechts = karte.x() + karte.width() - fenster.width();
    const int unten = karte.y() + karte.height() - fenster.height();
    // Right of the map, left of it, below and above, each 8 pixels away and lined up with the
    // map's top or left edge, tried in that order.
    const QPoint daneben[] = {
        {karte.x() + karte.width() + kAbstand, karte.y()},
        {karte.x() - kAbstand - fenster.width(), karte.y()},
        {karte.x(), karte.y() + karte.height() + kAbstand},
        {karte.x(), karte.y() - kAbstand - fenster.height()},
    };
    // The first of these that lies wholly on the screen is taken without measuring the land at
    // all.
    for (const QPoint &p : daneben)
        if (bildschirm.contains(QRect(p, fenster))) return p;

    // Clamps a position so the window lies on the screen: with a screen from x 0 and 1920 wide and
    // a window 376 wide, x is held to 0 to 1544, so 1700 becomes 1544; a window wider than the
    // screen keeps the screen's left edge, as `max` is applied last.
    const auto aufDenSchirm = [&](QPoint p) {
        p.setX(std::max(bildschirm.x(), std::min(p.x(), bildschirm.x() + bildschirm.width() - fenster.width())));
        p.setY(std::max(bildschirm.y(), std::min(p.y(), bildschirm.y() + bildschirm.height() - fenster.height())));
        return p;
    };
    const QPoint ecken[] = {karte.topLeft(), {rechts, karte.y()}, {karte.x(), unten}, {rechts, unten}};
    // The clamped right-hand position stands as the answer until a candidate covers less; -1 marks
    // that no area has been measured yet.
    QPoint best = aufDenSchirm(daneben[0]);
    qint64 wenigste = -1;
    // The four places beside the map come before the four corners inside it, so a free place
    // beside the map wins over a free corner.
    for (const QPoint &roh : {daneben[0], daneben[1], daneben[2], daneben[3], ecken[0], ecken[1], ecken[2], ecken[3]}) {
        const QPoint p = aufDenSchirm(roh);
        const QRect bedeckt = QRect(p, fenster).intersected(frei);
        // The area is multiplied in 64 bits; without overlap the intersection is empty and its
        // area 0.
        const qint64 flaeche = static_cast<qint64>(bedeckt.width()) * bedeckt.height();
        if (flaeche == 0) return p;
        // Only a strictly smaller area replaces the best, so among equal areas the earlier
        // candidate stays.
        if (wenigste < 0 || flaeche < wenigste) {
            wenigste = flaeche;
            best = p;
        }
    }
    return best;
}

}  // namespace keltosar
