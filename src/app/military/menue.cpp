#include "app/military/menue.h"

#include <QMenu>

#include "app/military/armeefenster.h"
#include "app/military/feldzugfenster.h"
#include "app/military/friedensvertrag.h"
#include "app/military/kriegsver.h"
#include "app/shell/form1.h"
#include "app/ui/bausteine.h"
#include "engine/military/befehle.h"

namespace keltosar {

void kriegMenue(Form1 &form, QMenu *aussen) {
    Form1 *f = &form;
    Spielstand &s = form.spielstand();
    QAction *krieg = menueEintrag(aussen, "UM_Krieg", QStringLiteral("&Kriegserklärung"));
    QAction *info = menueEintrag(aussen, "UM_Kriegsinfo", QStringLiteral("Kriegs-I&nfo"));
    QAction *frieden = menueEintrag(aussen, "UM_Frieden", QStringLiteral("&Friedensvertrag"));
    aussen->addSeparator();
    QAction *armee = menueEintrag(aussen, "UM_Armee", QStringLiteral("&Armee aufstellen"));
    QAction *feldzug = menueEintrag(aussen, "UM_Feldzug", QStringLiteral("Feld&zug"));
    QAction *entlassen = menueEintrag(aussen, "UM_Entlassen", QStringLiteral("Armee &entlassen"));

    menueBefehl(krieg, f, [f, &s] {
        if (kriegserklaerungBefehl(s, f->dialoge(), [&] { fensterZeigen<Kriegsver>(s, f); })) f->scoreAnzeigen();
    });
    menueBefehl(info, f, [f, &s] { kriegsInfoBefehl(s, f->dialoge()); });
    menueBefehl(frieden, f, [f, &s] { friedenBefehl(s, f->dialoge(), [&] { fensterZeigen<Friedensvertrag>(s, f); }); });
    menueBefehl(armee, f, [f, &s] { armeeAufstellenBefehl(s, [&] { fensterZeigen<Armee>(s, f); }); });
    menueBefehl(feldzug, f, [f, &s] {
        const auto zeigen = [&] {
            Feldzug fenster(s, f);
            fenster.exec();
            return fenster.befehl();
        };
        if (feldzugBefehl(s, f->zufall(), f->dialoge(), zeigen)) f->scoreAnzeigen();
    });
    menueBefehl(entlassen, f, [f, &s] { armeeEntlassenBefehl(s, f->dialoge()); });
}

}  // namespace keltosar
