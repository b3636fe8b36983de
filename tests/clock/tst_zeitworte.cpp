// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "clock/zeitworte.h"

#include <QTest>

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>
#include <vector>

namespace {

// The number words as a German dictionary spells them, 0 to 59.
// clang-format off
const char *const woerter[] = {
    "null", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun", "zehn", "elf", "zwölf",
    "dreizehn", "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn", "zwanzig",
    "einundzwanzig", "zweiundzwanzig", "dreiundzwanzig", "vierundzwanzig", "fünfundzwanzig", "sechsundzwanzig",
    "siebenundzwanzig", "achtundzwanzig", "neunundzwanzig", "dreißig", "einunddreißig", "zweiunddreißig",
    "dreiunddreißig", "vierunddreißig", "fünfunddreißig", "sechsunddreißig", "siebenunddreißig",
    "achtunddreißig", "neununddreißig", "vierzig", "einundvierzig", "zweiundvierzig", "dreiundvierzig",
    "vierundvierzig", "fünfundvierzig", "sechsundvierzig", "siebenundvierzig", "achtundvierzig",
    "neunundvierzig", "fünfzig", "einundfünfzig", "zweiundfünfzig", "dreiundfünfzig", "vierundfünfzig",
    "fünfundfünfzig", "sechsundfünfzig", "siebenundfünfzig", "achtundfünfzig", "neunundfünfzig"};
// clang-format on

std::optional<int> wert(const std::string &wort)
{
    // Returns the number a word stands for by its place in woerter, so "null" gives 0 and
    // "neunundfünfzig" gives 59. Inserting, dropping or reordering an entry would shift the words
    // after it to wrong values.
    const auto *ende = std::end(woerter);
    // Each entry is compared with a std::string, so the characters are compared and not the
    // pointers. The match is exact: "ein", "Sieben" or a misspelt number is not found.
    const auto *w = std::find(std::begin(woerter), ende, wort);
    if (w == ende)
        return std::nullopt;
    return static_cast<int>(w - std::begin(woerter));
}

// Splits at white space and swallows runs of it, so doubled or outer blanks leave no trace in the
// result. That is why the spacing has to be checked apart, by sauberGetrennt. Empty text gives an
// empty list.
std::vector<std::string> teile(const std::string &text)
{
    std::istringstream in(text);
    std::vector<std::string> t;
    for (std::string w; in >> w;)
        t.push_back(w);
    return t;
}

// A time as read back from words. The minute is 0 to 59 from both readers, but the hour differs:
// digitalLesen gives 0 to 23, uhrLesen gives 1 to 12 with twelve for both midnight and noon. Hours
// from uhrLesen can therefore only be compared modulo 12.
struct Gelesen {
    int stunde;
    int minute;
};

// "H Uhr" or "H Uhr M" read back; one is "ein" before "Uhr" and "eins" after it.
std::optional<Gelesen> digitalLesen(const std::string &text)
{
    const std::vector<std::string> t = teile(text);
    // The size is tested first, so t[1] exists when it is read.
    if ((t.size() != 2 && t.size() != 3) || t[1] != "Uhr")
        return std::nullopt;
    // "ein" is not in woerter, so it has to be turned into 1 here; other hour words go through the
    // table.
    const std::optional<int> h = t[0] == "ein" ? std::optional<int>(1) : wert(t[0]);
    // A 1 that did not come from "ein" came from "eins" and is refused. The table runs to 59, so
    // the upper bound is needed to refuse something like "dreißig Uhr".
    if (!h || (*h == 1 && t[0] != "ein") || *h > 23)
        return std::nullopt;
    if (t.size() == 2)
        return Gelesen{*h, 0};
    const std::optional<int> m = wert(t[2]);
    // A full hour has to be said with two words. "sieben Uhr null" is refused here, which leaves
    // one accepted wording for each minute.
    if (!m || *m == 0)
        return std::nullopt;
    return Gelesen{*h, *m};
}

// The clock form read back as a reader who knows only the rules would: the hour on the
// dial (1-12) and the minute.
std::optional<Gelesen> uhrLesen(const std::string &text)
{
    // Not const, because the words are used up from both ends: first the hour at the back, then
    // the distance at the front, until only the direction words remain.
    std::vector<std::string> t = teile(text);
    // Reads the last word as an hour on the dial without removing it. It holds t by reference, so
    // it sees the list as it is at the time of the call, and "Uhr" must be popped before it is
    // called with true.
    const auto stundeAmEnde = [&](bool vorUhr) -> std::optional<int> {
        if (t.empty())
            return std::nullopt;
        const std::string &w = t.back();
        const std::optional<int> h = vorUhr && w == "ein" ? std::optional<int>(1) : wert(w);
        // "null" and the words from "dreizehn" up are in the table but not on the dial. Before
        // "Uhr" one must be "ein"; elsewhere "ein" already fails in wert, so only "eins" passes.
        if (!h || *h < 1 || *h > 12 || (vorUhr && *h == 1 && w != "ein"))
            return std::nullopt;
        return h;
    };
    // The hour before, on a dial without a zero: 8 gives 7, and 1 gives 12. It is needed wherever
    // the phrase names the coming hour.
    const auto zurueck = [](int h) { return h == 1 ? 12 : h - 1; };

    if (t.size() == 2 && t[1] == "Uhr") {
        t.pop_back();
        const std::optional<int> h = stundeAmEnde(true);
        return h ? std::optional<Gelesen>(Gelesen{*h, 0}) : std::nullopt;
    }
    const std::optional<int> h = stundeAmEnde(false);
    if (!h)
        return std::nullopt;
    // The hour is kept in h, so its word can go. What is left is the distance and direction, and
    // the comparisons below can ask for an exact list of words.
    t.pop_back();
    // "halb acht" leaves just "halb" with h = 8, which reads as 7:30. "halb eins" gives 12:30
    // through zurueck.
    if (t == std::vector<std::string>{"halb"})
        return Gelesen{zurueck(*h), 30};

    // The distance: "Viertel", fünf, zehn or zwanzig alone, or "eine Minute", "n Minuten".
    int n = 0;
    // True when the distance was a single word without "Minute" or "Minuten". It decides how many
    // words to erase and which distances may stand beside "halb".
    bool allein = false;
    if (t.size() >= 2 && t[0] == "eine" && t[1] == "Minute") {
        n = 1;
    } else if (t.size() >= 2 && t[1] == "Minuten") {
        const std::optional<int> k = wert(t[0]);
        // 5, 10, 15 and 20 have a short wording, so "fünf Minuten nach sieben" is refused although
        // its meaning is clear. Below 2, "eine Minute" is the only wording accepted.
        if (!k || *k < 2 || *k == 5 || *k == 10 || *k == 15 || *k == 20)
            return std::nullopt;
        n = *k;
    } else if (!t.empty() && t[0] == "Viertel") {
        n = 15;
        allein = true;
    } else if (!t.empty() && (t[0] == "fünf" || t[0] == "zehn" || t[0] == "zwanzig")) {
        // The optional can be dereferenced without a test because these three words are all in
        // woerter.
        n = *wert(t[0]);
        allein = true;
    } else {
        return std::nullopt;
    }
    // Takes off the distance: one word if it stood alone, otherwise two. The branch taken has
    // already shown that this many words are there.
    t.erase(t.begin(), t.begin() + (allein ? 1 : 2));

    // The limit of 20 keeps the wordings from overlapping: 1 to 20 past the hour, 21 to 29 before
    // "halb", 31 to 39 after it, and 40 to 59 before the next hour. "einundzwanzig Minuten nach
    // sieben" is thus refused.
    if (t == std::vector<std::string>{"nach"} && n <= 20)
        return Gelesen{*h, n};
    // "zwanzig vor acht" has h = 8 and n = 20, which gives 7:40. Before one o'clock the hour goes
    // back to 12.
    if (t == std::vector<std::string>{"vor"} && n <= 20)
        return Gelesen{zurueck(*h), 60 - n};
    // Only five is said alone beside "halb".
    if (n < 10 && (!allein || n == 5)) {
        // With "halb" the named hour is still the coming one, so both cases step back. "fünf nach
        // halb acht" is 7:35, and "neun Minuten vor halb acht" is 7:21.
        if (t == std::vector<std::string>{"nach", "halb"})
            return Gelesen{zurueck(*h), 30 + n};
        if (t == std::vector<std::string>{"vor", "halb"})
            return Gelesen{zurueck(*h), 30 - n};
    }
    // Reached by surplus, missing or swapped words and by distances out of range, such as "zehn
    // nach halb acht".
    return std::nullopt;
}

bool hatZiffer(const std::string &text)
{
    // The parameter is unsigned char because the bytes of an umlaut in UTF-8 can be negative as
    // plain char, and std::isdigit is undefined for such values.
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// One blank between words, none at either end.
bool sauberGetrennt(const std::string &text)
{
    // The test for empty text must come first, since front() and back() are undefined on an empty
    // string.
    return !text.empty() && text.front() != ' ' && text.back() != ' ' && text.find("  ") == std::string::npos;
}

// Names a time in figures for row names and failure messages. The minute is padded to two digits,
// so 7 and 5 give "7.05 Uhr".
QString uhrzeit(int stunde, int minute)
{
    return QStringLiteral("%1.%2 Uhr").arg(stunde).arg(minute, 2, 10, QLatin1Char('0'));
}

}  // namespace

// Two kinds of check complete each other. The tables hold the exact wording for chosen times,
// while the loop over the day covers all 1440 times by reading the words back. The slots share no
// state. Qt Test pairs a slot with its table through the suffix _data, so both must be renamed
// together.
class TestZeitworte : public QObject {
    Q_OBJECT
private slots:
    // Guards against a wrong word for a time: "zehn nach halb acht" for 7.40, "eins Uhr",
    // "halb sieben" for 7.30, "zwölf" missing at midnight, a misspelt number.
    void beideFormenJederMinute_data();
    void beideFormenJederMinute();

    // Guards against a time of the day that no reader would take for that time: every
    // minute of the day through both forms and both sentences, read back by the rules.
    void jedeZeitDesTagesLiestSichZurueck();

    // Guards against sentences that do not match what the main clock and the target show.
    void saetze_data();
    void saetze();
};

void TestZeitworte::beideFormenJederMinute_data()
{
    QTest::addColumn<int>("stunde");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("uhr");
    QTest::addColumn<QString>("digital");

    // The expected words are written out by hand and not built from woerter, so an error in that
    // list cannot hide an error in a form. Seven o'clock gives every minute wording, and the other
    // rows cover the places where the hour word changes.
    const struct {
        int stunde;
        int minute;
        const char *uhr;
        const char *digital;
    } zeilen[] = {
        // Every minute of one hour.
        {7, 0, "sieben Uhr", "sieben Uhr"},
        {7, 1, "eine Minute nach sieben", "sieben Uhr eins"},
        {7, 2, "zwei Minuten nach sieben", "sieben Uhr zwei"},
        {7, 3, "drei Minuten nach sieben", "sieben Uhr drei"},
        {7, 4, "vier Minuten nach sieben", "sieben Uhr vier"},
        {7, 5, "fünf nach sieben", "sieben Uhr fünf"},
        {7, 6, "sechs Minuten nach sieben", "sieben Uhr sechs"},
        {7, 7, "sieben Minuten nach sieben", "sieben Uhr sieben"},
        {7, 8, "acht Minuten nach sieben", "sieben Uhr acht"},
        {7, 9, "neun Minuten nach sieben", "sieben Uhr neun"},
        {7, 10, "zehn nach sieben", "sieben Uhr zehn"},
        {7, 11, "elf Minuten nach sieben", "sieben Uhr elf"},
        {7, 12, "zwölf Minuten nach sieben", "sieben Uhr zwölf"},
        {7, 13, "dreizehn Minuten nach sieben", "sieben Uhr dreizehn"},
        {7, 14, "vierzehn Minuten nach sieben", "sieben Uhr vierzehn"},
        {7, 15, "Viertel nach sieben", "sieben Uhr fünfzehn"},
        {7, 16, "sechzehn Minuten nach sieben", "sieben Uhr sechzehn"},
        {7, 17, "siebzehn Minuten nach sieben", "sieben Uhr siebzehn"},
        {7, 18, "achtzehn Minuten nach sieben", "sieben Uhr achtzehn"},
        {7, 19, "neunzehn Minuten nach sieben", "sieben Uhr neunzehn"},
        {7, 20, "zwanzig nach sieben", "sieben Uhr zwanzig"},
        {7, 21, "neun Minuten vor halb acht", "sieben Uhr einundzwanzig"},
        {7, 22, "acht Minuten vor halb acht", "sieben Uhr zweiundzwanzig"},
        {7, 23, "sieben Minuten vor halb acht", "sieben Uhr dreiundzwanzig"},
        {7, 24, "sechs Minuten vor halb acht", "sieben Uhr vierundzwanzig"},
        {7, 25, "fünf vor halb acht", "sieben Uhr fünfundzwanzig"},
        {7, 26, "vier Minuten vor halb acht", "sieben Uhr sechsundzwanzig"},
        {7, 27, "drei Minuten vor halb acht", "sieben Uhr siebenundzwanzig"},
        {7, 28, "zwei Minuten vor halb acht", "sieben Uhr achtundzwanzig"},
        {7, 29, "eine Minute vor halb acht", "sieben Uhr neunundzwanzig"},
        {7, 30, "halb acht", "sieben Uhr dreißig"},
        {7, 31, "eine Minute nach halb acht", "sieben Uhr einunddreißig"},
        {7, 32, "zwei Minuten nach halb acht", "sieben Uhr zweiunddreißig"},
        {7, 33, "drei Minuten nach halb acht", "sieben Uhr dreiunddreißig"},
        {7, 34, "vier Minuten nach halb acht", "sieben Uhr vierunddreißig"},
        {7, 35, "fünf nach halb acht", "sieben Uhr fünfunddreißig"},
        {7, 36, "sechs Minuten nach halb acht", "sieben Uhr sechsunddreißig"},
        {7, 37, "sieben Minuten nach halb acht", "sieben Uhr siebenunddreißig"},
        {7, 38, "acht Minuten nach halb acht", "sieben Uhr achtunddreißig"},
        {7, 39, "neun Minuten nach halb acht", "sieben Uhr neununddreißig"},
        {7, 40, "zwanzig vor acht", "sieben Uhr vierzig"},
        {7, 41, "neunzehn Minuten vor acht", "sieben Uhr einundvierzig"},
        {7, 42, "achtzehn Minuten vor acht", "sieben Uhr zweiundvierzig"},
        {7, 43, "siebzehn Minuten vor acht", "sieben Uhr dreiundvierzig"},
        {7, 44, "sechzehn Minuten vor acht", "sieben Uhr vierundvierzig"},
        {7, 45, "Viertel vor acht", "sieben Uhr fünfundvierzig"},
        {7, 46, "vierzehn Minuten vor acht", "sieben Uhr sechsundvierzig"},
        {7, 47, "dreizehn Minuten vor acht", "sieben Uhr siebenundvierzig"},
        {7, 48, "zwölf Minuten vor acht", "sieben Uhr achtundvierzig"},
        {7, 49, "elf Minuten vor acht", "sieben Uhr neunundvierzig"},
        {7, 50, "zehn vor acht", "sieben Uhr fünfzig"},
        {7, 51, "neun Minuten vor acht", "sieben Uhr einundfünfzig"},
        {7, 52, "acht Minuten vor acht", "sieben Uhr zweiundfünfzig"},
        {7, 53, "sieben Minuten vor acht", "sieben Uhr dreiundfünfzig"},
        {7, 54, "sechs Minuten vor acht", "sieben Uhr vierundfünfzig"},
        {7, 55, "fünf vor acht", "sieben Uhr fünfundfünfzig"},
        {7, 56, "vier Minuten vor acht", "sieben Uhr sechsundfünfzig"},
        {7, 57, "drei Minuten vor acht", "sieben Uhr siebenundfünfzig"},
        {7, 58, "zwei Minuten vor acht", "sieben Uhr achtundfünfzig"},
        {7, 59, "eine Minute vor acht", "sieben Uhr neunundfünfzig"},
        // The edges of the day and of the dial.
        {0, 0, "zwölf Uhr", "null Uhr"},
        {0, 12, "zwölf Minuten nach zwölf", "null Uhr zwölf"},
        {0, 30, "halb eins", "null Uhr dreißig"},
        {0, 45, "Viertel vor eins", "null Uhr fünfundvierzig"},
        {0, 59, "eine Minute vor eins", "null Uhr neunundfünfzig"},
        {1, 0, "ein Uhr", "ein Uhr"},
        {1, 1, "eine Minute nach eins", "ein Uhr eins"},
        {1, 5, "fünf nach eins", "ein Uhr fünf"},
        {1, 30, "halb zwei", "ein Uhr dreißig"},
        {11, 45, "Viertel vor zwölf", "elf Uhr fünfundvierzig"},
        {11, 59, "eine Minute vor zwölf", "elf Uhr neunundfünfzig"},
        {12, 0, "zwölf Uhr", "zwölf Uhr"},
        {12, 15, "Viertel nach zwölf", "zwölf Uhr fünfzehn"},
        {12, 30, "halb eins", "zwölf Uhr dreißig"},
        {12, 45, "Viertel vor eins", "zwölf Uhr fünfundvierzig"},
        {13, 0, "ein Uhr", "dreizehn Uhr"},
        {13, 25, "fünf vor halb zwei", "dreizehn Uhr fünfundzwanzig"},
        {19, 30, "halb acht", "neunzehn Uhr dreißig"},
        {21, 1, "eine Minute nach neun", "einundzwanzig Uhr eins"},
        {23, 59, "eine Minute vor zwölf", "dreiundzwanzig Uhr neunundfünfzig"},
        // Every other whole hour, for the hour words.
        {2, 0, "zwei Uhr", "zwei Uhr"},
        {3, 0, "drei Uhr", "drei Uhr"},
        {4, 0, "vier Uhr", "vier Uhr"},
        {5, 0, "fünf Uhr", "fünf Uhr"},
        {6, 0, "sechs Uhr", "sechs Uhr"},
        {8, 0, "acht Uhr", "acht Uhr"},
        {9, 0, "neun Uhr", "neun Uhr"},
        {10, 0, "zehn Uhr", "zehn Uhr"},
        {11, 0, "elf Uhr", "elf Uhr"},
        {14, 0, "zwei Uhr", "vierzehn Uhr"},
        {15, 0, "drei Uhr", "fünfzehn Uhr"},
        {16, 0, "vier Uhr", "sechzehn Uhr"},
        {17, 0, "fünf Uhr", "siebzehn Uhr"},
        {18, 0, "sechs Uhr", "achtzehn Uhr"},
        {19, 0, "sieben Uhr", "neunzehn Uhr"},
        {20, 0, "acht Uhr", "zwanzig Uhr"},
        {21, 0, "neun Uhr", "einundzwanzig Uhr"},
        {22, 0, "zehn Uhr", "zweiundzwanzig Uhr"},
        {23, 0, "elf Uhr", "dreiundzwanzig Uhr"},
    };
    for (const auto &z : zeilen) {
        // The values must be streamed in the order and with the types of the columns added above.
        // The row is named after its time, so a failure shows which time it was.
        QTest::newRow(qPrintable(uhrzeit(z.stunde, z.minute)))
            << z.stunde << z.minute << QString::fromUtf8(z.uhr) << QString::fromUtf8(z.digital);
    }
}

void TestZeitworte::beideFormenJederMinute()
{
    QFETCH(int, stunde);
    QFETCH(int, minute);
    QFETCH(QString, uhr);
    QFETCH(QString, digital);
    // A mismatch here ends the row, so the digital form is then not compared.
    QCOMPARE(QString::fromStdString(uhrform(stunde, minute)), uhr);
    QCOMPARE(QString::fromStdString(digitalform(stunde, minute)), digital);
}

void TestZeitworte::jedeZeitDesTagesLiestSichZurueck()
{
    for (int stunde = 0; stunde < 24; ++stunde) {
        for (int minute = 0; minute < 60; ++minute) {
            const std::string uhr = uhrform(stunde, minute);
            const std::string digital = digitalform(stunde, minute);
            // Put together before the checks so that each failure names the time and shows both
            // wordings. The first failure leaves the slot, and later times are then not tried.
            const QByteArray wo = uhrzeit(stunde, minute).toUtf8() + ": \"" + QByteArray::fromStdString(uhr)
                                + "\", \"" + QByteArray::fromStdString(digital) + "\"";
            for (const std::string &form : {uhr, digital}) {
                QVERIFY2(!hatZiffer(form), wo);
                // The readers below would accept extra blanks, because teile drops them.
                QVERIFY2(sauberGetrennt(form), wo);
                QVERIFY2(form.find("eins Uhr") == std::string::npos, wo);
            }
            const std::optional<Gelesen> u = uhrLesen(uhr);
            // Has to come before the next check, which dereferences u. A failing QVERIFY2 returns
            // from the slot.
            QVERIFY2(u, wo);
            // The dial cannot tell the halves of the day apart, and it says twelve where the clock
            // has 0. For 0:30, "halb eins" reads back as hour 12, and 12 % 12 equals 0.
            QVERIFY2(u->stunde % 12 == stunde % 12 && u->minute == minute, wo);
            const std::optional<Gelesen> d = digitalLesen(digital);
            QVERIFY2(d, wo);
            // The digital form names the hour of the day, so 19 must come back as 19 and not as 7.
            QVERIFY2(d->stunde == stunde && d->minute == minute, wo);

            // "halb" names the hour to come: half past seven is "halb acht".
            const std::size_t halb = uhr.find("halb ");
            if (halb != std::string::npos) {
                // The hour word starts five characters on, after "halb" and its blank, and runs to
                // the end of the text. At 23:30 it is "zwölf": 12 % 12 and 24 % 12 are both 0.
                // This holds for minutes 21 to 39, not just for 30.
                const std::optional<int> naechste = wert(uhr.substr(halb + 5));
                QVERIFY2(naechste && *naechste % 12 == (stunde + 1) % 12, wo);
            }

            // The sentence of the main clock names both times of day that fit the dial, so it is
            // checked for the first twelve hours only. This also keeps stunde + 12 at 23 or below.
            if (stunde < 12) {
                // Built from the forms that were just read back, so only the frame and the order
                // are new here. For 7:30 the two digital forms are those of 7:30 and 19:30.
                const std::string hauptuhr = "Es ist " + uhr + ". Das ist " + digital + " oder "
                                           + digitalform(stunde + 12, minute) + ".";
                QVERIFY2(uhrsatz(stunde, minute) == hauptuhr, wo);
            }
            // The target sentence has a single time of day and is checked for all 24 hours, with
            // the digital form first and the dial form after it.
            QVERIFY2(zielsatz(stunde, minute) == "Stelle die Uhr auf " + digital + ". Das ist " + uhr + ".",
                     wo);
        }
    }
}

void TestZeitworte::saetze_data()
{
    QTest::addColumn<QString>("satz");
    QTest::addColumn<QString>("erwartet");
    // The sentence is already made when the row is added, so uhrsatz and zielsatz run while the
    // table is built and saetze() only compares two finished texts.
    const auto zeile = [](const char *name, const std::string &satz, const char *erwartet) {
        QTest::newRow(name) << QString::fromStdString(satz) << QString::fromUtf8(erwartet);
    };
    // Whole sentences as literals, unlike the loop over the day, which puts its expected text
    // together from uhrform and digitalform.
    zeile("Hauptuhr halb acht", uhrsatz(7, 30),
          "Es ist halb acht. Das ist sieben Uhr dreißig oder neunzehn Uhr dreißig.");
    zeile("Hauptuhr zwölf Uhr", uhrsatz(0, 0), "Es ist zwölf Uhr. Das ist null Uhr oder zwölf Uhr.");
    zeile("Hauptuhr ein Uhr", uhrsatz(1, 0), "Es ist ein Uhr. Das ist ein Uhr oder dreizehn Uhr.");
    zeile("Hauptuhr Viertel nach zwölf", uhrsatz(0, 15),
          "Es ist Viertel nach zwölf. Das ist null Uhr fünfzehn oder zwölf Uhr fünfzehn.");
    zeile("Hauptuhr eine Minute vor zwölf", uhrsatz(11, 59),
          "Es ist eine Minute vor zwölf. Das ist elf Uhr neunundfünfzig oder dreiundzwanzig Uhr "
          "neunundfünfzig.");
    zeile("Ziel neunzehn Uhr dreißig", zielsatz(19, 30),
          "Stelle die Uhr auf neunzehn Uhr dreißig. Das ist halb acht.");
    zeile("Ziel null Uhr zwölf", zielsatz(0, 12),
          "Stelle die Uhr auf null Uhr zwölf. Das ist zwölf Minuten nach zwölf.");
    zeile("Ziel ein Uhr fünf", zielsatz(1, 5), "Stelle die Uhr auf ein Uhr fünf. Das ist fünf nach eins.");
    zeile("Ziel dreizehn Uhr eins", zielsatz(13, 1),
          "Stelle die Uhr auf dreizehn Uhr eins. Das ist eine Minute nach eins.");
    zeile("Ziel dreiundzwanzig Uhr fünfundvierzig", zielsatz(23, 45),
          "Stelle die Uhr auf dreiundzwanzig Uhr fünfundvierzig. Das ist Viertel vor zwölf.");
}

void TestZeitworte::saetze()
{
    QFETCH(QString, satz);
    QFETCH(QString, erwartet);
    QCOMPARE(satz, erwartet);
}

// Runs the slots without creating an application object. That is enough here because the tests
// only handle text and need no event loop or window.
QTEST_APPLESS_MAIN(TestZeitworte)
#include "tst_zeitworte.moc"
