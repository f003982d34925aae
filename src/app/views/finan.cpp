// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/finan.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

#include "engine/base/zahlen.h"
#include "engine/views/statistik.h"

namespace keltosar {

namespace {
// geldFormat lays out the amount, and the result is only wrapped as a QString.
QString geld(int64_t betrag) { return QString::fromStdString(geldFormat(betrag)); }

// A group heading: bold, with its colour set through WindowText, the palette role a QLabel draws
// its text in.
QLabel *gruppe(const QString &text, const char *name, const QColor &farbe, QWidget *eltern) {
    auto *label = new QLabel(text, eltern);
    label->setObjectName(QString::fromLatin1(name));
    fett(label);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, farbe);
    label->setPalette(p);
    return label;
}

// A sunken horizontal line spanning both columns, drawn above each total.
QFrame *strich(QWidget *eltern) {
    auto *linie = new QFrame(eltern);
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    return linie;
}
}  // namespace

// The figures are read once, in this constructor; the window shows the state as it was when
// opened.
Finan::Finan(Spielstand &s, QWidget *parent)
    : StatistikFenster("Finan", QStringLiteral("Finanzen"),
                       statistikUeberschrift("Die Finanzen deines Machtbereichs", s), parent) {
    const FinanzWerte f = finanzWerte(s);
    QGridLayout *r = raster();
    // The labels are created as children of the raster's own widget. That is where summe's
    // findChild looks for them.
    QWidget *tafel = r->parentWidget();
    // A total row is bold throughout. zeile returns one label, and the other is looked up by the
    // row's name plus "_Text", which relies on zeile naming its label that way.
    const auto summe = [this, tafel](int reihe, const QString &text, const char *name, int64_t betrag,
                                     const QString &tipp) {
        fett(zeile(reihe, text, name, geld(betrag), tipp));
        fett(tafel->findChild<QLabel *>(QString::fromLatin1(name) + QStringLiteral("_Text")));
    };

    // Row 0, spanning both columns: the layout is expenses in rows 0–5, a gap in row 6, income in
    // rows 7–13, a gap in row 14, a line in row 15 and the treasury in row 16.
    r->addWidget(gruppe(QStringLiteral("Ausgaben:"), "Ausgaben", QColor(192, 0, 0), tafel), 0, 0, 1, 2);
    zeile(1, QStringLiteral("Landwirtschaft:"), "Agrar", geld(f.agrar),
          QStringLiteral("Der Anteil des Haushalts, den du unter \"Ausgaben einstellen\" der Landwirtschaft "
                         "gibst. Er hebt die Ernte."));
    zeile(2, QStringLiteral("Handwerk + Handel:"), "Handel", geld(f.handel),
          QStringLiteral("Der Anteil des Haushalts für Handwerk und Handel, eingestellt unter \"Ausgaben "
                         "einstellen\". Er hebt die städtische Produktion."));
    zeile(3, QStringLiteral("Wissenschaft + Kultur:"), "Kultur", geld(f.kultur),
          QStringLiteral("Der Anteil des Haushalts für Wissenschaft und Kultur, eingestellt unter \"Ausgaben "
                         "einstellen\"."));
    r->addWidget(strich(tafel), 4, 0, 1, 2);
    // The tooltip says army pay and rent are not in this total, so it is not the whole year's
    // spending.
    summe(5, QStringLiteral("Summe Ausgaben:"), "SummeAusgaben", f.summeAusgaben,
          QStringLiteral("Die drei Ausgaben zusammen; Sold und Miete der Armee kommen eigens hinzu."));

    // Row 6 stays empty; its minimum height of 12 only separates the expense group from the income
    // group.
    r->setRowMinimumHeight(6, 12);
    r->addWidget(gruppe(QStringLiteral("Einnahmen:"), "Einnahmen", QColor(0, 0, 192), tafel), 7, 0, 1, 2);
    zeile(8, QStringLiteral("Steuern:"), "Steuern", geld(f.steuern),
          QStringLiteral("Was die Steuern deines Machtbereichs im letzten Jahr eingebracht haben, nach dem "
                         "Steuersatz unter \"Einnahmen einstellen\"."));
    zeile(9, QStringLiteral("Zölle:"), "Zoelle", geld(f.zoelle),
          QStringLiteral("Die Zölle aller Provinzen im letzten Jahr, nach dem Zollsatz unter \"Einnahmen "
                         "einstellen\"."));
    zeile(10, QStringLiteral("Pacht:"), "Pacht", geld(f.pacht),
          QStringLiteral("Der Pachtzins mal den Äckern des Palastes: was die Palastgüter im Jahr einbringen."));
    zeile(11, QStringLiteral("Justiz:"), "Justiz", geld(f.justiz),
          QStringLiteral("Bußgelder und Gebühren der Gerichte aller Provinzen im letzten Jahr."));
    r->addWidget(strich(tafel), 12, 0, 1, 2);
    // The total is read from f.summeEinnahmen as the engine computed it, not added up from the
    // four rows above.
    summe(13, QStringLiteral("Summe Einnahmen:"), "SummeEinnahmen", f.summeEinnahmen,
          QStringLiteral("Steuern, Zölle, Pacht und Justiz zusammen."));

    // Row 14 is a second 12-pixel gap, keeping the treasury apart from the income block.
    r->setRowMinimumHeight(14, 12);
    r->addWidget(strich(tafel), 15, 0, 1, 2);
    // The treasury shows only as a total here; the Kontostand window lists it land by land.
    summe(16, QStringLiteral("Staatsschatz:"), "Staatsschatz", f.staatsschatz,
          QStringLiteral("Das Geld in den Kassen aller Länder deines Machtbereichs zusammen, wie es das Fenster "
                         "\"Kontostand\" Land für Land zeigt."));
    // Called after every row is in place, as the last step of building the window.
    fertig();
}

}  // namespace keltosar
