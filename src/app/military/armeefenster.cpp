// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/military/armeefenster.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/bausteine.h"
#include "app/ui/kunst.h"
#include "app/ui/texte.h"

namespace keltosar {

namespace {

// Plain text keeps a value that happens to look like markup from being drawn as rich text.
QLabel *beschriftung(QWidget *eltern, const QString &text, const char *name) {
    auto *label = new QLabel(text, eltern);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Every number box shares one look: right-aligned digits in a fixed width of 90 pixels. This keeps
// the three rows lined up in the grid's second column.
QLineEdit *eingabe(QWidget *eltern, const char *name, const char *tipp) {
    auto *box = new QLineEdit(eltern);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(QString::fromUtf8(tipp));
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(90);
    return box;
}

// The widest text a label can come to show, so that the fixed window never
// has to grow while the player types.
int breiteFuer(const QLabel *label, std::initializer_list<const char *> texte) {
    // Starts at 0, so an empty list still gives a width of 4.
    int breite = 0;
    for (const char *t : texte) breite = std::max(breite, label->fontMetrics().horizontalAdvance(QString::fromUtf8(t)));
    return breite + 4;
}

}  // namespace

// f_ is filled by armeeOeffnen before the body runs, because the body reads its fields for every
// box and label. s_ and dialoge_ come first in the header, so they are ready by then.
Armee::Armee(Spielstand &s, QWidget *parent) : QDialog(parent), s_(s), dialoge_(this), f_(armeeOeffnen(s)) {
    fensterAnlegen(this, "Armee", QString::fromUtf8(kArmeeTitel));

    auto *label00 = fensterUeberschrift(this, QString(), QStringLiteral("Label00"));
    label00->setText(anzeigeText(f_.Label00));

    // Text2 only shows officers. It is read-only and takes no focus, so Tab goes from infantry
    // straight to chariots.
    text1_ = eingabe(this, "Text1", "Eingabebox Infanteristen");
    text2_ = eingabe(this, "Text2", "Anzeigebox Offiziere");
    text2_->setReadOnly(true);
    text2_->setFocusPolicy(Qt::NoFocus);
    text3_ = eingabe(this, "Text3", "Eingabebox Streitwagen");
    // Until chariots are invented their box cannot be typed into and looks
    // like the window around it.
    for (QLineEdit *box : {text2_, text3_}) {
        // Text2 is always greyed, while Text3 is greyed only when chariots are unavailable.
        // Setting the Base colour to the Window colour makes the box blend into the dialog.
        if (box == text3_ && f_.streitwagenVerfuegbar) continue;
        QPalette farben = box->palette();
        farben.setColor(QPalette::Base, farben.color(QPalette::Window));
        box->setPalette(farben);
    }
    if (!f_.streitwagenVerfuegbar) {
        text3_->setReadOnly(true);
        text3_->setFocusPolicy(Qt::NoFocus);
    }

    auto *label01 = beschriftung(this, QStringLiteral("Infanteristen:"), "Label01");
    auto *label02 = beschriftung(this, QStringLiteral("Offiziere:"), "Label02");
    auto *label03 = beschriftung(this, QStringLiteral("Streitwagen:"), "Label03");
    label01->setBuddy(text1_);
    label03->setBuddy(text3_);
    label1_ = beschriftung(this, QString(), "Label1");
    label2_ = beschriftung(this, QString(), "Label2");
    label3_ = beschriftung(this, QString(), "Label3");
    // The minimum width comes from the longest sentence this label is sized for. This keeps the
    // fixed-size window from resizing as the infantry count changes the text.
    label2_->setMinimumWidth(breiteFuer(label2_, {"Bei 999999 Infanteristen werden 10998 Offiziere ernannt."}));

    auto *oben = new QGridLayout;
    oben->setHorizontalSpacing(12);
    oben->setVerticalSpacing(8);
    oben->addWidget(label01, 0, 0);
    oben->addWidget(text1_, 0, 1);
    oben->addWidget(label1_, 0, 2);
    oben->addWidget(label02, 1, 0);
    oben->addWidget(text2_, 1, 1);
    oben->addWidget(label2_, 1, 2);
    oben->addWidget(label03, 2, 0);
    oben->addWidget(text3_, 2, 1);
    oben->addWidget(label3_, 2, 2);
    // Column 2 takes all spare width, so the label and box columns keep their natural widths.
    oben->setColumnStretch(2, 1);

    label04_ = beschriftung(this, QString(), "Label04");
    labelA_ = beschriftung(this, QString(), "LabelA");
    label05_ = beschriftung(this, QString(), "Label05");
    labelC_ = beschriftung(this, QString(), "LabelC");
    labelB_ = beschriftung(this, QString(), "LabelB");
    label06_ = beschriftung(this, QString(), "Label06");
    labelD_ = beschriftung(this, QString(), "LabelD");
    for (QLabel *betrag : {labelA_, labelC_, labelB_, labelD_}) {
        betrag->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Each amount is sized for the wider of a money figure and a land figure, so the column
        // does not jump as values change.
        betrag->setMinimumWidth(breiteFuer(betrag, {"999.999.999.999 $", "10998 Äcker Land"}));
    }
    // This width sets the first column of the cost grid, which the other cost captions share.
    label04_->setMinimumWidth(breiteFuer(label04_, {"999999 Streitwagen kosten pro Jahr:"}));

    auto *kosten = new QGridLayout;
    kosten->setHorizontalSpacing(24);
    kosten->setVerticalSpacing(4);
    kosten->addWidget(label04_, 0, 0);
    kosten->addWidget(labelA_, 0, 1);
    kosten->addWidget(label05_, 1, 0);
    kosten->addWidget(labelC_, 1, 1);
    // LabelB has no caption in column 0; it continues the amounts below LabelC.
    kosten->addWidget(labelB_, 2, 1);
    kosten->addWidget(label06_, 3, 0);
    kosten->addWidget(labelD_, 3, 1);
    kosten->setColumnStretch(2, 1);

    // Iron weapons: the picture and the notice, shown only once invented.
    auto *image4 = new KunstFeld(kunst::kEisenwaffen, QSize(40, 40), this);
    image4->setObjectName(QStringLiteral("Image4"));
    auto *label4 = beschriftung(this, QStringLiteral("Babylonien verfügt über Eisenwaffen!"), "Label4");
    QFont fett = label4->font();
    fett.setBold(true);
    label4->setFont(fett);
    // Hidden widgets take no room, so without iron weapons this row shows nothing.
    image4->setVisible(f_.eisenwaffen);
    label4->setVisible(f_.eisenwaffen);
    auto *eisen = new QHBoxLayout;
    eisen->addWidget(image4);
    eisen->addSpacing(8);
    eisen->addWidget(label4);
    eisen->addStretch();

    auto *command1 = knopf(this, QStringLiteral("OK"), QStringLiteral("Command1"), Eingabetaste::Drueckt,
                           QStringLiteral("Aktion durchführen"));
    // OK runs aufstellen, and the Enter key presses it.
    connect(command1, &QPushButton::clicked, this, &Armee::aufstellen);
    auto *command2 = knopf(this, QStringLiteral("Abbrechen"), QStringLiteral("Command2"), Eingabetaste::Ignoriert,
                           QStringLiteral("Fenster schließen"));
    // Cancel only rejects the dialog; armeeAufstellen is not called.
    connect(command2, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton *k : {command1, command2}) k->setMinimumWidth(100);

    auto *layout = fensterSpalte(this);
    layout->setSpacing(10);
    layout->addWidget(label00);
    layout->addSpacing(4);
    layout->addLayout(oben);
    layout->addSpacing(8);
    layout->addLayout(kosten);
    layout->addLayout(eisen);
    layout->addSpacing(4);
    layout->addLayout(knopfZeileRechts({command1, command2}));
    // SetFixedSize pins the window to its layout's size hint. That is why the labels above are
    // given minimum widths for their longest texts.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The boxes show what the opening filled in; from now on every change
    // of their text is an edit.
    text1_->setText(anzeigeText(f_.Text1));
    // The boxes are filled before textChanged is connected, so this first fill does not run
    // infanterieEingeben or streitwagenEingeben.
    text3_->setText(anzeigeText(f_.Text3));
    anzeigen();
    connect(text1_, &QLineEdit::textChanged, this, &Armee::infanterieGeaendert);
    connect(text3_, &QLineEdit::textChanged, this, &Armee::streitwagenGeaendert);
    text1_->setFocus();
}

int Armee::exec() {
    // Warnings collected by armeeOeffnen appear one by one, in order, before the modal loop
    // starts.
    for (const Meldung &m : f_.meldungen) dialoge_.meldung(m);
    return QDialog::exec();
}

// Refreshes every field derived from f_ except Text1 and Text3. Rewriting a box the player is
// typing in would fire textChanged again.
void Armee::anzeigen() {
    text2_->setText(anzeigeText(f_.Text2));
    label1_->setText(anzeigeText(f_.Label1));
    label2_->setText(anzeigeText(f_.Label2));
    label3_->setText(anzeigeText(f_.Label3));
    label04_->setText(anzeigeText(f_.Label04));
    labelA_->setText(anzeigeText(f_.LabelA));
    label05_->setText(anzeigeText(f_.Label05));
    labelC_->setText(anzeigeText(f_.LabelC));
    labelB_->setText(anzeigeText(f_.LabelB));
    label06_->setText(anzeigeText(f_.Label06));
    labelD_->setText(anzeigeText(f_.LabelD));
}

void Armee::infanterieGeaendert(const QString &text) {
    // The engine updates f_ from the raw text and may return a warning. The labels are redrawn
    // before the warning, so the message appears over the current figures.
    const auto warnung = infanterieEingeben(f_, text.toStdString());
    anzeigen();
    if (warnung) dialoge_.meldung(*warnung);
}

void Armee::streitwagenGeaendert(const QString &text) {
    // Same order as for infantry, with the chariot rules applied to f_.
    const auto warnung = streitwagenEingeben(f_, text.toStdString());
    anzeigen();
    if (warnung) dialoge_.meldung(*warnung);
}

void Armee::aufstellen() {
    // The message is shown first, then focus goes back to the box named by fokus. Only a
    // successful muster closes the window with accept; otherwise it stays open for correction.
    const ArmeeAufstellung a = armeeAufstellen(s_, f_);
    if (a.meldung) dialoge_.meldung(*a.meldung);
    if (a.fokus == ArmeeFokus::Infanterie) text1_->setFocus();
    if (a.fokus == ArmeeFokus::Streitwagen) text3_->setFocus();
    if (a.aufgestellt) accept();
}

}  // namespace keltosar
