// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/report.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

#include "app/ui/bausteine.h"
#include "app/ui/texte.h"

namespace keltosar {

namespace {
// A radio button named `name` whose label is the font's name, with a tooltip such as Schriftart
// "Arial".
QRadioButton *schriftOption(const QString &name, const QString &schrift, QWidget *parent) {
    auto *option = wahlknopf(parent, schrift, name);
    option->setToolTip(QStringLiteral("Schriftart \"") + schrift + QStringLiteral("\""));
    return option;
}
}  // namespace

// The state is held by reference and read again on every refresh, so it must outlive this window;
// closing the window deletes it.
Report::Report(const Spielstand &s, QWidget *parent) : QWidget(parent, Qt::Window), s_(s) {
    setObjectName(QStringLiteral("Report"));
    setWindowTitle(QStringLiteral("Jahres-Report"));
    setAttribute(Qt::WA_DeleteOnClose);

    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setReadOnly(true);
    // With the scroll bar always shown, the width the text wraps at stays the same whether or not
    // the report fills the box.
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text1_->setToolTip(QStringLiteral("Aktualisieren Sie die Textbox durch einfaches Anklicken"));
    QPalette papier = text1_->palette();
    papier.setColor(QPalette::Base, QColor(255, 255, 192));
    papier.setColor(QPalette::Text, Qt::black);
    text1_->setPalette(papier);
    QFont schrift(QStringLiteral("Times New Roman"));
    schrift.setPointSizeF(12.75);
    text1_->setFont(schrift);
    // Mouse presses in a QPlainTextEdit arrive at its viewport, not at the edit itself, so the
    // filter sits there.
    text1_->viewport()->installEventFilter(this);

    auto *option1 = schriftOption(QStringLiteral("Option1"), QStringLiteral("Times New Roman"), this);
    auto *option2 = schriftOption(QStringLiteral("Option2"), QStringLiteral("Arial"), this);
    option1->setChecked(true);
    auto *gruppe = new QButtonGroup(this);
    for (const auto &[option, familie] :
         {std::pair{option1, QStringLiteral("Times New Roman")}, std::pair{option2, QStringLiteral("Arial")}}) {
        gruppe->addButton(option);
        connect(option, &QRadioButton::toggled, this, [this, familie](bool an) {
            // `toggled` fires for the button switched off as well; only the one switched on sets
            // the font, so each switch changes it once.
            if (!an) return;
            // Only the face changes; the size stays.
            QFont f = text1_->font();
            f.setFamily(familie);
            text1_->setFont(f);
        });
    }

    auto *command1 = knopf(this, QStringLiteral("Fenster schließen"), QStringLiteral("Command1"), Eingabetaste::Fokus);
    command1->setMinimumWidth(130);
    connect(command1, &QPushButton::clicked, this, &QWidget::close);

    auto *unten = new QHBoxLayout;
    unten->setSpacing(28);
    unten->addWidget(command1);
    unten->addSpacing(24);
    unten->addWidget(option1);
    unten->addWidget(option2);
    unten->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(10);
    layout->addWidget(text1_, 1);
    layout->addLayout(unten);

    resize(640, 500);
}

void Report::oeffnen() {
    nebenfensterZeigen(this, zentriert_);
    // The player asked to read the report: an open window behind the main
    // window must not come forward with last year's text.
    aktualisieren();
}

void Report::aktualisieren() {
    // The whole text is replaced, so any scroll position and selection are lost; the cursor is
    // moved to the start and the scroll bar set to 0 so the report always reads from its top.
    text1_->setPlainText(anzeigeText(s_.Reporter.text()));
    text1_->moveCursor(QTextCursor::Start);
    text1_->verticalScrollBar()->setValue(0);
}

void Report::resizeEvent(QResizeEvent *event) {
    // Every resize, the first one when the window appears included, reloads the report and goes
    // back to its start.
    QWidget::resizeEvent(event);
    aktualisieren();
}

void Report::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    // Coming back from the task bar counts as a resize, also where the
    // window system sends no resize for it.
    const auto *wechsel = static_cast<QWindowStateChangeEvent *>(event);
    // Only the step out of the minimized state refreshes; minimizing, or maximizing, which brings
    // its own resize, does not act here.
    if ((wechsel->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized)) aktualisieren();
}

bool Report::eventFilter(QObject *objekt, QEvent *event) {
    // The press is not consumed, since the base filter returns false: the editor still handles it,
    // on the text just loaded.
    if (objekt == text1_->viewport() && event->type() == QEvent::MouseButtonPress) aktualisieren();
    return QWidget::eventFilter(objekt, event);
}

}  // namespace keltosar
