// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/berater.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/ui/bausteine.h"

namespace keltosar {

namespace {

// fromStdString reads the engine's text as UTF-8.
QString qs(const std::string &t) { return QString::fromStdString(t); }

// The warnings keep one width and take the height their text needs.
constexpr int kTextBreite = 520;

// Severity is said in a word and shown in a colour, never by colour alone.
QString farbe(Schwere w) {
    // Each Schwere case returns its own colour. A value outside these cases gives an empty string,
    // and so an empty colour in the style sheet.
    switch (w) {
        case Schwere::Gefahr:
            return QStringLiteral("#9a1c12");
        case Schwere::Warnung:
            return QStringLiteral("#8a5a00");
        case Schwere::Hinweis:
            return QStringLiteral("#3a4a5a");
    }
    return {};
}

}  // namespace

// The row button appends " …" to this caption, since the button opens another window.
QString Berater::abhilfeText(Abhilfe a) {
    switch (a) {
        case Abhilfe::Einnahmen:
            return QStringLiteral("Einnahmen einstellen");
        case Abhilfe::Ausgaben:
            return QStringLiteral("Ausgaben einstellen");
        case Abhilfe::Ueberweisung:
            return QStringLiteral("Geld überweisen");
        case Abhilfe::Armee:
            return QStringLiteral("Armee aufstellen");
        case Abhilfe::Frieden:
            return QStringLiteral("Friedensvertrag");
        case Abhilfe::Handel:
            return QStringLiteral("Handelsabkommen");
        case Abhilfe::Anleihe:
            return QStringLiteral("Anleihen ausgeben");
        case Abhilfe::Spieldauer:
            return QStringLiteral("Spieldauer ändern");
    }
    return {};
}

// A top-level window of its own. CustomizeWindowHint shows only the listed title-bar buttons, so
// it has minimise and close but no maximise.
Berater::Berater(const Spielstand &s, std::function<void(Abhilfe)> abhilfe, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      s_(s),
      abhilfe_(std::move(abhilfe)) {
    fensterAnlegen(this, "Berater", QStringLiteral("Berater"));
    // Closing deletes the widget, so every close discards the window and its rows.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *fenster = fensterSpalte(this, {18, 14, 18, 14});
    fenster->setSpacing(8);
    ueberschrift_ = fensterUeberschrift(this, QString(), QStringLiteral("Label00"));
    fenster->addWidget(ueberschrift_);
    inhalt_ = new QWidget;
    liste_ = new QVBoxLayout(inhalt_);
    liste_->setContentsMargins(0, 0, 0, 0);
    liste_->setSpacing(10);
    rolle_ = new Rollflaeche(inhalt_, this);
    fenster->addWidget(rolle_, 1);

    auto *command1 =
        knopf(this, QStringLiteral("Fenster schließen"), QStringLiteral("Command1"), Eingabetaste::Ignoriert);
    connect(command1, &QPushButton::clicked, this, &QWidget::close);
    fenster->addLayout(knopfZeileMitte(command1));
    // A plain QWidget, unlike a QDialog, does nothing on Escape; this shortcut adds that.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    // Filling at construction gives sizeHint real content before the first oeffnen.
    aktualisieren();
}

void Berater::aktualisieren() {
    const Beratung b = beraten(s_);
    ueberschrift_->setText(QStringLiteral("Der Rat vor dem Jahreswechsel %1 v. Chr.").arg(b.jahr));

    // The rows are made anew: a warning's button belongs to that warning.
    while (QLayoutItem *alt = liste_->takeAt(0)) {
        if (QWidget *w = alt->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete alt;
    }
    if (b.warnungen.empty()) {
        auto *leer = new QLabel(qs(b.leer), inhalt_);
        leer->setObjectName(QStringLiteral("Leer"));
        leer->setWordWrap(true);
        // 520 + 160 = 680 pixels, wider than a warning's text column alone.
        leer->setFixedWidth(kTextBreite + 160);
        liste_->addWidget(leer);
        leer->show();
    }
    // n counts rows from 1, giving each row's controls matching names: Warnung1, Schwere1, Text1,
    // Abhilfe1, and so on.
    int n = 0;
    for (const Warnung &w : b.warnungen) {
        ++n;
        auto *zeile = new QWidget(inhalt_);
        zeile->setObjectName(QStringLiteral("Warnung%1").arg(n));
        auto *raster = new QGridLayout(zeile);
        raster->setContentsMargins(0, 0, 0, 0);
        raster->setHorizontalSpacing(10);
        auto *art = new QLabel(QString::fromUtf8(schwereWort(w.schwere)), zeile);
        art->setObjectName(QStringLiteral("Schwere%1").arg(n));
        art->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;").arg(farbe(w.schwere)));
        art->setFixedWidth(70);
        art->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto *text = new QLabel(qs(w.text), zeile);
        text->setObjectName(QStringLiteral("Text%1").arg(n));
        // PlainText keeps the engine's text from being read as rich text markup.
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Selectable and focusable, each warning can be reached with Tab. Its accessible name is
        // the severity word, so the severity is announced and not only shown in colour.
        text->setFocusPolicy(Qt::StrongFocus);
        text->setAccessibleName(QString::fromUtf8(schwereWort(w.schwere)));
        text->setFixedWidth(kTextBreite);
        // With word wrap, the label's height must come from heightForWidth at the fixed width.
        // Otherwise a long warning could be cut to fewer lines.
        text->setFixedHeight(text->heightForWidth(kTextBreite));
        auto *los = new QPushButton(abhilfeText(w.abhilfe) + QStringLiteral(" …"), zeile);
        los->setObjectName(QStringLiteral("Abhilfe%1").arg(n));
        los->setToolTip(QStringLiteral("Öffnet das Fenster, in dem sich das ändern lässt"));
        // With autoDefault off, Enter never opens a remedy window by accident.
        los->setAutoDefault(false);
        // The enum is copied so the lambda captures a value. The Warnung it comes from belongs to
        // b, which ends with this call.
        const Abhilfe a = w.abhilfe;
        connect(los, &QPushButton::clicked, this, [this, a] {
            // With an empty abhilfe_ function, the buttons do nothing.
            if (abhilfe_) abhilfe_(a);
        });
        raster->addWidget(art, 0, 0, Qt::AlignTop);
        raster->addWidget(text, 0, 1, Qt::AlignTop);
        raster->addWidget(los, 0, 2, Qt::AlignTop);
        liste_->addWidget(zeile);
        // Made while the window shows, a row stays hidden until told.
        zeile->show();
    }
    // The stretch keeps the rows at the top when the scroll area is taller than they are.
    liste_->addStretch(1);
    // As the situation window: the new rows' heights are known only once
    // their layout requests are taken.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    inhalt_->adjustSize();
    rolle_->updateGeometry();
    // A hidden window is left alone here; oeffnen sizes it when it is shown.
    if (isVisible()) hoechstensBildschirm(this, sizeHint());
}

// Refreshes the rows first, so the size taken below is the size of the current warnings.
void Berater::oeffnen() {
    aktualisieren();
    // The first time it takes the size of its warnings, within the screen;
    // Qt's own first size would stop at two thirds of it.
    if (!zentriert_) hoechstensBildschirm(this, sizeHint());
    nebenfensterZeigen(this, zentriert_);
}

void Berater::changeEvent(QEvent *event) {
    // Only activation, not deactivation, refreshes the window. Coming back to it after working in
    // other windows shows the current warnings.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) aktualisieren();
    QWidget::changeEvent(event);
}

}  // namespace keltosar
