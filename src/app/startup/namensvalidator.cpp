// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/namensvalidator.h"

#include "engine/startup/spielstart.h"

namespace keltosar {

// One code point at a time, so characters beyond 16 bits are judged whole. Any forbidden one
// rejects everything, and empty input is Acceptable.
QValidator::State NamensValidator::validate(QString &eingabe, int & /*position*/) const {
    for (const char32_t zeichen : eingabe.toUcs4()) {
        if (!zeichenImNamenErlaubt(zeichen)) return Invalid;
    }
    return Acceptable;
}

}  // namespace keltosar
