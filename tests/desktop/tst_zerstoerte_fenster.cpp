// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// Another program on the desktop destroys a window of ours (XDestroyWindow from an X client
// of its own), on a real X server with a window manager (scripts/with-desktop): the program
// stays usable, with real clicks through the X server, or ends with status 1 and says why.
#include "app/programmstart.h"
#include "exercises/form3.h"
#include "exercises/form8.h"
#include "tests/desktop/desktop.h"
#include "tests/support/named_child.h"
#include "tests/support/test_anwendung.h"
#include "ui/message_boxes.h"
#include "ui/save_dialogs.h"
#include "worksheets/form7.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace desktop;

namespace {

// Another program: an X client of its own.
class AnderesProgramm {
public:
    AnderesProgramm()
        : m_c(xcb_connect(nullptr, nullptr))
    {
    }
    ~AnderesProgramm() { xcb_disconnect(m_c); }
    AnderesProgramm(const AnderesProgramm &) = delete;
    AnderesProgramm &operator=(const AnderesProgramm &) = delete;

    bool verbunden() const { return xcb_connection_has_error(m_c) == 0; }

    // XDestroyWindow, done once the server has answered.
    void zerstoeren(xcb_window_t fenster)
    {
        xcb_destroy_window(m_c, fenster);
        std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
    }

    // Whether `fenster` is there and mapped, as the X server sees it.
    bool gezeigt(xcb_window_t fenster)
    {
        const auto a =
            antwort(xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, fenster), nullptr));
        return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    }

private:
    xcb_connection_t *m_c;
};

xcb_window_t xFenster(const QWidget &w)
{
    return static_cast<xcb_window_t>(w.internalWinId());
}

// A click of the real mouse in the middle of `knopf`, through the X server.
bool klicken(QWidget &knopf)
{
    QWidget &fenster = *knopf.window();
    const QPointF mitte = QPointF(knopf.mapTo(&fenster, knopf.rect().center())) * fenster.devicePixelRatioF();
    const QPoint ziel = geraeteplatz(fenster) + mitte.toPoint();
    QProcess xdotool;
    // The server takes the move and the click in turn. (--sync would wait for a move where
    // the pointer already is.)
    xdotool.start(QStringLiteral("xdotool"),
                  {"mousemove", QString::number(ziel.x()), QString::number(ziel.y()), "click", "1"});
    return xdotool.waitForFinished(geduld) && xdotool.exitCode() == 0;
}

QPushButton *knopfMitText(QWidget &fenster, const QString &text)
{
    for (QPushButton *k : fenster.findChildren<QPushButton *>())
        if (k->isVisible() && k->text() == text)
            return k;
    return nullptr;
}

// Once the modal T is on the screen with its frame, `dann` gets it; false where none came.
template<class T>
void sobaldGezeigt(std::function<void(T &)> dann, bool &gekommen)
{
    auto schritt = std::make_shared<std::function<void()>>();
    auto seit = std::make_shared<QElapsedTimer>();
    seit->start();
    *schritt = [=, &gekommen] {
        auto *offen = qobject_cast<T *>(QApplication::activeModalWidget());
        if (offen && ruhig(*offen)) {
            gekommen = true;
            dann(*offen);
        } else if (seit->elapsed() < geduld) {
            QTimer::singleShot(10, *schritt);
            return;
        } else if (QWidget *w = QApplication::activeModalWidget()) {
            w->close();
        }
        *schritt = nullptr;
    };
    QTimer::singleShot(0, *schritt);
}

// The program with Qt's real message boxes and save dialog.
struct MitEchtenDialogen {
    HellesAussehen aussehen;
    X11Integration x11;
    Modul1 m;
    ScriptedRandom zufall;
    QtMessageBoxes meldungen;
    RecordingSpeech sprecher;
    RecordingPrinter drucker;
    QtSaveDialogs dialoge;
    bool beendet = false;
    Anwendung app{m, zufall, meldungen, sprecher, drucker, dialoge, [this] { beendet = true; }};

    MitEchtenDialogen() { zufall.continueEndlessly(); }
};

}  // namespace

class TestZerstoerteFenster : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Guards against a screen that, destroyed by another program, leaves the child with no
    // window at all, and against one that never shows again.
    void zerstoerterBildschirmFuehrtZumHauptfenster_data();
    void zerstoerterBildschirmFuehrtZumHauptfenster();

    // Guards against a main window that ignores every click once its exit question was
    // destroyed: the box stayed modal in Qt's eyes.
    void zerstoerteEndefrageIstNein();

    // Guards against a worksheet screen whose "Abbruch" does nothing once its save dialog
    // was destroyed.
    void zerstoerterSpeicherdialogIstAbbrechen();

    // Guards against a main window destroyed while a screen was open that never comes back.
    void verborgenesHauptfensterKommtWieder();

    // Guards against a program left running without its main window, invisible, taking
    // every later start over.
    void zerstoertesHauptfensterBeendetDasProgramm();
    // Guards against Qt's English last words when the display goes away while the program
    // runs.
    void verloreneAnzeigeBeendetDasProgrammAufDeutsch();
    // Guards against an English line of Qt's before the German one, where the window icon
    // is set just after the display went away.
    void verloreneAnzeigeAnQtsMeldungErkannt_data();
    void verloreneAnzeigeAnQtsMeldungErkannt();
};

void TestZerstoerteFenster::initTestCase()
{
    QVERIFY(AnderesProgramm().verbunden());
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("version")});
    QVERIFY2(xdotool.waitForFinished(geduld) && xdotool.exitCode() == 0,
             "xdotool is missing (scripts/install-deps test)");
}

void TestZerstoerteFenster::zerstoerterBildschirmFuehrtZumHauptfenster_data()
{
    QTest::addColumn<int>("befehl");
    QTest::addColumn<QString>("zurueck");
    QTest::newRow("Uhr lesen") << 11 << QStringLiteral("Abbruch");
    QTest::newRow("Uhr stellen") << 10 << QStringLiteral("Abbruch");
    QTest::newRow("Zeitpunkte") << 13 << QStringLiteral("Abbruch");
    QTest::newRow("Zeitspannen") << 14 << QStringLiteral("Abbruch");
    QTest::newRow("Zeitgroessen") << 12 << QStringLiteral("Abbruch");
    QTest::newRow("Uhrmemory") << 16 << QStringLiteral("ENDE");
    QTest::newRow("Blatt") << 15 << QStringLiteral("Abbruch");
}

void TestZerstoerteFenster::zerstoerterBildschirmFuehrtZumHauptfenster()
{
    QFETCH(int, befehl);
    QFETCH(QString, zurueck);
    AnderesProgramm anderes;
    TestAnwendung a;
    a.zufall.continueEndlessly();
    Form1 &f = a.form1();
    f.show();
    QVERIFY(ruhig(f));
    QPushButton &menueknopf = namedChild<QPushButton>(f, QStringLiteral("Befehl%1").arg(befehl));
    QVERIFY(klicken(menueknopf));
    QTRY_VERIFY_WITH_TIMEOUT(sichtbaresFenster() && sichtbaresFenster() != &f, geduld);
    QWidget &bildschirm = *sichtbaresFenster();
    QVERIFY(ruhig(bildschirm));
    const xcb_window_t vorher = xFenster(bildschirm);

    anderes.zerstoeren(vorher);
    QTRY_COMPARE_WITH_TIMEOUT(sichtbaresFenster(), static_cast<QWidget *>(&f), geduld);
    QVERIFY(ruhig(f));
    QVERIFY(anderes.gezeigt(xFenster(f)));
    QCOMPARE(a.m.modus, 0);

    // The same screen again, in a window of its own, and left by its own button.
    QVERIFY(klicken(menueknopf));
    QTRY_COMPARE_WITH_TIMEOUT(sichtbaresFenster(), &bildschirm, geduld);
    QVERIFY(ruhig(bildschirm));
    QVERIFY(xFenster(bildschirm) != vorher);
    QVERIFY(anderes.gezeigt(xFenster(bildschirm)));
    QPushButton *knopf = knopfMitText(bildschirm, zurueck);
    QVERIFY(knopf);
    QVERIFY(klicken(*knopf));
    QTRY_COMPARE_WITH_TIMEOUT(sichtbaresFenster(), static_cast<QWidget *>(&f), geduld);
}

void TestZerstoerteFenster::zerstoerteEndefrageIstNein()
{
    AnderesProgramm anderes;
    MitEchtenDialogen a;
    Form1 &f = a.app.form1();
    f.show();
    QVERIFY(ruhig(f));
    bool gekommen = false;
    sobaldGezeigt<QMessageBox>([&](QMessageBox &frage) { anderes.zerstoeren(xFenster(frage)); }, gekommen);
    QVERIFY(klicken(*f.Befehl1));
    QTRY_VERIFY_WITH_TIMEOUT(gekommen, geduld);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), geduld);
    QVERIFY(!a.beendet);
    QCOMPARE(sichtbaresFenster(), static_cast<QWidget *>(&f));

    // The main window answers a click again.
    QVERIFY(klicken(*f.Befehl11));
    QTRY_COMPARE_WITH_TIMEOUT(sichtbaresFenster(), static_cast<QWidget *>(&a.app.form3()), geduld);
}

void TestZerstoerteFenster::zerstoerterSpeicherdialogIstAbbrechen()
{
    // The dialog opens in the documents folder: one of the test's own.
    QTemporaryDir heim;
    qputenv("HOME", QFile::encodeName(heim.path()));
    AnderesProgramm anderes;
    MitEchtenDialogen a;
    Form1 &f = a.app.form1();
    f.show();
    QVERIFY(ruhig(f));
    QVERIFY(klicken(*f.Befehl15));
    QWidget &blatt = a.app.form7();
    QTRY_COMPARE_WITH_TIMEOUT(sichtbaresFenster(), &blatt, geduld);
    QVERIFY(ruhig(blatt));

    bool gekommen = false;
    sobaldGezeigt<QFileDialog>([&](QFileDialog &dialog) { anderes.zerstoeren(xFenster(dialog)); }, gekommen);
    QPushButton *alsPdf = knopfMitText(blatt, QStringLiteral("Als PDF"));
    QVERIFY(alsPdf);
    QVERIFY(klicken(*alsPdf));
    QTRY_VERIFY_WITH_TIMEOUT(gekommen, geduld);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), geduld);
    QVERIFY(QDir(heim.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());

    QVERIFY(klicken(*knopfMitText(blatt, QStringLiteral("Abbruch"))));
    QTRY_COMPARE_WITH_TIMEOUT(sichtbaresFenster(), static_cast<QWidget *>(&f), geduld);
}

void TestZerstoerteFenster::verborgenesHauptfensterKommtWieder()
{
    AnderesProgramm anderes;
    TestAnwendung a;
    a.zufall.continueEndlessly();
    Form1 &f = a.form1();
    f.show();
    QVERIFY(ruhig(f));
    const xcb_window_t vorher = xFenster(f);
    QVERIFY(klicken(*f.Befehl11));
    QWidget &bildschirm = a.app.form3();
    QTRY_COMPARE_WITH_TIMEOUT(sichtbaresFenster(), &bildschirm, geduld);
    QVERIFY(ruhig(bildschirm));

    // Noticed once the program has let go of the window that is gone.
    anderes.zerstoeren(vorher);
    QTRY_VERIFY_WITH_TIMEOUT(xFenster(f) != vorher, geduld);
    QCOMPARE(sichtbaresFenster(), &bildschirm);
    QVERIFY(klicken(*knopfMitText(bildschirm, QStringLiteral("Abbruch"))));
    QTRY_COMPARE_WITH_TIMEOUT(sichtbaresFenster(), static_cast<QWidget *>(&f), geduld);
    QVERIFY(ruhig(f));
    QVERIFY(xFenster(f) != vorher);
    QVERIFY(anderes.gezeigt(xFenster(f)));
    QVERIFY(klicken(*f.Befehl10));
    QTRY_COMPARE_WITH_TIMEOUT(sichtbaresFenster(), static_cast<QWidget *>(&a.app.form8()), geduld);
}

namespace {
// The program as uhr starts it (this test's executable started again as the program) on
// `anzeige`, with a runtime folder of its own.
struct Programm {
    QTemporaryDir laufzeit;
    QProcess uhr;

    explicit Programm(const QString &anzeige)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("UHR_ALS_PROGRAMM"), QStringLiteral("1"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
        env.insert(QStringLiteral("DISPLAY"), anzeige);
        uhr.setProcessEnvironment(env);
        uhr.start(QCoreApplication::applicationFilePath(), {});
        uhr.waitForStarted(geduld);
    }
    ~Programm()
    {
        uhr.kill();
        uhr.waitForFinished(geduld);
    }

    // Its main window, once it is shown; empty where none came.
    QString hauptfenster()
    {
        QDeadlineTimer frist(geduld);
        while (!frist.hasExpired() && uhr.state() == QProcess::Running) {
            QProcess suche;
            suche.setProcessEnvironment(uhr.processEnvironment());
            suche.start(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid",
                                                    QString::number(uhr.processId()), "--name", "U h r"});
            suche.waitForFinished(geduld);
            const QString fenster =
                QString::fromUtf8(suche.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
            if (!fenster.isEmpty())
                return fenster;
            QTest::qWait(50);
        }
        return {};
    }
};
}  // namespace

void TestZerstoerteFenster::zerstoertesHauptfensterBeendetDasProgramm()
{
    Programm p(qEnvironmentVariable("DISPLAY"));
    QProcess &uhr = p.uhr;
    const QString fenster = p.hauptfenster();
    QVERIFY2(!fenster.isEmpty(), uhr.readAllStandardError().constData());
    QVERIFY(fensterverwalterFertig());

    AnderesProgramm().zerstoeren(fenster.toUInt());
    QVERIFY2(uhr.waitForFinished(geduld), "uhr runs on without its main window");
    QCOMPARE(uhr.exitStatus(), QProcess::NormalExit);
    QCOMPARE(uhr.exitCode(), 1);
    QCOMPARE(
        QString::fromUtf8(uhr.readAllStandardError()),
        QStringLiteral("uhr: Ein anderes Programm hat das Fenster von Uhr entfernt; Uhr wird beendet.\n"));
}

void TestZerstoerteFenster::verloreneAnzeigeBeendetDasProgrammAufDeutsch()
{
    // A display of its own, to take away.
    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"),
               {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", "800x600x24"});
    QVERIFY(xvfb.waitForStarted(geduld));
    QDeadlineTimer frist(geduld);
    while (!xvfb.canReadLine() && !frist.hasExpired())
        xvfb.waitForReadyRead(100);
    const QString anzeige = QLatin1Char(':') + QString::fromLatin1(xvfb.readLine()).trimmed();
    QVERIFY(anzeige.size() > 1);

    Programm p(anzeige);
    QVERIFY2(!p.hauptfenster().isEmpty(), p.uhr.readAllStandardError().constData());
    xvfb.kill();
    xvfb.waitForFinished(geduld);
    QVERIFY2(p.uhr.waitForFinished(geduld), "uhr runs on without its display");
    QCOMPARE(p.uhr.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.uhr.exitCode(), 1);
    QCOMPARE(
        QString::fromUtf8(p.uhr.readAllStandardError()),
        QStringLiteral(
            "uhr: Uhr braucht eine grafische Arbeitsoberfläche, es ist aber keine Anzeige erreichbar.\n"));
}

void TestZerstoerteFenster::verloreneAnzeigeAnQtsMeldungErkannt_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("verloren");
    // clang-format off
    QTest::newRow("Verbindung abgebrochen") << int(QtWarningMsg) << "The X11 connection broke: I/O error (code 1)" << true;
    QTest::newRow("Symbol ohne Verbindung") << int(QtWarningMsg) << "Ignoring window icon: Size 21768 exceeds maximum xcb request length 0." << true;
    QTest::newRow("Symbol zu groß für eine lebende Verbindung") << int(QtWarningMsg) << "Ignoring window icon: Size 21768 exceeds maximum xcb request length 10." << false;
    QTest::newRow("andere Warnung") << int(QtWarningMsg) << "QXcbConnection: XCB error: 3 (BadWindow)" << false;
    QTest::newRow("nur eine Auskunft") << int(QtInfoMsg) << "The X11 connection broke: I/O error (code 1)" << false;
    // clang-format on
}

void TestZerstoerteFenster::verloreneAnzeigeAnQtsMeldungErkannt()
{
    QFETCH(int, typ);
    QFETCH(QString, text);
    QFETCH(bool, verloren);
    QCOMPARE(anzeigeVerloren(QtMsgType(typ), text), verloren);
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet("UHR_ALS_PROGRAMM"))
        return uhrStarten(argc, argv);
    QApplication app(argc, argv);
    TestZerstoerteFenster test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zerstoerte_fenster.moc"
