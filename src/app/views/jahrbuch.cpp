// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/jahrbuch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QVBoxLayout>

#include "app/ui/bausteine.h"
#include "app/ui/texte.h"
#include "engine/views/verlaufsansicht.h"

namespace keltosar {

namespace {
QString qs(const std::string &utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
}  // namespace

// Builds the search field, the year list and the read-only report, connects search and selection
// to refilling and showing, then fills the list once. Only a reference to the game state is kept,
// so that state must outlive the window.
Jahrbuch::Jahrbuch(const Spielstand &s, QWidget *parent) : QWidget(parent, Qt::Window), s_(s) {
    setObjectName(QStringLiteral("Jahrbuch"));
    setWindowTitle(QStringLiteral("Jahrbuch"));
    setAttribute(Qt::WA_DeleteOnClose);

    suche_ = new QLineEdit(this);
    suche_->setObjectName(QStringLiteral("Suche"));
    suche_->setPlaceholderText(QStringLiteral("In allen Berichten suchen"));
    suche_->setClearButtonEnabled(true);
    suche_->setAccessibleName(QStringLiteral("In allen Berichten suchen"));

    jahre_ = new QListWidget(this);
    jahre_->setObjectName(QStringLiteral("Jahre"));
    jahre_->setAccessibleName(QStringLiteral("Jahre"));
    jahre_->setFixedWidth(150);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Text1"));
    text_->setReadOnly(true);
    text_->setAccessibleName(QStringLiteral("Bericht des gewählten Jahres"));
    // The report is set on pale yellow with black text, whatever the system palette is.
    QPalette papier = text_->palette();
    papier.setColor(QPalette::Base, QColor(255, 255, 192));
    papier.setColor(QPalette::Text, Qt::black);
    text_->setPalette(papier);
    QFont schrift(QStringLiteral("Times New Roman"));
    schrift.setPointSizeF(12.75);
    text_->setFont(schrift);

    hinweis_ = new QLabel(this);
    hinweis_->setObjectName(QStringLiteral("Hinweis"));
    hinweis_->setWordWrap(true);

    auto *schliessen =
        knopf(this, QStringLiteral("Fenster schließen"), QStringLiteral("Command1"), Eingabetaste::Fokus);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    // Esc closes it, as it closes every other window beside the game.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    auto *links = new QVBoxLayout;
    auto *sucheLabel = new QLabel(QStringLiteral("&Suche:"), this);
    sucheLabel->setBuddy(suche_);
    links->addWidget(sucheLabel);
    links->addWidget(suche_);
    links->addWidget(jahre_, 1);
    // This is the same width as the year list, so the left column stays 150 pixels wide and the
    // report takes all extra width.
    suche_->setFixedWidth(150);

    auto *mitte = new QHBoxLayout;
    mitte->addLayout(links);
    mitte->addWidget(text_, 1);

    auto *unten = new QHBoxLayout;
    unten->addWidget(hinweis_, 1);
    unten->addWidget(schliessen);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 10);
    layout->addLayout(mitte, 1);
    layout->addLayout(unten);

    // Every change of the search text refills the list. The refill blocks the list's signals and
    // shows the report itself.
    connect(suche_, &QLineEdit::textChanged, this, [this] { listeFuellen(); });
    // This only fires for a user's choice or for jahrWaehlen. The refill's own row changes are
    // silenced by its blocker.
    connect(jahre_, &QListWidget::currentRowChanged, this, [this] { jahrZeigen(); });
    // Before this call the list is empty and its current row is -1, so the refill treats the
    // newest year as chosen.
    listeFuellen();
    resize(860, 600);
}

void Jahrbuch::oeffnen() { nebenfensterZeigen(this, zentriert_); }

void Jahrbuch::aktualisieren() { listeFuellen(); }

// Matches the year number kept in Qt::UserRole, not the row. A year hidden by the search is not
// found and the selection stays as it was. setCurrentRow emits currentRowChanged, so the report
// follows.
void Jahrbuch::jahrWaehlen(int32_t jahr) {
    for (int k = 0; k < jahre_->count(); ++k)
        if (jahre_->item(k)->data(Qt::UserRole).toInt() == jahr) jahre_->setCurrentRow(k);
}

void Jahrbuch::listeFuellen() {
    const auto &jahre = s_.Geschichte.jahre();
    // Both the position and the chosen year are read before clear() discards them. With 5 rows,
    // row 4 or no row gives amEnde true. Row 2 gives false, and the year in row 2 is looked for
    // again after the refill.
    const bool amEnde = jahre_->currentRow() < 0 || jahre_->currentRow() + 1 == jahre_->count();
    const QVariant gewaehlt = jahre_->currentItem() ? jahre_->currentItem()->data(Qt::UserRole) : QVariant();
    const QString gesucht = suche_->text().trimmed();

    // Keeps clear() and each new item from firing currentRowChanged. jahrZeigen runs once at the
    // end instead.
    const QSignalBlocker still(jahre_);
    jahre_->clear();
    for (std::size_t k = 0; k < jahre.size(); ++k) {
        const VerlaufJahr &j = jahre[k];
        // An empty or all-blank search keeps every year. Otherwise a year stays only if its
        // display text contains the words, ignoring case.
        if (!gesucht.isEmpty() && !anzeigeText(j.bericht).contains(gesucht, Qt::CaseInsensitive)) continue;
        auto *eintrag = new QListWidgetItem(qs(jahrAngabe(j.zahlen.jahr)), jahre_);
        eintrag->setData(Qt::UserRole, j.zahlen.jahr);
        // The row differs from the history index once years are filtered out. UserRole holds the
        // year shown and UserRole + 1 the index that jahrZeigen reads.
        eintrag->setData(Qt::UserRole + 1, static_cast<int>(k));
        // Grey marks years whose report was dropped or whose numbers are missing.
        if (j.berichtVerworfen || j.zahlen.fehlt) eintrag->setForeground(Qt::gray);
    }
    // The newest year when the newest was chosen; else the chosen year, or the
    // first that holds the words searched for.
    int zeile = amEnde ? jahre_->count() - 1 : 0;
    // If the chosen year is filtered out, zeile stays 0, the first match. For example, a year
    // chosen in old row 5 that is now row 1 is found and kept.
    if (!amEnde && gewaehlt.isValid())
        for (int k = 0; k < jahre_->count(); ++k)
            if (jahre_->item(k)->data(Qt::UserRole) == gewaehlt) zeile = k;
    jahre_->setCurrentRow(zeile);

    // The note on dropped reports is shown with or without a search. It is joined to the search
    // note with one space.
    const std::size_t verworfen = s_.Geschichte.verworfen();
    QString hinweis;
    if (jahre.empty())
        hinweis = QStringLiteral("Noch ist kein Jahr vergangen: das Jahrbuch beginnt mit der nächsten Runde.");
    else if (!gesucht.isEmpty())
        hinweis = QStringLiteral("%1 von %2 Jahren enthalten \"%3\".")
                      .arg(jahre_->count())
                      .arg(static_cast<qsizetype>(jahre.size()))
                      .arg(gesucht);
    if (verworfen > 0)
        hinweis += (hinweis.isEmpty() ? QString() : QStringLiteral(" ")) +
                   QStringLiteral(
                       "Die Berichte der ältesten %1 Jahre sind nicht mehr erhalten, um das Jahrbuch "
                       "klein zu halten; ihre Zahlen zeigt der Verlauf.")
                       .arg(static_cast<qsizetype>(verworfen));
    hinweis_->setText(hinweis);
    // Called directly because the blocker suppressed the selection signal.
    jahrZeigen();
}

void Jahrbuch::jahrZeigen() {
    const QListWidgetItem *eintrag = jahre_->currentItem();
    // With no current item, as after a search that matches nothing, the text is left empty.
    if (eintrag == nullptr) {
        text_->clear();
        return;
    }
    // The index is right only while the history is unchanged since the last refill, which
    // aktualisieren keeps true.
    const auto index = static_cast<std::size_t>(eintrag->data(Qt::UserRole + 1).toInt());
    const VerlaufJahr &j = s_.Geschichte.jahre().at(index);
    // Missing numbers are checked before a dropped report, so a year with both shows the
    // lost-history text.
    if (j.zahlen.fehlt)
        text_->setPlainText(QStringLiteral(
            "Dieses Jahr ist im Verlauf verloren: der Verlauf ließ sich beim Speichern nicht schreiben."));
    else if (j.berichtVerworfen)
        text_->setPlainText(QStringLiteral("Der Bericht dieses Jahres ist nicht mehr erhalten."));
    else
        text_->setPlainText(anzeigeText(j.bericht));

    // The words searched for are marked, and the first is scrolled to.
    QList<QTextEdit::ExtraSelection> marken;
    const QString gesucht = suche_->text().trimmed();
    if (!gesucht.isEmpty()) {
        QTextCursor c(text_->document());
        // Each found cursor covers its match, and the next search starts after it. The loop ends
        // when find returns a null cursor. The placeholder texts for lost years are searched too.
        while (!(c = text_->document()->find(gesucht, c)).isNull()) {
            QTextEdit::ExtraSelection m;
            m.cursor = c;
            m.format.setBackground(QColor(0xf2, 0xc9, 0x5c));
            marken.append(m);
        }
    }
    // Set even when empty, so the marks of the previously shown year disappear.
    text_->setExtraSelections(marken);
    if (!marken.isEmpty()) {
        QTextCursor erster = marken.first().cursor;
        // The cursor moves to the start of the first match without a visible selection, and the
        // view scrolls to it.
        erster.clearSelection();
        text_->setTextCursor(erster);
        text_->ensureCursorVisible();
    } else {
        // With no match, the view returns to the top of the report.
        text_->moveCursor(QTextCursor::Start);
    }
}

}  // namespace keltosar
