// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/persist/speichern_laden.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QtGlobal>

#include "app/ui/dateiliste.h"
#include "engine/persist/verlaufsdatei.h"

namespace keltosar {

QFileDialog *spielDateiDialog(QWidget *eltern, bool speichern, const std::string &spielpfad) {
    auto *dialog = new QFileDialog(eltern, QString::fromUtf8(speichern ? kSpeichernTitel : kLadenTitel));
    dialog->setObjectName(QStringLiteral("CDialog"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    deutscheDateiliste(*dialog);
    // The filter reads "*.kel (Keltosar)"; the pattern in the last brackets
    // is Qt's and stays hidden.
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setNameFilter(QStringLiteral("*.kel (Keltosar) (*.kel)"));
    dialog->setDirectory(QDir::currentPath());
    // A name typed without an ending means a game either way: saving writes
    // it with ".kel", so loading finds it by the same name.
    dialog->setDefaultSuffix(QStringLiteral("kel"));
    if (speichern) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    if (!spielpfad.empty()) dialog->selectFile(QString::fromStdString(spielpfad));
    return dialog;
}

QString gespeichertText(const QString &pfad, bool verlaufGeschrieben) {
    QString text = QStringLiteral("Spiel gespeichert: ") + QFileInfo(pfad).fileName();
    if (!verlaufGeschrieben)
        text += QStringLiteral("; sein Verlauf ließ sich nicht schreiben (") +
                QFileInfo(QString::fromStdString(verlaufPfad(pfad.toStdString()).string())).fileName() +
                QStringLiteral(")");
    return text;
}

std::optional<QString> spielDateiWaehlen(QWidget *eltern, bool speichern, const std::string &spielpfad) {
    QFileDialog *dialog = spielDateiDialog(eltern, speichern, spielpfad);
    const int antwort = dialog->exec();
    const QStringList gewaehlt = dialog->selectedFiles();
    delete dialog;
    if (antwort != QDialog::Accepted) return std::nullopt;
    return gewaehlt.isEmpty() ? QString() : gewaehlt.first();
}

}  // namespace keltosar
