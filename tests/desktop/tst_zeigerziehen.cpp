// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// The hands dragged with the X server's own pointer on a desktop (scripts/with-desktop), as a
// child's mouse or a board's pen moves it: the events come through the X server and Qt's
// platform as on a real desktop, at the desktop's scale.
#include "clock/ziehweg.h"
#include "exercises/form8.h"
#include "tests/desktop/desktop.h"
#include "tests/support/test_anwendung.h"
#include "tests/support/zeigerstand.h"
#include "tests/support/zeigerziehen.h"
#include "ui/label.h"
#include "ui/picture_area.h"

#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>

using namespace desktop;

namespace {
bool xdotool(const QStringList &argumente)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), argumente);
    return p.waitForFinished(geduld) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// What the picture has been told of the pointer, seen before the clock sees it.
class Zeigerbeobachter : public QObject {
public:
    explicit Zeigerbeobachter(QWidget &bild) { bild.installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
            zuletzt = static_cast<QMouseEvent *>(event)->position();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            ++gedrueckt;
            break;
        case QEvent::MouseButtonRelease:
            ++losgelassen;
            break;
        default:
            break;
        }
        return false;
    }
    QPointF zuletzt{-1000, -1000};
    int gedrueckt = 0;
    int losgelassen = 0;
};

// A drag with the X pointer along `pfad` (logical pixels of `bild`): pressed at the first
// place, each move waited for until Qt has delivered it, released at the last.
bool mitDemXZeigerZiehen(QWidget &bild, const QList<QPoint> &pfad)
{
    QWidget &fenster = *bild.window();
    Zeigerbeobachter beobachter(bild);
    const auto aufDemSchirm = [&](QPoint p) {
        const QPointF geraet = QPointF(bild.mapTo(&fenster, p)) * fenster.devicePixelRatioF();
        return geraeteplatz(fenster) + geraet.toPoint();
    };
    const auto hin = [&](QPoint p) {
        const QPoint s = aufDemSchirm(p);
        return xdotool({"mousemove", QString::number(s.x()), QString::number(s.y())})
            && QTest::qWaitFor(
                   [&] {
                       const QPointF d = beobachter.zuletzt - QPointF(p);
                       return std::abs(d.x()) <= 1 && std::abs(d.y()) <= 1;
                   },
                   geduld);
    };
    // Onto the first place from beside it, so that the move is seen there.
    if (!hin(pfad.front() + QPoint(3, 3)) || !hin(pfad.front()) || !xdotool({"mousedown", "1"})
        || !QTest::qWaitFor([&] { return beobachter.gedrueckt == 1; }, geduld))
        return false;
    for (qsizetype i = 1; i < pfad.size(); ++i)
        if (!hin(pfad[i]))
            return false;
    return xdotool({"mouseup", "1"}) && QTest::qWaitFor([&] { return beobachter.losgelassen == 1; }, geduld);
}

QList<QPoint> aufDerUhr(const PictureArea &bild, const Uhr &uhr, const QList<double> &minuten, double anteil,
                        QList<QPoint> dazu = {})
{
    QList<QPoint> pfad;
    for (const double m : minuten)
        pfad << aufDemZifferblatt(bild, uhr.geometrie(), m, anteil);
    return pfad + dazu;
}
}  // namespace

Q_DECLARE_METATYPE(Zeigerschritt)

class TestZeigerziehen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Guards against a drag that the real pointer does not make: events lost or merged
    // on the way through the X server into a jump the long way round, a hand that stops at
    // the picture's edge or is not let go outside it.
    void hauptuhrFolgtDemXZeiger_data();
    void hauptuhrFolgtDemXZeiger();

    // Guards against "Uhr stellen" turned by the real pointer to another time than the
    // buttons would, or "Eingabe" judging another.
    void uhrStellenFolgtDemXZeiger();
};

void TestZeigerziehen::initTestCase()
{
    QVERIFY2(xdotool({"version"}), "xdotool is missing (scripts/install-deps test)");
}

void TestZeigerziehen::hauptuhrFolgtDemXZeiger_data()
{
    QTest::addColumn<int>("zeigerstd");
    QTest::addColumn<int>("zeigermin");
    QTest::addColumn<QList<double>>("minuten");  // dial minutes along the path
    QTest::addColumn<double>("anteil");          // of the minute hand's length
    QTest::addColumn<bool>("hinaus");            // on out of the picture and let go there
    QTest::addColumn<Zeigerschritt>("knopf");
    QTest::addColumn<int>("klicks");
    QTest::newRow("Minutenzeiger langsam vorwärts über zwölf")
        << 7 << 50 << bogen(50, 70, 0.5) << 0.8 << false << Zeigerschritt::MinutePlus << 20;
    QTest::newRow("Minutenzeiger langsam rückwärts über zwölf")
        << 8 << 10 << bogen(70, 50, 0.5) << 0.8 << false << Zeigerschritt::MinuteMinus << 20;
    QTest::newRow("Minutenzeiger springt über das Zifferblatt")
        << 7 << 30 << QList<double>{30, 3} << 0.8 << false << Zeigerschritt::MinuteMinus << 27;
    QTest::newRow("Stundenzeiger vorwärts über zwölf")
        << 10 << 0 << bogen(50, 70, 1) << 0.55 << false << Zeigerschritt::StundePlus << 4;
    QTest::newRow("losgelassen außerhalb der Uhr")
        << 7 << 50 << bogen(50, 57, 0.5) << 0.8 << true << Zeigerschritt::MinutePlus << 15;
}

void TestZeigerziehen::hauptuhrFolgtDemXZeiger()
{
    QFETCH(int, zeigerstd);
    QFETCH(int, zeigermin);
    QFETCH(QList<double>, minuten);
    QFETCH(double, anteil);
    QFETCH(bool, hinaus);
    QFETCH(Zeigerschritt, knopf);
    QFETCH(int, klicks);
    TestAnwendung a;
    const Zeigerstand start = zeigend(zeigerstd, zeigermin);
    a.m.stunde = start.stunde;
    a.m.minute = start.minute;
    Form1 &f = a.form1();
    f.show();
    QVERIFY(ruhig(f));
    const Uhr &uhr = f.uhr();
    // Out of the picture towards five past, beyond the clock's square.
    const QList<QPoint> draussen = hinaus ? aufDerUhr(*f.Bild1, uhr, {60, 65}, 1.6) : QList<QPoint>{};
    for (const QPoint &p : draussen)
        QVERIFY(!f.Bild1->rect().contains(p));
    QVERIFY(mitDemXZeigerZiehen(*f.Bild1, aufDerUhr(*f.Bild1, uhr, minuten, anteil, draussen)));

    const Zeigerstand soll = gegangen(start, {knopf, klicks});
    QCOMPARE(uhr.stand(), soll);
    QCOMPARE((Zeigerstand{a.m.stunde, a.m.minute}), soll);
    const Ablesung zeigt = ablesen(soll);
    QCOMPARE((Ablesung{a.m.zeigerstd, a.m.zeigermin}), zeigt);
    QCOMPARE(f.Bezeichnung2->text().toInt(), zeigt.zeigermin);
    QCOMPARE(a.sprecher.count(), 0u);
    QVERIFY(f.Bild1->cursor().shape() != Qt::ClosedHandCursor);
}

void TestZeigerziehen::uhrStellenFolgtDemXZeiger()
{
    TestAnwendung a;
    a.zufall.continueEndlessly();
    Form1 &f = a.form1();
    f.show();
    QVERIFY(ruhig(f));
    f.Befehl10->click();  // "Uhr stellen"
    Form8 &uhrstellen = a.app.form8();
    QVERIFY(ruhig(uhrstellen));
    a.m.zahlstd = 15;
    a.m.zahlmin = 19;
    // From seven o'clock to 3:19: the minute hand on by 19, the hour hand back by 4.
    const Uhr &uhr = uhrstellen.uhr();
    QVERIFY(
        mitDemXZeigerZiehen(*uhrstellen.Bild1, aufDerUhr(*uhrstellen.Bild1, uhr, bogen(0, 19, 0.5), 0.8)));
    QVERIFY(
        mitDemXZeigerZiehen(*uhrstellen.Bild1, aufDerUhr(*uhrstellen.Bild1, uhr,
                                                         bogen(35 + 19 / 12.0, 15 + 19 / 12.0, 1), 0.55)));
    const Zeigerstand soll =
        gegangen(gegangen(siebenUhr, {Zeigerschritt::MinutePlus, 19}), {Zeigerschritt::StundeMinus, 4});
    QCOMPARE(uhr.stand(), soll);
    QCOMPARE((Ablesung{a.m.zeigerstd, a.m.zeigermin}), (Ablesung{3, 19}));
    QTest::mouseClick(uhrstellen.Befehl20, Qt::LeftButton);  // "Eingabe"
    QCOMPARE(a.meldungen.count(), 1u);
    QCOMPARE(a.meldungen.last().text, std::string("Die Aufgabe ist richtig gelöst!"));
}

QTEST_MAIN(TestZeigerziehen)
#include "tst_zeigerziehen.moc"
