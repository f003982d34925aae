// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/anwendung.h"

#include <QMessageBox>
#include <QtGlobal>
#include <exception>

#include "app/shell/form1.h"
#include "engine/persist/spielstandsdatei.h"

namespace keltosar {

Anwendung::Anwendung(int &argc, char **argv) : QApplication(argc, argv) {}

// Every event delivered in the program passes through here. An exception thrown by a handler is
// caught and passed to fehlerAbfangen, and the event is then reported as not handled by returning
// false.
bool Anwendung::notify(QObject *empfaenger, QEvent *ereignis) {
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const std::exception &fehler) {
        fehlerAbfangen(fehler.what());
    } catch (...) {
        fehlerAbfangen("unbekannter Fehler");
    }
    return false;
}

void Anwendung::fehlerAbfangen(const std::string &was) noexcept {
    // Counted for every caught exception, including one that arrives while a message is already
    // open.
    ++abgefangen_;
    qCritical("Keltosar: unvorhergesehener Fehler: %s", was.c_str());
    // The message box runs its own event loop, so a further fault inside it comes back here. It is
    // then only counted and logged.
    if (meldet_) return;
    meldet_ = true;
    try {
        bool gesichert = false;
        std::string pfad;
        // form_ is a QPointer, so a main window that has been destroyed reads as null; nothing is
        // saved then, and gesichert stays false.
        if (form_) {
            pfad = form_->spielstand().Dateien.notfall;
            gesichert = notfallSpeichern(form_->spielstand());
        }
        const Meldung m{"Fataler Fehler", notfallText(was, gesichert, pfad), Symbol::Information};
        // With a main window its dialog service shows the message; without one, a plain Qt
        // critical box is used.
        if (form_)
            form_->dialoge().meldung(m);
        else
            QMessageBox::critical(nullptr, QString::fromStdString(m.titel), QString::fromStdString(m.text));
    } catch (...) {
        qCritical("Keltosar: the fault could not be reported");
    }
    // Reached after every path, because the catch-all swallows anything the report throws, so the
    // next fault can be reported again.
    meldet_ = false;
}

// The CRLF breaks and the padding spaces lay out the text for a message box. The save path appears
// only when gesichert is true.
std::string notfallText(const std::string &was, bool gesichert, const std::string &pfad) {
    std::string text = "     Unvorhergesehener Fehler !   \r\n\r\n  " + was + "   \r\n\r\n";
    if (gesichert)
        text += "  Das Spiel wurde zur Sicherheit gespeichert unter   \r\n  " + pfad +
                "   \r\n  und kann weitergespielt werden.   ";
    else
        text += "  Das Spiel kann weitergespielt werden.   ";
    return text;
}

}  // namespace keltosar
