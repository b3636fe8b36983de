// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "tests/support/scripted_random.h"
#include "tests/worksheets/blatt_skript.h"
#include "ui/random_source.h"
#include "worksheets/blatt.h"
#include "worksheets/blattloesungen.h"
#include "worksheets/blattzeilen.h"

#include <QRegularExpression>
#include <QtTest>
#include <vector>

// Checks the answer sheets of the two worksheets in two independent ways. The first compares
// single calculations and whole scripted sheets with results worked out by hand. The second builds
// thousands of random sheets, turns every finished line back into plain text and recalculates it
// with patterns, without using the production arithmetic. Both ways build their lines through the
// same helper for screen and paper, and both check that each answer lies exactly over a gap. The
// random check also needs the number of recalculated answers to equal the number of answers laid
// on the sheet, so a line that no pattern recognises cannot slip through.
Q_DECLARE_METATYPE(GrossUndKlein)

namespace {
using Zeiten = std::vector<std::string>;

// Turns the list into a QStringList, for which QCOMPARE names the first differing entry when a
// comparison fails.
QStringList q(const Zeiten &z)
{
    QStringList l;
    for (const std::string &s : z)
        l << QString::fromStdString(s);
    return l;
}

// The cast keeps the length and the blank as separate constructor arguments; with braces instead,
// both would be read as a list of characters.
std::string b(int n)
{
    return std::string(static_cast<std::size_t>(n), ' ');
}

// The answer sheet of BlattWerte as it reads, worked out by hand: every line as it
// reads with its gaps filled, each answer a word of its own (a filled run of blanks keeps
// one blank to the words beside it, an answer next to a word gets one).
QStringList handBlatt1(int bindestriche)
{
    // The 18 blanks separate the two halves of a conversion line: on the left a small unit is
    // split up, on the right it is put together again.
    const std::string s = b(18);
    return {
        "",
        "V E K - U H R Lösungen (Beachte:  1 min = 60 s)",
        QString(bindestriche, QLatin1Char('-')),
        "",
        QString::fromStdString("345 s = 5 min 45 s" + s + "2 min 15 s = 135 s"),
        QString::fromStdString("678 s = 11 min 18 s" + s + "5 min 40 s = 340 s"),
        QString::fromStdString("123 s = 2 min 3 s" + s + "7 min 59 s = 479 s"),
        QString::fromStdString("890 s = 14 min 50 s" + s + "9 min 10 s = 550 s"),
        QString::fromStdString("456 s = 7 min 36 s" + s + "3 min 27 s = 207 s"),
        "",
        "Am Bahnhof fährt alle 7 Minuten ein Bus ab:",
        "18.25 -> 18.32  18.39  18.46  18.53  19.00  19.07",
        "",
        "Am Rathaus fährt regelmäßig ein Bus ab:",
        "14.45  14.54 -> 15.03  15.12  15.21  15.30  15.39",
        "",
        "Am Marktplatz fuhr regelmäßig ein Bus ab:",
        // The leftmost is the first shown time, 19.11, five times 5 minutes earlier.
        "18.46  18.51  18.56  19.01  19.06 <- 19.11  19.16",
        "",
        "Wie viel fehlt zur vollen Minute (Stunde)?",
        QString::fromStdString("28 s + 32 s = 1 min" + b(10) + "31 min + 29 min = 1 h"),
        QString::fromStdString("26 s + 34 s = 1 min" + b(10) + "24 min + 36 min = 1 h"),
        QString::fromStdString("47 s + 13 s = 1 min" + b(10) + "36 min + 24 min = 1 h"),
        QString::fromStdString("41 s + 19 s = 1 min" + b(10) + "56 min + 4 min = 1 h"),
        QString::fromStdString("34 s + 26 s = 1 min" + b(10) + "10 min + 50 min = 1 h"),
        "",
        "Wie lang dauert es, bis der volle Tag vorüber ist?",
        "Wandle die Ergebnisse dann noch in Minuten um!",
        "07 h 28 min  +  16 h 32 min    oder    992 min",
        "00 h 26 min  +  23 h 34 min    oder    1414 min",
        "12 h 47 min  +  11 h 13 min    oder    673 min",
        "08 h 41 min  +  15 h 19 min    oder    919 min",
        "10 h 34 min  +  13 h 26 min    oder    806 min",
    };
}

// What differs between screen and paper on sheet 2: whether an empty line comes first, the length
// of the rule under the heading, the blanks between the two halves of a conversion line, and the
// blanks before each of the nine spans.
struct Form2 {
    bool ersteLeerzeile;
    int bindestriche, nachMin;
    std::array<int, 9> vorne;
};

// The nine arrow tasks come in three groups of three: the end, the span and the start is the
// answer. In the middle group the span is itself the answer and fills the leading blanks, so those
// lines begin directly with the number and take no count from `vorne`.
QStringList handBlatt2(const Form2 &f)
{
    const std::string nach = b(f.nachMin);
    // The 31 dashes must agree with the arrow pattern in Leser::blatt2, or the reader would pass
    // over all the arrow lines.
    const std::string pfeil = "  " + std::string(31, '-') + ">  ";
    const auto s = [](const std::string &t) { return QString::fromStdString(t); };
    const auto &v = f.vorne;
    QStringList z{
        "V E K - U H R Lösungen (Beachte:  1 h = 60 min)",
        QString(f.bindestriche, QLatin1Char('-')),
        "",
        s("345 min = 5 h 45 min" + nach + "2 h 15 min = 135 min"),
        s("678 min = 11 h 18 min" + nach + "5 h 40 min = 340 min"),
        s("123 min = 2 h 3 min" + nach + "7 h 59 min = 479 min"),
        s("890 min = 14 h 50 min" + nach + "9 h 10 min = 550 min"),
        s("456 min = 7 h 36 min" + nach + "3 h 27 min = 207 min"),
        "",
        s(b(v[0]) + "35 min"),
        s("00.25 Uhr" + pfeil + "01.00 Uhr"),
        "",
        s(b(v[1]) + "3 h 20 min"),
        s("05.30 Uhr" + pfeil + "08.50 Uhr"),
        "",
        s(b(v[2]) + "15 h 45 min"),
        s("00.45 Uhr" + pfeil + "16.30 Uhr"),
        "",
        "20 min",
        s("12.50 Uhr" + pfeil + "13.10 Uhr"),
        "",
        // 23.10 to 02.05 runs over midnight.
        "2 h 55 min",
        s("23.10 Uhr" + pfeil + "02.05 Uhr"),
        "",
        "16 h 10 min",
        s("07.59 Uhr" + pfeil + "00.09 Uhr"),
        "",
        s(b(v[6]) + "12 min"),
        s("14.18 Uhr" + pfeil + "14.30 Uhr"),
        "",
        s(b(v[7]) + "9 h 59 min"),
        // 9 h 59 min before 09.12 is the evening before.
        s("23.13 Uhr" + pfeil + "09.12 Uhr"),
        "",
        s(b(v[8]) + "10 h 10 min"),
        s("00.34 Uhr" + pfeil + "10.44 Uhr"),
    };
    // Added last, so the list above has the same order for both forms. It moves every index by one
    // on the screen, which the index offsets in the hand-checked test allow for.
    if (f.ersteLeerzeile)
        z.prepend(QString());
    return z;
}

// The lines of the sheet as the screen or the paper has them.
std::vector<TextLine> zeilen(Blatt blatt, const Blattzahlen &zahlen, bool papier, Ansicht ansicht)
{
    // Every test gets its lines here, so screen and paper go through the same checks.
    return papier ? druckblatt(blatt, zahlen, ansicht).lines : schirmzeilen(blatt, zahlen, ansicht);
}

QStringList gelesen(const std::vector<TextLine> &zeilen)
{
    QStringList l;
    for (const TextLine &z : zeilen)
        l << QString::fromStdString(z.shownText());
    return l;
}

// What is wrong with the gaps of one line: a range outside the text, out of order, or
// over something else than a gap; empty when they are right.
QString lueckenFehler(const TextLine &zeile)
{
    // End of the previous range. A range may begin right there but not before it, which demands
    // ascending order and rules out overlaps in one comparison.
    std::size_t bisher = 0;
    for (const TextOverlay &o : zeile.overlays) {
        // Must come before the text is cut out: it ensures that the piece is not empty, so
        // substr() cannot throw and front() and back() are valid. Ends are exclusive, so an end
        // equal to the text's length is allowed.
        if (o.begin < bisher || o.end <= o.begin || o.end > zeile.text.size())
            return QStringLiteral("range %1-%2 in '%3'")
                .arg(o.begin)
                .arg(o.end)
                .arg(QString::fromStdString(zeile.text));
        const std::string teil = zeile.text.substr(o.begin, o.end - o.begin);
        // A drawn gap may hold dots inside but must begin and end with an underscore: "__.__" for
        // a time passes, "._" does not.
        const bool striche =
            teil.find_first_not_of("_.") == std::string::npos && teil.front() == '_' && teil.back() == '_';
        const bool blanks = teil.find_first_not_of(' ') == std::string::npos;
        if (!striche && !blanks)
            return QStringLiteral("'%1' is no gap").arg(QString::fromStdString(teil));
        // An underscore directly beside the range means the answer covers only part of its gap,
        // such as 0-1 in "___".
        if (striche
            && ((o.begin > 0 && zeile.text[o.begin - 1] == '_')
                || (o.end < zeile.text.size() && zeile.text[o.end] == '_')))
            return QStringLiteral("part of a gap at %1").arg(o.begin);
        // A filled run of blanks keeps one blank to the words beside it.
        if (blanks
            && ((o.begin > 0 && zeile.text[o.begin - 1] != ' ')
                || (o.end < zeile.text.size() && zeile.text[o.end] != ' ')))
            return QStringLiteral("answer touches the text at %1").arg(o.begin);
        bisher = o.end;
    }
    return {};
}

// --- An independent reading of a finished sheet: each line parsed as the child reads it.

const QString T = QStringLiteral(R"((\d\d)\.(\d\d))");

// Minutes since midnight from the hour in group n and the minute in group n + 1: 18.25 gives 18 *
// 60 + 25 = 1105. Each time takes two groups, so loops over times step by 2.
int minuten(const QRegularExpressionMatch &m, int n)
{
    return m.captured(n).toInt() * 60 + m.captured(n + 1).toInt();
}

// The remainder in C++ keeps the sign of the dividend, so a difference over midnight needs the
// added day: 00.07 minus 23.58 is 7 - 1438 = -1431, which becomes 9. 24.00 and 00.00 both become
// 0.
int tagmod(int minuten)
{
    return ((minuten % 1440) + 1440) % 1440;
}

// Reads one sheet; use a new object for each, since faults and the count add up. Lines that match
// no pattern are passed over without a fault, so the caller must also compare `geprueft` with the
// number of answers expected.
struct Leser {
    QStringList fehler;
    int geprueft = 0;  // answers checked

    // Keeps the first five faults at most, so one systematic error does not flood the output. It
    // does not count answers; the callers add to `geprueft` themselves, whether the check held or
    // not.
    void pruefe(bool ok, const QString &was)
    {
        if (!ok && fehler.size() < 5)
            fehler << was;
    }

    // A time reached going forward: 00.01 to 24.00; going back 00.00 to 23.59.
    void vorwaerts(const QRegularExpressionMatch &m, int n, const QString &zeile)
    {
        // Midnight reached going forward is written 24.00, so 00.00 is refused here although it is
        // the same moment. The last condition does that; the one before it keeps 24.05 out.
        const int h = m.captured(n).toInt();
        const int min = m.captured(n + 1).toInt();
        pruefe(min < 60 && (h < 24 || (h == 24 && min == 0)) && h * 60 + min > 0,
               QStringLiteral("forward time in ") + zeile);
        ++geprueft;
    }
    void rueckwaerts(const QRegularExpressionMatch &m, int n, const QString &zeile)
    {
        // Going back, midnight is 00.00, and 24.00 is a fault.
        pruefe(m.captured(n).toInt() < 24 && m.captured(n + 1).toInt() < 60,
               QStringLiteral("back time in ") + zeile);
        ++geprueft;
    }

    // "345 s = 5 min 45 s   2 min 15 s = 135 s", in minutes and seconds or hours and minutes.
    void umwandlung(const QRegularExpressionMatch &m, const QString &zeile)
    {
        // The sum alone would accept 4 min 105 s for 345 s; the limit of 60 demands the full split
        // into 5 min 45 s.
        pruefe(m.captured(2).toInt() * 60 + m.captured(3).toInt() == m.captured(1).toInt()
                   && m.captured(3).toInt() < 60,
               zeile);
        // The opposite direction: 2 min 15 s must give 2 * 60 + 15 = 135 s.
        pruefe(m.captured(4).toInt() * 60 + m.captured(5).toInt() == m.captured(6).toInt(), zeile);
        // Groups 2, 3 and 6 are the answers; 1, 4 and 5 are given in the task.
        geprueft += 3;
    }

    // Departures one after the other every `abstand` minutes.
    void takt(const QRegularExpressionMatch &m, int von, int bis, int abstand, const QString &zeile)
    {
        // `von` and `bis` are the hour groups of the first and last time. Each time is compared
        // with its left neighbour, so 1 to 13 covers seven times and six intervals, given and
        // answered ones alike. tagmod() lets 23.58 to 00.07 count as 9 minutes.
        for (int n = von + 2; n <= bis; n += 2)
            pruefe(tagmod(minuten(m, n) - minuten(m, n - 2)) == abstand,
                   QStringLiteral("interval in ") + zeile);
    }

    void blatt1(const QStringList &zeilen)
    {
        static const QRegularExpression sekunden(
            QStringLiteral(R"(^(\d+) s = (\d+) min (\d+) s +(\d) min (\d\d) s = (\d+) s$)"));
        static const QRegularExpression bahnhofText(
            QStringLiteral("^Am Bahnhof fährt alle (\\d) Minuten ein Bus ab:$"));
        // arg() puts the time pattern in at every %1, which makes seven times and fourteen groups.
        // The place of the arrow tells the three bus lines apart.
        static const QRegularExpression bahnhof(QStringLiteral("^%1 -> %1  %1  %1  %1  %1  %1$").arg(T));
        static const QRegularExpression rathaus(QStringLiteral("^%1  %1 -> %1  %1  %1  %1  %1$").arg(T));
        static const QRegularExpression markt(QStringLiteral("^%1  %1  %1  %1  %1 <- %1  %1$").arg(T));
        // " {10}" stands for exactly ten blanks between the two halves, so a shifted right half
        // would not be recognised and its answers would be missing from the count.
        static const QRegularExpression voll(
            QStringLiteral(R"(^(\d\d) s \+ (\d+) s = 1 min {10}(\d\d) min \+ (\d+) min = 1 h$)"));
        static const QRegularExpression tag(
            QStringLiteral(R"(^(\d\d) h (\d\d) min  \+  (\d+) h (\d+) min    oder    (\d+) min$)"));
        // tagmod() never gives -1, so a row of Bahnhof times fails if no line has named the
        // interval before it.
        int abstand = -1;
        for (const QString &z : zeilen) {
            QRegularExpressionMatch m;
            if ((m = sekunden.match(z)).hasMatch()) {
                umwandlung(m, z);
            } else if ((m = bahnhofText.match(z)).hasMatch()) {
                abstand = m.captured(1).toInt();
            } else if ((m = bahnhof.match(z)).hasMatch()) {
                // The interval comes from the sentence above. The first time is given, and the six
                // after the arrow are answers.
                takt(m, 1, 13, abstand, z);
                for (int n = 3; n <= 13; n += 2)
                    vorwaerts(m, n, z);
            } else if ((m = rathaus.match(z)).hasMatch()) {
                // No interval is named here; it follows from the two given times, 14.45 and 14.54
                // giving 9. The five times after the arrow are answers.
                takt(m, 1, 13, tagmod(minuten(m, 3) - minuten(m, 1)), z);
                for (int n = 5; n <= 13; n += 2)
                    vorwaerts(m, n, z);
            } else if ((m = markt.match(z)).hasMatch()) {
                // The two given times stand at the right, in groups 11 and 13, and set the
                // interval. The five to their left are answers and follow the rule for going back.
                takt(m, 1, 13, tagmod(minuten(m, 13) - minuten(m, 11)), z);
                for (int n = 1; n <= 9; n += 2)
                    rueckwaerts(m, n, z);
            } else if ((m = voll.match(z)).hasMatch()) {
                pruefe(m.captured(1).toInt() + m.captured(2).toInt() == 60, z);
                pruefe(m.captured(3).toInt() + m.captured(4).toInt() == 60, z);
                geprueft += 2;
            } else if ((m = tag.match(z)).hasMatch()) {
                // Time of day and remainder must fill the day: 07 h 28 min is 448 and 16 h 32 min
                // is 992, together 1440. The hours, the minutes and the total in minutes are three
                // answers.
                const int jetzt = minuten(m, 1);
                const int rest = minuten(m, 3);
                pruefe(jetzt + rest == 1440 && m.captured(4).toInt() < 60, z);
                pruefe(m.captured(5).toInt() == rest, z);
                geprueft += 3;
            }
        }
    }

    void blatt2(const QStringList &zeilen)
    {
        static const QRegularExpression stunden(
            QStringLiteral(R"(^(\d+) min = (\d+) h (\d+) min +(\d) h (\d\d) min = (\d+) min$)"));
        static const QRegularExpression nurMin(QStringLiteral(R"(^ *(\d+) min$)"));
        static const QRegularExpression stdMin(QStringLiteral(R"(^ *(\d+) h (\d+) min$)"));
        // Three arrows ask for the end time, three for the span, three for the start.
        static const QRegularExpression pfeil(QStringLiteral("^%1 Uhr  -{31}>  %1 Uhr$").arg(T));
        // The tasks look alike once filled in, so only the position of the arrow tells which part
        // was the answer: 0-2 the end, 3-5 the span, 6-8 the start.
        int pfeile = 0;
        QString oben;  // the span line above an arrow line
        for (const QString &z : zeilen) {
            QRegularExpressionMatch m;
            // Reads the span above the arrow in minutes, trying the form without hours first. If
            // neither form fits, it notes a fault and returns 0, since the missing groups convert
            // to 0.
            const auto spanne = [&] {
                QRegularExpressionMatch s = nurMin.match(oben);
                if (s.hasMatch())
                    return s.captured(1).toInt();
                s = stdMin.match(oben);
                pruefe(s.hasMatch() && s.captured(2).toInt() < 60, QStringLiteral("span ") + oben);
                return s.captured(1).toInt() * 60 + s.captured(2).toInt();
            };
            if ((m = stunden.match(z)).hasMatch()) {
                umwandlung(m, z);
            } else if ((m = pfeil.match(z)).hasMatch()) {
                const int d = spanne();
                // Both sides are taken within one day, so 23.10 plus 2 h 55 min meets 02.05, and
                // an end written 24.00 equals a sum of exactly 1440.
                pruefe(tagmod(minuten(m, 1) + d) == tagmod(minuten(m, 3)), oben + " / " + z);
                if (pfeile < 3) {
                    vorwaerts(m, 3, z);
                } else if (pfeile < 6) {
                    // The comparison above cannot tell 0 from a whole day, so the span must also
                    // lie strictly between them. A span with hours has two gaps, one without has a
                    // single gap.
                    pruefe(d > 0 && d < 1440, oben + " / " + z);
                    geprueft += stdMin.match(oben).hasMatch() ? 2 : 1;
                } else {
                    rueckwaerts(m, 1, z);
                }
                ++pfeile;
            }
            // Set only after the line has been examined, so an arrow line still finds the span
            // before it. Empty lines do not replace it.
            if (!z.isEmpty())
                oben = z;
        }
    }
};

// Counts the overlays that are answers. The title laid into the heading is an overlay too, and is
// left out because the reader does not count it either.
std::size_t antworten(const std::vector<TextLine> &zeilen)
{
    std::size_t n = 0;
    for (const TextLine &z : zeilen)
        for (const TextOverlay &o : z.overlays)
            n += o.text != loesungenTitel;
    return n;
}
}  // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which has to
// happen at global scope. It lets the lists of times be used as a test data column.
Q_DECLARE_METATYPE(Zeiten)

class TestBlattloesungen : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs a slot once for each row of the slot with the same name and "_data"; a slot
    // without such a partner runs once.
    void zerlegenUndZurueck_data();
    void zerlegenUndZurueck();
    void abfahrtenVorUndZurueck_data();
    void abfahrtenVorUndZurueck();
    void fehltBisVollUndRestDesTages_data();
    void fehltBisVollUndRestDesTages();
    void zeitpunkteUndSpannen_data();
    void zeitpunkteUndSpannen();
    void loesungsblattStehtWieVonHandGerechnet_data();
    void loesungsblattStehtWieVonHandGerechnet();
    void leereZahlenGebenEinBlattOhneAbbruch();
    void zufaelligeBlaetterRechnenRichtig_data();
    void zufaelligeBlaetterRechnenRichtig();
};

// The child checks the minutes and seconds against these.
void TestBlattloesungen::zerlegenUndZurueck_data()
{
    QTest::addColumn<int>("betrag");
    QTest::addColumn<GrossUndKlein>("zerlegt");
    // Two units packed into one number, large times 100 plus small: 215 is 2 min 15 s, so the
    // result is 135 and not 215.
    QTest::addColumn<int>("wert");
    QTest::addColumn<int>("klein");
    QTest::newRow("345 s = 5 min 45 s; 2 min 15 s = 135 s") << 345 << GrossUndKlein{5, 45} << 215 << 135;
    QTest::newRow("123 s = 2 min 3 s; 7 min 59 s = 479 s") << 123 << GrossUndKlein{2, 3} << 759 << 479;
    // A whole multiple of 60 must leave the small part at 0.
    QTest::newRow("120 min = 2 h 0 min; 2 h 10 min = 130 min") << 120 << GrossUndKlein{2, 0} << 210 << 130;
    // 100 and, in the next row, 899 are the ends of the range from which BlattWerte draws its
    // amounts; 959 is the largest value its parts can form.
    QTest::newRow("100 s = 1 min 40 s; 9 min 59 s = 599 s") << 100 << GrossUndKlein{1, 40} << 959 << 599;
    QTest::newRow("899 s = 14 min 59 s; 9 min 10 s = 550 s") << 899 << GrossUndKlein{14, 59} << 910 << 550;
}

void TestBlattloesungen::zerlegenUndZurueck()
{
    QFETCH(int, betrag);
    QFETCH(GrossUndKlein, zerlegt);
    QFETCH(int, wert);
    QFETCH(int, klein);
    QCOMPARE(zerlegen(betrag), zerlegt);
    QCOMPARE(inKleinerEinheit(wert), klein);
}

// A bus time one interval off, or a wrong hour after the carry, is a wrong answer key.
void TestBlattloesungen::abfahrtenVorUndZurueck_data()
{
    QTest::addColumn<bool>("vor");
    QTest::addColumn<int>("stunde");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("abstand");
    // Always from left to right on the sheet, thus ascending in time for the earlier departures
    // too: the first entry there is the farthest from the given time.
    QTest::addColumn<Zeiten>("zeiten");
    QTest::newRow("Bahnhof 18.25 alle 7, über die volle Stunde")
        << true << 18 << 25 << 7 << Zeiten{"18.32", "18.39", "18.46", "18.53", "19.00", "19.07"};
    // Midnight itself is 24.00 only when it is hit exactly; the next departure is 00.05 again. The
    // last row hits it going back, where it reads 00.00.
    QTest::newRow("Bahnhof 23.50 alle 5, Mitternacht ist 24.00, danach 00.xx")
        << true << 23 << 50 << 5 << Zeiten{"23.55", "24.00", "00.05", "00.10", "00.15", "00.20"};
    QTest::newRow("Bahnhof 23.41 alle 9, über Mitternacht")
        << true << 23 << 41 << 9 << Zeiten{"23.50", "23.59", "00.08", "00.17", "00.26", "00.35"};
    QTest::newRow("Rathaus ab der zweiten Abfahrt 14.54 alle 9")
        << true << 14 << 54 << 9 << Zeiten{"15.03", "15.12", "15.21", "15.30", "15.39"};
    QTest::newRow("Rathaus 23.58 alle 9, über Mitternacht")
        << true << 23 << 58 << 9 << Zeiten{"00.07", "00.16", "00.25", "00.34", "00.43"};
    QTest::newRow("Marktplatz 19.11 alle 5: links 19.11 - 5 x 5 min")
        << false << 19 << 11 << 5 << Zeiten{"18.46", "18.51", "18.56", "19.01", "19.06"};
    QTest::newRow("Marktplatz 10.10 alle 9, zurück über die volle Stunde")
        << false << 10 << 10 << 9 << Zeiten{"09.25", "09.34", "09.43", "09.52", "10.01"};
    QTest::newRow("Marktplatz 00.20 alle 5, zurück über Mitternacht")
        << false << 0 << 20 << 5 << Zeiten{"23.55", "00.00", "00.05", "00.10", "00.15"};
}

void TestBlattloesungen::abfahrtenVorUndZurueck()
{
    QFETCH(bool, vor);
    QFETCH(int, stunde);
    QFETCH(int, minute);
    QFETCH(int, abstand);
    QFETCH(Zeiten, zeiten);
    // The row's own length sets how many departures are asked for: six at the Bahnhof, five at the
    // other two stops.
    const int anzahl = static_cast<int>(zeiten.size());
    QCOMPARE(q(vor ? spaetereAbfahrten(stunde, minute, abstand, anzahl)
                   : fruehereAbfahrten(stunde, minute, abstand, anzahl)),
             q(zeiten));
}

void TestBlattloesungen::fehltBisVollUndRestDesTages_data()
{
    // clang-format off
    QTest::addColumn<int>("teil");
    // `teil` serves twice, as on sheet 1: as the part of a full minute or hour, and as the minute
    // of the time whose rest of the day is asked. 28 gives 32 to 60, and with hour 7 it gives 16 h
    // 32 min.
    QTest::addColumn<int>("fehlt");
    QTest::addColumn<int>("stunde");
    QTest::addColumn<GrossUndKlein>("rest");
    QTest::addColumn<int>("restMinuten");
    QTest::newRow("28 + 32 = 60; 07.28 + 16 h 32 min = 992 min") << 28 << 32 << 7 << GrossUndKlein{16, 32} << 992;
    // Hour 0 with a minute above 0 leaves 23 full hours; the next row leaves none, only one
    // minute.
    QTest::newRow("10 + 50 = 60; 00.10 + 23 h 50 min = 1430 min") << 10 << 50 << 0 << GrossUndKlein{23, 50} << 1430;
    QTest::newRow("59 + 1 = 60; 23.59 + 0 h 1 min = 1 min") << 59 << 1 << 23 << GrossUndKlein{0, 1} << 1;
    QTest::newRow("47 + 13 = 60; 12.47 + 11 h 13 min = 673 min") << 47 << 13 << 12 << GrossUndKlein{11, 13} << 673;
    // clang-format on
}

void TestBlattloesungen::fehltBisVollUndRestDesTages()
{
    QFETCH(int, teil);
    QFETCH(int, fehlt);
    QFETCH(int, stunde);
    QFETCH(GrossUndKlein, rest);
    QFETCH(int, restMinuten);
    QCOMPARE(fehltBisVoll(teil), fehlt);
    QCOMPARE(restDesTages(stunde, teil), rest);
    QCOMPARE(restDesTagesInMinuten(stunde, teil), restMinuten);
}

// End, span and start of sheet 2, with carries over the hour and midnight.
void TestBlattloesungen::zeitpunkteUndSpannen_data()
{
    // A time of day packed like the span, so 25 is 00.25 and 1050 is 10.50.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("spanne");  // hours x 100 + minutes
    QTest::addColumn<QString>("ende");
    QTest::newRow("00.25 + 35 min = 01.00") << 25 << 35 << "01.00";
    QTest::newRow("10.50 + 55 min = 11.45") << 1050 << 55 << "11.45";
    QTest::newRow("23.50 + 20 min = 00.10") << 2350 << 20 << "00.10";
    QTest::newRow("23.50 + 10 min = 24.00") << 2350 << 10 << "24.00";
    QTest::newRow("14.30 + 9 h 30 min = 24.00") << 1430 << 930 << "24.00";
    QTest::newRow("05.30 + 3 h 20 min = 08.50") << 530 << 320 << "08.50";
    QTest::newRow("23.10 + 2 h 55 min = 02.05") << 2310 << 255 << "02.05";
    QTest::newRow("07.59 + 16 h 10 min = 00.09") << 759 << 1610 << "00.09";
    QTest::newRow("23.10 + 23 h 59 min = 23.09") << 2310 << 2359 << "23.09";
    QTest::newRow("00.10 + 23 h 50 min = 24.00") << 10 << 2350 << "24.00";
}

void TestBlattloesungen::zeitpunkteUndSpannen()
{
    QFETCH(int, start);
    QFETCH(int, spanne);
    QFETCH(QString, ende);
    QCOMPARE(QString::fromStdString(zeitNach(start, spanne)), ende);
    // The same task the other way round: the span between, and the start before the end.
    const int endeWert = ende.left(2).toInt() * 100 + ende.right(2).toInt();
    // Each row is also solved for its other two unknowns, so the three functions have to agree on
    // carries and midnight. An end of 24.00 becomes 2400 here and must still lead back to 23.50
    // for a span of 10 minutes.
    QCOMPARE(spanneBis(start, 10000 + endeWert), (GrossUndKlein{spanne / 100, spanne % 100}));
    const QString anfang = QString::fromStdString(zeitVor(endeWert, spanne));
    // Padded to two digits on both sides, since a start of 25 has to read 00.25.
    const QString erwartet = QStringLiteral("%1.%2")
                                 .arg(start / 100, 2, 10, QLatin1Char('0'))
                                 .arg(start % 100, 2, 10, QLatin1Char('0'));
    QCOMPARE(anfang, erwartet);
}

// The answer key a teacher checks against: every gap of both sheets, worked out by hand.
void TestBlattloesungen::loesungsblattStehtWieVonHandGerechnet_data()
{
    QTest::addColumn<Blatt>("blatt");
    QTest::addColumn<bool>("papier");
    QTest::addColumn<QStringList>("gelesen");
    // Length of the run of blanks in the heading into which the title is laid; it is shorter on
    // paper for sheet 2.
    QTest::addColumn<int>("ueberschriftBlanks");
    QTest::newRow("Blatt 1 am Bildschirm") << Blatt::Blatt1 << false << handBlatt1(59) << 19;
    QTest::newRow("Blatt 1 auf Papier") << Blatt::Blatt1 << true << handBlatt1(67) << 19;
    QTest::newRow("Blatt 2 am Bildschirm")
        << Blatt::Blatt2 << false << handBlatt2({true, 59, 11, {38, 33, 31, 44, 36, 36, 39, 33, 31}}) << 19;
    QTest::newRow("Blatt 2 auf Papier")
        << Blatt::Blatt2 << true << handBlatt2({false, 63, 5, {36, 30, 28, 41, 33, 33, 36, 30, 28}}) << 14;
}

void TestBlattloesungen::loesungsblattStehtWieVonHandGerechnet()
{
    QFETCH(Blatt, blatt);
    QFETCH(bool, papier);
    QFETCH(QStringList, gelesen);
    QFETCH(int, ueberschriftBlanks);
    const Blattzahlen zahlen = blattwerte(blatt);
    const Blattform form = papier ? druckform(blatt) : bildschirmform();
    const std::vector<TextLine> aufgaben = zeilen(blatt, zahlen, papier, Ansicht::Aufgaben);
    const std::vector<TextLine> loesungen = zeilen(blatt, zahlen, papier, Ansicht::Loesungen);

    // The tasks stay as they are, and read without an answer; the answers lie over them.
    QCOMPARE(loesungen.size(), aufgaben.size());
    // The sizes were compared first, so one index is valid for both lists. Column and text must be
    // identical in both views: an answer may only be an overlay and never move or rewrite the
    // task.
    for (std::size_t i = 0; i < aufgaben.size(); ++i) {
        QCOMPARE(loesungen[i].column, aufgaben[i].column);
        QCOMPARE(loesungen[i].text, aufgaben[i].text);
        QCOMPARE(aufgaben[i].shownText(), aufgaben[i].text);
        QVERIFY2(lueckenFehler(loesungen[i]).isEmpty(), qPrintable(lueckenFehler(loesungen[i])));
    }
    // The local variable from QFETCH hides the function of the same name; the leading :: reaches
    // the function.
    QCOMPARE(::gelesen(loesungen), gelesen);

    // "Lösungen" stands in the middle of the heading's run of blanks.
    const TextLine &kopf = loesungen[blatt == Blatt::Blatt2 && papier ? 0 : 1];
    // Checked before the first overlay is accessed.
    QCOMPARE(kopf.overlays.size(), std::size_t(1));
    // "V E K - U H R" takes 13 characters, so the blanks begin at 13. The range leaves one free at
    // each end: with 19 blanks it runs from 14 to 31, with 14 blanks to 26.
    QCOMPARE(kopf.overlays[0], (TextOverlay{14, std::size_t(13 + ueberschriftBlanks - 1), "Lösungen",
                                            TextOverlay::Align::Centre}));

    // A run of blanks is the gap of the span tasks: the answer right-aligned before "min".
    if (blatt == Blatt::Blatt2) {
        // On paper sheet 2 has no empty first line, so all its indexes are one lower than on the
        // screen.
        const std::size_t vorne = papier ? 0 : 1;
        const Blattform f = form;
        QCOMPARE(loesungen[vorne + 18].overlays,
                 (std::vector<TextOverlay>{{0, std::size_t(f.blanksVorne[3] - 1), "20"}}));
        // Column of the "h". The hours end one blank before it, the minutes begin after the blank
        // that follows it.
        const auto hMin = std::size_t(f.blanksVorne[4]);
        QCOMPARE(loesungen[vorne + 21].overlays,
                 (std::vector<TextOverlay>{{0, hMin - 1, "2"}, {hMin + 2, hMin + 6, "55"}}));
    } else {
        // Sheet 1 begins with an empty line in both forms, so these indexes need no offset: 4 is
        // the first conversion, 17 the row of Marktplatz times.
        QCOMPARE(loesungen[4].overlays,
                 (std::vector<TextOverlay>{{8, 10, "5"}, {13, 16, "45"}, {48, 52, "135"}}));
        QCOMPARE(loesungen[17].overlays.front(), (TextOverlay{0, 5, "18.46"}));
    }
}

// Before the first sheet every number is 0: the lines and gaps must still come out.
void TestBlattloesungen::leereZahlenGebenEinBlattOhneAbbruch()
{
    const Blattzahlen leer{};
    for (Blatt blatt : {Blatt::Blatt1, Blatt::Blatt2}) {
        for (bool papier : {false, true}) {
            const std::vector<TextLine> z = zeilen(blatt, leer, papier, Ansicht::Loesungen);
            // The number of lines must not depend on the view, even when there is nothing sensible
            // to calculate.
            QCOMPARE(z.size(), zeilen(blatt, leer, papier, Ansicht::Aufgaben).size());
            // A lower bound that suits both sheets, which carry 56 and 26 answers in the random
            // test. What the answers say is not checked here.
            QVERIFY(antworten(z) > 20);
        }
    }
}

// Every answer of many random sheets, read back from the finished line as the child
// reads it, so a wrong slot or a swapped pair of slots shows.
void TestBlattloesungen::zufaelligeBlaetterRechnenRichtig_data()
{
    QTest::addColumn<Blatt>("blatt");
    QTest::newRow("Blatt 1") << Blatt::Blatt1;
    QTest::newRow("Blatt 2") << Blatt::Blatt2;
}

void TestBlattloesungen::zufaelligeBlaetterRechnenRichtig()
{
    QFETCH(Blatt, blatt);
    SystemRandom zufall;
    // Seeded once, before the loop, so the sheets differ from each other; each data row starts
    // again from the same seed.
    zufall.seed(20260214);
    // Answers by group in sheet order. Sheet 1: five conversions of three, the three bus rows,
    // five lines of two, five lines of three, 56 in all. Sheet 2: conversions, ends, spans and
    // starts, 26 in all; the spans give 1 + 2 + 2 because the first has no hours.
    const std::size_t erwartet = blatt == Blatt::Blatt1 ? 15 + 6 + 5 + 5 + 10 + 15 : 15 + 3 + 5 + 3;
    for (int n = 0; n < 2000; ++n) {
        // Drawn once and used for both forms, so screen and paper show the same tasks.
        const Blattzahlen zahlen = neueBlattzahlen(blatt, zufall);
        for (bool papier : {false, true}) {
            const std::vector<TextLine> z = zeilen(blatt, zahlen, papier, Ansicht::Loesungen);
            QCOMPARE(antworten(z), erwartet);
            for (const TextLine &zeile : z)
                QVERIFY2(lueckenFehler(zeile).isEmpty(), qPrintable(lueckenFehler(zeile)));
            // A new reader for each form, because its count is compared with a single sheet below.
            Leser leser;
            if (blatt == Blatt::Blatt1)
                leser.blatt1(gelesen(z));
            else
                leser.blatt2(gelesen(z));
            QVERIFY2(leser.fehler.isEmpty(), qPrintable(leser.fehler.join(QLatin1Char('\n'))));
            // The overlays were counted above, the answers understood by the reader here. If a
            // line no longer fits its pattern, no fault is noted, but this count falls short.
            QCOMPARE(std::size_t(leser.geprueft), erwartet);
        }
    }
}

// Runs without an application object, since the tests only handle numbers and text lines. The moc
// include has to follow because the class with Q_OBJECT is defined in a source file.
QTEST_APPLESS_MAIN(TestBlattloesungen)
#include "tst_blattloesungen.moc"
