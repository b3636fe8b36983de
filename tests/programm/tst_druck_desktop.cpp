// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// The real program prints on a private desktop (scripts/with-desktop), clicked as a teacher
// clicks: libcups is loaded by the first print and not before.
#include "tests/programm/uhr_prozess.h"
#include "ui/units.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

bool xdotool(const QStringList &argumente, QString *ausgabe = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), argumente);
    const bool ok = p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ausgabe)
        *ausgabe = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    return ok;
}

// The visible windows of process `pid`.
QStringList fensterVon(qint64 pid)
{
    QString liste;
    xdotool({"search", "--onlyvisible", "--pid", QString::number(pid)}, &liste);
    return liste.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Waits until `uhr` shows exactly one window that is not among `vorher`.
QString neuesFenster(Laufend &uhr, const QStringList &vorher)
{
    QString neu;
    const bool da = QTest::qWaitFor(
        [&] {
            const QStringList jetzt = fensterVon(uhr.p->processId());
            const auto dazu = std::count_if(jetzt.begin(), jetzt.end(), [&](const QString &f) {
                if (vorher.contains(f))
                    return false;
                neu = f;
                return true;
            });
            return !uhr.laeuft() || dazu == 1;
        },
        20000);
    return da && uhr.laeuft() ? neu : QString();
}

// A click into window `fenster` at the centre of the control laid out at these twips.
bool klick(const QString &fenster, int links, int oben, int breite, int hoehe)
{
    return xdotool({"mousemove", "--sync", "--window", fenster, QString::number(px(links + breite / 2)),
                    QString::number(px(oben + hoehe / 2)), "click", "1"});
}

bool libcupsGeladen(qint64 pid)
{
    QFile karte(QStringLiteral("/proc/%1/maps").arg(pid));
    return karte.open(QIODevice::ReadOnly) && karte.readAll().contains("/libcups.so.2");
}

}  // namespace

class TestDruckDesktop : public QObject {
    Q_OBJECT
private slots:
    // Guards against a start that loads the print system (libcups and the twenty libraries
    // it brings) before anyone prints, and against a print that does not load it.
    void ersterDruckLaedtLibcups();
};

void TestDruckDesktop::ersterDruckLaedtLibcups()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool fehlt");
    QTemporaryDir laufzeit;
    QProcessEnvironment env = mitLaufzeitordner(laufzeit.path(), QStringLiteral("xcb"));
    // A print server that is not there: the print finds no printer, at once.
    env.insert(QStringLiteral("CUPS_SERVER"), laufzeit.filePath(QStringLiteral("cups.sock")));
    for (const char *name : {"PRINTER", "LPDEST"})
        env.remove(QString::fromLatin1(name));
    Laufend uhr({}, env);
    const qint64 pid = uhr.p->processId();

    const QString hauptfenster = neuesFenster(uhr, {});
    QVERIFY2(!hauptfenster.isEmpty(), qPrintable(QString::fromUtf8(uhr.p->readAllStandardError())));
    QVERIFY2(!libcupsGeladen(pid), "libcups is loaded before the first print");

    // "B l a t t", then "Drucken", and "Ja" to the question.
    QVERIFY(klick(hauptfenster, 5040, 5280, 1215, 495));
    const QString blatt = neuesFenster(uhr, {hauptfenster});
    QVERIFY(!blatt.isEmpty());
    QVERIFY(klick(blatt, 240, 2040, 1215, 375));
    const QString frage = neuesFenster(uhr, {blatt});
    QVERIFY(!frage.isEmpty());
    QVERIFY(!libcupsGeladen(pid));
    QVERIFY(xdotool({"windowactivate", "--sync", frage}));
    QVERIFY(xdotool({"key", "Return"}));

    // The print's message: no printer.
    QVERIFY(!neuesFenster(uhr, {blatt, frage}).isEmpty());
    QVERIFY2(libcupsGeladen(pid), "the print did not load libcups");
    QVERIFY(uhr.laeuft());
}

QTEST_GUILESS_MAIN(TestDruckDesktop)
#include "tst_druck_desktop.moc"
