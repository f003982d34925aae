// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/qtdialoge.h"

#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "app/military/result1.h"
#include "app/military/result2.h"
#include "app/military/schlachtfenster.h"
#include "app/policy/pleitefenster.h"
#include "app/sim/verloren.h"
#include "app/ui/texte.h"
#include "engine/military/schlacht.h"

namespace keltosar {

namespace {
QMessageBox::Icon symbolFuer(Symbol s) {
    switch (s) {
        case Symbol::Information:
            return QMessageBox::Information;
        case Symbol::Ausrufezeichen:
            return QMessageBox::Warning;
        case Symbol::Frage:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}
// Qt wraps a message at about half the screen's width, which breaks the
// game's padded one-liners mid-sentence and reflows its explicit line
// breaks. A message keeps its own lines as long as they fit a readable
// width; a line longer than that wraps into lines of even length.
void zeilenBreite(QMessageBox &box) {
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) return;
    const QFontMetrics fm = label->fontMetrics();
    int breiteste = 0;
    for (const QString &zeile : box.text().split(QLatin1Char('\n')))
        breiteste = std::max(breiteste, fm.horizontalAdvance(zeile));
    const QScreen *schirm = box.screen();
    const int schirmBreite = schirm != nullptr ? schirm->availableGeometry().width() : 1024;
    const int hoechstens =
        std::max(fm.averageCharWidth() * 30, std::min(fm.averageCharWidth() * 85, schirmBreite * 2 / 3));
    int breite = breiteste;
    if (breiteste > hoechstens) {
        const int zeilen = (breiteste + hoechstens - 1) / hoechstens;
        // A little room at the end of each line for the word that would
        // otherwise spill over onto a line of its own.
        breite = std::min(hoechstens, breiteste / zeilen + fm.averageCharWidth() * 6);
    }
    label->setMinimumWidth(breite + fm.averageCharWidth());
}

}  // namespace

std::unique_ptr<QMessageBox> nachrichtenBox(Symbol symbol, const std::string &titel, const std::string &text,
                                            Knoepfe knoepfe, QWidget *eltern) {
    QMessageBox::StandardButtons knoepfeQt = QMessageBox::Ok;
    QMessageBox::StandardButton vorgabe = QMessageBox::Ok;
    switch (knoepfe) {
        case Knoepfe::Ok:
            break;
        case Knoepfe::OkAbbrechen:
            knoepfeQt = QMessageBox::Ok | QMessageBox::Cancel;
            break;
        case Knoepfe::JaNein:
            knoepfeQt = QMessageBox::Yes | QMessageBox::No;
            vorgabe = QMessageBox::Yes;
            break;
    }
    auto box =
        std::make_unique<QMessageBox>(symbolFuer(symbol), anzeigeText(titel), anzeigeText(text), knoepfeQt, eltern);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(vorgabe);
    zeilenBreite(*box);
    return box;
}

void QtDialoge::meldung(const Meldung &m) { nachrichtenBox(m.symbol, m.titel, m.text, Knoepfe::Ok, eltern_)->exec(); }

bool QtDialoge::frage(const Frage &f) {
    const auto box = nachrichtenBox(f.symbol, f.titel, f.text, f.knoepfe, eltern_);
    box->exec();
    const QAbstractButton *geklickt = box->clickedButton();
    return geklickt != nullptr &&
           (geklickt == box->button(QMessageBox::Ok) || geklickt == box->button(QMessageBox::Yes));
}

void QtDialoge::verloren(const std::string &text) {
    Verloren fenster(anzeigeText(text), static_cast<bool>(verlauf_), eltern_);
    // The charts open once the window is closed, so that they are not held
    // behind a modal window.
    if (fenster.exec() == Verloren::kVerlaufAnsehen && verlauf_) verlauf_();
}

int QtDialoge::pleite(const std::string &schatzText) {
    Pleite fenster(anzeigeText(schatzText), eltern_);
    fenster.exec();
    return fenster.massnahme();
}

void QtDialoge::schlacht(const SchlachtBericht &b, const Fenster &ok) {
    Schlacht fenster(b, ok, eltern_);
    if (b.klang && schlachtKlang_) schlachtKlang_();
    fenster.exec();
}

int QtDialoge::siegWahl(const SiegLage &lage) {
    Result1 fenster(lage, eltern_);
    fenster.exec();
    return fenster.wahl();
}

void QtDialoge::result2(const std::string &text) {
    Result2 fenster(anzeigeText(text), eltern_);
    fenster.exec();
}

void QtDialoge::jahrAnzeigen(int16_t jahr) {
    if (jahrAnzeige_) jahrAnzeige_(jahr);
}

void QtDialoge::scoreAnzeigen(int32_t score) {
    if (scoreAnzeige_) scoreAnzeige_(score);
}

void QtDialoge::beschaeftigt(bool an) {
    if (!eltern_) return;
    if (an) {
        eltern_->setCursor(Qt::WaitCursor);
    } else {
        eltern_->unsetCursor();
    }
}

}  // namespace keltosar
