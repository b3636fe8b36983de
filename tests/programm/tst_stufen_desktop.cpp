// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// The real program on a private desktop (scripts/with-desktop, at the screen sizes of
// WITH_DESKTOP_SCREEN): "Uhr ablesen" and "Uhr stellen" with their column of levels, as a
// class starts them from a teacher's shortcut with --stufe.
#include "exercises/stufenspalte.h"
#include "exercises/uhrstufen.h"
#include "tests/programm/uhr_prozess.h"
#include "ui/units.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>

namespace {

// What an X tool prints; empty when it fails.
QString x(const QString &werkzeug, const QStringList &argumente)
{
    QProcess p;
    p.start(werkzeug, argumente);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString aktivesFenster()
{
    return x(QStringLiteral("xdotool"), {"getactivewindow"});
}

// The active window once it has the caption `titel`; empty when none comes in time.
QString fensterMitTitel(const QString &titel)
{
    QDeadlineTimer frist(20000);
    while (!frist.hasExpired()) {
        const QString w = aktivesFenster();
        if (!w.isEmpty() && x(QStringLiteral("xdotool"), {"getwindowname", w}) == titel)
            return w;
        QTest::qWait(50);
    }
    return {};
}

// A left click at x, y (logical pixels) of the window's client area.
void klick(const QString &fenster, int links, int oben)
{
    x(QStringLiteral("xdotool"),
      {"mousemove", "--window", fenster, QString::number(links), QString::number(oben), "click", "1"});
}

// A click in the middle of a control laid out at left, top, width, height (twips).
void klickAuf(const QString &fenster, int left, int top, int width, int height)
{
    klick(fenster, px(left + width / 2), px(top + height / 2));
}

// Where the client area of `fenster` stands on the screen, and its frame around it.
struct Lage {
    QRect client;
    QRect rahmen;
};

Lage lage(const QString &fenster)
{
    const QString info = x(QStringLiteral("xwininfo"), {"-id", fenster});
    const auto wert = [&](const char *name) {
        const qsizetype i = info.indexOf(QLatin1String(name));
        return i < 0 ? -1 : info.mid(i + qstrlen(name)).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
    };
    Lage l;
    l.client = QRect(wert("Absolute upper-left X:"), wert("Absolute upper-left Y:"), wert("Width:"),
                     wert("Height:"));
    // _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
    const QStringList rand = x(QStringLiteral("xprop"), {"-id", fenster, "_NET_FRAME_EXTENTS"})
                                 .section(QLatin1Char('='), 1)
                                 .split(QLatin1Char(','));
    if (rand.size() == 4)
        l.rahmen = l.client.adjusted(-rand[0].trimmed().toInt(), -rand[2].trimmed().toInt(),
                                     rand[1].trimmed().toInt(), rand[3].trimmed().toInt());
    return l;
}

QImage bildschirmbild(const QRect &r)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
}

// Black, not the dark blue of the minute hand and its dots.
bool schwarzlich(QRgb p)
{
    return qRed(p) < 70 && qGreen(p) < 70 && qBlue(p) < 70;
}

// How many of the twelve places of the numerals on the clock of `bild` (the client area)
// show black: all twelve with numerals; without, none, as the hour hand stops short of them.
int ziffernZuSehen(const QImage &bild)
{
    // Bild1 at 240, 480 twips with its border; cx is half its inner size.
    const QPointF innen(px(240) + 1, px(480) + 1);
    const double cx = (px(6015) - 2) / 2.0;
    int zu = 0;
    for (int zahl = 1; zahl <= 12; ++zahl) {
        const double w = (180 - 30 * zahl) * std::numbers::pi / 180;
        const QPoint c = (innen + QPointF(cx, cx) + QPointF(std::sin(w), std::cos(w)) * 0.78 * cx).toPoint();
        int schwarz = 0;
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -6; dx <= 6; ++dx)
                schwarz += schwarzlich(bild.pixel(c + QPoint(dx, dy)));
        zu += schwarz >= 4;
    }
    return zu;
}

// How bright a button looks on average: pressed it is darker.
double helligkeit(const QImage &bild, const QRect &knopf)
{
    double summe = 0;
    const QRect innen = knopf.adjusted(3, 3, -3, -3);
    for (int y = innen.top(); y <= innen.bottom(); ++y)
        for (int x = innen.left(); x <= innen.right(); ++x)
            summe += qGray(bild.pixel(x, y));
    return summe / (innen.width() * innen.height());
}

QRect knopfplatz(Uhrstufe stufe)
{
    // The column's layout (exercises/stufenspalte.cpp): title at 480, buttons below.
    return twipRect(Stufenspalte::links, 840 + 480 * static_cast<int>(stufe), Stufenspalte::breite - 255,
                    375);
}

}  // namespace

class TestStufenDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Guards against a level from the command line that does not reach the screens, a
    // screen or frame too wide for a school's 1024-pixel screen or off it, a column that
    // does not show the level pressed, and numerals that do not come and go with the level
    // on the screen the child sees.
    void beideBildschirmeMitIhrenStufen();

private:
    // Every level on the screen `fenster`, ending on `zuletzt`; its frame on the screen.
    void stufenDurchgehen(const QString &fenster, const QString &name, Uhrstufe zuletzt);

    QRect m_bildschirm;
    QString m_bilder;
};

void TestStufenDesktop::initTestCase()
{
    for (const char *werkzeug : {"xdotool", "xwininfo", "xprop"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(werkzeug)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 fehlt").arg(QLatin1String(werkzeug))));
    m_bildschirm = QGuiApplication::primaryScreen()->geometry();
    // Where asked, the screens as they were checked, for a person to look at.
    m_bilder = qEnvironmentVariable("UHR_STUFEN_BILDER");
    qInfo("screen %dx%d", m_bildschirm.width(), m_bildschirm.height());
}

void TestStufenDesktop::stufenDurchgehen(const QString &fenster, const QString &name, Uhrstufe zuletzt)
{
    const Lage l = lage(fenster);
    QVERIFY2(l.rahmen.isValid(), "no frame extents");
    QVERIFY2(l.rahmen.width() < 1024 && m_bildschirm.contains(l.rahmen),
             qPrintable(QStringLiteral("%1: frame %2,%3 %4x%5 on a screen %6x%7")
                            .arg(name)
                            .arg(l.rahmen.x())
                            .arg(l.rahmen.y())
                            .arg(l.rahmen.width())
                            .arg(l.rahmen.height())
                            .arg(m_bildschirm.width())
                            .arg(m_bildschirm.height())));
    for (const Uhrstufe stufe : {Uhrstufe::volle, Uhrstufe::halbe, Uhrstufe::viertel, Uhrstufe::fuenfMinuten,
                                 Uhrstufe::jedeMinute, zuletzt}) {
        klick(fenster, knopfplatz(stufe).center().x(), knopfplatz(stufe).center().y());
        const int erwartet = mitZiffern(stufe) ? 12 : 0;
        QImage bild;
        QTRY_VERIFY_WITH_TIMEOUT((bild = bildschirmbild(l.client), ziffernZuSehen(bild) == erwartet), 10000);
        // The level pressed: darker than every other button of the column.
        for (const Stufenknopf &s : stufenknoepfe)
            if (s.stufe != stufe)
                QVERIFY2(helligkeit(bild, knopfplatz(stufe)) + 8 < helligkeit(bild, knopfplatz(s.stufe)),
                         qPrintable(
                             QStringLiteral("%1 pressed, beside %2: %3 and %4")
                                 .arg(QString::fromUtf8(stufenknoepfe[static_cast<int>(stufe)].beschriftung),
                                      QString::fromUtf8(s.beschriftung))
                                 .arg(helligkeit(bild, knopfplatz(stufe)))
                                 .arg(helligkeit(bild, knopfplatz(s.stufe)))));
        if (!m_bilder.isEmpty())
            bildschirmbild(l.rahmen).save(
                QStringLiteral("%1/%2-%3x%4-%5.png")
                    .arg(m_bilder, name)
                    .arg(m_bildschirm.width())
                    .arg(m_bildschirm.height())
                    .arg(QString::fromUtf8(stufenknoepfe[static_cast<int>(stufe)].objektname)));
    }
}

void TestStufenDesktop::beideBildschirmeMitIhrenStufen()
{
    QTemporaryDir laufzeit;
    Laufend uhr({QStringLiteral("--stufe"), QStringLiteral("viertel")},
                mitLaufzeitordner(laufzeit.path(), QStringLiteral("xcb")));
    QString haupt = fensterMitTitel(QStringLiteral("U h r"));
    QVERIFY2(!haupt.isEmpty(), qPrintable(QString::fromLocal8Bit(uhr.p->readAllStandardError())));

    // "Uhr lesen" from the main window's menu: on the level of the command line.
    klickAuf(haupt, 5040, 960, 1215, 495);
    QString fenster = fensterMitTitel(QStringLiteral("Uhr ablesen"));
    QVERIFY(!fenster.isEmpty());
    Lage l = lage(fenster);
    QCOMPARE(l.client.size(), QSize(px(6510 + Stufenspalte::breite), px(8730)));
    QTRY_COMPARE_WITH_TIMEOUT(ziffernZuSehen(bildschirmbild(lage(fenster).client)), 12, 10000);
    stufenDurchgehen(fenster, QStringLiteral("uhr-lesen"), Uhrstufe::halbe);
    klickAuf(fenster, 1320, 8160, 1215, 375);  // "Abbruch"

    // "Uhr stellen" on the level last chosen on "Uhr lesen".
    haupt = fensterMitTitel(QStringLiteral("U h r"));
    QVERIFY(!haupt.isEmpty());
    klickAuf(haupt, 5040, 1680, 1215, 495);
    fenster = fensterMitTitel(QStringLiteral("Uhr stellen"));
    QVERIFY(!fenster.isEmpty());
    l = lage(fenster);
    QCOMPARE(l.client.size(), QSize(px(6510 + Stufenspalte::breite), px(8295)));
    QTRY_COMPARE_WITH_TIMEOUT(ziffernZuSehen(bildschirmbild(lage(fenster).client)), 12, 10000);
    stufenDurchgehen(fenster, QStringLiteral("uhr-stellen"), Uhrstufe::jedeMinute);
    QVERIFY(uhr.laeuft());
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestStufenDesktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stufen_desktop.moc"
