// SPDX-License-Identifier: GPL-3.0-or-later
// The start sound "Keltosar.wav" from the working directory, or where the
// game was installed when the working directory has none. It plays in the
// background and never holds anything up: a missing file or a missing audio
// device simply stays silent.
#pragma once

#include <QObject>
#include <cstdint>

class QSoundEffect;

namespace keltosar {

inline constexpr const char *kStartSoundDatei = "Keltosar.wav";

class StartSound : public QObject {
    Q_OBJECT
public:
    explicit StartSound(QObject *parent = nullptr) : QObject(parent) {}

    // Starts the sound when the option is on and the file is there; returns
    // whether it was started. Nothing may depend on how the playing goes:
    // without an audio device the backend reports "playing" for ever.
    bool spielen(int16_t flag02);

    // How many times the sound was started, for the tests.
    int gestartet() const { return gestartet_; }

    // Whether the sound file is read (or found unreadable). Qt reads it on a
    // thread of its own and leaks what it has read when the program ends
    // halfway, so the tests wait for this before they end.
    bool gelesen() const;

private:
    QSoundEffect *effekt_ = nullptr;
    int gestartet_ = 0;
};

}  // namespace keltosar
