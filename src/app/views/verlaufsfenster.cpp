// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/verlaufsfenster.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "app/ui/bausteine.h"
#include "app/ui/dateiliste.h"
#include "app/views/verlaufsdiagramm.h"
#include "engine/persist/datei.h"

namespace keltosar {

namespace {

// Converts with the string's explicit byte count, so an embedded NUL byte does not end the text
// early.
QString qs(const std::string &utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// A small square of the series' colour beside its check box.
QIcon farbFeld(const QColor &farbe) {
    // The pixmap is filled transparent first, so the corners the antialiasing might leave stay
    // clear rather than holding undefined pixels.
    QPixmap bild(12, 12);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setPen(QColor(0x3a, 0x24, 0x10));
    p.setBrush(farbe);
    // A 12 by 12 pixmap takes a rectangle of 11 by 11: QPainter draws the outline one pixel beyond
    // the given width and height, so this keeps the frame inside the image.
    p.drawRect(0, 0, 11, 11);
    return QIcon(bild);
}

}  // namespace

VerlaufFenster::VerlaufFenster(const Spielstand &s, QWidget *parent) : QWidget(parent, Qt::Window), s_(s) {
    setObjectName(QStringLiteral("Verlauf"));
    setWindowTitle(QStringLiteral("Verlauf des Reiches"));
    setAttribute(Qt::WA_DeleteOnClose);

    diagramm_ = new VerlaufsDiagramm(s_.Geschichte, this);

    auto *reihen = new QGroupBox(QStringLiteral("Reihen"), this);
    reihen->setObjectName(QStringLiteral("Reihen"));
    auto *reihenSpalte = new QVBoxLayout(reihen);
    reihenSpalte->setSpacing(4);
    for (std::size_t k = 0; k < kVerlaufsReihen.size(); ++k) {
        const ReihenInfo &r = kVerlaufsReihen[k];
        auto *haken = new QCheckBox(QString::fromUtf8(r.name), reihen);
        haken->setObjectName(QString::fromLatin1(r.objekt));
        haken->setIcon(farbFeld(VerlaufsDiagramm::farbe(r.reihe)));
        haken->setChecked(true);
        haken->setAccessibleName(QString::fromUtf8(r.name) + QStringLiteral(" zeigen"));
        // The lambda takes its own copy of the series info, so each box toggles only its own
        // series.
        connect(haken, &QCheckBox::toggled, this, [this, r](bool an) { diagramm_->reiheZeigen(r.reihe, an); });
        reihenSpalte->addWidget(haken);
        haken_[k] = haken;
    }

    werte_ = new QLabel(this);
    werte_->setObjectName(QStringLiteral("Werte"));
    werte_->setTextFormat(Qt::RichText);
    werte_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    werte_->setAccessibleName(QStringLiteral("Werte des gewählten Jahres"));
    werte_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    werte_->setMinimumWidth(230);

    // The series and the values scroll where the screen is too low for them
    // (a small screen, or one at twice the size); the charts shrink instead.
    auto *linksInhalt = new QWidget;
    auto *links = new QVBoxLayout(linksInhalt);
    links->setContentsMargins(0, 0, 0, 0);
    links->addWidget(reihen);
    links->addWidget(werte_, 1);
    auto *linksRolle = new Rollflaeche(linksInhalt, this);
    linksRolle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Horizontal scrolling is off, so the column must be at least as wide as its content plus a
    // vertical scroll bar, or its text would be cut off on the right.
    linksRolle->setMinimumWidth(linksInhalt->sizeHint().width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent));

    auto *mitte = new QHBoxLayout;
    mitte->addWidget(linksRolle);
    mitte->addWidget(diagramm_, 1);

    auto *bild = knopf(this, QStringLiteral("Bild speichern..."), QStringLiteral("Command2"), Eingabetaste::Fokus,
                       QStringLiteral("Das Diagramm als PNG-Bild speichern"));
    auto *zahlen = knopf(this, QStringLiteral("Zahlen speichern..."), QStringLiteral("Command3"), Eingabetaste::Fokus,
                         QStringLiteral("Die Zahlen aller Jahre als CSV-Datei speichern"));
    auto *jahrbuch = knopf(this, QStringLiteral("Jahrbuch"), QStringLiteral("Command4"), Eingabetaste::Fokus,
                           QStringLiteral("Die Berichte aller Jahre lesen"));
    auto *schliessen =
        knopf(this, QStringLiteral("Fenster schließen"), QStringLiteral("Command1"), Eingabetaste::Fokus);
    connect(bild, &QPushButton::clicked, this, &VerlaufFenster::bildExportieren);
    connect(zahlen, &QPushButton::clicked, this, &VerlaufFenster::zahlenExportieren);
    connect(jahrbuch, &QPushButton::clicked, this, &VerlaufFenster::jahrbuchGewuenscht);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    // Esc closes it, as it closes every other window beside the game.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
    auto *unten = new QHBoxLayout;
    unten->addWidget(bild);
    unten->addWidget(zahlen);
    unten->addWidget(jahrbuch);
    unten->addStretch();
    unten->addWidget(schliessen);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 10);
    layout->addLayout(mitte, 1);
    layout->addLayout(unten);

    connect(diagramm_, &VerlaufsDiagramm::cursorGewechselt, this, &VerlaufFenster::werteZeigen);
    // The signal is connected only after the chart exists and has set its cursor, so the starting
    // year's values are shown by this direct call.
    werteZeigen(diagramm_->cursor());
    resize(1000, 640);
}

void VerlaufFenster::oeffnen() {
    nebenfensterZeigen(this, zentriert_);
    diagramm_->setFocus();
}

void VerlaufFenster::aktualisieren() { diagramm_->aktualisieren(); }

void VerlaufFenster::werteZeigen(int index) {
    const auto &jahre = s_.Geschichte.jahre();
    // Covers the chart's cursor of -1 for an empty history and any index past the last year; the
    // label then shows a placeholder and the chart has no description.
    if (index < 0 || static_cast<std::size_t>(index) >= jahre.size()) {
        werte_->setText(QStringLiteral("<i>Noch kein Jahr</i>"));
        diagramm_->setAccessibleDescription(QString());
        return;
    }
    const VerlaufZahlen &z = jahre[static_cast<std::size_t>(index)].zahlen;
    QString html = QStringLiteral("<b>") + qs(jahrAngabe(z.jahr)) + QStringLiteral("</b><table>");
    QString beschreibung = qs(jahrAngabe(z.jahr));
    for (const ReihenInfo &r : kVerlaufsReihen) {
        const QString name = QString::fromUtf8(r.name);
        const QString wert = qs(reihenWertText(z, r.reihe));
        // Names and values are escaped because the label renders rich text; a value containing "<"
        // would otherwise be read as markup.
        html += QStringLiteral("<tr><td>") + name.toHtmlEscaped() + QStringLiteral(":&nbsp;</td><td align=right>") +
                wert.toHtmlEscaped() + QStringLiteral("</td></tr>");
        // The accessible description is plain text, so it takes the same words unescaped, joined
        // with commas after the year.
        beschreibung += QStringLiteral(", ") + name + QStringLiteral(": ") + wert;
    }
    werte_->setText(html + QStringLiteral("</table>"));
    diagramm_->setAccessibleDescription(beschreibung);
}

QImage VerlaufFenster::exportBild() const {
    const QImage tafeln = diagramm_->bild();
    // The chart image may be rendered at the screen's density; all layout below is done in logical
    // pixels, and the final image is multiplied by this ratio again.
    const qreal dichte = tafeln.devicePixelRatio();
    const QSize gross = tafeln.deviceIndependentSize().toSize();
    const QColor papier(0xfb, 0xf6, 0xe9);
    const QColor tinte(0x3a, 0x24, 0x10);
    QFont titelSchrift = font();
    titelSchrift.setBold(true);
    // The title font is scaled from the window font, so the export follows the user's font size;
    // for example, 10 pt becomes 13 pt bold.
    titelSchrift.setPointSizeF(font().pointSizeF() * 1.3);
    const QFontMetrics titelMass(titelSchrift);
    const QFontMetrics mass(font());
    const QString titel = qs(verlaufTitel(s_.Geschichte, s_.Spielername));

    // The legend names every series shown, in its colour, in rows as wide
    // as the chart.
    struct Eintrag {
        QColor farbe;
        QString name;
    };
    std::vector<Eintrag> legende;
    for (const ReihenInfo &r : kVerlaufsReihen)
        if (diagramm_->reiheSichtbar(r.reihe))
            legende.push_back({VerlaufsDiagramm::farbe(r.reihe), QString::fromUtf8(r.name)});
    constexpr int kRand = 12;
    constexpr int kFeld = 12;
    // The row height is the taller of the text and the swatch, plus 6; with a 16 px font it is 22.
    const int zeile = std::max(mass.height(), kFeld) + 6;
    std::vector<QPoint> orte;
    int x = kRand;
    int y = 0;
    for (const Eintrag &e : legende) {
        // An entry is swatch, gap, name and 18 px of space before the next; a name 80 px wide
        // takes 116 px.
        const int breite = kFeld + 6 + mass.horizontalAdvance(e.name) + 18;
        // A row wraps only when it already holds an entry (x > kRand), so a single entry wider
        // than the chart still gets a row of its own instead of an empty row above it.
        if (x > kRand && x + breite > gross.width() - kRand) {
            x = kRand;
            y += zeile;
        }
        orte.emplace_back(x, y);
        x += breite;
    }
    // A long name wraps the title rather than cutting it off.
    const QRect titelRahmen =
        titelMass.boundingRect(QRect(kRand, kRand, gross.width() - 2 * kRand, 10000), Qt::TextWordWrap, titel);
    const int titelHoehe = titelRahmen.height() + 2 * kRand;
    // y is the top of the last legend row, so the height is that plus one row and a margin; for
    // two rows of 22 px this gives 22 + 22 + 12 = 56, and it is 0 with no series shown.
    const int legendenHoehe = legende.empty() ? 0 : y + zeile + kRand;

    // The size is given in device pixels and the ratio set after; for example, 720 by 666 logical
    // at density 2 makes a 1440 by 1332 image that still draws in logical coordinates.
    QImage bild(QSize(gross.width(), titelHoehe + gross.height() + legendenHoehe) * dichte, QImage::Format_RGB32);
    bild.setDevicePixelRatio(dichte);
    bild.fill(papier);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(tinte);
    p.setFont(titelSchrift);
    p.drawText(QRect(kRand, kRand, gross.width() - 2 * kRand, titelRahmen.height()), Qt::AlignLeft | Qt::TextWordWrap,
               titel);
    // The charts go between title and legend at their logical size, because both images carry the
    // same pixel ratio.
    p.drawImage(QPoint(0, titelHoehe), tafeln);
    p.setFont(font());
    // Legend rows start half a margin below the charts, at the offsets computed in the layout loop
    // above.
    const int oben = titelHoehe + gross.height() + kRand / 2;
    for (std::size_t k = 0; k < legende.size(); ++k) {
        const QPoint ort = orte[k] + QPoint(0, oben);
        p.setPen(tinte);
        p.setBrush(legende[k].farbe);
        p.drawRect(QRect(ort.x(), ort.y() + (zeile - kFeld) / 2, kFeld, kFeld));
        // The text box is 2 px wider than the name's advance, so rounding does not clip its last
        // letter.
        p.drawText(QRect(ort.x() + kFeld + 6, ort.y(), mass.horizontalAdvance(legende[k].name) + 2, zeile),
                   Qt::AlignLeft | Qt::AlignVCenter, legende[k].name);
    }
    p.end();
    // The words travel inside the file too, for whoever reads it without looking.
    bild.setText(QStringLiteral("Title"), titel);
    bild.setText(QStringLiteral("Author"), QString::fromStdString(s_.Spielername));
    return bild;
}

bool VerlaufFenster::bildSpeichern(const QString &pfad) const {
    // Encoded in memory and written by the game's one safe writer, so an
    // export never leaves half a picture where an older one stood.
    QByteArray png;
    QBuffer puffer(&png);
    // The function returns false when the buffer cannot be opened or the PNG encoding fails; in
    // that case nothing reaches the target path.
    if (!puffer.open(QIODevice::WriteOnly) || !exportBild().save(&puffer, "PNG")) return false;
    // The function's result is the writer's result, which bildExportieren turns into a warning.
    return atomarSchreiben(pfad.toStdString(), std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

bool VerlaufFenster::zahlenSpeichern(const QString &pfad, bool deutsch) const {
    // The flag chooses between the two CSV forms named in the dialog's filters.
    return atomarSchreiben(pfad.toStdString(), verlaufCsv(s_.Geschichte, deutsch));
}

QString VerlaufFenster::csvFilterDeutsch() { return QStringLiteral("CSV, deutsch: Semikolon, Dezimalkomma (*.csv)"); }

QString VerlaufFenster::csvFilterEinfach() { return QStringLiteral("CSV, einfach: Komma, Dezimalpunkt (*.csv)"); }

QFileDialog *VerlaufFenster::exportDialog(QWidget *eltern, bool bild) {
    // The dialog is created on the heap and handed to the caller, who runs it and deletes it.
    auto *dialog = new QFileDialog(
        eltern, bild ? QStringLiteral("Diagramm speichern unter") : QStringLiteral("Zahlen speichern unter"));
    dialog->setObjectName(QStringLiteral("ExportDialog"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    deutscheDateiliste(*dialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDirectory(QDir::currentPath());
    if (bild) {
        dialog->setNameFilter(QStringLiteral("PNG-Bild (*.png)"));
        dialog->setDefaultSuffix(QStringLiteral("png"));
        dialog->selectFile(QStringLiteral("Verlauf.png"));
    } else {
        // The chosen filter is later compared by its text, so both places take the strings from
        // these two functions and cannot drift apart.
        dialog->setNameFilters({csvFilterDeutsch(), csvFilterEinfach()});
        dialog->setDefaultSuffix(QStringLiteral("csv"));
        dialog->selectFile(QStringLiteral("Verlauf.csv"));
    }
    return dialog;
}

void VerlaufFenster::bildExportieren() {
    QFileDialog *dialog = exportDialog(this, true);
    // Accepted with no selected file counts as cancelled, so first() is never taken on an empty
    // list.
    const bool ok = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
    const QString pfad = ok ? dialog->selectedFiles().first() : QString();
    // The path was copied out before the dialog is deleted, and any warning appears only after the
    // dialog is gone.
    delete dialog;
    if (ok && !bildSpeichern(pfad))
        QMessageBox::warning(this, QStringLiteral("Bild speichern"),
                             QStringLiteral("Das Bild konnte nicht gespeichert werden."));
}

void VerlaufFenster::zahlenExportieren() {
    QFileDialog *dialog = exportDialog(this, false);
    const bool ok = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
    const QString pfad = ok ? dialog->selectedFiles().first() : QString();
    // The filter is read before the delete. Anything but the simple filter counts as German, so
    // the default first filter gives semicolons and decimal commas.
    const bool deutsch = dialog->selectedNameFilter() != csvFilterEinfach();
    delete dialog;
    if (ok && !zahlenSpeichern(pfad, deutsch))
        QMessageBox::warning(this, QStringLiteral("Zahlen speichern"),
                             QStringLiteral("Die Zahlen konnten nicht gespeichert werden."));
}

}  // namespace keltosar
