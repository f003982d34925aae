#include "ui/titelbild.h"

#include "ui/kunst.h"

namespace keltosar {

QWidget *titelFeld(QWidget *parent) {
    auto *feld = new KunstFeld(kunst::kTitel, parent);
    feld->setObjectName(QStringLiteral("Titelbild"));
    feld->setAccessibleName(QStringLiteral("Keltosar"));
    return feld;
}

QWidget *seitenbildFeld(QSize groesse, QWidget *parent) {
    auto *feld = new KunstFeld(kunst::kSeitenbild, groesse, parent);
    feld->setObjectName(QStringLiteral("Bild"));
    feld->setAccessibleName(QStringLiteral("Bild einer Zikkurat am Fluss"));
    return feld;
}

}  // namespace keltosar
