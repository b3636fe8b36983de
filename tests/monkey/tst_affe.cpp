// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// A seeded random walk through the whole program's real widgets. After every event it
// checks what must always hold; on a failure it prints the seed and the last events.
// UHR_AFFE_SAAT=<seed> (and UHR_AFFE_EREIGNISSE=<count>) repeats one run.

#include "app/anwendung.h"
#include "app/form1.h"
#include "clock/zeitworte.h"
#include "core/modul1.h"
#include "core/modus.h"
#include "core/zahltext.h"
#include "exercises/fehlerhinweis.h"
#include "exercises/form3.h"
#include "exercises/form4.h"
#include "exercises/form5.h"
#include "exercises/form6.h"
#include "exercises/form8.h"
#include "memory/memo.h"
#include "memory/memospiel.h"
#include "tests/support/modal_box.h"
#include "tests/support/recording_printer.h"
#include "tests/support/recording_save_dialogs.h"
#include "tests/support/recording_speech.h"
#include "tests/support/seeded_random.h"
#include "ui/label.h"
#include "ui/message_boxes.h"
#include "ui/picture_area.h"
#include "ui/scroll_bar.h"
#include "ui/text.h"
#include "worksheets/form7.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>

namespace {

using Wuerfel = std::mt19937_64;

// Gives 0 to n - 1 and takes exactly one number from the engine, for example 25 with n = 8 gives
// 1. The remainder depends only on std::mt19937_64, whose sequence the C++ standard fixes, so the
// same seed gives the same walk. n must be greater than 0.
int wuerfeln(Wuerfel &w, int n)
{
    return static_cast<int>(w() % static_cast<std::uint64_t>(n));
}

// The last events of a run, for the report.
class Protokoll {
public:
    // Opens a new numbered entry. Each path through Affe::ereignis must call this exactly once:
    // schritt prints nummer() as the event count for a repeat, and an additional or skipped call
    // would make the repeat stop at the wrong event.
    void ereignis(const std::string &text)
    {
        ++m_nummer;
        m_letzte.push_back(std::to_string(m_nummer) + ": " + text);
        // Only the 40 newest entries stay. Their numbers are written into the text, so they stay
        // right after older ones are dropped: after event 50 the list runs from 11 to 50.
        if (m_letzte.size() > 40)
            m_letzte.pop_front();
    }
    // Adds to the newest entry without counting a new event, so a message box shows up beside the
    // click that caused it. Before the first event there is no entry, and the text is dropped.
    void dazu(const std::string &text)
    {
        if (!m_letzte.empty())
            m_letzte.back() += "; " + text;
    }
    // The total since the walk began, restarts included, and not the number of entries still held.
    long nummer() const { return m_nummer; }
    std::string letzte() const
    {
        std::string s;
        for (const std::string &e : m_letzte)
            s += "  " + e + "\n";
        return s;
    }

private:
    long m_nummer = 0;
    std::deque<std::string> m_letzte;
};

enum class Antwort { Ja, Nein, Ok, AlsPdf, Geschlossen };

// The text does double duty: it goes into the log, and antworten looks for a button with exactly
// this caption. Changing a word here makes the real Qt box report a missing button.
const char *name(Antwort a)
{
    switch (a) {
    case Antwort::Ja:
        return "Ja";
    case Antwort::Nein:
        return "Nein";
    case Antwort::Ok:
        return "OK";
    case Antwort::AlsPdf:
        return "Als PDF speichern";
    case Antwort::Geschlossen:
        break;
    }
    // Geschlossen leaves the switch and ends here. With no default label, a compiler can still
    // warn when a new enumerator has no case.
    return "geschlossen";
}

// What the program must get back: closing a box by its frame counts as No or OK.
MessageBox::Answer ergebnisVon(Antwort a, const MessageBox &box)
{
    if (a == Antwort::Ja)
        return MessageBox::Answer::Yes;
    if (a == Antwort::AlsPdf)
        return MessageBox::Answer::SaveAsPdf;
    // Nein, Ok and Geschlossen all end here, so the box's buttons decide. Closing a Yes/No box
    // gives No; closing a box with OK, with or without the PDF button, gives Ok.
    return box.buttons == MessageBox::Buttons::YesNo ? MessageBox::Answer::No : MessageBox::Answer::Ok;
}

// show recognises the exit question by this title alone. If the program's title differed,
// endeBejaht would stay false and pruefen would report an end without "Ja".
const std::string endeTitel = "V E K - U h r";

// Every message box answered at random with "Ja", "Nein", "OK", "Als PDF speichern" or closed
// by its frame. Most are answered by the double at once; every eighth or so is a real Qt
// box, answered by a click on its button or by closing it while its own event loop runs.
class AffenMeldungen : public MessageBoxes {
public:
    // Keeps references to the walk's own generator, log and fault list, which must outlive this
    // object. Because the answers draw from the same generator as the events, one seed fixes both.
    AffenMeldungen(Wuerfel &wuerfel, Protokoll &protokoll, std::vector<std::string> &fehler)
        : m_wuerfel(wuerfel)
        , m_protokoll(protokoll)
        , m_fehler(fehler)
    {
    }

    // Runs while a box is open: checks and a timer tick arriving meanwhile.
    std::function<void(const MessageBox &)> waehrendOffen;
    // "Ja" was given to the exit question since the last reset.
    bool endeBejaht = false;
    // Boxes shown, by title.
    std::map<std::string, int> gezeigt;
    // Right-answer and wrong-answer boxes shown.
    int richtig = 0;
    int falsch = 0;

    // Rolls the answer first, then gives it either at once or through a real Qt box, and in both
    // cases counts the box afterwards. Faults are only collected here; schritt reports them once
    // the event is over.
    MessageBox::Answer show(const MessageBox &box) override
    {
        // Only answers that the box can really give are rolled, and the number passed to wuerfeln
        // must match the length of the array beside it: three for Yes/No and for PDF/OK, two for a
        // plain OK box.
        const Antwort a =
            box.buttons == MessageBox::Buttons::YesNo
                ? std::array{Antwort::Ja, Antwort::Nein, Antwort::Geschlossen}[wuerfeln(m_wuerfel, 3)]
            : box.buttons == MessageBox::Buttons::SaveAsPdfOk
                ? std::array{Antwort::Ok, Antwort::AlsPdf, Antwort::Geschlossen}[wuerfeln(m_wuerfel, 3)]
                : std::array{Antwort::Ok, Antwort::Geschlossen}[wuerfeln(m_wuerfel, 2)];
        const bool echt = wuerfeln(m_wuerfel, 8) == 0;
        m_protokoll.dazu("Meldung \"" + box.title + "\" " + name(a) + (echt ? " (Qt)" : ""));

        MessageBox::Answer ergebnis;
        if (echt) {
            // Cleared before the box opens, since only the callback in antworten sets it again. If
            // it is still false after show, the box closed without the callback having run.
            m_beantwortet = false;
            m_offen = box;
            // Has to come before m_qt.show, which does not return until the box is closed. The
            // answer must already be waiting when the box's event loop starts.
            antworten(a);
            ergebnis = m_qt.show(box);
            if (!m_beantwortet)
                m_fehler.push_back("die Qt-Meldung ging zu, ohne beantwortet zu sein");
        } else {
            if (waehrendOffen)
                waehrendOffen(box);
            ergebnis = ergebnisVon(a, box);
        }
        // For the double both sides are the same call, so this can only fail for the Qt box, where
        // it checks that the click or the closing was turned into the right result.
        if (ergebnis != ergebnisVon(a, box))
            m_fehler.push_back(std::string("die Meldung gab nicht zurück, was ") + name(a) + " heißt");
        ++gezeigt[box.title];
        if (box.text == "Die Aufgabe ist richtig gelöst!")
            ++richtig;
        if (box.text == "Fehler, bitte nochmal eingeben!")
            ++falsch;
        // Set while the program is still waiting for the return value, so it is already true when
        // the program reacts to the "Ja". pruefen relies on that when it compares it with beendet.
        if (a == Antwort::Ja && box.title == endeTitel)
            endeBejaht = true;
        return ergebnis;
    }

private:
    // Answer the Qt box about to open; one that does not show, or stays open, is a fault.
    void antworten(Antwort a)
    {
        // Runs later, from inside the box's event loop, when antworten has already returned. That
        // is why a is captured by value; a reference would point to a parameter that no longer
        // exists.
        const auto beantworten = [this, a](QMessageBox &dialog) {
            if (waehrendOffen)
                waehrendOffen(m_offen);
            m_beantwortet = true;
            if (a == Antwort::Geschlossen) {
                dialog.close();
                return;
            }
            const QString text = QString::fromLatin1(name(a));
            for (QAbstractButton *b : dialog.buttons()) {
                // The whole caption must match, including any "&" for a shortcut key. A box
                // without a matching button leaves the loop and is reported below.
                if (b->text() == text) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    return;
                }
            }
            m_fehler.push_back("die Qt-Meldung hat keinen Knopf \"" + text.toStdString() + "\"");
        };
        // The second function gets the reason when the box could not be answered, and puts it on
        // the same fault list as the other checks.
        answerModalBox(beantworten, 500,
                       [this](const std::string &warum) { m_fehler.push_back("Qt-Meldung: " + warum); });
    }

    Wuerfel &m_wuerfel;
    Protokoll &m_protokoll;
    std::vector<std::string> &m_fehler;
    QtMessageBoxes m_qt;
    // A copy of the box on view, so that the callback, which is only handed the QMessageBox, can
    // pass title and text on to waehrendOffen.
    MessageBox m_offen;
    bool m_beantwortet = false;
};

// The whole program with repeatable services.
struct Programm {
    Programm(std::uint64_t saat, Wuerfel &wuerfel, Protokoll &protokoll, std::vector<std::string> &fehler)
        : zufall(saat)
        , meldungen(wuerfel, protokoll, fehler)
    {
    }
    // The order of the members matters. app is built from references to the ones above it and must
    // stay last: members are built from top to bottom and destroyed from bottom to top, so app
    // finds its services ready and goes before them.
    Modul1 m;
    SeededRandom zufall;
    AffenMeldungen meldungen;
    RecordingSpeech sprecher;
    RecordingPrinter drucker;
    RecordingSaveDialogs dialoge;
    // Set by the function given to app instead of ending the process. The walk can then check the
    // end and start a new program in the same test run.
    bool beendet = false;
    // The function holds this, so a Programm must stay where it was built. Affe keeps it in a
    // unique_ptr and does not move or copy the object.
    Anwendung app{m, zufall, meldungen, sprecher, drucker, dialoge, [this] { beendet = true; }};
};

// Hidden windows are still in Qt's list of top-level widgets, hence the test for isVisible. An
// open QMessageBox is a top-level widget too and is counted here; waehrendOffen sorts it out.
std::vector<QWidget *> sichtbareFenster()
{
    std::vector<QWidget *> fenster;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            fenster.push_back(w);
    }
    return fenster;
}

// The special kinds come before the test for a window, and what matches nothing is named by its
// class. simplified() turns line breaks into single spaces, so a label with several lines stays on
// one line of the log.
std::string beschreibung(const QWidget *w)
{
    if (const auto *knopf = qobject_cast<const QPushButton *>(w))
        return "Knopf \"" + knopf->text().toStdString() + "\"";
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return "Label \"" + label->text().simplified().toStdString() + "\"";
    if (qobject_cast<const QScrollBar *>(w))
        return "Bildlauf";
    if (w->isWindow())
        return "Fenster \"" + w->windowTitle().toStdString() + "\"";
    return w->metaObject()->className();
}

// The shown time from the hands' internal form, worked out here on its own.
std::pair<int, int> gezeigteZeit(int stunde, int minute)
{
    // A higher internal minute is an earlier time: the shown minute is 90 - minute, and from 60 on
    // an hour is carried. With stunde 0, minute 31 shows 6.59, minute 30 shows 7.00 and minute 0
    // shows 7.30.
    const int uebertrag = 90 - minute > 59 ? 1 : 0;
    const int min = 90 - minute - 60 * uebertrag;
    // In C++ the remainder of a negative number is negative, so 12 is added before the second %
    // 12. With stunde 20 and minute 59 there is no carry: 18 - 20 = -2, and the hour is 10. The
    // result is 0 to 11 for negative stunde too.
    const int std = (((18 - stunde + uebertrag) % 12) + 12) % 12;
    return {std, min};
}

// One seed's walk.
class Affe {
public:
    // The first program is started in the body, when the members it refers to already exist.
    // starten also stores a function holding this, so an Affe must not be moved or copied
    // afterwards.
    explicit Affe(std::uint64_t saat)
        : m_saat(saat)
        , m_wuerfel(saat)
    {
        starten();
    }

    // One event, then every check. Empty when all holds.
    std::string schritt()
    {
        ereignis();
        // The checks run after each event, even one that changed nothing. m_fehler may already
        // hold faults noted during the event by the message boxes, and it is not emptied again, so
        // the caller should stop at the first report.
        pruefen();
        if (m_fehler.empty())
            return {};
        std::ostringstream bericht;
        bericht << "Saat " << m_saat << ", Ereignis " << m_protokoll.nummer() << ":\n";
        for (const std::string &f : m_fehler)
            bericht << "  FEHLER: " << f << "\n";
        bericht << "Die letzten Ereignisse:\n"
                << m_protokoll.letzte() << "Wiederholen: UHR_AFFE_SAAT=" << m_saat
                << " UHR_AFFE_EREIGNISSE=" << m_protokoll.nummer() << " tst_affe affeFindetNichtsFalsches";
        return bericht.str();
    }

    // m_starts also counts the start made by the constructor, which is no restart.
    int neustarts() const { return m_starts - 1; }
    // How many events each screen got, for the log.
    std::string besuche() const
    {
        std::string s;
        for (const auto &[fenster, anzahl] : m_besuche)
            s += " " + fenster + " " + std::to_string(anzahl);
        s += "; Meldungen:";
        for (const auto &[titel, anzahl] : m_gezeigt)
            s += " \"" + titel + "\" " + std::to_string(anzahl);
        return s;
    }

private:
    // Used for the first start and for each restart after an end. The dice, the log and the visit
    // counts go on; only the program and what is compared with its counters begin anew.
    void starten()
    {
        // The box counts belong to the old program's AffenMeldungen and would be lost with it. On
        // the first start there is no program yet.
        if (m_p) {
            for (const auto &[titel, anzahl] : m_p->meldungen.gezeigt)
                m_gezeigt[titel] += anzahl;
        }
        // Destroys the old program before the new one is built. The assignment alone would build
        // the new one first, and for a moment the windows of both would exist side by side.
        m_p.reset();
        // Each start gets its own seed, so a restarted program does not repeat the numbers of the
        // one before: seed 2 gives 15838 for the first start and 15839 for the second.
        m_p = std::make_unique<Programm>(m_saat * 7919 + static_cast<std::uint64_t>(m_starts), m_wuerfel,
                                         m_protokoll, m_fehler);
        ++m_starts;
        m_p->meldungen.waehrendOffen = [this](const MessageBox &box) { waehrendOffen(box); };
        m_p->app.form1().show();
        m_vorher = &m_p->app.form1();
        // The new program has a new speech recorder and new box counters. With the old value kept,
        // the unsigned subtraction in sprechenPruefen could wrap round to a huge number of
        // sentences.
        m_gesagt = 0;
        m_richtigVorher = 0;
        m_falschVorher = 0;
    }

    Form1 &form1() { return m_p->app.form1(); }

    // Picks the one visible window and does one random thing to it. The log entry is mostly
    // written before the action, so that a box opened by the action is added to the right entry.
    void ereignis()
    {
        // The restart is an event of its own. pruefen has therefore already looked at the ended
        // program, and looks at the fresh one before anything is clicked in it.
        if (m_p->beendet) {
            m_protokoll.ereignis("Programm neu gestartet");
            starten();
            return;
        }
        const std::vector<QWidget *> sichtbar = sichtbareFenster();
        // front() below needs a window. Nothing is reported here, since pruefen runs straight
        // afterwards and notes the wrong number of windows.
        if (sichtbar.size() != 1) {
            m_protokoll.ereignis("kein einzelnes Fenster sichtbar");
            return;
        }
        QWidget *fenster = sichtbar.front();
        ++m_besuche[fenster->metaObject()->className()];
        // Cleared for each event, so a "Ja" that pruefen sees was given during the event just
        // played.
        m_p->meldungen.endeBejaht = false;
        // Set before the action because any click may print. Printed stands in the list twice and
        // so comes up in half of the events, the two failures in a quarter each.
        m_p->drucker.result = std::array{PrintResult::Printed, PrintResult::Printed, PrintResult::NoPrinter,
                                         PrintResult::Failed}[wuerfeln(m_wuerfel, 4)];

        // One roll from 0 to 99 picks the kind of event, and the limits below add up the shares:
        // 34 for buttons, 14 for labels, 15 each for scroll bars and ticks, and the other 22 for
        // the rarer kinds. Moving one limit changes the shares on both sides of it.
        int art = wuerfeln(m_wuerfel, 100);
        // The memory game has one button and 24 cards: mostly the cards, or no game is ever won.
        if (art < 34 && dynamic_cast<memo *>(fenster) && wuerfeln(m_wuerfel, 8) > 0)
            art = 40;
        // On the memory screen seven in eight of these rolls were changed to 40, which falls into
        // the label branch. About 4 in 100 events are left for its button and about 44 go to the
        // labels.
        if (art < 34)
            knopfKlick(*fenster);
        else if (art < 48)
            labelKlick(*fenster);
        else if (art < 56)
            irgendwoKlick(*fenster, false);
        else if (art < 59)
            irgendwoKlick(*fenster, true);
        else if (art < 61)
            kontextmenue(*fenster);
        else if (art < 76)
            bildlauf(*fenster);
        else if (art < 78) {
            m_protokoll.ereignis("Fenster \"" + fenster->windowTitle().toStdString()
                                 + "\" am Rahmen geschlossen");
            fenster->close();
        } else if (art < 93) {
            m_protokoll.ereignis("Zeit1 tickt");
            // The handler is called directly, so the dice decide when this tick comes and the walk
            // need not wait for real time to pass.
            form1().Zeit1_Timer();
        } else if (art < 95) {
            const QPoint ziel(wuerfeln(m_wuerfel, 400), wuerfeln(m_wuerfel, 300));
            m_protokoll.ereignis("Fenster verschoben nach " + std::to_string(ziel.x()) + ","
                                 + std::to_string(ziel.y()));
            // Moves the place at which the next screen is expected, so the check in pruefen meets
            // different positions.
            fenster->move(ziel);
        } else if (art < 98) {
            m_protokoll.ereignis("Fenster neu gezeichnet");
            // The picture is thrown away. What counts is that grab() runs the paint code of the
            // window and its children at once.
            fenster->grab();
        } else {
            m_protokoll.ereignis("wartende Ereignisse ausgeliefert");
            QCoreApplication::sendPostedEvents();
        }
    }

    // Looks through children at any depth. isVisible() is also false when a parent is hidden, so
    // only widgets a user could reach now are left.
    template<typename W>
    std::vector<W *> sichtbareKinder(QWidget &fenster)
    {
        std::vector<W *> kinder;
        for (W *w : fenster.findChildren<W *>()) {
            if (w->isVisible() && w->isEnabled())
                kinder.push_back(w);
        }
        return kinder;
    }

    void knopfKlick(QWidget &fenster)
    {
        const auto knoepfe = sichtbareKinder<QPushButton>(fenster);
        // The fallback still logs one event, which keeps the event count right for a window
        // without a usable button.
        if (knoepfe.empty())
            return irgendwoKlick(fenster, false);
        QPushButton *knopf =
            knoepfe[static_cast<std::size_t>(wuerfeln(m_wuerfel, static_cast<int>(knoepfe.size())))];
        m_protokoll.ereignis("Klick auf " + beschreibung(knopf));
        QTest::mouseClick(knopf, Qt::LeftButton);
    }

    void labelKlick(QWidget &fenster)
    {
        // A child with a good memory: with one card open, often its partner.
        if (auto *spiel = dynamic_cast<memo *>(&fenster); spiel && spiel->spiel().erstes() > 0
                                                          && spiel->spiel().zweites() == 0
                                                          && wuerfeln(m_wuerfel, 2) == 0) {
            // erstes above 0 with zweites at 0 means exactly one card is open. Its partner's hour
            // is found with (h + 12) % 24, which works both ways: 3 looks for 15, and 15 gives 27
            // % 24 = 3.
            const int stunde = m_p->m.zahl[static_cast<std::size_t>(spiel->spiel().erstes())];
            for (int n = 1; n <= Memospiel::karten; ++n) {
                if (m_p->m.zahl[static_cast<std::size_t>(n)] == (stunde + 12) % 24) {
                    m_protokoll.ereignis("Klick auf das Gegenstück, Karte " + std::to_string(n));
                    QTest::mouseClick(spiel->karte(n), Qt::LeftButton);
                    return;
                }
            }
        }
        const auto labels = sichtbareKinder<Label>(fenster);
        if (labels.empty())
            return irgendwoKlick(fenster, false);
        Label *label = labels[static_cast<std::size_t>(wuerfeln(m_wuerfel, static_cast<int>(labels.size())))];
        // The object name is added because a face-down card has no text and could not be told from
        // the others in the log.
        m_protokoll.ereignis("Klick auf " + beschreibung(label) + " " + label->objectName().toStdString());
        QTest::mouseClick(label, Qt::LeftButton);
    }

    // The widget under a random point of the window, and the point in its coordinates.
    std::pair<QWidget *, QPoint> irgendwo(QWidget &fenster)
    {
        const QPoint p(wuerfeln(m_wuerfel, fenster.width()), wuerfeln(m_wuerfel, fenster.height()));
        // childAt gives null where only the window's own background lies; then the window itself
        // gets the event. mapFrom leaves the point unchanged in that case.
        QWidget *w = fenster.childAt(p);
        if (!w)
            w = &fenster;
        return {w, w->mapFrom(&fenster, p)};
    }

    void irgendwoKlick(QWidget &fenster, bool doppelt)
    {
        const auto [w, p] = irgendwo(fenster);
        m_protokoll.ereignis(std::string(doppelt ? "Doppelklick" : "Klick") + " auf " + beschreibung(w)
                             + " bei " + std::to_string(p.x()) + "," + std::to_string(p.y()));
        if (doppelt)
            QTest::mouseDClick(w, Qt::LeftButton, {}, p);
        else
            QTest::mouseClick(w, Qt::LeftButton, {}, p);
    }

    // A right click: no English menu may come up.
    void kontextmenue(QWidget &fenster)
    {
        const auto [w, p] = irgendwo(fenster);
        m_protokoll.ereignis("Rechtsklick auf " + beschreibung(w));
        // Queued before the event is sent: a menu opened with exec() would run its own loop, and
        // sendEvent would not return until the menu closed. The timer fires inside that loop,
        // notes the fault and closes the menu.
        QTimer::singleShot(0, [this] {
            if (QWidget *menue = QApplication::activePopupWidget()) {
                m_fehler.push_back("ein Kontextmenü ging auf");
                menue->close();
            }
        });
        QContextMenuEvent e(QContextMenuEvent::Mouse, p, w->mapToGlobal(p));
        QApplication::sendEvent(w, &e);
        QCoreApplication::sendPostedEvents();
    }

    void bildlauf(QWidget &fenster)
    {
        const auto leisten = sichtbareKinder<QScrollBar>(fenster);
        // On a screen without a scroll bar this share of the events goes to timer ticks, so the
        // step is not wasted and still logs its one event.
        if (leisten.empty()) {
            m_protokoll.ereignis("Zeit1 tickt");
            form1().Zeit1_Timer();
            return;
        }
        QScrollBar *b =
            leisten[static_cast<std::size_t>(wuerfeln(m_wuerfel, static_cast<int>(leisten.size())))];
        // The place in the list, counted from 1, stands in for a name, as beschreibung gives the
        // same word for each scroll bar. b was taken from this list, so find succeeds.
        const int nummer =
            static_cast<int>(std::find(leisten.begin(), leisten.end(), b) - leisten.begin()) + 1;
        const std::string wer = "Bildlauf " + std::to_string(nummer);
        // Each call rolls a new x at half the height, which is why the mouse drag below can use it
        // for two different points.
        const auto stelle = [&] { return QPoint(wuerfeln(m_wuerfel, b->width()), b->height() / 2); };
        switch (wuerfeln(m_wuerfel, 4)) {
        case 0: {
            const QPoint p = stelle();
            m_protokoll.ereignis("Klick auf " + wer + " bei " + std::to_string(p.x()));
            QTest::mouseClick(b, Qt::LeftButton, {}, p);
            break;
        }
        case 1: {
            // The thumb dragged through a few positions, notified at each.
            std::string wege;
            // While the slider counts as held down, setSliderPosition emits sliderMoved as it
            // would for a real drag. Without this the program would only see plain value changes.
            b->setSliderDown(true);
            // Rolls 0 to 3 and counts down to 0, so there are one to four positions.
            for (int i = wuerfeln(m_wuerfel, 4); i >= 0; --i) {
                const int wert = wuerfeln(m_wuerfel, b->maximum() + 1);
                wege += " " + std::to_string(wert);
                b->setSliderPosition(wert);
            }
            b->setSliderDown(false);
            m_protokoll.ereignis(wer + " gezogen nach" + wege);
            break;
        }
        case 2: {
            const QPoint von = stelle();
            const QPoint nach = stelle();
            m_protokoll.ereignis(wer + " mit der Maus gezogen von " + std::to_string(von.x()) + " nach "
                                 + std::to_string(nach.x()));
            QTest::mousePress(b, Qt::LeftButton, {}, von);
            // The stop halfway gives the drag more than one move event, as a hand on the mouse
            // would.
            QTest::mouseMove(b, (von + nach) / 2);
            QTest::mouseMove(b, nach);
            QTest::mouseRelease(b, Qt::LeftButton, {}, nach);
            break;
        }
        default: {
            // Qt counts wheel angles in eighths of a degree: 120 is 15 degrees, one notch of a
            // common mouse wheel, and the sign gives the direction.
            const int richtung = wuerfeln(m_wuerfel, 2) == 0 ? 120 : -120;
            m_protokoll.ereignis(wer + " mit dem Mausrad " + std::to_string(richtung));
            const QPointF p(b->width() / 2.0, b->height() / 2.0);
            QWheelEvent e(p, b->mapToGlobal(p), QPoint(), QPoint(0, richtung), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
            QApplication::sendEvent(b, &e);
            break;
        }
        }
    }

    // What the program looks like to the clock checks; compared before and after a tick
    // that arrives while a box is open.
    struct Uhrstand {
        int stunde, minute, zeigerstd, zeigermin;
        QString auslese;
        // Compares the members one after another, so a field added to the struct takes part in the
        // check by itself.
        bool operator==(const Uhrstand &) const = default;
    };
    // Reads the shared variables and also the labels, so a change that reached only one of the two
    // is noticed. The spacing of auslese must match the text that pruefen builds for its
    // comparison.
    Uhrstand uhrstand()
    {
        Form1 &f = form1();
        return {m_p->m.stunde, m_p->m.minute, m_p->m.zeigerstd, m_p->m.zeigermin,
                f.Bezeichnung1->text() + "." + f.Bezeichnung2->text() + " " + f.Bezeichnung3->text() + "."
                    + f.Bezeichnung4->text()};
    }

    void waehrendOffen(const MessageBox &box)
    {
        // A real Qt box is itself a visible top-level window and is left out; the double opens
        // none. Either way one program window must be left behind the box.
        int programmfenster = 0;
        for (QWidget *w : sichtbareFenster())
            programmfenster += qobject_cast<QMessageBox *>(w) ? 0 : 1;
        if (programmfenster != 1)
            m_fehler.push_back("hinter der Meldung \"" + box.title + "\" sind "
                               + std::to_string(programmfenster) + " Programmfenster zu sehen");
        if (wuerfeln(m_wuerfel, 2) == 0) {
            // No other handler runs while a box is open: a tick that comes now changes nothing.
            const Uhrstand vorher = uhrstand();
            form1().Zeit1_Timer();
            if (!(uhrstand() == vorher))
                m_fehler.push_back("ein Tick von Zeit1 drehte die Uhr, während \"" + box.title
                                   + "\" offen war");
        }
    }

    // gilt is the condition that should hold. The text is put together before the call even when
    // nothing is wrong, so whatever is used in it must be valid in the good case too. A fault does
    // not stop the checks that follow.
    void fehler(bool gilt, const std::string &text)
    {
        if (!gilt)
            m_fehler.push_back(text);
    }

    // Both ends belong to the range. A minute of 60 gives "minute = 60 liegt nicht in 0..59".
    void imBereich(int wert, int von, int bis, const char *was)
    {
        fehler(wert >= von && wert <= bis, std::string(was) + " = " + std::to_string(wert)
                                               + " liegt nicht in " + std::to_string(von) + ".."
                                               + std::to_string(bis));
    }

    void pruefen()
    {
        Programm &p = *m_p;
        const std::vector<QWidget *> sichtbar = sichtbareFenster();
        // An end is right only if three things come together: "Ja" was given, the program ended,
        // and no window is left. Either sign alone leads in here, so a missing partner is noticed.
        // The checks of a running program are then skipped.
        if (p.beendet || p.meldungen.endeBejaht) {
            fehler(p.meldungen.endeBejaht, "das Programm endete ohne \"Ja\" auf die Ende-Frage");
            fehler(p.beendet, "\"Ja\" auf die Ende-Frage, und das Programm läuft weiter");
            fehler(sichtbar.empty(), "nach dem Ende ist noch ein Fenster zu sehen");
            return;
        }
        fehler(QApplication::activeModalWidget() == nullptr, "eine Meldung blieb offen");
        if (sichtbar.size() != 1) {
            std::string welche;
            for (QWidget *w : sichtbar)
                welche += " " + beschreibung(w);
            m_fehler.push_back(std::to_string(sichtbar.size()) + " Fenster sichtbar:" + welche);
            return;
        }
        QWidget *fenster = sichtbar.front();
        const Modul1 &m = p.m;
        Anwendung &app = p.app;

        // Every screen opens where the main window is, or, where it does not fit there
        // with its frame, inside the screen.
        if (fenster != m_vorher && fenster != &form1()) {
            // Checked only when the screen has just changed, as a window moved later by an event
            // need not lie on the main window's place.
            const QRect bereich = fenster->screen()->availableGeometry();
            const QRect amPlatz(form1().geometry().topLeft(), fenster->size());
            // The distance from the frame's corner to the content's corner. With the content at
            // 100,100 and the frame at 92,70 it is 8,30. geometry() leaves the frame out, so this
            // is subtracted before asking whether the whole window fits on the screen.
            const QPoint rahmen = fenster->geometry().topLeft() - fenster->frameGeometry().topLeft();
            if (bereich.contains(QRect(amPlatz.topLeft() - rahmen, fenster->frameGeometry().size())))
                fehler(fenster->geometry() == amPlatz,
                       beschreibung(fenster) + " ging nicht am Platz des Hauptfensters auf");
            else
                fehler(bereich.contains(fenster->frameGeometry()),
                       beschreibung(fenster) + " ging neben dem Bildschirm auf");
        }
        // Must run before m_vorher is replaced: a sentence belongs to the screen on view when the
        // event began, and the event may have led to another one.
        sprechenPruefen(fenster);
        m_vorher = fenster;

        // modus belongs to the screen on view.
        const auto modusIn = [&](int von, int bis) { imBereich(m.modus, von, bis, "modus"); };
        const auto titel = [&](const std::string &erwartet) {
            fehler(fenster->windowTitle() == fromUtf8(erwartet),
                   "Titel \"" + fenster->windowTitle().toStdString() + "\" statt \"" + erwartet + "\"");
        };
        // Each known screen has a branch with the values of modus it allows. A new screen needs a
        // branch of its own, or the last else reports it as unknown.
        if (fenster == &form1() || dynamic_cast<memo *>(fenster)) {
            modusIn(modus::keiner, modus::keiner);
        } else if (dynamic_cast<Form8 *>(fenster)) {
            modusIn(modus::uhrStellen, modus::uhrStellen);
        } else if (dynamic_cast<Form3 *>(fenster)) {
            modusIn(modus::uhrLesen, modus::uhrLesen);
        } else if (dynamic_cast<Form4 *>(fenster)) {
            modusIn(modus::bruchteile, modus::ergaenzen);
            const char *arten[] = {"Bruchteile", "Std + Min", "Ergänzen"};
            // modusIn only notes a fault and goes on, so the range is tested again before modus is
            // used as an index into arten.
            if (m.modus >= modus::bruchteile && m.modus <= modus::ergaenzen)
                titel(std::string("Zeitgrößen (") + arten[m.modus - modus::bruchteile] + ")");
            fehler(m.zeittext.size() == 35 && m.zeittext.find_first_not_of("01") == std::string::npos,
                   "zeittext \"" + m.zeittext + "\" ist keine Liste der Bruchteile");
        } else if (dynamic_cast<Form5 *>(fenster)) {
            modusIn(modus::punkteLeicht, modus::punkteSchwer);
            imBereich(m.rechenart, rechenartPlus, rechenartMinus, "rechenart");
            const char *stufen[] = {"leicht", "mittel", "schwer"};
            const char *arten[] = {"plus", "minus"};
            // Two indexes make the title: modus one above punkteLeicht together with
            // rechenartMinus expects "Zeitpunkte (mittel+minus)". Both are tested first because
            // either may be out of range here.
            if (m.modus >= modus::punkteLeicht && m.modus <= modus::punkteSchwer
                && m.rechenart >= rechenartPlus && m.rechenart <= rechenartMinus)
                titel(std::string("Zeitpunkte (") + stufen[m.modus - modus::punkteLeicht] + "+"
                      + arten[m.rechenart - rechenartPlus] + ")");
        } else if (dynamic_cast<Form6 *>(fenster)) {
            modusIn(modus::spannenLeicht, modus::spannenSchwer);
            const char *stufen[] = {"leicht", "mittel", "schwer"};
            if (m.modus >= modus::spannenLeicht && m.modus <= modus::spannenSchwer)
                titel(std::string("Zeitspannen (") + stufen[m.modus - modus::spannenLeicht] + ")");
        } else if (dynamic_cast<Form7 *>(fenster)) {
            modusIn(modus::blatt1, modus::blatt2);
        } else {
            m_fehler.push_back("unbekanntes Fenster " + beschreibung(fenster));
        }

        // The shared variables stay in their ranges. stunde may step outside 0-23 by one
        // per full turn of the minute hand; a walk of this length cannot take it far.
        imBereich(m.minute, 0, 59, "minute");
        imBereich(m.stunde, -100, 100, "stunde");
        imBereich(m.zeigerstd, 0, 11, "zeigerstd");
        imBereich(m.zeigermin, 0, 59, "zeigermin");
        imBereich(m.zahlstd, 0, 23, "zahlstd");
        imBereich(m.zahlmin, 0, 59, "zahlmin");
        imBereich(m.aufgstd, 0, 23, "aufgstd");
        imBereich(m.aufgmin, 0, 59, "aufgmin");
        imBereich(m.lsgstd, 0, 23, "lsgstd");
        imBereich(m.lsgmin, 0, 59, "lsgmin");
        fehler(m.zeigerwahl.empty() || m.zeigerwahl == "h" || m.zeigerwahl == "m",
               "zeigerwahl \"" + m.zeigerwahl + "\"");

        // The main window's read-outs tell the time its hands show.
        if (fenster == &form1()) {
            // Worked out from stunde and minute alone, without the program's own conversion. An
            // error there therefore shows up as a difference, both in zeigerstd and zeigermin and
            // in the labels.
            const auto [std, min] = gezeigteZeit(m.stunde, m.minute);
            fehler(m.zeigerstd == std && m.zeigermin == min,
                   "zeigerstd/zeigermin passen nicht zu den Zeigern");
            // The first read-out is the hour from 0 to 11, the second the same time twelve hours
            // later: for std 7 the second hour is 19.
            const QString erwartet = fromUtf8(zweistellig(std) + "." + zweistellig(min) + " "
                                              + zahltext(std + 12) + "." + zweistellig(min));
            const Uhrstand jetzt = uhrstand();
            fehler(jetzt.auslese == erwartet,
                   "Anzeige " + jetzt.auslese.toStdString() + " statt " + erwartet.toStdString());
            // And its words the same time.
            const QString satz = fromUtf8(uhrsatz(std, min));
            fehler(form1().Bild1->toolTip() == satz && form1().Bild1->accessibleDescription() == satz,
                   "die Hauptuhr beschreibt sich als \"" + form1().Bild1->toolTip().toStdString() + "\"");
        }

        if (memo *spiel = dynamic_cast<memo *>(fenster))
            memoPruefen(*spiel, m);
        (void)app;
    }

    // At most one sentence an event, and only from the three clock screens: the main clock
    // tells its time, "Uhr stellen" its target, "Uhr ablesen" the clock answered right, and
    // both exercises the hint for a wrong answer, which leaves task and answer as they were.
    // The exercise clocks never tell their time in a tooltip or description.
    void sprechenPruefen(QWidget *fenster)
    {
        // Only the sentences added since the last check count. m_gesagt is moved on at once, so a
        // sentence is judged for one event only.
        const RecordingSpeech &sprecher = m_p->sprecher;
        const std::size_t neu = sprecher.count() - m_gesagt;
        m_gesagt = sprecher.count();
        fehler(neu <= 1, std::to_string(neu) + " Sätze auf einmal gesagt");
        if (neu == 1) {
            const std::string &satz = sprecher.last();
            const bool hauptuhr = m_vorher == &form1() && satz.starts_with("Es ist ");
            const bool ziel = dynamic_cast<Form8 *>(m_vorher) && satz.starts_with("Stelle die Uhr auf ");
            // A sentence on this screen counts as a right answer only if the number of
            // right-answer boxes grew during the same event.
            const bool gelesen = dynamic_cast<Form3 *>(m_vorher) && !satz.starts_with("Es ist ")
                              && m_p->meldungen.richtig > m_richtigVorher;
            const Modul1 &m = m_p->m;
            // The expected hint is worked out again after the event from the values in Modul1.
            // That works only because a wrong answer leaves entry and clock unchanged; if the
            // program set a new task first, the sentences would differ.
            const Zeit eingabe{m.zahlstd, m.zahlmin};
            const Zeit uhr{m.zeigerstd, m.zeigermin};
            const bool hinweis = m_p->meldungen.falsch > m_falschVorher
                              && ((dynamic_cast<Form3 *>(m_vorher) && satz == ablesehinweis(eingabe, uhr))
                                  || (dynamic_cast<Form8 *>(m_vorher) && satz == stellhinweis(eingabe, uhr)));
            fehler(hauptuhr || ziel || gelesen || hinweis,
                   "\"" + satz + "\" gesagt auf " + beschreibung(m_vorher));
        }
        // Brought up to date even when nothing was said, so that an answer from an earlier event
        // cannot justify a later sentence.
        m_richtigVorher = m_p->meldungen.richtig;
        m_falschVorher = m_p->meldungen.falsch;
        // This part looks at the screen now on view and not at m_vorher. It stays null on screens
        // without an exercise clock.
        PictureArea *uebungsuhr = nullptr;
        if (auto *f = dynamic_cast<Form8 *>(fenster))
            uebungsuhr = f->Bild1;
        if (auto *f = dynamic_cast<Form3 *>(fenster))
            uebungsuhr = f->Bild1;
        if (uebungsuhr)
            fehler(uebungsuhr->toolTip().isEmpty() && uebungsuhr->accessibleDescription().isEmpty(),
                   "die Uhr auf " + beschreibung(fenster) + " verrät ihre Zeit");
    }

    void memoPruefen(const memo &spiel, const Modul1 &m)
    {
        std::set<int> stunden;
        std::set<int> aufgedeckt;
        for (int n = 1; n <= Memospiel::karten; ++n) {
            stunden.insert(m.zahl[static_cast<std::size_t>(n)]);
            const Label *karte = spiel.karte(n);
            // The string from imSpiel() starts at index 0 for card 1, while m.zahl is read with
            // the card number itself.
            const bool imSpiel = spiel.spiel().imSpiel()[static_cast<std::size_t>(n - 1)] == '1';
            const std::string wer = "Karte " + std::to_string(n);
            fehler(karte->isVisible() == imSpiel,
                   wer + (imSpiel ? " ist im Spiel und unsichtbar" : " ist entfernt und noch zu sehen"));
            // A card with text counts as open. Removed cards are left out, because the game keeps
            // their text although they are no longer in play.
            if (imSpiel && !karte->text().isEmpty()) {
                aufgedeckt.insert(n);
                fehler(karte->text() == withLineBreaks(kartentext(m.zahl[static_cast<std::size_t>(n)])),
                       wer + " zeigt \"" + karte->text().simplified().toStdString() + "\"");
            }
        }
        // 24 different whole numbers with 0 as the smallest and 23 as the largest can only be 0 to
        // 23, each once. A repeated hour would make the set smaller.
        fehler(stunden.size() == 24 && *stunden.begin() == 0 && *stunden.rbegin() == 23,
               "die Karten tragen nicht jede Stunde 0-23 einmal");
        fehler(aufgedeckt.size() <= 2, std::to_string(aufgedeckt.size()) + " Karten liegen offen");
        // 0 means that no card is remembered. Comparing sets ignores which card was opened first,
        // so for cards 10 and 4 the board only has to show the same two.
        std::set<int> gemerkt;
        for (int n : {spiel.spiel().erstes(), spiel.spiel().zweites()}) {
            if (n > 0)
                gemerkt.insert(n);
        }
        fehler(gemerkt == aufgedeckt, "die offenen Karten sind nicht die gemerkten");
    }

    std::uint64_t m_saat;
    Wuerfel m_wuerfel;
    Protokoll m_protokoll;
    std::vector<std::string> m_fehler;
    // Declared after the dice, the log and the fault list, since the program's message boxes hold
    // references to them. Members are destroyed in reverse order, so the program goes first.
    std::unique_ptr<Programm> m_p;
    // The window on view after the last check, not owned here. starten points it to the new main
    // window, because the old one is destroyed with its program.
    QWidget *m_vorher = nullptr;
    std::size_t m_gesagt = 0;
    int m_richtigVorher = 0;
    int m_falschVorher = 0;
    int m_starts = 0;
    std::map<std::string, int> m_besuche;
    std::map<std::string, int> m_gezeigt;
};

// The offscreen platform's note on every real message box says nothing about the program.
QtMessageHandler qtsAusgabe = nullptr;
// Drops only texts with this word and passes the rest on to the handler that was installed before.
// qtsAusgabe must therefore be set before the first other message arrives; initTestCase does that.
void meldungenFiltern(QtMsgType typ, const QMessageLogContext &kontext, const QString &text)
{
    if (!text.contains(QStringLiteral("propagateSizeHints")))
        qtsAusgabe(typ, kontext, text);
}

// A variable that is unset or not a whole number gives sonst. "0" is a valid number and is
// returned as 0, which for the seed has the same effect as leaving it out.
int umgebungszahl(const char *name, int sonst)
{
    bool ok = false;
    const int wert = qEnvironmentVariableIntValue(name, &ok);
    return ok ? wert : sonst;
}

}  // namespace

class TestAffe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qtsAusgabe = qInstallMessageHandler(meldungenFiltern); }
    // Guards against any crash, stuck dialog, wrong screen state, broken read-out or memory
    // board that some order of clicks, drags, ticks and answers could reach.
    void affeFindetNichtsFalsches_data();
    void affeFindetNichtsFalsches();

    // Guards against the auto-run turning the clock behind the open exit question, so that
    // "Nein" would not give back the clock as it was.
    void uhrStehtWaehrendDerEndeFrage_data();
    void uhrStehtWaehrendDerEndeFrage();
};

void TestAffe::affeFindetNichtsFalsches_data()
{
    QTest::addColumn<int>("saat");
    QTest::addColumn<int>("ereignisse");
    const int ereignisse = umgebungszahl("UHR_AFFE_EREIGNISSE", 10000);
    // A seed above 0 replaces the whole list by a single row, so a failed walk can be repeated
    // alone. Otherwise seeds 1 to 6 each get a row.
    if (const int saat = umgebungszahl("UHR_AFFE_SAAT", 0); saat > 0) {
        QTest::addRow("Saat %d", saat) << saat << ereignisse;
        return;
    }
    for (int saat = 1; saat <= 6; ++saat)
        QTest::addRow("Saat %d", saat) << saat << ereignisse;
}

void TestAffe::affeFindetNichtsFalsches()
{
    QFETCH(int, saat);
    QFETCH(int, ereignisse);
    // Each row gets its own Affe and so starts with a fresh program and the same dice for the same
    // seed, whatever rows ran before.
    Affe affe(static_cast<std::uint64_t>(saat));
    for (int i = 0; i < ereignisse; ++i) {
        const std::string bericht = affe.schritt();
        // QFAIL returns from the function, so the walk stops at the first event with a fault and
        // the count in the report is that event's number.
        if (!bericht.empty())
            QFAIL(bericht.c_str());
    }
    qInfo("Saat %d: %d Ereignisse, %d Neustarts nach \"Ja\" zum Ende; Ereignisse je Fenster:%s", saat,
          ereignisse, affe.neustarts(), affe.besuche().c_str());
}

void TestAffe::uhrStehtWaehrendDerEndeFrage_data()
{
    QTest::addColumn<bool>("stunden");
    QTest::addColumn<bool>("schliessen");
    // The two rows together cover both auto-run buttons and both ways to decline the question,
    // without trying each combination.
    QTest::newRow("Stunden laufen, Nein") << true << false;
    QTest::newRow("Minuten laufen, Meldung am Rahmen geschlossen") << false << true;
}

void TestAffe::uhrStehtWaehrendDerEndeFrage()
{
    QFETCH(bool, stunden);
    QFETCH(bool, schliessen);
    // The real box and the real timer: Qt goes on delivering timer ticks in the box's loop.
    Modul1 m;
    SeededRandom zufall(1);
    QtMessageBoxes meldungen;
    RecordingSpeech sprecher;
    RecordingPrinter drucker;
    RecordingSaveDialogs dialoge;
    bool beendet = false;
    // Built after the services it refers to, so it is destroyed before them.
    Anwendung app(m, zufall, meldungen, sprecher, drucker, dialoge, [&] { beendet = true; });
    Form1 &f = app.form1();
    f.show();
    QTest::mouseClick(stunden ? f.Befehl6 : f.Befehl8, Qt::LeftButton);
    // qWaitFor keeps the event loop running, so the real timer can tick. Waiting for the first
    // movement makes sure the auto-run is going before the question opens; with a standing clock
    // the test would prove nothing.
    QVERIFY(QTest::qWaitFor([&] { return m.stunde != 0 || m.minute != 0; }, 2000));

    int stunde = -1;
    int minute = -1;
    QString auslese;
    bool beantwortet = false;
    // Arranged before the click on Befehl1, as that click returns only when the box is closed. The
    // locals captured by reference are still alive then.
    answerModalBox([&](QMessageBox &box) {
        // Taken when the box is already open: ticks that came before the question may turn the
        // clock, later ones may not.
        stunde = m.stunde;
        minute = m.minute;
        auslese = f.Bezeichnung1->text() + f.Bezeichnung2->text();
        // The child reads the question for a few ticks of Zeit1.
        QTest::qWait(450);
        // Set only after the wait, so a true value means that the box really stood open for that
        // time.
        beantwortet = true;
        if (schliessen) {
            box.close();
            return;
        }
        for (QAbstractButton *b : box.buttons()) {
            if (b->text() == QStringLiteral("Nein"))
                QTest::mouseClick(b, Qt::LeftButton);
        }
    });
    QTest::mouseClick(f.Befehl1, Qt::LeftButton);
    // Comes first because without an answered box stunde and minute would still be -1 and the
    // comparisons below would say nothing about the clock.
    QVERIFY(beantwortet);
    QVERIFY(!beendet);
    QCOMPARE(m.stunde, stunde);
    QCOMPARE(m.minute, minute);
    QCOMPARE(f.Bezeichnung1->text() + f.Bezeichnung2->text(), auslese);
    // Once the box is closed the auto-run goes on.
    QVERIFY(f.zeit1Laeuft());
    // Compared with the time at the question and not with 0, so only a movement after the box has
    // closed counts.
    QVERIFY(QTest::qWaitFor([&] { return m.stunde != stunde || m.minute != minute; }, 2000));
}

// Creates the QApplication that the widgets, the real message box and its event loop need.
QTEST_MAIN(TestAffe)
#include "tst_affe.moc"
