#include "app/shell/ueberfrm.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/shell/qtdialoge.h"
#include "app/ui/bausteine.h"
#include "app/ui/texte.h"
#include "app/ui/titelbild.h"

namespace keltosar {

namespace {
const QString kUeberText = QStringLiteral(
    "«Keltosar» basiert auf dem ältesten Computerspiel überhaupt aus dem Jahre 1963. "
    "Die Algorithmen und die Spielidee werden seitdem immer wieder verwendet und variiert.");
}  // namespace

Frage homepageFrage() {
    // The two lone carriage returns are the box's own spacing, kept as they were.
    return {"Internet",
            std::string(" Wenn Sie «OK» drücken, werden Sie auf die Homepage des Verfassers   \r\n"
                        " weitergeleitet. Dazu muß eine Verbindung ins Internet bestehen oder\r\n"
                        " aufgebaut werden können.\r\r"
                        " Folgende Seite wird aufgerufen:\r\r ") +
                kHomepage + "\r\n",
            Symbol::Ausrufezeichen, Knoepfe::OkAbbrechen};
}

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
    text->setFixedWidth(330);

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
    knoepfe->addStretch();
    knoepfe->addWidget(command1);

    auto *rechts = new QVBoxLayout;
    rechts->setSpacing(8);
    rechts->addWidget(titel, 0, Qt::AlignHCenter);
    rechts->addWidget(version);
    rechts->addWidget(macher);
    rechts->addSpacing(10);
    rechts->addWidget(text);
    rechts->addStretch();
    rechts->addLayout(knoepfe);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 16);
    layout->setSpacing(20);
    layout->addWidget(seitenbildFeld(QSize(150, 237), this), 0, Qt::AlignTop);
    layout->addLayout(rechts);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    command1->setFocus();
}

void Ueberfrm::homepageBesuchen() {
    QtDialoge dialoge(this);
    if (!dialoge.frage(homepageFrage())) return;
    // Whether a browser comes up is the desktop's business, not the game's.
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kHomepage)));
}

}  // namespace keltosar
