// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/startsound.h"

#include <QSoundEffect>
#include <QUrl>

#include "app/startup/dateiorte.h"
#include "engine/state/spielstand.h"

namespace keltosar {

bool StartSound::spielen(int16_t flag02) {
    if (flag02 != kAn) return false;
    // The working directory's own sound first, else the installed one.
    const QString datei = datenDatei(QString::fromLatin1(kStartSoundDatei));
    if (datei.isEmpty()) return false;
    // The effect is made only when there is something to play, so a game
    // without the file never touches the audio system at all.
    if (effekt_ == nullptr) effekt_ = new QSoundEffect(this);
    const QUrl quelle = QUrl::fromLocalFile(datei);
    effekt_->stop();
    if (effekt_->source() != quelle) effekt_->setSource(quelle);
    effekt_->play();
    ++gestartet_;
    return true;
}

bool StartSound::gelesen() const {
    if (effekt_ == nullptr) return true;
    const QSoundEffect::Status stand = effekt_->status();
    return stand == QSoundEffect::Ready || stand == QSoundEffect::Error;
}

}  // namespace keltosar
