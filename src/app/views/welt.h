// SPDX-License-Identifier: GPL-3.0-or-later
// The world window "Die Welt": the eighteen lands, each realm in its own
// colour (Babylonia's in the colours the main map gives it), the codes,
// marks for Babylonia's wars and trade partners, and a legend. A land is
// chosen with the mouse or the keyboard and opens its land information.
// The window stays open beside the main window and follows each year turn.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

#include "engine/military/lage.h"
#include "engine/state/spielstand.h"

class QLabel;
class QScrollArea;

namespace keltosar {

// The map of the world window: drawn from the game's own map pictures,
// pixel for pixel and whole-number enlarged on dense screens, with the
// codes and marks drawn sharp on top.
class Weltkarte : public QWidget {
    Q_OBJECT
public:
    explicit Weltkarte(QWidget *parent = nullptr);

    // What the map shows; `reihenfolge` is the order the keys walk the lands in.
    void zeigen(const Weltlage &lage, std::vector<int> reihenfolge);
    int auswahl() const { return auswahl_; }
    void waehlen(int land);
    // The land under a point of the map (0 on sea and rim).
    int landBei(QPoint punkt) const;
    // The map as drawn at the given pixel density, marks included.
    QImage bild(qreal dichte = 1.0) const;

    QSize sizeHint() const override;

    // The colour the world map gives the realm of a head land.
    static QColor reichsFarbe(int haupt);

signals:
    void ausgewaehlt(int land);
    void oeffnen(int land);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void laden();
    void zeichnen(QPainter &p, qreal dichte) const;
    bool schritt(int richtung);

    QImage basis_;
    std::vector<QImage> umrisse_;
    std::vector<uint8_t> landAn_;  // the land of each map pixel, 0 for none
    QImage gefaerbt_;
    Weltlage lage_;
    std::vector<int> reihenfolge_;
    int auswahl_ = kBabylonien;
};

class Welt : public QWidget {
    Q_OBJECT
public:
    // `landOeffnen` shows a land's information as the main window does.
    Welt(const Spielstand &s, std::function<void(int)> landOeffnen, QWidget *parent = nullptr);

    // Shows the window, centred the first time, and brings it to the front.
    void oeffnen();
    void aktualisieren();

    Weltkarte *karte() const { return karte_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void auswahlZeigen(int land);

    const Spielstand &s_;
    std::function<void(int)> landOeffnen_;
    Weltlage lage_;
    QLabel *ueberschrift_ = nullptr;
    Weltkarte *karte_ = nullptr;
    QLabel *auswahl_ = nullptr;
    QLabel *legende_ = nullptr;
    QLabel *beziehungen_ = nullptr;
    QScrollArea *rolle_ = nullptr;  // the content, which scrolls where the screen is too small
    bool zentriert_ = false;
};

}  // namespace keltosar
