// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/lage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/ui/bausteine.h"
#include "engine/base/text.h"
#include "engine/military/lage.h"

namespace keltosar {

namespace {

QString qs(const std::string &t) { return QString::fromStdString(t); }

// A section of the window: a titled box with one text that wraps. The text
// can be reached with Tab and read line by line with the keyboard.
QLabel *abschnitt(QVBoxLayout *spalte, QWidget *eltern, const QString &titel, const char *name, const QString &tipp) {
    auto *box = new QGroupBox(titel, eltern);
    auto *text = new QLabel(box);
    text->setObjectName(QString::fromLatin1(name));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setFocusPolicy(Qt::StrongFocus);
    text->setAccessibleName(titel);
    text->setToolTip(tipp);
    auto *innen = new QVBoxLayout(box);
    innen->addWidget(text);
    spalte->addWidget(box);
    return text;
}

// The sections keep one width and take the height their text needs, so a
// year with many wars makes the window taller instead of cutting lines off.
constexpr int kTextBreite = 600;

void setzen(QLabel *label, const QString &text) {
    label->setText(text);
    label->setFixedWidth(kTextBreite);
    // A label never answers a height below its minimum: the old fixed
    // height goes first, or a shorter text would keep the taller box.
    label->setMinimumHeight(0);
    label->setMaximumHeight(QWIDGETSIZE_MAX);
    label->setFixedHeight(label->heightForWidth(kTextBreite));
}

QString zeilen(const std::vector<std::string> &z) {
    QStringList l;
    for (const std::string &t : z) l << qs(t);
    return l.join(QLatin1Char('\n'));
}

}  // namespace

Lage::Lage(const Spielstand &s, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      s_(s) {
    fensterAnlegen(this, "Lage", QStringLiteral("Lage des Reichs"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *fenster = fensterSpalte(this, {18, 14, 18, 14});
    fenster->setSpacing(8);
    ueberschrift_ = fensterUeberschrift(this, QString(), QStringLiteral("Label00"));
    fenster->addWidget(ueberschrift_);
    auto *inhalt = new QWidget;
    auto *spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(8);
    rolle_ = new Rollflaeche(inhalt, this);
    fenster->addWidget(rolle_, 1);
    armee_ = abschnitt(spalte, this, QStringLiteral("Armee"), "Armee",
                       QStringLiteral("Was das Heer zählt und kostet, und wie groß es in diesem Jahr werden darf. "
                                      "Die Grenze ist dieselbe, die das Fenster \"Armee aufstellen\" nennt."));
    kriege_ = abschnitt(spalte, this, QStringLiteral("Kriege"), "Kriege",
                        QStringLiteral("Jeder der fünf Kriegsplätze mit seinem Gegner und dem Stand des Krieges."));
    handel_ = abschnitt(spalte, this, QStringLiteral("Handelsabkommen"), "Handel",
                        QStringLiteral("Laufende Abkommen mit ihren restlichen Jahren und Angebote, deren Antwort "
                                       "noch aussteht."));
    anleihe_ = abschnitt(spalte, this, QStringLiteral("Anleihe"), "Anleihe",
                         QStringLiteral("Die laufende Anleihe des Palastes und was bei Fälligkeit zu zahlen ist."));
    feldzug_ = abschnitt(spalte, this, QStringLiteral("Feldzug"), "Feldzug",
                         QStringLiteral("Was ein Feldzug braucht, Punkt für Punkt, und was der Befehl \"Feldzug\" "
                                        "zur Zeit antworten würde."));

    auto *command1 =
        knopf(this, QStringLiteral("Fenster schließen"), QStringLiteral("Command1"), Eingabetaste::Drueckt);
    connect(command1, &QPushButton::clicked, this, &QWidget::close);
    fenster->addLayout(knopfZeileMitte(command1));
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    aktualisieren();
}

void Lage::aktualisieren() {
    const Lagebericht b = lagebericht(s_);
    ueberschrift_->setText(QStringLiteral("Die Lage Babyloniens %1 v. Chr.").arg(b.jahr));
    setzen(armee_, zeilen(b.armeeZeilen));

    QStringList k;
    for (const KriegsLage &w : b.kriege) {
        QString zeile = QStringLiteral("%1. %2: %3").arg(w.platz).arg(qs(w.feindName), qs(w.zustandText));
        if (!w.ziele.empty()) {
            QStringList ziele;
            for (int l : w.ziele) ziele << qs(s_.land(l).LandName);
            zeile += QStringLiteral(" (Ziele: %1)").arg(ziele.join(QStringLiteral(", ")));
        }
        k << zeile;
    }
    setzen(kriege_, k.isEmpty() ? QStringLiteral("Babylonien befindet sich nicht im Krieg.") : k.join('\n'));

    QStringList h;
    for (const HandelsLage &a : b.handel)
        h << QStringLiteral("%1. %2: %3").arg(a.platz).arg(qs(a.partnerName), qs(a.text));
    setzen(handel_,
           h.isEmpty() ? QStringLiteral("Es bestehen keine Handelsabkommen und keine Angebote.") : h.join('\n'));
    setzen(anleihe_, qs(b.anleihe));

    QStringList f;
    for (const Bedingung &c : b.feldzug)
        f << (c.erfuellt ? QStringLiteral("erfüllt: ") : QStringLiteral("nicht erfüllt: ")) + qs(c.text);
    if (b.feldzugAntwort.empty()) {
        f << QStringLiteral("Ein Feldzug ist möglich.");
    } else {
        // The command's own message, as its box shows it, without the padding blanks.
        QStringList antwort;
        for (const QString &z : qs(b.feldzugAntwort).split(QStringLiteral("\r\n"))) antwort << z.trimmed();
        f << QStringLiteral("Der Befehl \"Feldzug\" antwortet: ") + antwort.join(' ');
    }
    setzen(feldzug_, f.join('\n'));
    // The window follows its content both ways, up to the screen's room.
    // The sections learn their new heights only from the layout requests
    // their texts posted; those are taken first, or the window would size
    // itself to the old content.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    rolle_->updateGeometry();
    if (isVisible()) hoechstensBildschirm(this, sizeHint());
}

void Lage::oeffnen() {
    aktualisieren();
    nebenfensterZeigen(this, zentriert_);
}

void Lage::changeEvent(QEvent *event) {
    // A command of the menus (a declaration, an offer, a new army) changes
    // the situation between year turns; coming to the front shows it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) aktualisieren();
    QWidget::changeEvent(event);
}

}  // namespace keltosar
