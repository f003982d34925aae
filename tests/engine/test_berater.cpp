// SPDX-License-Identifier: GPL-3.0-or-later
// The advisor: each warning appears exactly where the year turn's own
// formulas put the danger, says so with the figures, and a warning that
// calls a danger certain is borne out by the real year turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/base/stilledialoge.h"
#include "engine/military/kriege.h"
#include "engine/sim/berater.h"
#include "engine/sim/jahreswechsel.h"
#include "engine/state/bericht.h"
#include "engine/state/laender.h"
#include "testspiel.h"

using namespace keltosar;
using test::neuesReich;

namespace {

std::vector<Warnung> warnungen(const Spielstand &s, Warnungsart art) {
    std::vector<Warnung> w;
    for (const Warnung &x : beraten(s).warnungen)
        if (x.art == art) w.push_back(x);
    return w;
}

// Babylonia alone with 200,000 people: a debt limit of 10,000,000. No
// taxes and customs, only the courts bring money, the budget all for
// farming, no army, and nothing else to warn of (a long game).
Spielstand ruhigesReich() {
    Spielstand s = neuesReich();
    s.Spieldauer = 1000;
    Land &b = s.babylonien();
    b.Einwohner = 200000;
    b.SteuerEinnahmen = b.JustizEinnahmen = b.ZollEinnahmen = 0;
    s.PalastAecker = 0;
    s.Flag03 = kAus;
    // The courts bring 49,334 in a middling year (a twelfth and a half of
    // the people and a sixth), 82,001 in the best: a middling year costs
    // exactly 1,000,000, the best 967,333.
    s.HaushaltsSumme = 1049334;
    s.AnteilAgrar = 100;
    s.AnteilHandel = s.AnteilKultur = 0;
    s.Steuersatz = s.Zollsatz = 0;
    s.Justiz = 1;
    s.Infanteristen = 0;
    s.Streitwagen = 0;
    s.BankrottZaehler = 3;
    return s;
}

}  // namespace

// The first check of the coming turn sees this year's people and the
// treasury after one economy, so its edge is exact: a middling year costs
// 1,000,000 and a fifth of the debt after it, the best year 967,333 and the
// fifth. Later checks depend on how the people grow, and are held to the
// real year turn below.
TEST(Berater, TreasuryCourseAndBankruptcy) {
    struct Fall {
        const char *name;
        int32_t kasse;
        int32_t infanteristen;
        int16_t zaehler;
        int16_t jahr;
        bool mittelNaechstes;  // a middling year brings it with the next turn
        bool gewissNaechstes;  // even the best year does
        Warnungsart art;
        Schwere schwere;
        const char *teil;  // a piece of the text
    };
    const std::vector<Fall> faelle = {
        {"even the best year", -9000000, 0, 3, 1650, true, true, Warnungsart::Staatsbankrott, Schwere::Gefahr,
         "selbst nach den besten Ernten liegen die Kassen des Reichs mit dem nächsten Jahreswechsel unter der "
         "Schuldengrenze von -10.000.000 $: ein Staatsbankrott, der erste in diesem Jahrhundert"},
        {"exactly at the limit is no bankruptcy", -7333333, 0, 3, 1650, false, false, Warnungsart::Staatsbankrott,
         Schwere::Gefahr, "in 2 Jahren"},
        {"one below: a middling year may bring it", -7333334, 0, 3, 1650, true, false, Warnungsart::Staatsbankrott,
         Schwere::Gefahr, "nach mittleren Ernten können die Kassen des Reichs mit dem nächsten Jahreswechsel"},
        {"the third loses the game", -9000000, 0, 1, 1650, true, true, Warnungsart::Staatsbankrott, Schwere::Gefahr,
         "der dritte in diesem Jahrhundert, und das Spiel wäre verloren"},
        {"a new century gives three again", -9000000, 0, 1, 1601, true, true, Warnungsart::Staatsbankrott,
         Schwere::Gefahr, "der erste in diesem Jahrhundert"},
        // Pay is booked after the check: 1,000 soldiers and 11 officers
        // cost 252,750, which the first check does not see.
        {"pay after the check", -7333333, 1000, 3, 1650, false, false, Warnungsart::Staatsbankrott, Schwere::Gefahr,
         "verliert der Staatsschatz in einem mittleren Jahr etwa 2.919.417 $"},
        {"a slow slide", 0, 0, 3, 1650, false, false, Warnungsart::Staatskasse, Schwere::Warnung,
         "er ist schon aufgebraucht (0 $), und in "},
        {"rich: a hint only", 100000000, 0, 3, 1650, false, false, Warnungsart::Staatskasse, Schwere::Hinweis,
         "die 100.000.000 $ reichen noch über 30 Jahre."},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Spielstand s = ruhigesReich();
        s.babylonien().Kasse = f.kasse;
        s.Infanteristen = f.infanteristen;
        s.BankrottZaehler = f.zaehler;
        s.Jahr = f.jahr;
        const Haushaltslauf h = haushaltslauf(s);
        EXPECT_EQ(h.jahreBisBankrott == 1, f.mittelNaechstes);
        EXPECT_EQ(h.jahreBisBankrottGewiss == 1, f.gewissNaechstes);
        const auto w = warnungen(s, f.art);
        ASSERT_EQ(w.size(), 1U);
        EXPECT_EQ(w[0].schwere, f.schwere);
        EXPECT_NE(w[0].text.find(f.teil), std::string::npos) << w[0].text;
    }
}

// The deeper the debt, the sooner the bankruptcy; the best years never
// bring it sooner than middling ones.
TEST(Berater, DeeperDebtComesSooner) {
    int vorher = 0;
    for (int32_t kasse = 0; kasse >= -9500000; kasse -= 500000) {
        SCOPED_TRACE(kasse);
        Spielstand s = ruhigesReich();
        s.babylonien().Kasse = kasse;
        const Haushaltslauf h = haushaltslauf(s);
        ASSERT_GT(h.jahreBisBankrott, 0);
        if (vorher > 0) {
            EXPECT_LE(h.jahreBisBankrott, vorher);
        }
        if (h.jahreBisBankrottGewiss > 0) {
            EXPECT_GE(h.jahreBisBankrottGewiss, h.jahreBisBankrott);
        }
        vorher = h.jahreBisBankrott;
    }
}

// What the advisor calls certain for the next turn, the year turn does,
// whatever its draws.
TEST(Berater, CertainBankruptcyComesTrue) {
    for (uint64_t saat : {1U, 2U, 3U}) {
        SCOPED_TRACE(saat);
        Spielstand s = ruhigesReich();
        s.babylonien().Kasse = -9000000;
        s.Jahr = 1650;
        ASSERT_EQ(haushaltslauf(s).jahreBisBankrottGewiss, 1);
        test::FesterZufall z(saat);
        StilleDialoge d;
        Jahreswechsel(s, z, d);
        EXPECT_EQ(s.BankrottZaehler, 2);
    }
}

TEST(Berater, NoTreasuryWarningWhileItGrows) {
    Spielstand s = ruhigesReich();
    s.HaushaltsSumme = 0;
    s.babylonien().Kasse = 1000;
    EXPECT_EQ(haushaltslauf(s).jahreBisBankrott, 0);
    EXPECT_TRUE(warnungen(s, Warnungsart::Staatskasse).empty());
    EXPECT_TRUE(warnungen(s, Warnungsart::Staatsbankrott).empty());
}

// The severe plague comes above 1.75 times the carrying capacity of the
// year the turn plays. A people that even the slowest growth carries over
// it gets a certain warning, one only the fastest can carry there a "may",
// and the year turn bears out the certain one.
TEST(Berater, PlagueLimit) {
    Spielstand s = ruhigesReich();
    s.babylonien().Kasse = 50000000;
    s.Jahr = 1650;
    Spielstand naechstes = s;
    naechstes.Jahr = 1649;
    const double grenze = Tragfaehigkeit(naechstes, kBabylonien) * 1.75;
    struct Fall {
        const char *name;
        double anteil;  // of the limit
        std::optional<Schwere> schwere;
    };
    const std::vector<Fall> faelle = {
        // At these settings a year grows the people by 2.1 % at the slowest
        // dice and by 3.6 % at the fastest.
        {"far below", 0.80, std::nullopt},
        {"two years at the fastest", 0.94, Schwere::Hinweis},
        {"may next turn", 0.973, Schwere::Warnung},
        {"certain next turn", 0.985, Schwere::Gefahr},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Spielstand t = s;
        t.babylonien().Einwohner = static_cast<int32_t>(grenze * f.anteil);
        const auto w = warnungen(t, Warnungsart::Pest);
        if (!f.schwere) {
            EXPECT_TRUE(w.empty());
            continue;
        }
        ASSERT_EQ(w.size(), 1U);
        EXPECT_EQ(w[0].schwere, *f.schwere);
        EXPECT_NE(w[0].text.find("In Babylonien leben"), std::string::npos) << w[0].text;
        if (*f.schwere == Schwere::Gefahr) {
            test::FesterZufall z;
            StilleDialoge d;
            Jahreswechsel(t, z, d);
            EXPECT_NE(t.Reporter.text().find("Eine schwere Pest wird aus Babylonien gemeldet."), std::string::npos);
        }
    }
}

TEST(Berater, MoodOfThePresentSettings) {
    struct Fall {
        const char *name;
        int32_t steuer;
        int32_t justiz;
        std::optional<Schwere> schwere;
        const char *teil;
    };
    // Rich (+1), farming at 50 (+5): 6 less justice and rates.
    const std::vector<Fall> faelle = {
        {"mild", 0, 1, std::nullopt, ""},
        {"entnervt", 15, 3, Schwere::Hinweis, "ziemlich entnervt (Zufriedenheit -1,1"},
        {"Wut", 50, 3, Schwere::Warnung, "mit großer Wut (Zufriedenheit -10,75)"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Spielstand s = ruhigesReich();
        s.babylonien().Kasse = 100000000;
        s.babylonien().SteuerEinnahmen = 1000000;
        s.AnteilAgrar = 50;
        s.HaushaltsSumme = 2000000;  // 10 per head: measures equal the shares
        s.Steuersatz = f.steuer;
        s.Justiz = f.justiz;
        const auto w = warnungen(s, Warnungsart::Stimmung);
        if (!f.schwere) {
            EXPECT_TRUE(w.empty());
            continue;
        }
        ASSERT_EQ(w.size(), 1U);
        EXPECT_EQ(w[0].schwere, *f.schwere);
        EXPECT_NE(w[0].text.find(f.teil), std::string::npos) << w[0].text;
    }
}

TEST(Berater, ProvincesInDebt) {
    Spielstand s = neuesReich({kMedien, kSyrien});
    s.land(kMedien).Kasse = -5;  // the interest starts below -5
    s.land(kSyrien).Kasse = -50000;
    const auto w = warnungen(s, Warnungsart::Provinzschulden);
    ASSERT_EQ(w.size(), 1U);
    EXPECT_EQ(w[0].abhilfe, Abhilfe::Ueberweisung);
    EXPECT_NE(w[0].text.find("Die Kasse in Syrien steht bei -50.000 $"), std::string::npos) << w[0].text;
    EXPECT_NE(w[0].text.find("jetzt 10.000 $"), std::string::npos) << w[0].text;
}

// An enemy bordering the realm raises its army as a battle would: between
// its people over 70 and over 35, less its strength, times the growth.
TEST(Berater, EnemyAtTheBorder) {
    struct Fall {
        const char *name;
        int16_t zustand;
        int32_t infanteristen;
        std::optional<Warnungsart> art;
        std::optional<Schwere> schwere;
    };
    const std::vector<Fall> faelle = {
        {"open war, weaker army", kKriegOffen, 1000, Warnungsart::Feind, Schwere::Gefahr},
        {"declared, weaker army", kKriegErklaert, 1000, Warnungsart::Feind, Schwere::Warnung},
        {"open war, may be weaker", kKriegOffen, 0, Warnungsart::Feind, Schwere::Warnung},
        {"open war, stronger army", kKriegOffen, 1000000, std::nullopt, std::nullopt},
        {"declared, stronger army", kKriegErklaert, 1000000, Warnungsart::Kriegserklaerung, Schwere::Hinweis},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Spielstand s = neuesReich();
        s.land(kAssyrien).Kampfkraft = 0.0F;
        const double volk = s.land(kAssyrien).Einwohner;
        int32_t infanteristen = f.infanteristen;
        // Between the smallest and the largest army for the "may" case.
        if (infanteristen == 0) infanteristen = static_cast<int32_t>(volk / 50.0);
        s.Infanteristen = infanteristen;
        test::kriegeEintragen(s, {{kAssyrien, f.zustand}});
        std::vector<Warnung> w = warnungen(s, Warnungsart::Feind);
        const auto k = warnungen(s, Warnungsart::Kriegserklaerung);
        w.insert(w.end(), k.begin(), k.end());
        if (!f.art) {
            EXPECT_TRUE(w.empty());
            continue;
        }
        ASSERT_EQ(w.size(), 1U);
        EXPECT_EQ(w[0].art, *f.art);
        EXPECT_EQ(w[0].schwere, *f.schwere);
        EXPECT_NE(w[0].text.find("Assyrien"), std::string::npos) << w[0].text;
    }
}

TEST(Berater, AgreementsLoanAndTimeLimit) {
    Spielstand s = neuesReich();
    s.Handelsabkommen(1, 1) = kSaba;
    s.Handelsabkommen(2, 1) = 1;
    s.Handelsabkommen(1, 2) = kZypern;
    s.Handelsabkommen(2, 2) = 2;
    s.AnleiheRestjahre = 1;
    s.AnleiheRueckzahlung = 1100000;
    s.babylonien().Kasse = 100000;
    s.Jahr = static_cast<int16_t>(s.endjahr() + 1);
    const auto handel = warnungen(s, Warnungsart::Handelsende);
    ASSERT_EQ(handel.size(), 1U);
    EXPECT_EQ(
        handel[0].text,
        "Das Handelsabkommen mit Saba läuft mit dem nächsten Jahreswechsel aus; danach bringt es keinen Handel mehr.");
    const auto anleihe = warnungen(s, Warnungsart::Anleihe);
    ASSERT_EQ(anleihe.size(), 1U);
    EXPECT_EQ(anleihe[0].schwere, Schwere::Warnung);
    EXPECT_EQ(anleihe[0].text,
              "Die Anleihe läuft mit dem nächsten Jahreswechsel ab, und dann werden 1.100.000 $ aus "
              "der Kasse Babyloniens zurückgezahlt, die jetzt 100.000 $ hält.");
    const auto zeit = warnungen(s, Warnungsart::Zeitgrenze);
    ASSERT_EQ(zeit.size(), 1U);
    EXPECT_EQ(zeit[0].text,
              "Nach einem Jahreswechsel endet das Spiel im Jahr 1600 v. Chr., und der Punktestand kommt "
              "in die Bestenliste.");

    s.AnleiheRestjahre = 3;
    s.Jahr = static_cast<int16_t>(s.endjahr() + 11);
    EXPECT_TRUE(warnungen(s, Warnungsart::Anleihe).empty());
    EXPECT_TRUE(warnungen(s, Warnungsart::Zeitgrenze).empty());
}

TEST(Berater, CountLineAndOrder) {
    Spielstand s = ruhigesReich();
    s.babylonien().Kasse = -8500000;
    s.Jahr = static_cast<int16_t>(s.endjahr() + 5);
    const Beratung b = beraten(s);
    ASSERT_GE(b.warnungen.size(), 2U);
    EXPECT_EQ(b.zeile, "Berater: " + std::to_string(b.warnungen.size()) + " Warnungen");
    EXPECT_TRUE(std::is_sorted(b.warnungen.begin(), b.warnungen.end(),
                               [](const Warnung &x, const Warnung &y) { return x.schwere > y.schwere; }));
    EXPECT_EQ(b.warnungen.front().art, Warnungsart::Staatsbankrott);

    s.SpielLaeuft = kAus;
    EXPECT_TRUE(beraten(s).warnungen.empty());
}

// The advisor reads the game and changes nothing of it.
TEST(Berater, LeavesTheGameAsItWas) {
    Spielstand s = neuesReich({kMedien});
    s.land(kMedien).Kasse = -100000;
    test::kriegeEintragen(s, {{kAssyrien, kKriegOffen}});
    const Spielstand vorher = s;
    (void)beraten(s);
    EXPECT_TRUE(s.Reporter.text() == vorher.Reporter.text());
    EXPECT_EQ(s.land(kMedien).Einwohner, vorher.land(kMedien).Einwohner);
    EXPECT_EQ(s.babylonien().Einwohner, vorher.babylonien().Einwohner);
    EXPECT_EQ(s.AgrarNiveau, vorher.AgrarNiveau);
    EXPECT_EQ(s.Score, vorher.Score);
}

// A rich province does not pay a poor one's interest: the realm's sum
// loses the usurer's fifth of the province's debt though it is zero.
TEST(Berater, InterestIsPaidPerProvince) {
    Spielstand s = neuesReich({kMedien});
    s.PalastAecker = 0;
    s.HaushaltsSumme = 0;
    s.Flag03 = kAus;
    s.Steuersatz = s.Zollsatz = 0;
    s.Justiz = 1;
    s.babylonien().Kasse = 0;
    s.land(kMedien).Kasse = 0;
    const Haushaltslauf ohne = haushaltslauf(s);
    s.babylonien().Kasse = 5000000;
    s.land(kMedien).Kasse = -5000000;
    const Haushaltslauf mit = haushaltslauf(s);
    EXPECT_EQ(mit.schatz, 0);
    // Medien's courts bring 111,001 in a middling year; the rest of its debt,
    // 4,888,999, costs a fifth.
    EXPECT_EQ(ohne.ersteAenderung - mit.ersteAenderung, 977800);
    EXPECT_EQ(mit.jahreBisLeer, 1);
}
