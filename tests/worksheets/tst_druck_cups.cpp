#include "core/modul1.h"
#include "core/modus.h"
#include "tests/support/test_kontext.h"
#include "tests/worksheets/pdf_text.h"
#include "ui/printer.h"
#include "worksheets/blatt.h"
#include "worksheets/form7.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

namespace {
const QStringList sbin{QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")};

QString programm(const QString &name)
{
    QString p = QStandardPaths::findExecutable(name);
    return p.isEmpty() ? QStandardPaths::findExecutable(name, sbin) : p;
}

std::optional<QString> lauf(const QString &name, const QStringList &argumente)
{
    QProcess p;
    p.start(programm(name), argumente);
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString ausfuehren(const QString &name, const QStringList &argumente)
{
    return lauf(name, argumente).value_or(QString());
}


// A print scheduler of the test's own: config, spool and socket in a temporary folder,
// nothing of the machine's printers. Ended with the object, also when a check fails.
class EigenerDruckdienst {
public:
    bool starten()
    {
        const QString d = m_dir.path();
        for (const char *sub : {"etc", "spool", "tmp", "cache", "state", "log"})
            QDir(d).mkpath(QString::fromLatin1(sub));
        m_socket = d + QStringLiteral("/cups.sock");
        schreiben(QStringLiteral("etc/cupsd.conf"),
                  QStringLiteral("Listen %1\nLogLevel warn\nBrowsing Off\nWebInterface No\n"
                                 "PreserveJobFiles Yes\nDefaultAuthType None\n"
                                 "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                 "<Policy default>\n<Limit All>\nOrder allow,deny\nAllow all\n"
                                 "</Limit>\n</Policy>\n").arg(m_socket));
        schreiben(QStringLiteral("etc/cups-files.conf"),
                  QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                                 "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/log/error_log\n"
                                 "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                                 "Printcap %1/printcap\nFileDevice Yes\n").arg(d));
        qputenv("CUPS_SERVER", m_socket.toUtf8());
        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        m_cupsd.start(programm(QStringLiteral("cupsd")),
                      {QStringLiteral("-f"), QStringLiteral("-c"), d + QStringLiteral("/etc/cupsd.conf"),
                       QStringLiteral("-s"), d + QStringLiteral("/etc/cups-files.conf")});
        if (!m_cupsd.waitForStarted(5000))
            return false;
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < 10000 && m_cupsd.state() == QProcess::Running) {
            if (printServiceReachable())
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    ~EigenerDruckdienst()
    {
        if (m_cupsd.state() != QProcess::NotRunning) {
            m_cupsd.terminate();
            if (!m_cupsd.waitForFinished(5000))
                m_cupsd.kill();
            m_cupsd.waitForFinished(2000);
        }
        qunsetenv("CUPS_SERVER");
    }

    QString protokoll()
    {
        QFile f(m_dir.filePath(QStringLiteral("log/error_log")));
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(m_cupsd.readAll() + f.readAll());
    }

    QString spool() const { return m_dir.filePath(QStringLiteral("spool")); }

private:
    void schreiben(const QString &name, const QString &text)
    {
        QFile f(m_dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(text.toUtf8());
    }

    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_cupsd;
};
}  // namespace

class TestDruckCups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void ohneDruckerSagtEsDasProgrammUndLaeuftWeiter();
    void jedesDruckenIstEinFertigerAuftragMitDemBlatt();

private:
    void drucken(Form7 &f, TestKontext &t);
    std::unique_ptr<EigenerDruckdienst> m_dienst;
};

void TestDruckCups::initTestCase()
{
    if (programm(QStringLiteral("cupsd")).isEmpty() || programm(QStringLiteral("lpadmin")).isEmpty())
        QSKIP("cupsd or lpadmin is not installed (cups-daemon, cups-client): "
              "the print round trip through CUPS is not tested; run scripts/install-deps");
    if (programm(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed; run scripts/install-deps");
    m_dienst = std::make_unique<EigenerDruckdienst>();
    QVERIFY2(m_dienst->starten(), qPrintable(m_dienst->protokoll()));
}

void TestDruckCups::cleanupTestCase()
{
    m_dienst.reset();
}

void TestDruckCups::drucken(Form7 &f, TestKontext &t)
{
    t.meldungen.answer(MessageBox::Answer::Yes);
    f.Befehl3->click();
}

// With a scheduler but no printer the child must be told, and nothing may hang.
void TestDruckCups::ohneDruckerSagtEsDasProgrammUndLaeuftWeiter()
{
    TestKontext t;
    SystemRandom zufall;
    QtPrinter drucker;
    Kontext k{t.m, zufall, t.meldungen, t.navigation};
    Form7 f(k, drucker);
    f.vomHauptfenster();
    QElapsedTimer uhr;
    uhr.start();
    drucken(f, t);
    QVERIFY(uhr.elapsed() < 3000);
    QCOMPARE(t.meldungen.count(), std::size_t(2));
    QCOMPARE(t.meldungen.last().text, std::string("Das Arbeitsblatt wurde nicht gedruckt.\n\r"
                                                  "Es ist kein Drucker eingerichtet."));
    QVERIFY(f.isVisible());
}

// Every "Ja" must reach the printer as one finished job that carries the sheet.
void TestDruckCups::jedesDruckenIstEinFertigerAuftragMitDemBlatt()
{
    QVERIFY(lauf(QStringLiteral("lpadmin"),
                 {QStringLiteral("-p"), QStringLiteral("uhrtest"), QStringLiteral("-v"),
                  QStringLiteral("file:///dev/null"), QStringLiteral("-E")}));
    QVERIFY(lauf(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("uhrtest")}));

    TestKontext t;
    SystemRandom zufall;
    QtPrinter drucker;
    Kontext k{t.m, zufall, t.meldungen, t.navigation};
    Form7 f(k, drucker);
    f.vomHauptfenster();
    f.Befehl4->click();
    drucken(f, t);
    drucken(f, t);
    QCOMPARE(t.meldungen.count(), std::size_t(2));  // the two questions, no failure

    QStringList fertig;
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 10000) {
        fertig = woerter(ausfuehren(QStringLiteral("lpstat"),
                                    {QStringLiteral("-W"), QStringLiteral("completed"),
                                     QStringLiteral("-o"), QStringLiteral("uhrtest")}));
        if (fertig.size() >= 2)
            break;
        QTest::qWait(100);
    }
    QVERIFY2(fertig.size() == 2, qPrintable(fertig.join(QLatin1Char('\n')) + m_dienst->protokoll()));

    const QStringList erwartet = woerter(druckblatt(t.m).lines);
    for (const QString &auftrag : {QStringLiteral("d00001-001"), QStringLiteral("d00002-001")}) {
        const QString pfad = QDir(m_dienst->spool()).filePath(auftrag);
        QVERIFY2(QFile::exists(pfad), qPrintable(auftrag));
        QCOMPARE(woerter(ausfuehren(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-raw"), pfad, QStringLiteral("-")})),
                 erwartet);
    }
}

QTEST_MAIN(TestDruckCups)
#include "tst_druck_cups.moc"
