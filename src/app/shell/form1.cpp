// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/form1.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <array>
#include <random>
#include <utility>

#include "app/diplomacy/menue.h"
#include "app/military/menue.h"
#include "app/persist/speichern_laden.h"
#include "app/policy/menue.h"
#include "app/shell/hilfe.h"
#include "app/shell/ueberfrm.h"
#include "app/startup/namensvalidator.h"
#include "app/startup/optionen.h"
#include "app/startup/spieldau.h"
#include "app/startup/splash.h"
#include "app/startup/startsound.h"
#include "app/ui/bausteine.h"
#include "app/ui/dateiliste.h"
#include "app/ui/kunst.h"
#include "app/ui/texte.h"
#include "app/views/finan.h"
#include "app/views/jahrbuch.h"
#include "app/views/karte.h"
#include "app/views/konto.h"
#include "app/views/lagemenue.h"
#include "app/views/landesinfo.h"
#include "app/views/report.h"
#include "app/views/topform.h"
#include "app/views/verlaufsdiagramm.h"
#include "app/views/verlaufsfenster.h"
#include "app/views/volksinfo.h"
#include "app/views/wirt.h"
#include "engine/persist/befehle.h"
#include "engine/persist/datei.h"
#include "engine/persist/spielstandsdatei.h"
#include "engine/persist/topliste.h"
#include "engine/persist/wiederherstellung.h"
#include "engine/sim/jahreswechsel.h"
#include "engine/startup/befehle.h"
#include "engine/startup/spielstart.h"
#include "engine/state/laender.h"
#include "engine/state/neuesspiel.h"
#include "engine/views/landinfo.h"

namespace keltosar {

namespace {

// Long enough to be read, short enough not to linger as the real title.
constexpr int kTitelMeldungMs = 4000;

// Two 32-bit draws from random_device make one 64-bit seed for zufall_: the first is shifted into
// the high half, then XORed with the second.
uint64_t zufallsSaat() {
    std::random_device quelle;
    return (static_cast<uint64_t>(quelle()) << 32U) ^ quelle();
}

// The "Länder" submenu lists the lands alphabetically, Ägypten first.
constexpr std::array<std::string_view, kLaender> kLaenderAlphabetisch = {
    "Ägypten",      "Arabien", "Armenien",  "Assyrien", "Babylonien", "Baktrien",  "Hethitien", "Kilikien", "Medien",
    "Mesopotamien", "Nabatäa", "Palästina", "Parthien", "Persien",    "Phönikien", "Saba",      "Syrien",   "Zypern"};

// Pairs a toolbar picture key and tooltip with the menu action it mirrors. The action is found by
// objectName, so renaming a menu entry breaks the link.
struct Werkzeug {
    const char *schluessel;
    const char *tipp;
    const char *ziel;  // objectName of the menu entry it stands for
};

// Top to bottom; each key's picture is the artwork of the same name.
constexpr std::array<Werkzeug, 14> kWerkzeuge = {{
    {"lad", "Spiel laden", "UM_SpielLaden"},
    {"spe", "Spiel speichern", "UM_Spielspeich"},
    {"neu", "Neues Spiel starten", "UM_Neues"},
    {"rep", "Jahres-Report öffnen", "UM_Report"},
    {"ver", "Verlauf des Reiches", "UM_Verlauf"},
    {"bev", "Bevölkerungs-Informationen", "UM_Bevoelkerung"},
    {"fin", "Finanz-Informationen", "UM_Finanzen"},
    {"wir", "Wirtschafts-Informationen", "UM_Wirtschaft"},
    {"kon", "Kontostand-Informationen", "UM_Kontostand"},
    {"mac", "Mein Machtbereich", "UM_Machtbereich"},
    {"ein", "Einnahmen einstellen", "UM_Einnahmen"},
    {"aus", "Ausgaben einstellen", "UM_Ausgaben"},
    {"hil", "Hilfe öffnen", "UM_Hilfe"},
    {"exi", "Spiel beenden", "UM_Beenden"},
}};

// Passes the length explicitly, because a string_view need not end in a NUL.
QString qs(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// Gives each top-level menu an objectName so it can be looked up by name.
QMenu *menue(QMenuBar *leiste, const char *name, const QString &titel) {
    QMenu *m = leiste->addMenu(titel);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

}  // namespace

// zufall_ is seeded in the initialiser list, before any dialog can use it. With any Aufbau other
// than Sofort, no widgets exist until aufbauen runs, at the latest through groesseFestlegen.
Form1::Form1(QWidget *parent, Aufbau aufbau) : QMainWindow(parent), zufall_(zufallsSaat()), dialoge_(this) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(fensterTitel());
    setWindowIcon(kunstSymbol(kunst::kProgrammsymbol));
    startSound_ = new StartSound(this);
    // The year and score values the engine passes along are ignored; the labels reread them from
    // s_.
    dialoge_.beiJahrAnzeige([this](int16_t) { jahrAnzeigen(); });
    dialoge_.beiScoreAnzeige([this](int32_t) { scoreAnzeigen(); });
    // The battle plays the start sound's file: the same "Keltosar.wav".
    dialoge_.beiSchlachtKlang([this] { startSound_->spielen(kAn); });
    // The engine can open the history window itself through this callback, for example from a
    // dialog during the year turn.
    dialoge_.beiVerlauf([this] { verlaufOeffnen(); });
    if (aufbau == Aufbau::Sofort) aufbauen();
}

// Runs its body once; aufgebaut_ turns later calls into no-ops. The order matters. Menus come
// first because toolbarAnlegen looks up their actions by name, and hauptflaecheAnlegen hands the
// advisor button to lageMenue_, which menuesAnlegen creates. The display and option ticks are set
// last, when their labels and actions exist.
void Form1::aufbauen() {
    if (aufgebaut_) return;
    aufgebaut_ = true;
    menuesAnlegen();
    toolbarAnlegen();
    setCentralWidget(hauptflaecheAnlegen());
    anzeigenAktualisieren();
    optionenAnzeigen();
    // The size is set when the window is first placed or shown
    // (`groesseFestlegen`): laying it out here would delay the start
    // dialog, which comes first.
}

// Builds the window if that has not happened, then fixes the size once. sizeHint is only
// meaningful after the layout exists.
void Form1::groesseFestlegen() {
    aufbauen();
    if (groesseFest_) return;
    groesseFest_ = true;
    // The designed size is the smallest; the window may grow and be maximised.
    resize(sizeHint());
    // Using the hint as the minimum means the window can grow beyond its designed size but never
    // shrink below it.
    setMinimumSize(sizeHint());
}

// Showing the window is one way the size gets fixed; zentrieren is the other.
void Form1::showEvent(QShowEvent *event) {
    groesseFestlegen();
    QMainWindow::showEvent(event);
}

Form1::~Form1() = default;

Report *Form1::report() const { return report_; }

Topform *Form1::topform() const { return topform_; }

// Builds the whole menu bar. Room menus wire their own entries from the Raumkontext; the main
// window's entries are collected here and wired together at the end through verbinden.
void Form1::menuesAnlegen() {
    QMenuBar *leiste = menuBar();

    QMenu *spiel = menue(leiste, "M_Spiel", QStringLiteral("&Spiel"));
    QAction *neues =
        menueEintrag(spiel, "UM_Neues", QStringLiteral("&Neues Spiel"), QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction *laden =
        menueEintrag(spiel, "UM_SpielLaden", QStringLiteral("Spiel &laden..."), QKeySequence(Qt::CTRL | Qt::Key_L));
    QAction *speichern = menueEintrag(spiel, "UM_Spielspeich", QStringLiteral("&Spiel speichern..."),
                                      QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction *name = menueEintrag(spiel, "UM_Name", QStringLiteral("Spielernamen &ändern"));
    QAction *dauer = menueEintrag(spiel, "UM_Sdauer", QStringLiteral("Spiel&dauer ändern"));
    spiel->addSeparator();
    QAction *karteSpeichernEintrag = menueEintrag(spiel, "UM_Karte", QStringLiteral("&Karte speichern unter..."));
    spiel->addSeparator();
    QAction *beenden = menueEintrag(spiel, "UM_Beenden", QStringLiteral("&Beenden"));

    // Each room wires its own entries from the little of the main window it needs.
    const Raumkontext raum{this, s_, zufall_, dialoge_, [this] { scoreAnzeigen(); }};
    // The score callback lets a room refresh the score label without knowing about Form1.
    QMenu *innen = menue(leiste, "M_Innenpolitik", QStringLiteral("Innen&politik"));
    innenpolitikMenue(raum, innen);

    QMenu *aussen = menue(leiste, "M_Aussenpolitik", QStringLiteral("&Außenpolitik"));
    handelMenue(raum, aussen);
    aussen->addSeparator();
    kriegMenue(raum, aussen);

    QMenu *info = menue(leiste, "M_Informationen", QStringLiteral("&Informationen"));
    QMenu *laender = info->addMenu(QStringLiteral("&Länder"));
    laender->setObjectName(QStringLiteral("UM_Laender"));
    // The outer loop sets the order of the entries from the alphabetical list. The inner loop
    // finds each name in kLandTabelle, so a name missing from the table simply gets no entry.
    for (std::string_view landName : kLaenderAlphabetisch) {
        for (const LandDaten &land : kLandTabelle) {
            if (land.name != landName) continue;
            // The objectName is "UM_Land_" followed by the first two bytes of the land's code.
            const QByteArray objekt = QByteArrayLiteral("UM_Land_") + QByteArray(land.kuerzel.data(), 2);
            QAction *a = menueEintrag(laender, objekt.constData(), qs(land.name));
            a->setEnabled(true);
            // The index passed to landWaehlen is derived from the land's code, not from its
            // position in the alphabetical list.
            const int index = LandIndex(land.kuerzel);
            connect(a, &QAction::triggered, this, [this, index] { landWaehlen(index); });
        }
    }
    umAbkuerzungen_ = menueEintrag(info, "UM_Abkuerzungen", QStringLiteral("&Abkürzungen einblenden"));
    umAbkuerzungen_->setCheckable(true);
    QAction *machtbereich = menueEintrag(info, "UM_Machtbereich", QStringLiteral("&Machtbereich"));
    info->addSeparator();
    QAction *report = menueEintrag(info, "UM_Report", QStringLiteral("&Jahres-Report"), QKeySequence(Qt::Key_F2));
    // The reign's history: its charts and every year's report.
    QAction *verlauf = menueEintrag(info, "UM_Verlauf", QStringLiteral("&Verlauf"), QKeySequence(Qt::Key_F8));
    QAction *jahrbuch = menueEintrag(info, "UM_Jahrbuch", QStringLiteral("Ja&hrbuch"), QKeySequence(Qt::Key_F3));
    info->addSeparator();
    QAction *bevoelkerung = menueEintrag(info, "UM_Bevoelkerung", QStringLiteral("&Bevölkerung"));
    QAction *finanzen = menueEintrag(info, "UM_Finanzen", QStringLiteral("&Finanzen"));
    QAction *kontostand = menueEintrag(info, "UM_Kontostand", QStringLiteral("&Kontostand"));
    QAction *wirtschaft = menueEintrag(info, "UM_Wirtschaft", QStringLiteral("&Wirtschaft"));
    // The world map and the situation of the realm, beside the main window.
    info->addSeparator();
    // LageMenue adds its own entries to the Informationen menu. It must exist before
    // hauptflaecheAnlegen, which hands it the advisor button.
    lageMenue_ = new LageMenue(info, this, s_, [this](int land) { landWaehlen(land); });

    QMenu *runde = menue(leiste, "M_Spielrunde", QStringLiteral("Spiel&runde"));
    QAction *naechste = menueEintrag(runde, "UM_Rundeneu", QStringLiteral("Nächste &Runde"), QKeySequence(Qt::Key_F4));

    QMenu *top = menue(leiste, "M_Top10", QStringLiteral("&Top 10"));
    QAction *topZeigen = menueEintrag(top, "UM_Topzeige", QStringLiteral("Top 10 &anzeigen"), QKeySequence(Qt::Key_F5));
    QAction *topDel = menueEintrag(top, "UM_Topdel", QStringLiteral("Top 10 &löschen"));

    QMenu *optionen = menue(leiste, "M_Optionen", QStringLiteral("&Optionen"));
    umAutosave_ = menueEintrag(optionen, "UM_Autosave", QStringLiteral("&Autosave beim Beenden"));
    umSound_ = menueEintrag(optionen, "UM_Sound", QStringLiteral("&Sound abspielen"));
    umAutosave_->setCheckable(true);
    umSound_->setCheckable(true);

    QMenu *hilfe = menue(leiste, "M_Hilfe", QStringLiteral("&Hilfe"));
    QAction *hilfeOeffnen = menueEintrag(hilfe, "UM_Hilfe", QStringLiteral("&Hilfe"), QKeySequence(Qt::Key_F1));
    QAction *ueber = menueEintrag(hilfe, "UM_Ueber", QStringLiteral("über dieses &Spiel"), QKeySequence(Qt::Key_F9));
    QAction *handbuch = menueEintrag(hilfe, "UM_Handbuch", QStringLiteral("Hand&buch öffnen"));

    // Enables each action and connects its triggered signal to a Form1 slot. Checkable entries
    // have already flipped their tick by the time the slot runs; the slots below set the tick back
    // from the real state.
    const auto verbinden = [this](QAction *a, void (Form1::*befehl)()) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, befehl);
    };
    verbinden(neues, &Form1::neuesSpiel);
    verbinden(karteSpeichernEintrag, &Form1::karteSpeichern);
    verbinden(umAbkuerzungen_, &Form1::abkuerzungenUmschalten);
    verbinden(machtbereich, &Form1::machtbereichZeichnen);
    verbinden(laden, &Form1::spielLaden);
    verbinden(speichern, &Form1::spielSpeichern);
    verbinden(name, &Form1::namenAendern);
    verbinden(dauer, &Form1::dauerAendern);
    verbinden(beenden, &Form1::beenden);
    verbinden(report, &Form1::reportOeffnen);
    verbinden(verlauf, &Form1::verlaufOeffnen);
    verbinden(jahrbuch, &Form1::jahrbuchOeffnen);
    verbinden(bevoelkerung, &Form1::volksinfoOeffnen);
    verbinden(finanzen, &Form1::finanOeffnen);
    verbinden(kontostand, &Form1::kontoOeffnen);
    verbinden(wirtschaft, &Form1::wirtOeffnen);
    verbinden(topZeigen, &Form1::topAnzeigen);
    verbinden(topDel, &Form1::topLoeschen);
    verbinden(naechste, &Form1::naechsteRunde);
    verbinden(umAutosave_, &Form1::autosaveUmschalten);
    verbinden(umSound_, &Form1::soundUmschalten);
    verbinden(hilfeOeffnen, &Form1::hilfeOeffnen);
    verbinden(ueber, &Form1::ueberOeffnen);
    verbinden(handbuch, &Form1::handbuchOeffnen);
}

// Builds a fixed vertical bar whose buttons mirror menu actions. A click goes through toolbarKlick
// to the action, and each button copies its action's enabled state as it changes. The hidden
// toggle action and the disabled context menu stop the bar from being hidden.
void Form1::toolbarAnlegen() {
    auto *leiste = new QToolBar(QStringLiteral("Werkzeuge"), this);
    leiste->setObjectName(QStringLiteral("Toolbar1"));
    leiste->setOrientation(Qt::Vertical);
    leiste->setMovable(false);
    leiste->setFloatable(false);
    leiste->setAllowedAreas(Qt::LeftToolBarArea);
    leiste->setIconSize(QSize(24, 24));
    leiste->setToolButtonStyle(Qt::ToolButtonIconOnly);
    leiste->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    addToolBar(Qt::LeftToolBarArea, leiste);

    for (const Werkzeug &w : kWerkzeuge) {
        const QString schluessel = QString::fromLatin1(w.schluessel);
        auto *ziel = findChild<QAction *>(QString::fromLatin1(w.ziel));
        // A key without a menu action stops debug builds here; in release builds its button stays
        // disabled and unconnected.
        Q_ASSERT(ziel != nullptr);
        QAction *knopf = leiste->addAction(kunstSymbol(kunst::werkzeug(schluessel)), QString::fromUtf8(w.tipp));
        knopf->setObjectName(QStringLiteral("Toolbar1_") + schluessel);
        knopf->setData(schluessel);
        knopf->setToolTip(QString::fromUtf8(w.tipp));
        if (ziel == nullptr) {
            knopf->setEnabled(false);
            continue;
        }
        // toolbarKlick looks the action up by this key when a button is clicked.
        toolbarZiele_.insert(schluessel, ziel);
        knopf->setEnabled(ziel->isEnabled());
        // Keeps the button's enabled state in step with the menu entry from now on, not only at
        // creation.
        connect(ziel, &QAction::enabledChanged, knopf, &QAction::setEnabled);
        connect(knopf, &QAction::triggered, this, [this, schluessel] { toolbarKlick(schluessel); });
    }
}

// Builds the central area. The map sits above a row holding the code check box and the player
// name. Beside it is a fixed 164-pixel column with the year, the score, the advisor button, one
// button for each land and the next-turn button.
QWidget *Form1::hauptflaecheAnlegen() {
    auto *flaeche = new QWidget(this);
    flaeche->setObjectName(QStringLiteral("Hauptflaeche"));

    karte_ = new Karte(flaeche);

    check1_ = new QCheckBox(QStringLiteral("Abkürzungen einblenden"), flaeche);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setToolTip(QStringLiteral("Landesabkürzungen in der Karte anzeigen"));
    connect(check1_, &QCheckBox::toggled, this, &Form1::kuerzelGeschaltet);

    label2_ = new QLabel(flaeche);
    label2_->setObjectName(QStringLiteral("Label2"));
    QFont spielerFont = label2_->font();
    spielerFont.setPointSizeF(spielerFont.pointSizeF() * 1.1);
    label2_->setFont(spielerFont);

    auto *unterKarte = new QHBoxLayout;
    unterKarte->addWidget(check1_);
    unterKarte->addStretch();
    unterKarte->addWidget(label2_);

    auto *rechts = new QWidget(flaeche);
    rechts->setObjectName(QStringLiteral("RechteSpalte"));
    rechts->setFixedWidth(164);

    label1_ = new QLabel(rechts);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setToolTip(QStringLiteral("Anzeigebox Jahr"));
    QFont jahrFont = label1_->font();
    jahrFont.setPointSizeF(jahrFont.pointSizeF() * 1.3);
    jahrFont.setBold(true);
    label1_->setFont(jahrFont);
    label1_->setStyleSheet(QStringLiteral("color: #5a3a12;"));

    auto *labelB = new QLabel(QStringLiteral("Score:"), rechts);
    labelB->setObjectName(QStringLiteral("LabelB"));
    label3_ = new QLabel(rechts);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setToolTip(QStringLiteral("Anzeigebox Score"));
    QFont scoreFont = label3_->font();
    scoreFont.setBold(true);
    label3_->setFont(scoreFont);
    auto *scoreZeile = new QHBoxLayout;
    scoreZeile->setSpacing(6);
    scoreZeile->addWidget(labelB);
    scoreZeile->addWidget(label3_);
    scoreZeile->addStretch();

    auto *raster = new QGridLayout;
    raster->setHorizontalSpacing(8);
    raster->setVerticalSpacing(6);
    // Lands are numbered from 1 and laid out three per row. For example, land 7 goes to row
    // (7-1)/3 = 2, column (7-1)%3 = 0.
    for (int i = 1; i <= kLaender; ++i) {
        const LandDaten &land = kLandTabelle[static_cast<std::size_t>(i - 1)];
        auto *knopf = new QPushButton(qs(land.kuerzel), rechts);
        knopf->setObjectName(QStringLiteral("Button%1").arg(i));
        knopf->setFixedSize(48, 30);
        // The kBabylonien button gets bold text and the tooltip "Babylon" instead of the table
        // name.
        if (i == kBabylonien) {
            knopf->setToolTip(QStringLiteral("Babylon"));
            QFont fett = knopf->font();
            fett.setBold(true);
            knopf->setFont(fett);
        } else {
            knopf->setToolTip(qs(land.name));
        }
        knopf->setAccessibleName(QStringLiteral("Landesinformation ") + qs(land.name));
        connect(knopf, &QPushButton::clicked, this, [this, i] { landWaehlen(i); });
        raster->addWidget(knopf, (i - 1) / 3, (i - 1) % 3);
    }

    auto *line1 = new QFrame(rechts);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Sunken);

    command2_ = knopf(rechts, QStringLiteral("Nächste Runde"), QStringLiteral("Command2"), Eingabetaste::Fokus,
                      QStringLiteral("1 Jahr weiterspielen"));
    QFont rundeFont = command2_->font();
    rundeFont.setBold(true);
    command2_->setFont(rundeFont);
    command2_->setMinimumHeight(36);
    connect(command2_, &QPushButton::clicked, this, &Form1::naechsteRunde);

    auto *spalte = new QVBoxLayout(rechts);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(8);
    spalte->addWidget(label1_);
    spalte->addLayout(scoreZeile);
    // The advisor's count, one key away from its window.
    auto *berater = new QPushButton(rechts);
    berater->setObjectName(QStringLiteral("Berater"));
    berater->setFlat(true);
    berater->setToolTip(QStringLiteral("Warnungen des Beraters anzeigen (F11)"));
    berater->setStyleSheet(QStringLiteral("text-align: left; padding: 0;"));
    spalte->addWidget(berater);
    // Needs lageMenue_, which menuesAnlegen has already created.
    lageMenue_->beraterZeileSetzen(berater);
    spalte->addSpacing(14);
    spalte->addLayout(raster);
    spalte->addStretch();
    spalte->addWidget(line1);
    spalte->addSpacing(4);
    spalte->addWidget(command2_);

    // Map and column form one block that stays centred however wide the
    // window is; the empty outer columns take up the slack.
    auto *block = new QGridLayout;
    // Spacing between map and column, and between map and the row beneath it.
    block->setHorizontalSpacing(18);
    block->setVerticalSpacing(8);
    block->setColumnStretch(0, 1);
    block->setColumnStretch(3, 1);
    block->addWidget(karte_, 0, 1);
    block->addLayout(unterKarte, 1, 1);
    block->addWidget(rechts, 0, 2);

    auto *layout = new QVBoxLayout(flaeche);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->addLayout(block);
    // The trailing stretch keeps the block at the top when the window is taller than its contents.
    layout->addStretch(1);
    return flaeche;
}

// Each display method rereads s_, so calling it at any time shows the current state.
void Form1::jahrAnzeigen() { label1_->setText(anzeigeText(jahrText(s_.Jahr))); }

void Form1::spielerAnzeigen() { label2_->setText(anzeigeText(spielerText(s_))); }

void Form1::scoreAnzeigen() { label3_->setText(QString::number(s_.Score)); }

// Refreshes every label and every history window already made. A null pointer means that window
// has not been opened yet, and it is then skipped.
void Form1::anzeigenAktualisieren() {
    jahrAnzeigen();
    spielerAnzeigen();
    scoreAnzeigen();
    if (lageMenue_) lageMenue_->aktualisieren();
    // The history windows follow every year turn, load and new game.
    if (verlauf_) verlauf_->aktualisieren();
    if (jahrbuch_) jahrbuch_->aktualisieren();
}

// Flag01 drives autosave and Flag02 drives sound. An entry is ticked only when its flag equals
// kAn.
void Form1::optionenAnzeigen() {
    umAutosave_->setChecked(s_.Flag01 == kAn);
    umSound_->setChecked(s_.Flag02 == kAn);
}

void Form1::zentrieren() {
    groesseFestlegen();
    aufBildschirmMitte(this);
}

// When the command returns false, the screen is left untouched. Otherwise the recovery record is
// removed, the displays are refreshed, the map is reset and focus moves to the next-turn button.
void Form1::neuesSpiel() {
    if (!neuesSpielBefehl(s_, zufall_, dialoge_, [this] {
            Splash splash(s_, this);
            splash.exec();
        }))
        return;
    if (wiederherstellung_) wiederherstellung_->entfernen();
    anzeigenAktualisieren();
    // The map loses its realm colours and its codes.
    check1_->setChecked(false);
    karte_->grundkarte();
    command2_->setFocus();
    // Flag02 decides whether the start sound plays.
    startSound_->spielen(s_.Flag02);
}

// The engine command owns the name change; the box only supplies text, restricted by
// NamensValidator. The player label is refreshed afterwards whether or not the name changed.
void Form1::namenAendern() {
    spielernameAendernBefehl(s_, dialoge_, [this] {
        QInputDialog box(this);
        box.setWindowTitle(QStringLiteral("Spielernamen ändern"));
        box.setLabelText(QStringLiteral("Bitte gib einen neuen Namen ein:"));
        box.setInputMode(QInputDialog::TextInput);
        box.setTextValue(QString());
        if (auto *feld = box.findChild<QLineEdit *>()) feld->setValidator(new NamensValidator(feld));
        // A cancelled box answers "", like an empty one.
        return box.exec() == QDialog::Accepted ? box.textValue().toStdString() : std::string();
    });
    spielerAnzeigen();
}

void Form1::dauerAendern() {
    spieldauerAendernBefehl(s_, dialoge_, [this] {
        Spieldau dialog(s_, this);
        dialog.exec();
    });
}

// close() goes through closeEvent, which does the autosave and the tidy-up, so leaving by this
// entry takes the same path as closing the window.
void Form1::beenden() {
    const Frage frage{"Und Tschüß!", "   Genug gespielt? Soll Keltosar beendet werden?   ", Symbol::Frage,
                      Knoepfe::JaNein};
    if (dialoge_.frage(frage)) close();
}

// Made once with this window as parent and kept. Later calls reopen the same window.
void Form1::reportOeffnen() {
    if (!report_) report_ = new Report(s_, this);
    report_->oeffnen();
}

VerlaufFenster *Form1::verlauf() const { return verlauf_; }

Jahrbuch *Form1::jahrbuch() const { return jahrbuch_; }

void Form1::verlaufOeffnen() {
    // Made when first asked for, so the charts cost nothing at start-up.
    if (!verlauf_) {
        // The jahrbuchGewuenscht connection is made only here, on creation, so it is never
        // doubled.
        verlauf_ = new VerlaufFenster(s_, this);
        connect(verlauf_, &VerlaufFenster::jahrbuchGewuenscht, this, [this] {
            jahrbuchOeffnen();
            if (verlauf_ && jahrbuch_) {
                // The chart cursor is an index into Geschichte.jahre(). A negative value means no
                // year is selected, and the yearbook is then left at its own year.
                const int index = verlauf_->diagramm().cursor();
                if (index >= 0)
                    jahrbuch_->jahrWaehlen(s_.Geschichte.jahre()[static_cast<std::size_t>(index)].zahlen.jahr);
            }
        });
    }
    verlauf_->oeffnen();
}

void Form1::jahrbuchOeffnen() {
    if (!jahrbuch_) jahrbuch_ = new Jahrbuch(s_, this);
    jahrbuch_->oeffnen();
}

// The modal info windows are built on the stack each time and destroyed when closed.
void Form1::volksinfoOeffnen() {
    Volksinfo fenster(s_, this);
    fenster.exec();
}

void Form1::finanOeffnen() {
    Finan fenster(s_, this);
    fenster.exec();
}

void Form1::kontoOeffnen() {
    Konto fenster(s_, this);
    fenster.exec();
}

void Form1::wirtOeffnen() {
    Wirt fenster(s_, this);
    fenster.exec();
}

void Form1::topAnzeigen() {
    // One window at a time; asked again, the open one comes to the front as it is.
    if (!topform_) topform_ = new Topform(s_, this);
    topform_->oeffnen();
}

void Form1::topLoeschen() {
    // The file named in s_.Dateien.topListe is deleted only after a yes.
    if (dialoge_.frage(topLoeschenFrage())) topListeLoeschen(s_.Dateien.topListe);
}

void Form1::naechsteRunde() {
    // A second click while the turn waits in one of its boxes must not start another.
    if (rundeLaeuft_) return;
    // rundeLaeuft_ is set before anything can open a box. The scope guard clears it however the
    // turn ends, including through an exception caught by the application guard.
    rundeLaeuft_ = true;
    const auto ende = qScopeGuard([this] { rundeLaeuft_ = false; });
    // At the time limit the turn only ends the game; then the reign's charts
    // are offered as its summary.
    const bool zeitende = s_.laeuft() && zeitGrenzeErreicht(s_);
    // zeitende is taken before this call, because the turn advances the state that
    // zeitGrenzeErreicht checks.
    Jahreswechsel(s_, zufall_, dialoge_, Top10Eintrag);
    anzeigenAktualisieren();
    // A failed recovery save is only logged, and only while the game still runs.
    if (wiederherstellung_ && !wiederherstellung_->sichern(s_) && s_.laeuft())
        qWarning("Wiederherstellung: das Jahr %d ließ sich nicht sichern", int{s_.Jahr});
    if (zeitende && !s_.Geschichte.empty()) verlaufOeffnen();
}

// The flag changes only after a yes and is then written out. The toggle maps kAus to kAn and any
// other value to kAus.
void Form1::autosaveUmschalten() {
    if (dialoge_.frage(autosaveFrage(s_.Flag01))) {
        s_.Flag01 = s_.Flag01 == kAus ? kAn : kAus;
        optionenSchreiben(s_);
    }
    // A checkable entry ticks itself when clicked; the flag has the last word.
    optionenAnzeigen();
}

void Form1::soundUmschalten() {
    if (dialoge_.frage(soundFrage(s_.Flag02))) {
        s_.Flag02 = s_.Flag02 == kAus ? kAn : kAus;
        optionenSchreiben(s_);
    }
    optionenAnzeigen();
}

void Form1::hilfeOeffnen() { hilfeBefehl(this); }

void Form1::handbuchOeffnen() { handbuchBefehl(this); }

void Form1::ueberOeffnen() {
    Ueberfrm fenster(this);
    fenster.exec();
}

// A missing or disabled action makes the click do nothing. Otherwise trigger() runs the same slot
// as the menu entry.
void Form1::toolbarKlick(const QString &schluessel) {
    QAction *ziel = toolbarZiele_.value(schluessel, nullptr);
    if (ziel != nullptr && ziel->isEnabled()) ziel->trigger();
}

void Form1::autosave() {
    // Emitted before the save, so directly connected listeners run before anything is written.
    emit autosaveAngefordert();
    autosaveSpeichern(s_, dialoge_);
}

void Form1::spielSpeichern() {
    // The file chooser yields nullopt on cancel, which the command receives as "no file chosen".
    const Speicherbericht geschrieben = spielSpeichernBefehl(s_, dialoge_, [this]() -> std::optional<std::string> {
        const auto gewaehlt = spielDateiWaehlen(this, true, s_.Spielpfad);
        if (!gewaehlt) return std::nullopt;
        return gewaehlt->toStdString();
    });
    // A good save asks for no answer, so it is told where it does not stop
    // the player: in the title, for a few seconds. A history that did not
    // make it beside the game is no reason to stop the player either.
    if (!geschrieben) return;
    // geschrieben converts to false when nothing was saved, and the function returned in that
    // case. The path is read from s_.Spielpfad, which is taken to hold the file just written.
    const QString pfad = QString::fromStdString(s_.Spielpfad);
    if (!geschrieben.verlauf)
        qWarning("Spiel speichern: %s: der Verlauf ließ sich nicht schreiben", qUtf8Printable(pfad));
    kurzImTitel(gespeichertText(pfad, geschrieben.verlauf));
}

// The timer is made on first use and then reused. Starting it again restarts the 4000 ms count, so
// a new message always stays for the full time.
void Form1::kurzImTitel(const QString &zusatz) {
    setWindowTitle(fensterTitel() + QStringLiteral(" - ") + zusatz);
    if (!titelZurueck_) {
        titelZurueck_ = new QTimer(this);
        titelZurueck_->setObjectName(QStringLiteral("TitelZurueck"));
        titelZurueck_->setSingleShot(true);
        connect(titelZurueck_, &QTimer::timeout, this, [this]() { setWindowTitle(fensterTitel()); });
    }
    titelZurueck_->start(kTitelMeldungMs);
}

void Form1::spielLaden() {
    // name is captured by reference, so the chosen path is known after the command for the log. It
    // stays empty when the chooser was cancelled.
    QString name;
    const auto bericht = spielLadenBefehl(s_, dialoge_, [this, &name]() -> std::optional<std::string> {
        const auto gewaehlt = spielDateiWaehlen(this, false, s_.Spielpfad);
        if (!gewaehlt) return std::nullopt;
        name = *gewaehlt;
        return name.toStdString();
    });
    if (!bericht) return;
    // A failed load leaves the display and the recovery record untouched. The line and reason go
    // to the log only when a file had been chosen.
    if (!bericht->geladen()) {
        if (!name.isEmpty())
            qWarning("Spiel laden: %s, Zeile %d: %s", qUtf8Printable(name), bericht->zeile, bericht->grund.c_str());
        return;
    }
    if (wiederherstellung_) wiederherstellung_->entfernen();
    anzeigenAktualisieren();
    // Draws the loaded realm on the map, replacing whatever marks were there.
    machtbereichZeichnen();
    startSound_->spielen(s_.Flag02);
    // The player was told in a box why a history was not taken; the log says more.
    if (!bericht->verlaufGrund.empty())
        qWarning("Verlauf laden: %s: %s", qUtf8Printable(name), bericht->verlaufGrund.c_str());
}

// Resets the map, marks each land of the realm, and then puts the codes back on top when the check
// box is ticked.
void Form1::machtbereichZeichnen() {
    emit machtbereichAngefordert();
    karte_->grundkarte();
    for (int land : machtbereichLaender(s_)) karte_->landMarkieren(land);
    if (check1_->isChecked()) karte_->alleKuerzel();
}

void Form1::landWaehlen(int land) {
    // InfoLand is set before the dialog opens. The map is reset so that only the chosen land is
    // marked while its window is shown.
    s_.InfoLand = static_cast<int16_t>(land);
    karte_->grundkarte();
    karte_->landMarkieren(land);
    if (check1_->isChecked()) karte_->alleKuerzel();
    Landesinfo fenster(s_, land, this);
    fenster.nebenKarte(*karte_, land);
    fenster.exec();
}

void Form1::kuerzelGeschaltet(bool an) {
    // Showing the codes adds to the marks; hiding them clears every mark.
    if (an)
        karte_->alleKuerzel();
    else
        karte_->grundkarte();
    // Keeps the menu tick in step when the check box itself was clicked.
    umAbkuerzungen_->setChecked(an);
}

void Form1::abkuerzungenUmschalten() {
    // The entry ticked itself when clicked; the check box has the last word.
    check1_->toggle();
    // toggle() emits toggled, which redraws the map through kuerzelGeschaltet; the tick is then
    // taken from the box.
    umAbkuerzungen_->setChecked(check1_->isChecked());
}

void Form1::karteSpeichern() {
    QFileDialog dialog(this, QStringLiteral("Karte speichern unter..."));
    dialog.setObjectName(QStringLiteral("CDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    deutscheDateiliste(dialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(QStringLiteral("*.bmp (Bitmap Grafik) (*.bmp)"));
    dialog.setDirectory(QDir::currentPath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The name is taken as typed; no extension is added.
    dialog.setDefaultSuffix(QString());
    // The last chosen file is preselected when the dialog opens again.
    if (!kartenDatei_.isEmpty()) dialog.selectFile(kartenDatei_);
    if (dialog.exec() != QDialog::Accepted) return;
    const QStringList gewaehlt = dialog.selectedFiles();
    // An accepted dialog with no selection clears the remembered name and saves nothing.
    kartenDatei_ = gewaehlt.isEmpty() ? QString() : gewaehlt.first();
    if (kartenDatei_.isEmpty()) return;
    // A false result from the map's save brings up the save error message.
    if (!karte_->speichern(kartenDatei_)) dialoge_.meldung(speicherFehler());
}

void Form1::wiederherstellungHalten(std::unique_ptr<Wiederherstellung> w) { wiederherstellung_ = std::move(w); }

void Form1::closeEvent(QCloseEvent *event) {
    // Autosave runs only when programmende says so. The close itself is always accepted, and
    // beendet is emitted last, after the side windows have been closed.
    if (programmende(s_)) autosave();
    // A clean end: nothing to continue at the next start.
    if (wiederherstellung_) wiederherstellung_->entfernen();
    // The report and Top-10 windows would otherwise keep the program alive.
    if (report_) report_->close();
    if (topform_) topform_->close();
    if (lageMenue_) lageMenue_->schliessen();
    event->accept();
    emit beendet();
}

}  // namespace keltosar
