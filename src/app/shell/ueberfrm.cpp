// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/ueberfrm.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/shell/hilfe.h"
#include "app/shell/qtdialoge.h"
#include "app/startup/dateiorte.h"
#include "app/ui/bausteine.h"
#include "app/ui/texte.h"
#include "app/ui/titelbild.h"

namespace keltosar {

namespace {
// Both texts go into plain-text labels that wrap at a fixed width of 330, so their height follows
// from their length.
const QString kUeberText = QStringLiteral(
    "«Keltosar» basiert auf dem ältesten Computerspiel überhaupt aus dem Jahre 1963. "
    "Die Algorithmen und die Spielidee werden seitdem immer wieder verwendet und variiert.");
const QString kLizenzZeile = QStringLiteral(
    "Freie Software unter der GNU General Public License, Version 3 oder später; ohne jede Gewährleistung.");
}  // namespace

// datenDatei gives an empty string when neither the working directory nor any data folder holds
// the page. Only then is the help's own copy addressed, by the page name alone.
QUrl homepageAdresse() {
    const QString datei = datenDatei(QString::fromLatin1(kHomepageDatei));
    if (!datei.isEmpty()) return QUrl::fromLocalFile(datei);
    return hilfeUrl(QString::fromLatin1(kHomepageSeite));
}

// The address is appended as text after the message, so the player sees which page OK leads to.
// The question carries an exclamation icon with OK and Cancel.
Frage homepageFrage(const QUrl &adresse) {
    // The two lone carriage returns are the box's own spacing, kept as they were.
    return {"Internet",
            std::string(" Wenn Sie «OK» drücken, werden Sie auf die Homepage des Verfassers   \r\n"
                        " weitergeleitet. Dazu muß eine Verbindung ins Internet bestehen oder\r\n"
                        " aufgebaut werden können.\r\r"
                        " Folgende Seite wird aufgerufen:\r\r ") +
                adresse.toString().toStdString() + "\r\n",
            Symbol::Ausrufezeichen, Knoepfe::OkAbbrechen};
}

// On the left, the side picture at 150 by 237, pinned to the top. On the right, a column of title,
// version, credits, the two texts and the button row, with a stretch above the buttons that keeps
// them at the bottom.
Ueberfrm::Ueberfrm(QWidget *parent) : QDialog(parent) {
    fensterAnlegen(this, "Ueberfrm", QStringLiteral("über das Spiel Keltosar"));

    pergamentGrund(this);

    QWidget *titel = titelFeld(this);

    auto *version = new QLabel(versionsText(), this);
    version->setObjectName(QStringLiteral("LabelVersion"));
    version->setAlignment(Qt::AlignCenter);
    QFont fett = version->font();
    fett.setBold(true);
    version->setFont(fett);

    QWidget *macher = macherZeile(this);

    auto *text = new QLabel(kUeberText, this);
    text->setObjectName(QStringLiteral("Label1"));
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    // The same fixed width as the licence label below, so both paragraphs wrap to one edge.
    text->setFixedWidth(330);

    auto *lizenz = new QLabel(kLizenzZeile, this);
    lizenz->setObjectName(QStringLiteral("LabelLizenz"));
    lizenz->setWordWrap(true);
    lizenz->setTextFormat(Qt::PlainText);
    lizenz->setFixedWidth(330);

    auto *command2 =
        knopf(this, QStringLiteral("Homepage besuchen"), QStringLiteral("Command2"), Eingabetaste::Ignoriert);
    connect(command2, &QPushButton::clicked, this, &Ueberfrm::homepageBesuchen);

    // OK is the default button; Escape reaches it through reject().
    auto *command1 = knopf(this, QStringLiteral("OK"), QStringLiteral("Command1"), Eingabetaste::Drueckt,
                           QStringLiteral("Fenster schließen"));
    command1->setMinimumWidth(90);
    connect(command1, &QPushButton::clicked, this, &QDialog::accept);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(command2);
    // The stretch keeps the homepage button at the left edge and OK at the right.
    knoepfe->addStretch();
    knoepfe->addWidget(command1);

    auto *rechts = new QVBoxLayout;
    rechts->setSpacing(8);
    rechts->addWidget(titel, 0, Qt::AlignHCenter);
    rechts->addWidget(version);
    rechts->addWidget(macher);
    rechts->addSpacing(10);
    rechts->addWidget(text);
    rechts->addWidget(lizenz);
    rechts->addStretch();
    rechts->addLayout(knoepfe);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 16);
    layout->setSpacing(20);
    layout->addWidget(seitenbildFeld(QSize(150, 237), this), 0, Qt::AlignTop);
    layout->addLayout(rechts);
    // With SetFixedSize the dialog takes exactly the size its contents ask for and cannot be
    // resized by the player.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Focus starts on OK, so the first key press goes there.
    command1->setFocus();
}

void Ueberfrm::homepageBesuchen() {
    const QUrl adresse = homepageAdresse();
    // A QtDialoge made for this call alone, so the question's box opens over the about box.
    QtDialoge dialoge(this);
    // Answering Abbrechen leaves everything as it was; nothing is opened.
    if (!dialoge.frage(homepageFrage(adresse))) return;
    // A page the desktop cannot show, or one that only the program carries,
    // opens in the game's own help, so the question never leads nowhere.
    if (adresse.isLocalFile() && QDesktopServices::openUrl(adresse)) return;
    // The help window is asked for with the about box's parent when it has one, and with the box
    // itself otherwise.
    hilfeFenster(parentWidget() != nullptr ? parentWidget() : this)->zeigen(QString::fromLatin1(kHomepageSeite));
}

}  // namespace keltosar
