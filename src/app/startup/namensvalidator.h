// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps characters out of the name boxes that the Top-10 list and the saved
// game cannot hold; they cannot even be typed or pasted.
#pragma once

#include <QValidator>

namespace keltosar {

class NamensValidator : public QValidator {
    Q_OBJECT
public:
    explicit NamensValidator(QObject *parent = nullptr) : QValidator(parent) {}
    State validate(QString &eingabe, int &position) const override;
};

}  // namespace keltosar
