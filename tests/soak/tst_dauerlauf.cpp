// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// Long runs of the whole program: the auto-run for a million ticks, and a thousand
// visits of every screen. Neither may leave more memory or more objects behind.

#include "app/anwendung.h"
#include "app/form1.h"
#include "core/modul1.h"
#include "exercises/form3.h"
#include "exercises/form4.h"
#include "exercises/form5.h"
#include "exercises/form6.h"
#include "exercises/form8.h"
#include "memory/memo.h"
#include "memory/memospiel.h"
#include "tests/support/recording_message_boxes.h"
#include "tests/support/recording_save_dialogs.h"
#include "tests/support/recording_speech.h"
#include "tests/support/resident_memory.h"
#include "tests/support/seeded_random.h"
#include "ui/label.h"
#include "ui/printer.h"
#include "ui/scroll_bar.h"
#include "worksheets/form7.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer freed memory is held back on purpose, so resident memory says
// nothing about leaks (LeakSanitizer tells those); fewer ticks keep the run short.
constexpr bool speicherMessbar = false;
constexpr int autolaufTicks = 100'000;
#else
constexpr bool speicherMessbar = true;
constexpr int autolaufTicks = 1'000'000;
#endif

// Growth of resident memory that is noise of the allocator, not a leak.
constexpr std::size_t rauschen = 3 * 1024 * 1024;

// The whole program, every print going into one PDF file.
struct Programm {
    explicit Programm(const QString &pdf)
        : drucker(pdf, QPageSize::A4)
    {
    }
    Modul1 m;
    SeededRandom zufall{2024};
    RecordingMessageBoxes meldungen;
    RecordingSpeech sprecher;
    PdfFilePrinter drucker;
    RecordingSaveDialogs dialoge;
    bool beendet = false;
    Anwendung app{m, zufall, meldungen, sprecher, drucker, dialoge, [this] { beendet = true; }};
    Form1 &form1() { return app.form1(); }
};

// Widgets and objects alive in the application's trees.
struct Lebende {
    qsizetype widgets = 0;
    qsizetype objekte = 0;
    bool operator==(const Lebende &) const = default;
};

Lebende lebende()
{
    Lebende l;
    l.widgets = QApplication::allWidgets().size();
    for (QWidget *w : QApplication::topLevelWidgets())
        l.objekte += 1 + w->findChildren<QObject *>().size();
    l.objekte += qApp->findChildren<QObject *>().size();
    return l;
}

double mib(std::size_t bytes)
{
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

void klick(QPushButton *knopf)
{
    QTest::mouseClick(knopf, Qt::LeftButton);
}

void einstellen(HScrollBar *stunden, HScrollBar *minuten, int std, int min)
{
    stunden->setValue(std);
    minuten->setValue(min);
}

// One visit of each screen: in through the menu, the child's usual doings, out again.
void besuchUhrLesen(Programm &p)
{
    klick(p.form1().Befehl11);
    Form3 &f = p.app.form3();
    einstellen(f.HBildlauf1, f.HBildlauf2, (p.m.zeigerstd + 1) % 12, 0);
    klick(f.Befehl2);
    einstellen(f.HBildlauf1, f.HBildlauf2, p.m.zeigerstd, p.m.zeigermin);
    klick(f.Befehl2);
    klick(f.Befehl3);
    klick(f.Befehl1);
}

void besuchUhrStellen(Programm &p)
{
    klick(p.form1().Befehl10);
    Form8 &f = p.app.form8();
    for (QPushButton *knopf : {f.Befehl3, f.Befehl3, f.Befehl5, f.Befehl4, f.Befehl2})
        klick(knopf);
    klick(f.Befehl20);
    klick(f.Command1);
    klick(f.Befehl19);
}

void besuchZeitpunkte(Programm &p)
{
    klick(p.form1().Befehl13);
    Form5 &f = p.app.form5();
    klick(f.Befehl4);
    klick(f.Befehl6);
    einstellen(f.HBildlauf1, f.HBildlauf2, p.m.aufgstd, p.m.aufgmin);
    klick(f.Befehl2);
    klick(f.Befehl5);
    klick(f.Befehl7);
    klick(f.Befehl2);
    klick(f.Befehl1);
}

void besuchZeitspannen(Programm &p)
{
    klick(p.form1().Befehl14);
    Form6 &f = p.app.form6();
    klick(f.Befehl4);
    einstellen(f.HBildlauf1, f.HBildlauf2, p.m.lsgstd, p.m.lsgmin);
    klick(f.Befehl2);
    klick(f.Befehl5);
    klick(f.Befehl2);
    klick(f.Befehl1);
}

void besuchZeitgroessen(Programm &p)
{
    klick(p.form1().Befehl12);
    Form4 &f = p.app.form4();
    for (QPushButton *art : {f.Befehl3, f.Befehl4, f.Befehl5}) {
        klick(art);
        einstellen(f.HBildlauf1, f.HBildlauf2, p.m.aufgstd, p.m.aufgmin);
        klick(f.Befehl2);
        klick(f.Befehl2);
    }
    klick(f.Befehl1);
}

// The whole game won, pair by pair, after one miss.
void besuchUhrmemory(Programm &p)
{
    klick(p.form1().Befehl16);
    memo &f = p.app.memospiel();
    const auto karteMit = [&](int stunde) {
        for (int n = 1; n <= Memospiel::karten; ++n) {
            if (p.m.zahl[static_cast<std::size_t>(n)] == stunde)
                return n;
        }
        return 0;
    };
    QTest::mouseClick(f.karte(karteMit(0)), Qt::LeftButton);
    QTest::mouseClick(f.karte(karteMit(1)), Qt::LeftButton);
    for (int stunde = 0; stunde < 12; ++stunde) {
        QTest::mouseClick(f.karte(karteMit(stunde)), Qt::LeftButton);
        QTest::mouseClick(f.karte(karteMit(stunde + 12)), Qt::LeftButton);
    }
    klick(f.Befehl1);
}

void besuchBlatt(Programm &p)
{
    klick(p.form1().Befehl15);
    Form7 &f = p.app.form7();
    klick(f.Befehl4);
    klick(f.Befehl2);
    p.meldungen.answer(MessageBox::Answer::Yes);
    klick(f.Befehl3);
    klick(f.Befehl5);  // the answers
    klick(f.Befehl6);  // "Als PDF", cancelled
    klick(f.Befehl5);
    klick(f.Befehl1);
}

void endeVerneint(Programm &p)
{
    klick(p.form1().Befehl1);
}

struct Besuch {
    const char *name;
    void (*besuchen)(Programm &);
};
constexpr Besuch besuche[] = {
    {"Uhr lesen", besuchUhrLesen},      {"Uhr stellen", besuchUhrStellen},
    {"Zeitpunkte", besuchZeitpunkte},   {"Zeitspannen", besuchZeitspannen},
    {"Zeitgrößen", besuchZeitgroessen}, {"Uhrmemory", besuchUhrmemory},
    {"B l a t t", besuchBlatt},         {"Ende-Frage verneint", endeVerneint},
};

}  // namespace

class TestDauerlauf : public QObject {
    Q_OBJECT
private slots:
    // Guards against an auto-run that drifts off the right time or leaks with every tick
    // when a child leaves it running for hours.
    void autolaufEineMillionTicks();

    // Guards against memory or widgets that every visit of a screen leaves behind.
    void tausendBesucheJedesBildschirms();
};

void TestDauerlauf::autolaufEineMillionTicks()
{
    QTemporaryDir ordner;
    Programm p(ordner.filePath(QStringLiteral("blatt.pdf")));
    Form1 &f = p.form1();
    f.show();

    // Half the ticks turn the minutes, half the hours; a few first to warm up.
    const int haelfte = autolaufTicks / 2;
    const int vorlauf = 10'000;
    klick(f.Befehl8);
    for (int i = 0; i < vorlauf; ++i)
        f.Zeit1_Timer();
    const std::size_t anfang = residentBytes();
    for (int i = vorlauf; i < haelfte; ++i)
        f.Zeit1_Timer();
    klick(f.Befehl6);
    for (int i = 0; i < haelfte; ++i)
        f.Zeit1_Timer();
    const std::size_t ende = residentBytes();

    // 07.30 at start, then one minute per tick, then one hour per tick; 720 minutes a turn.
    const long minuten = (7L * 60 + 30 + haelfte + 60L * haelfte) % 720;
    const QString erwartet = QStringLiteral("%1.%2 %3.%2")
                                 .arg(minuten / 60, 2, 10, QLatin1Char('0'))
                                 .arg(minuten % 60, 2, 10, QLatin1Char('0'))
                                 .arg(minuten / 60 + 12);
    QCOMPARE(f.Bezeichnung1->text() + "." + f.Bezeichnung2->text() + " " + f.Bezeichnung3->text() + "."
                 + f.Bezeichnung4->text(),
             erwartet);
    qInfo("%d Ticks: resident %.1f MiB, dann %.1f MiB", autolaufTicks, mib(anfang), mib(ende));
    if (speicherMessbar)
        QVERIFY2(ende <= anfang + rauschen,
                 qPrintable(QStringLiteral("resident memory grew by %1 MiB").arg(mib(ende - anfang))));
}

void TestDauerlauf::tausendBesucheJedesBildschirms()
{
    QTemporaryDir ordner;
    Programm p(ordner.filePath(QStringLiteral("blatt.pdf")));
    p.form1().show();
    // Every window exists after one round.
    for (const Besuch &b : besuche)
        b.besuchen(p);

    // Screen by screen, so that a growth names its screen.
    for (const Besuch &b : besuche) {
        const QString name = QString::fromUtf8(b.name);
        const auto besuchen = [&](int anzahl) {
            for (int i = 0; i < anzahl; ++i) {
                b.besuchen(p);
                p.meldungen.clear();
                // The child's next click comes after the event loop has had its turn.
                QCoreApplication::processEvents();
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        // A few visits first let caches settle.
        besuchen(20);
        const Lebende vorher = lebende();
        const std::size_t anfang = residentBytes();
        besuchen(980);
        const Lebende nachher = lebende();
        const std::size_t ende = residentBytes();
        qInfo("%s, 1000 Besuche: %lld Widgets, %lld Objekte; resident %.1f MiB, dann %.1f MiB", b.name,
              static_cast<long long>(nachher.widgets), static_cast<long long>(nachher.objekte), mib(anfang),
              mib(ende));
        QVERIFY2(p.form1().isVisible() && !p.beendet, qPrintable(name + ": the main window is not back"));
        QVERIFY2(nachher == vorher, qPrintable(name + ": widgets or objects left behind"));
        if (speicherMessbar)
            QVERIFY2(
                ende <= anfang + rauschen,
                qPrintable(
                    QStringLiteral("%1: resident memory grew by %2 MiB").arg(name).arg(mib(ende - anfang))));
    }
}

QTEST_MAIN(TestDauerlauf)
#include "tst_dauerlauf.moc"
