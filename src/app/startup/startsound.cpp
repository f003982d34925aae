#include "app/startup/startsound.h"

#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include "engine/state/spielstand.h"

namespace keltosar {

bool StartSound::spielen(int16_t flag02) {
    if (flag02 != kAn) return false;
    const QFileInfo datei(QDir::current().absoluteFilePath(QString::fromLatin1(kStartSoundDatei)));
    if (!datei.isFile()) return false;
    // The effect is made only when there is something to play, so a game
    // without the file never touches the audio system at all.
    if (effekt_ == nullptr) effekt_ = new QSoundEffect(this);
    const QUrl quelle = QUrl::fromLocalFile(datei.absoluteFilePath());
    effekt_->stop();
    if (effekt_->source() != quelle) effekt_->setSource(quelle);
    effekt_->play();
    ++gestartet_;
    return true;
}

}  // namespace keltosar
