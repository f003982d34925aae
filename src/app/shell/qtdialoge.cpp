#include "app/shell/qtdialoge.h"

#include <QMessageBox>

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
}  // namespace

void QtDialoge::meldung(const Meldung &m) {
    QMessageBox box(symbolFuer(m.symbol), anzeigeText(m.titel), anzeigeText(m.text), QMessageBox::Ok, eltern_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtDialoge::frage(const Frage &f) {
    QMessageBox::StandardButtons knoepfe = QMessageBox::Ok;
    QMessageBox::StandardButton vorgabe = QMessageBox::Ok;
    switch (f.knoepfe) {
        case Knoepfe::Ok:
            break;
        case Knoepfe::OkAbbrechen:
            knoepfe = QMessageBox::Ok | QMessageBox::Cancel;
            break;
        case Knoepfe::JaNein:
            knoepfe = QMessageBox::Yes | QMessageBox::No;
            vorgabe = QMessageBox::Yes;
            break;
    }
    QMessageBox box(symbolFuer(f.symbol), anzeigeText(f.titel), anzeigeText(f.text), knoepfe, eltern_);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(vorgabe);
    box.exec();
    const QAbstractButton *geklickt = box.clickedButton();
    return geklickt != nullptr && (geklickt == box.button(QMessageBox::Ok) || geklickt == box.button(QMessageBox::Yes));
}

void QtDialoge::verloren(const std::string &text) {
    Verloren fenster(anzeigeText(text), eltern_);
    fenster.exec();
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
