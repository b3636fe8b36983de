// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "core/modul1.h"
#include "platform/cups_printer.h"
#include "platform/whole_file.h"
#include "tests/support/herzschlag.h"
#include "tests/support/recording_class_set_dialogs.h"
#include "tests/support/recording_save_dialogs.h"
#include "tests/support/test_kontext.h"
#include "tests/worksheets/blatt_skript.h"
#include "tests/worksheets/ipp_zwischenstelle.h"
#include "tests/worksheets/pdf_text.h"
#include "ui/label.h"
#include "worksheets/blatt.h"
#include "worksheets/form7.h"
#include "worksheets/klassensatz.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <csignal>
#include <functional>
#include <optional>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

Q_DECLARE_METATYPE(IppZwischenstelle::Bruch)

namespace {
const QStringList sbin{QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")};

QString programm(const QString &name)
{
    QString p = QStandardPaths::findExecutable(name);
    return p.isEmpty() ? QStandardPaths::findExecutable(name, sbin) : p;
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
        // "anmeldung" wants a user name and password, even from this machine's root.
        schreiben(QStringLiteral("etc/cupsd.conf"),
                  QStringLiteral("Listen %1\nLogLevel warn\nBrowsing Off\nWebInterface No\n"
                                 "PreserveJobFiles Yes\nDefaultAuthType None\n"
                                 "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                 "<Location /printers/anmeldung>\nAuthType Basic\nRequire valid-user\n"
                                 "Order allow,deny\nAllow all\n</Location>\n"
                                 "<Policy default>\n<Limit All>\nOrder allow,deny\nAllow all\n"
                                 "</Limit>\n</Policy>\n")
                      .arg(m_socket));
        schreiben(QStringLiteral("etc/cups-files.conf"),
                  QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                                 "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/log/error_log\n"
                                 "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                                 "Printcap %1/printcap\nFileDevice Yes\nPeerCred Off\n")
                      .arg(d));
        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        m_cupsd.start(programm(QStringLiteral("cupsd")),
                      {QStringLiteral("-f"), QStringLiteral("-c"), d + QStringLiteral("/etc/cupsd.conf"),
                       QStringLiteral("-s"), d + QStringLiteral("/etc/cups-files.conf")});
        if (!m_cupsd.waitForStarted(5000))
            return false;
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < 10000 && m_cupsd.state() == QProcess::Running) {
            if (lauf(QStringLiteral("lpstat"), {QStringLiteral("-r")}).value_or(QString())
                == QLatin1String("scheduler is running\n"))
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    ~EigenerDruckdienst()
    {
        if (m_cupsd.state() != QProcess::NotRunning) {
            weiter();
            m_cupsd.terminate();
            if (!m_cupsd.waitForFinished(5000))
                m_cupsd.kill();
            m_cupsd.waitForFinished(2000);
        }
    }

    // A client tool of CUPS run against this scheduler; its output, or nothing if it failed.
    std::optional<QString> lauf(const QString &name, const QStringList &argumente) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), m_socket);
        p.setProcessEnvironment(env);
        // No terminal to ask a password on: a tool must not wait for one.
        p.setChildProcessModifier([] { ::setsid(); });
        p.start(programm(name), argumente);
        if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return std::nullopt;
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    bool warteschlange(const QString &name, const QStringList &optionen = {})
    {
        return lauf(QStringLiteral("lpadmin"),
                    QStringList{QStringLiteral("-p"), name, QStringLiteral("-v"),
                                QStringLiteral("file:///dev/null"), QStringLiteral("-E")}
                        + optionen)
            .has_value();
    }

    bool standard(const QString &name) const
    {
        return lauf(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name}).has_value();
    }

    // The queue's jobs as lpstat lists them: "completed", "not-completed" or "all".
    QStringList auftraege(const QString &name, const QString &welche) const
    {
        return woerter(
            lauf(QStringLiteral("lpstat"), {QStringLiteral("-W"), welche, QStringLiteral("-o"), name})
                .value_or(QString()));
    }

    // The scheduler hangs: it takes connections and answers nothing.
    void anhalten() { ::kill(static_cast<pid_t>(m_cupsd.processId()), SIGSTOP); }
    void weiter() { ::kill(static_cast<pid_t>(m_cupsd.processId()), SIGCONT); }

    QString protokoll()
    {
        QFile f(m_dir.filePath(QStringLiteral("log/error_log")));
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(m_cupsd.readAll() + f.readAll());
    }

    QString datei(const QString &name) const { return m_dir.filePath(name); }
    QString server() const { return m_socket; }
    QString spool() const { return m_dir.filePath(QStringLiteral("spool")); }
    // The documents of the jobs so far, oldest first.
    QStringList dokumente() const
    {
        return QDir(spool()).entryList({QStringLiteral("d*-001")}, QDir::Files, QDir::Name);
    }

    // Waits until `anzahl` more jobs of the queue are completed than `fertig` counted,
    // and gives the documents of jobs that came since `dokumente`.
    QStringList neueDokumente(const QString &name, int fertig, const QStringList &dokumente, int anzahl) const
    {
        QStringList neu;
        if (!QTest::qWaitFor(
                [&] { return auftraege(name, QStringLiteral("completed")).size() >= fertig + anzahl; },
                10000))
            return neu;
        for (const QString &d : this->dokumente()) {
            if (!dokumente.contains(d))
                neu << QDir(spool()).filePath(d);
        }
        return neu;
    }

    void schreiben(const QString &name, const QString &text)
    {
        QFile f(m_dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(text.toUtf8());
    }

private:
    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_cupsd;
};

// A printer of the school's kind that cannot print near the edge: 10 mm left, top and
// right, 20 mm at the bottom; it takes PDF as it is.
const char *const randPpd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "RAND.PPD"
*Manufacturer: "Uhr"
*Product: "(Rand)"
*ModelName: "Uhr Rand"
*ShortNickName: "Uhr Rand"
*NickName: "Uhr Rand"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Letter
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize Letter/Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion Letter/Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea A4/A4: "28.35 56.7 566.65 813.65"
*ImageableArea Letter/Letter: "28.35 56.7 583.65 763.65"
*DefaultPaperDimension: Letter
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/Letter: "612 792"
)ppd";

// A server that takes every connection and never says a word, as a hung scheduler.
class StummerDienst {
public:
    StummerDienst() = default;
    StummerDienst(const StummerDienst &) = delete;
    StummerDienst &operator=(const StummerDienst &) = delete;
    ~StummerDienst()
    {
        m_melder.reset();
        for (int fd : m_offen)
            ::close(fd);
        if (m_fd >= 0)
            ::close(m_fd);
    }

    bool lokal(const QString &pfad)
    {
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        const QByteArray p = pfad.toUtf8();
        if (p.size() >= static_cast<qsizetype>(sizeof a.sun_path))
            return false;
        std::copy(p.begin(), p.end(), a.sun_path);
        return lauschen(AF_UNIX, reinterpret_cast<const sockaddr *>(&a), sizeof a);
    }

    bool tcp()
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return lauschen(AF_INET, reinterpret_cast<const sockaddr *>(&a), sizeof a);
    }

    quint16 port() const
    {
        sockaddr_in a{};
        socklen_t l = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &l);
        return ntohs(a.sin_port);
    }
    int verbindungen() const { return static_cast<int>(m_offen.size()); }

private:
    bool lauschen(int familie, const sockaddr *a, socklen_t l)
    {
        m_fd = ::socket(familie, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd < 0 || ::bind(m_fd, a, l) != 0 || ::listen(m_fd, 16) != 0)
            return false;
        m_melder = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
        QObject::connect(m_melder.get(), &QSocketNotifier::activated, [this] {
            const int c = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (c >= 0)
                m_offen.push_back(c);
        });
        return true;
    }

    int m_fd = -1;
    std::vector<int> m_offen;
    std::unique_ptr<QSocketNotifier> m_melder;
};

// A port on 127.0.0.1 where nothing listens.
quint16 freierPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t l = sizeof a;
    ::bind(fd, reinterpret_cast<const sockaddr *>(&a), l);
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &l);
    ::close(fd);
    return ntohs(a.sin_port);
}

const std::string nichtGedruckt = "Das Arbeitsblatt wurde nicht gedruckt.\n\r";
const std::string loesungenNichtGedruckt = "Die Lösungen wurden nicht gedruckt.\n\r";

// The sheet on the screen, printed once through `drucker` as the child does it.
struct Druck {
    qint64 klick = 0;              // ms the click on "Ja" took
    qint64 antwort = -1;           // ms until the child knew, or -1
    qint64 stockung = 0;           // the GUI thread's longest stall, ms
    bool wartendGesperrt = false;  // "Drucken" disabled and "Bitte warten …" shown
    std::optional<MessageBox> meldung;
};

// `dann` answers the box that may follow (none: "OK").
Druck drucken(Form7 &f, TestKontext &t, SystemPrinter &drucker, std::optional<MessageBox::Answer> dann = {})
{
    Druck d;
    const std::size_t vorher = t.meldungen.count();
    // The window's own first paint is no part of the print.
    QTest::qWait(50);
    QSignalSpy fertig(&drucker, &Printer::finished);
    Herzschlag herz;
    QElapsedTimer uhr;
    uhr.start();
    t.meldungen.answer(MessageBox::Answer::Yes);
    if (dann)
        t.meldungen.answer(*dann);
    f.Befehl3->click();
    d.klick = uhr.elapsed();
    d.wartendGesperrt = !f.Befehl3->isEnabled() && f.wartehinweis->isVisible();
    // A real event loop: QTest::qWaitFor would sleep between its rounds.
    if (drucker.pending() ? fertig.wait(10000) : fertig.count() == 1)
        d.antwort = uhr.elapsed();
    d.stockung = herz.laengste();
    if (t.meldungen.count() > vorher + 1)
        d.meldung = t.meldungen.last();
    return d;
}

QString bericht(const Druck &d)
{
    return QStringLiteral("click %1 ms, told after %2 ms, longest stall %3 ms, box \"%4\"")
        .arg(d.klick)
        .arg(d.antwort)
        .arg(d.stockung)
        .arg(d.meldung ? QString::fromStdString(d.meldung->text) : QStringLiteral("none"));
}

// The box of a print that went wrong, as the child must see it: where the sheet was not
// printed it offers the PDF instead.
bool richtigeMeldung(const Druck &d, const std::string &text)
{
    const bool angebot = text.find(" nicht gedruckt.\n\r") != std::string::npos;
    return d.meldung && d.meldung->title == "VEK-Uhr: Arbeitsblatt" && d.meldung->text == text
        && d.meldung->buttons == (angebot ? MessageBox::Buttons::SaveAsPdfOk : MessageBox::Buttons::Ok)
        && d.meldung->defaultButton == MessageBox::Answer::Ok
        && d.meldung->icon == MessageBox::Icon::Information;
}
// The worksheet screen printing through the system's printer, as the program has it.
struct Arbeitsblatt {
    explicit Arbeitsblatt(const QByteArray &server, PrintLimits grenzen = {})
        : drucker(server, grenzen, &t.meldungen)
    {
        f.vomHauptfenster();
    }
    Druck drucken(std::optional<MessageBox::Answer> dann = {}) { return ::drucken(f, t, drucker, dann); }
    // "Klassensatz", answered "Drucken" for set 4711 of `anzahl` sheets of the kind shown;
    // true once the printer has told what became of it.
    bool satzDrucken(int anzahl)
    {
        QSignalSpy fertig(&drucker, &Printer::finished);
        satzdialoge.press(ClassSetAnswer::Action::Print, [anzahl](ClassSetAnswer &a) {
            a.count = anzahl;
            a.number = 4711;
        });
        f.Befehl7->click();
        return fertig.count() == 1 || fertig.wait(30000);
    }

    TestKontext t;
    SystemRandom zufall;
    SystemRandom satznummern;
    SystemPrinter drucker;
    RecordingSaveDialogs dialoge;
    RecordingClassSetDialogs satzdialoge;
    Form7 f{Kontext{t.m, zufall, t.meldungen, t.navigation, t.sprecher},
            drucker,
            dialoge,
            writeWholeFile,
            &satzdialoge,
            &satznummern};
};

// The words of the pages of set 4711, `anzahl` sheets `blatt`, as printed: the tasks, then
// the answers, each with its mark.
std::vector<QStringList> satzWoerter(Blatt blatt, int anzahl)
{
    const Klassensatz satz = klassensatz(4711, blatt, anzahl);
    std::vector<QStringList> seiten;
    for (const Ansicht ansicht : {Ansicht::Aufgaben, Ansicht::Loesungen}) {
        for (int nr = 1; nr <= anzahl; ++nr)
            seiten.push_back(
                woerter(druckblatt(blatt, satz.blaetter[static_cast<std::size_t>(nr - 1)], ansicht).lines)
                << QString::fromStdString(satzmarke(satz, nr, ansicht)));
    }
    return seiten;
}
}  // namespace

class TestDruckCups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void druckdienstOhneAntwortHaeltDasProgrammNichtAuf_data();
    void druckdienstOhneAntwortHaeltDasProgrammNichtAuf();
    void warteschlangeSagtWasMitDemBlattGeschieht_data();
    void warteschlangeSagtWasMitDemBlattGeschieht();
    void haengenderArbeiterWirdZurueckgelassen();
    void abgebrochenerAuftragWirdGemeldetUndZurueckgenommen_data();
    void abgebrochenerAuftragWirdGemeldetUndZurueckgenommen();
    void jedesDruckenIstEinFertigerAuftragMitDemBlatt();
    void gedrucktesBlattBleibtImPapier_data();
    void gedrucktesBlattBleibtImPapier();
    void klassensatzIstEinAuftragMitAllenSeiten_data();
    void klassensatzIstEinAuftragMitAllenSeiten();
    void klassensatzAnAbweisendeWarteschlangeBietetPdfAn();
    void zeitgrenzenBeginnenMitDenFertigenSeiten();
    void fortschrittAbbrechenDrucktNichts();
    void druckerWirdGewaehltWoEsMehrereGibt_data();
    void druckerWirdGewaehltWoEsMehrereGibt();

private:
    std::unique_ptr<EigenerDruckdienst> m_dienst;
    QTemporaryDir m_dir;
    int m_terminal = -1;
    int m_terminalSeite = -1;
};

void TestDruckCups::initTestCase()
{
    if (programm(QStringLiteral("cupsd")).isEmpty() || programm(QStringLiteral("lpadmin")).isEmpty())
        QSKIP("cupsd or lpadmin is not installed (cups-daemon, cups-client): "
              "the print round trip through CUPS is not tested; run scripts/install-deps");
    if (programm(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed; run scripts/install-deps");
    // A terminal that nobody answers, as behind a program started from one: libcups'
    // own password prompt would wait there for ever. Run from a shell, the test keeps
    // the shell's terminal instead.
    ::setsid();
    m_terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(m_terminal >= 0 && ::grantpt(m_terminal) == 0 && ::unlockpt(m_terminal) == 0);
    m_terminalSeite = ::open(::ptsname(m_terminal), O_RDWR);
    QVERIFY(m_terminalSeite >= 0);
    // Nothing of this machine's or this user's printer settings.
    for (const char *name : {"PRINTER", "LPDEST", "CUPS_SERVER"})
        qunsetenv(name);
    qputenv("CUPS_SERVERROOT", m_dir.path().toUtf8());
    qputenv("HOME", m_dir.path().toUtf8());

    m_dienst = std::make_unique<EigenerDruckdienst>();
    QVERIFY2(m_dienst->starten(), qPrintable(m_dienst->protokoll()));
    m_dienst->schreiben(QStringLiteral("rand.ppd"), QString::fromLatin1(randPpd));
    QVERIFY(m_dienst->warteschlange(
        QStringLiteral("a4"), {QStringLiteral("-o"), QStringLiteral("media-default=iso_a4_210x297mm")}));
    QVERIFY(
        m_dienst->warteschlange(QStringLiteral("letter"),
                                {QStringLiteral("-o"), QStringLiteral("media-default=na_letter_8.5x11in")}));
    QVERIFY(m_dienst->warteschlange(QStringLiteral("ohnepapier")));
    QVERIFY(m_dienst->warteschlange(QStringLiteral("rand"),
                                    {QStringLiteral("-P"), m_dienst->datei(QStringLiteral("rand.ppd"))}));
    QVERIFY(m_dienst->warteschlange(QStringLiteral("angehalten")));
    QVERIFY(m_dienst->lauf(QStringLiteral("cupsdisable"), {QStringLiteral("angehalten")}));
    QVERIFY(m_dienst->warteschlange(QStringLiteral("abweisend")));
    QVERIFY(m_dienst->lauf(QStringLiteral("cupsreject"), {QStringLiteral("abweisend")}));
    QVERIFY(m_dienst->warteschlange(QStringLiteral("anmeldung")));
}

void TestDruckCups::cleanupTestCase()
{
    // The terminal stays open until the process ends: closing it would hang up the test.
    m_dienst.reset();
}

// A hung, missing or unknown print server: the window goes on answering, and within
// about two seconds the child is told the truth.
void TestDruckCups::druckdienstOhneAntwortHaeltDasProgrammNichtAuf_data()
{
    QTest::addColumn<QString>("welt");
    QTest::addColumn<QString>("grund");
    QTest::addColumn<bool>("loesungen");  // the answers printed
    const QString antwortetNicht = QStringLiteral("Der Drucker antwortet nicht.");
    const QString keiner = QStringLiteral("Es ist kein Drucker eingerichtet.");
    QTest::newRow("stummer Dienst an einem Unix-Socket") << "stumm-unix" << antwortetNicht << false;
    QTest::newRow("stummer Dienst an 127.0.0.1") << "stumm-tcp" << antwortetNicht << false;
    QTest::newRow("Lösungen, stummer Dienst an 127.0.0.1") << "stumm-tcp" << antwortetNicht << true;
    QTest::newRow("Druckdienst mit seiner Warteschlange angehalten")
        << "angehalten" << antwortetNicht << false;
    QTest::newRow("Servername, den es nicht gibt") << "unbekannt" << antwortetNicht << false;
    QTest::newRow("kein Socket, wo der Dienst sein sollte") << "niemand-unix" << keiner << false;
    QTest::newRow("niemand hört an 127.0.0.1") << "niemand-tcp" << keiner << false;
    QTest::newRow("Druckdienst ohne Standarddrucker") << "ohne-standard" << keiner << false;
    QTest::newRow("Lösungen, Druckdienst ohne Standarddrucker") << "ohne-standard" << keiner << true;
}

void TestDruckCups::druckdienstOhneAntwortHaeltDasProgrammNichtAuf()
{
    QFETCH(QString, welt);
    QFETCH(QString, grund);
    QFETCH(bool, loesungen);
    QTemporaryDir ort;
    StummerDienst stumm;
    EigenerDruckdienst leer;
    QByteArray server;
    if (welt == QLatin1String("stumm-unix")) {
        server = ort.filePath(QStringLiteral("stumm.sock")).toUtf8();
        QVERIFY(stumm.lokal(QString::fromUtf8(server)));
    } else if (welt == QLatin1String("stumm-tcp")) {
        QVERIFY(stumm.tcp());
        server = "127.0.0.1:" + QByteArray::number(stumm.port());
    } else if (welt == QLatin1String("angehalten")) {
        QVERIFY(m_dienst->standard(QStringLiteral("a4")));
        server = m_dienst->server().toUtf8();
        m_dienst->anhalten();
    } else if (welt == QLatin1String("unbekannt")) {
        server = "drucker.uhr-test.invalid";
    } else if (welt == QLatin1String("niemand-unix")) {
        server = ort.filePath(QStringLiteral("fehlt.sock")).toUtf8();
    } else if (welt == QLatin1String("niemand-tcp")) {
        server = "127.0.0.1:" + QByteArray::number(freierPort());
    } else {
        QVERIFY(leer.starten());
        server = leer.server().toUtf8();
    }
    const QStringList dokumenteVorher = m_dienst->dokumente();

    Arbeitsblatt a(server);
    const Form7 &f = a.f;
    if (loesungen)
        f.Befehl5->click();
    const auto bildschirm = f.flaeche->lines();
    const Druck d = a.drucken();
    if (welt == QLatin1String("angehalten"))
        m_dienst->weiter();
    qInfo("%s", qPrintable(bericht(d)));
    QVERIFY2(d.klick < 100, qPrintable(bericht(d)));
    QVERIFY(d.wartendGesperrt);
    QVERIFY2(d.antwort >= 0 && d.antwort < 2500, qPrintable(bericht(d)));
    QVERIFY2(d.stockung < 100, qPrintable(bericht(d)));
    QVERIFY2(richtigeMeldung(d, (loesungen ? loesungenNichtGedruckt : nichtGedruckt) + grund.toStdString()),
             qPrintable(bericht(d)));
    if (welt.startsWith(QLatin1String("stumm")))
        QVERIFY(stumm.verbindungen() >= 1);
    // The program goes on with the sheet, and can print again.
    QVERIFY(f.isVisible());
    QVERIFY(f.Befehl3->isEnabled());
    QVERIFY(!f.wartehinweis->isVisible());
    QCOMPARE(f.flaeche->lines(), bildschirm);

    if (welt == QLatin1String("angehalten")) {
        // "Does not answer" is never followed by a print once the scheduler wakes up.
        QTest::qWait(1500);
        QCOMPARE(m_dienst->dokumente(), dokumenteVorher);
        QCOMPARE(m_dienst->auftraege(QStringLiteral("a4"), QStringLiteral("not-completed")), QStringList());
    }
}

// A queue that is stopped, rejects jobs or wants a login: the child learns which, and
// what of the sheet, its tasks or its answers; where the sheet did not get there the
// teacher can save it as PDF instead.
void TestDruckCups::warteschlangeSagtWasMitDemBlattGeschieht_data()
{
    QTest::addColumn<QString>("warteschlange");
    QTest::addColumn<bool>("loesungen");  // the answers printed
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<int>("auftraege");  // jobs the queue holds afterwards
    for (const bool loesungen : {false, true}) {
        const char *was = loesungen ? "Lösungen" : "Aufgaben";
        const QString wurde =
            loesungen ? QStringLiteral("Die Lösungen wurden") : QStringLiteral("Das Arbeitsblatt wurde");
        QTest::addRow("%s, angehaltene Warteschlange", was)
            << "angehalten" << loesungen
            << wurde
                   + " an den Drucker geschickt.\n\r"
                     "Der Drucker ist angehalten; das Blatt wartet, bis er wieder läuft."
            << 1;
        QTest::addRow("%s, Warteschlange weist Aufträge ab", was)
            << "abweisend" << loesungen
            << wurde + " nicht gedruckt.\n\rDer Drucker nimmt gerade keine Aufträge an." << 0;
        QTest::addRow("%s, Warteschlange verlangt Anmeldung", was)
            << "anmeldung" << loesungen << wurde + " nicht gedruckt.\n\rDer Drucker verlangt eine Anmeldung."
            << 0;
    }
}

void TestDruckCups::warteschlangeSagtWasMitDemBlattGeschieht()
{
    QFETCH(QString, warteschlange);
    QFETCH(bool, loesungen);
    QFETCH(QString, meldung);
    QFETCH(int, auftraege);
    QVERIFY(m_dienst->standard(warteschlange));
    const int vorher = m_dienst->auftraege(warteschlange, QStringLiteral("not-completed")).size();

    Arbeitsblatt a(m_dienst->server().toUtf8());
    const Ansicht ansicht = loesungen ? Ansicht::Loesungen : Ansicht::Aufgaben;
    if (loesungen)
        a.f.Befehl5->click();
    const QString pdf = m_dir.filePath(
        warteschlange + (loesungen ? QStringLiteral("-loesungen.pdf") : QStringLiteral(".pdf")));
    a.dialoge.answer(pdf.toStdString());
    const Druck d = a.drucken(MessageBox::Answer::SaveAsPdf);
    qInfo("%s", qPrintable(bericht(d)));
    QVERIFY2(d.antwort >= 0 && d.antwort < 2000, qPrintable(bericht(d)));
    QVERIFY2(d.stockung < 100, qPrintable(bericht(d)));
    QVERIFY2(richtigeMeldung(d, meldung.toStdString()), qPrintable(bericht(d)));
    QCOMPARE(a.t.meldungen.count(), std::size_t(2));
    const bool angebot = meldung.contains(QStringLiteral("nicht gedruckt"));
    QCOMPARE(a.dialoge.count(), std::size_t(angebot ? 1 : 0));
    QCOMPARE(QFile::exists(pdf), angebot);
    if (angebot)
        QCOMPARE(woerter(pdftotext(pdf, QStringLiteral("-raw"))),
                 woerter(druckblatt(Blatt::Blatt1, a.t.m.zahl, ansicht).lines));
    // No login dialog of anyone else's, and no other window.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible() || w == &a.f, qPrintable(w->metaObject()->className()));
    QCOMPARE(m_dienst->auftraege(warteschlange, QStringLiteral("not-completed")).size(), vorher + auftraege);
    QVERIFY(a.f.isVisible());
    QVERIFY(a.f.Befehl3->isEnabled());
}

// Where libcups cannot be interrupted, the program stops waiting at its own limit and
// leaves the worker behind: it can print again, and may end while the worker hangs.
void TestDruckCups::haengenderArbeiterWirdZurueckgelassen()
{
    StummerDienst stumm;
    QVERIFY(stumm.tcp());
    const QByteArray server = "127.0.0.1:" + QByteArray::number(stumm.port());
    auto a = std::make_unique<Arbeitsblatt>(server, PrintLimits{20000, 1000});
    for (int mal = 1; mal <= 2; ++mal) {
        const Druck d = a->drucken();
        qInfo("%s", qPrintable(bericht(d)));
        QVERIFY2(d.antwort >= 900 && d.antwort < 1500, qPrintable(bericht(d)));
        QVERIFY2(d.stockung < 100, qPrintable(bericht(d)));
        QVERIFY(richtigeMeldung(d, nichtGedruckt + "Der Drucker antwortet nicht."));
    }
    QCOMPARE(stumm.verbindungen(), 2);
    // A third print still on its way when the screen and the printer go.
    a->t.meldungen.answer(MessageBox::Answer::Yes);
    a->f.Befehl3->click();
    QTRY_COMPARE(stumm.verbindungen(), 3);
    a.reset();
    QTest::qWait(100);
}

// The connection to the print server breaks once the job is created: before the sheet,
// in its middle, or the server stops reading it. The child learns that the sheet was not
// printed and may save it as PDF, and no empty job is left waiting on the queue; a sheet
// that got there whose answer was lost prints without a word.
// Guards against a job cut after its creation being taken for printed, because libcups
// records no error for a broken connection, while an empty job waits on the queue.
void TestDruckCups::abgebrochenerAuftragWirdGemeldetUndZurueckgenommen_data()
{
    QTest::addColumn<IppZwischenstelle::Bruch>("bruch");
    QTest::addColumn<bool>("tcp");
    using B = IppZwischenstelle::Bruch;
    for (const bool tcp : {false, true}) {
        const char *const weg = tcp ? "über 127.0.0.1" : "über einen Unix-Socket";
        QTest::addRow("Verbindung reißt vor dem Blatt ab, %s", weg) << B::VorDemDokument << tcp;
        QTest::addRow("Verbindung reißt mitten im Blatt ab, %s", weg) << B::MittenImDokument << tcp;
        QTest::addRow("Druckdienst liest das Blatt nicht mehr, %s", weg) << B::Stocken << tcp;
        QTest::addRow("Verbindung hält, das Blatt kommt an, %s", weg) << B::Keiner << tcp;
        QTest::addRow("Blatt kommt an, die Antwort darauf nicht, %s", weg) << B::AntwortVerloren << tcp;
    }
}

void TestDruckCups::abgebrochenerAuftragWirdGemeldetUndZurueckgenommen()
{
    QFETCH(IppZwischenstelle::Bruch, bruch);
    QFETCH(bool, tcp);
    QVERIFY(m_dienst->standard(QStringLiteral("a4")));
    const int fertig = m_dienst->auftraege(QStringLiteral("a4"), QStringLiteral("completed")).size();
    const QStringList dokumenteVorher = m_dienst->dokumente();
    const QStringList wartendVorher =
        m_dienst->auftraege(QStringLiteral("a4"), QStringLiteral("not-completed"));
    QTemporaryDir ort;
    IppZwischenstelle zwischen(m_dienst->server(), bruch);
    QByteArray adresse = ort.filePath(QStringLiteral("zwischen.sock")).toUtf8();
    if (tcp) {
        QVERIFY(zwischen.tcp());
        adresse = "127.0.0.1:" + QByteArray::number(zwischen.port());
    } else {
        QVERIFY(zwischen.lokal(QString::fromUtf8(adresse)));
    }

    auto a = std::make_unique<Arbeitsblatt>(adresse);
    const QString pdf = ort.filePath(QStringLiteral("blatt.pdf"));
    a->dialoge.answer(pdf.toStdString());
    const Druck d = a->drucken(MessageBox::Answer::SaveAsPdf);
    qInfo("%s", qPrintable(bericht(d)));
    QVERIFY2(d.antwort >= 0 && d.antwort < 2500, qPrintable(bericht(d)));
    QVERIFY2(d.stockung < 100, qPrintable(bericht(d)));
    QVERIFY(a->f.Befehl3->isEnabled());
    const QStringList blatt = woerter(druckblatt(Blatt::Blatt1, a->t.m.zahl).lines);
    // Where the sheet got there it is printed, answer or not, and the child is told nothing.
    if (bruch == IppZwischenstelle::Bruch::Keiner || bruch == IppZwischenstelle::Bruch::AntwortVerloren) {
        QCOMPARE(zwischen.gebrochen(), bruch != IppZwischenstelle::Bruch::Keiner);
        QVERIFY2(!d.meldung, qPrintable(bericht(d)));
        const QStringList neu = m_dienst->neueDokumente(QStringLiteral("a4"), fertig, dokumenteVorher, 1);
        QCOMPARE(neu.size(), 1);
        QCOMPARE(woerter(pdftotext(neu.front(), QStringLiteral("-raw"))), blatt);
        return;
    }
    QVERIFY(zwischen.gebrochen());
    QVERIFY2(richtigeMeldung(d, nichtGedruckt + "Der Drucker hat das Blatt nicht angenommen."),
             qPrintable(bericht(d)));
    QCOMPARE(a->dialoge.count(), std::size_t(1));
    QCOMPARE(woerter(pdftotext(pdf, QStringLiteral("-raw"))), blatt);
    // Nothing waits on the queue, nothing comes out later.
    a.reset();
    QTest::qWait(500);
    QCOMPARE(m_dienst->auftraege(QStringLiteral("a4"), QStringLiteral("not-completed")), wartendVorher);
    QCOMPARE(m_dienst->dokumente(), dokumenteVorher);
}

// Every "Ja" must reach the printer as one finished job that carries the sheet, and the
// child gets no box for it.
void TestDruckCups::jedesDruckenIstEinFertigerAuftragMitDemBlatt()
{
    QVERIFY(m_dienst->standard(QStringLiteral("a4")));
    const int vorher = m_dienst->auftraege(QStringLiteral("a4"), QStringLiteral("completed")).size();
    const QStringList dokumenteVorher = m_dienst->dokumente();

    Arbeitsblatt a(m_dienst->server().toUtf8());
    a.f.Befehl4->click();
    for (int mal = 0; mal < 2; ++mal) {
        const Druck d = a.drucken();
        qInfo("%s", qPrintable(bericht(d)));
        QVERIFY2(d.antwort >= 0 && !d.meldung, qPrintable(bericht(d)));
        QVERIFY2(d.stockung < 100, qPrintable(bericht(d)));
    }
    QCOMPARE(a.t.meldungen.count(), std::size_t(2));  // the two questions, nothing else

    const QStringList neu = m_dienst->neueDokumente(QStringLiteral("a4"), vorher, dokumenteVorher, 2);
    QCOMPARE(neu.size(), 2);
    const QStringList erwartet = woerter(druckblatt(Blatt::Blatt2, a.t.m.zahl).lines);
    for (const QString &pfad : neu)
        QCOMPARE(woerter(pdftotext(pfad, QStringLiteral("-raw"))), erwartet);
}

// Through the scheduler, on the queue's own paper: one page, every word at least 5 mm
// inside it, and inside what the printer says it cannot print on.
void TestDruckCups::gedrucktesBlattBleibtImPapier_data()
{
    // clang-format off
    QTest::addColumn<QString>("warteschlange");
    QTest::addColumn<Blatt>("blatt");
    QTest::addColumn<QPageSize::PageSizeId>("papier");
    QTest::addColumn<QMarginsF>("rand");  // mm
    const QMarginsF fuenf(5, 5, 5, 5);
    const Blatt eins = Blatt::Blatt1;
    const Blatt zwei = Blatt::Blatt2;
    QTest::newRow("Blatt 1 auf einer rohen A4-Warteschlange") << "a4" << eins << QPageSize::A4 << fuenf;
    QTest::newRow("Blatt 2 auf einer rohen A4-Warteschlange") << "a4" << zwei << QPageSize::A4 << fuenf;
    QTest::newRow("Blatt 1 auf einer rohen Letter-Warteschlange") << "letter" << eins << QPageSize::Letter << fuenf;
    QTest::newRow("Blatt 2 auf einer rohen Letter-Warteschlange") << "letter" << zwei << QPageSize::Letter << fuenf;
    QTest::newRow("Blatt 2 auf einer rohen Warteschlange ohne Papierangabe (C-Locale)")
        << "ohnepapier" << zwei << QPageSize::A4 << fuenf;
    QTest::newRow("Blatt 2 auf Letter mit 10 und 20 mm Rand")
        << "rand" << zwei << QPageSize::Letter << QMarginsF(10, 10, 10, 20);
    // clang-format on
}

void TestDruckCups::gedrucktesBlattBleibtImPapier()
{
    QFETCH(QString, warteschlange);
    QFETCH(Blatt, blatt);
    QFETCH(QPageSize::PageSizeId, papier);
    QFETCH(QMarginsF, rand);
    QVERIFY(m_dienst->standard(warteschlange));
    const int vorher = m_dienst->auftraege(warteschlange, QStringLiteral("completed")).size();
    const QStringList dokumenteVorher = m_dienst->dokumente();

    Arbeitsblatt a(m_dienst->server().toUtf8());
    if (blatt == Blatt::Blatt2)
        a.f.Befehl4->click();
    const Druck d = a.drucken();
    QVERIFY2(d.antwort >= 0 && !d.meldung, qPrintable(bericht(d)));
    const QStringList neu = m_dienst->neueDokumente(warteschlange, vorher, dokumenteVorher, 1);
    QCOMPARE(neu.size(), 1);
    const QString pfad = neu.front();
    QCOMPARE(woerter(pdftotext(pfad, QStringLiteral("-raw"))), woerter(druckblatt(blatt, a.t.m.zahl).lines));
    const QString fehler = blattFehler(pdfSeiten(pdftotext(pfad, QStringLiteral("-bbox"))),
                                       QPageSize(papier).size(QPageSize::Point), rand);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
}

// "Drucken" in the dialog "Klassensatz" sends the whole set as one job: 2n pages, the
// tasks of sheets 1 to n, then their answers, each with its mark, on the queue's paper.
// Guards against a set sent sheet by sheet (a stack of jobs others' prints get between),
// pages lost or in the wrong order, or a set drawn differently from the one saved.
void TestDruckCups::klassensatzIstEinAuftragMitAllenSeiten_data()
{
    QTest::addColumn<QString>("warteschlange");
    QTest::addColumn<Blatt>("blatt");
    QTest::newRow("Blatt 1 auf A4") << "a4" << Blatt::Blatt1;
    QTest::newRow("Blatt 2 auf Letter mit 10 und 20 mm Rand") << "rand" << Blatt::Blatt2;
}

void TestDruckCups::klassensatzIstEinAuftragMitAllenSeiten()
{
    QFETCH(QString, warteschlange);
    QFETCH(Blatt, blatt);
    QVERIFY(m_dienst->standard(warteschlange));
    const int vorher = m_dienst->auftraege(warteschlange, QStringLiteral("completed")).size();
    const QStringList dokumenteVorher = m_dienst->dokumente();

    Arbeitsblatt a(m_dienst->server().toUtf8());
    if (blatt == Blatt::Blatt2)
        a.f.Befehl4->click();
    Herzschlag herz;
    QVERIFY(a.satzDrucken(3));
    QVERIFY2(herz.laengste() < 100, qPrintable(QString::number(herz.laengste())));
    QCOMPARE(a.t.meldungen.count(), std::size_t(0));
    QCOMPARE(a.satzdialoge.count(), std::size_t(1));
    QVERIFY(a.f.Befehl3->isEnabled());
    QVERIFY(a.f.Befehl7->isEnabled());
    QVERIFY(!a.f.wartehinweis->isVisible());

    const QStringList neu = m_dienst->neueDokumente(warteschlange, vorher, dokumenteVorher, 1);
    QCOMPARE(neu.size(), 1);
    QCOMPARE(m_dienst->auftraege(warteschlange, QStringLiteral("completed")).size(), vorher + 1);
    QCOMPARE(seitenWoerter(neu.front()), satzWoerter(blatt, 3));
    const QSizeF papier = QPageSize(warteschlange == QLatin1String("a4") ? QPageSize::A4 : QPageSize::Letter)
                              .size(QPageSize::Point);
    const QMarginsF rand =
        warteschlange == QLatin1String("a4") ? QMarginsF(5, 5, 5, 5) : QMarginsF(10, 10, 10, 20);
    for (const PdfSeite &seite : pdfSeiten(pdftotext(neu.front(), QStringLiteral("-bbox")))) {
        const QString fehler = blattFehler({seite}, papier, rand);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    }
}

// A queue that rejects jobs: the teacher is told that the set was not printed, and may
// save the very set as PDF instead; nothing waits on the queue.
// Guards against a set lost without a word, or a PDF offered that holds another set.
void TestDruckCups::klassensatzAnAbweisendeWarteschlangeBietetPdfAn()
{
    QVERIFY(m_dienst->standard(QStringLiteral("abweisend")));
    const QStringList wartendVorher =
        m_dienst->auftraege(QStringLiteral("abweisend"), QStringLiteral("not-completed"));
    Arbeitsblatt a(m_dienst->server().toUtf8());
    const QString pdf = m_dir.filePath(QStringLiteral("abgewiesener-satz.pdf"));
    a.dialoge.answer(pdf.toStdString());
    a.t.meldungen.answer(MessageBox::Answer::SaveAsPdf);
    QVERIFY(a.satzDrucken(3));
    QCOMPARE(a.t.meldungen.count(), std::size_t(1));
    const MessageBox &m = a.t.meldungen.last();
    QCOMPARE(m.title, std::string("VEK-Uhr: Klassensatz"));
    QCOMPARE(m.text, std::string("Der Klassensatz wurde nicht gedruckt.\n\r"
                                 "Der Drucker nimmt gerade keine Aufträge an."));
    QCOMPARE(m.buttons, MessageBox::Buttons::SaveAsPdfOk);
    QCOMPARE(a.dialoge.count(), std::size_t(1));
    QCOMPARE(a.dialoge.asked().front().fileName, std::string("Klassensatz-4711-Blatt-1.pdf"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pdf) && a.f.Befehl7->isEnabled(), 30000);
    QCOMPARE(seitenWoerter(pdf), satzWoerter(Blatt::Blatt1, 3));
    QCOMPARE(m_dienst->auftraege(QStringLiteral("abweisend"), QStringLiteral("not-completed")),
             wartendVorher);
}

// Pages that take longer to make than the print server may take to answer still print:
// the server's limits start once they are made.
// Guards against limits that run from the click, so that a large set on a slow machine
// were told "Der Drucker antwortet nicht." and never printed.
void TestDruckCups::zeitgrenzenBeginnenMitDenFertigenSeiten()
{
    QVERIFY(m_dienst->standard(QStringLiteral("a4")));
    const int vorher = m_dienst->auftraege(QStringLiteral("a4"), QStringLiteral("completed")).size();
    const QStringList dokumenteVorher = m_dienst->dokumente();
    const PrintLimits grenzen;
    const int seiten = 8;
    const auto proSeite = std::chrono::milliseconds(grenzen.program / 4);
    const PrintDocument blatt =
        druckblatt(Blatt::Blatt1, klassensatz(4711, Blatt::Blatt1, 1).blaetter.front());
    PrintPages langsam{"langsam", seiten, [blatt, proSeite](int i) {
                           std::this_thread::sleep_for(proSeite);
                           return PrintPage{blatt, "Seite " + std::to_string(i + 1)};
                       }};
    TestKontext t;
    SystemPrinter drucker(m_dienst->server().toUtf8(), grenzen, &t.meldungen);
    QSignalSpy fertig(&drucker, &Printer::finished);
    QSignalSpy gemacht(&drucker, &Printer::making);
    Herzschlag herz;
    QElapsedTimer uhr;
    uhr.start();
    drucker.print(langsam);
    QVERIFY(fertig.wait(30000));
    QVERIFY2(uhr.elapsed() > 2 * grenzen.program, qPrintable(QString::number(uhr.elapsed())));
    QCOMPARE(fertig.front().front().value<PrintResult>(), PrintResult::Printed);
    QVERIFY2(herz.laengste() < 100, qPrintable(QString::number(herz.laengste())));
    // Told from the first page to the last.
    QCOMPARE(gemacht.size(), seiten + 1);
    QCOMPARE(gemacht.front(), (QList<QVariant>{0, seiten}));
    QCOMPARE(gemacht.back(), (QList<QVariant>{seiten, seiten}));
    const QStringList neu = m_dienst->neueDokumente(QStringLiteral("a4"), vorher, dokumenteVorher, 1);
    QCOMPARE(neu.size(), 1);
    QCOMPARE(static_cast<int>(seitenWoerter(neu.front()).size()), seiten);
}

// A set that takes a while to make for the printer shows how far it is, with
// "Abbrechen"; cancelled, nothing is printed, now or later, and the screen prints again.
// Guards against a cancel that still sends the set, or leaves the buttons disabled.
void TestDruckCups::fortschrittAbbrechenDrucktNichts()
{
    QVERIFY(m_dienst->standard(QStringLiteral("a4")));
    const int vorher = m_dienst->auftraege(QStringLiteral("a4"), QStringLiteral("completed")).size();
    const QStringList dokumenteVorher = m_dienst->dokumente();
    const QStringList wartendVorher =
        m_dienst->auftraege(QStringLiteral("a4"), QStringLiteral("not-completed"));
    Arbeitsblatt a(m_dienst->server().toUtf8());
    a.f.fortschrittNach(0);
    QSignalSpy fertig(&a.drucker, &Printer::finished);
    a.satzdialoge.press(ClassSetAnswer::Action::Print, [](ClassSetAnswer &s) { s.count = 40; });
    a.f.Befehl7->click();
    QTRY_VERIFY_WITH_TIMEOUT(a.f.Befehl8->isVisible(), 10000);
    QVERIFY(a.f.fortschritt->isVisible());
    QVERIFY(a.f.fortschritt->value() < 80);
    QVERIFY(!a.f.Befehl3->isEnabled());
    QVERIFY(!a.f.Befehl7->isEnabled());
    a.f.Befehl8->click();
    QCOMPARE(fertig.size(), 1);
    QCOMPARE(fertig.front().front().value<PrintResult>(), PrintResult::Cancelled);
    QVERIFY(!a.f.Befehl8->isVisible());
    QVERIFY(!a.f.fortschritt->isVisible());
    QVERIFY(a.f.Befehl3->isEnabled());
    QVERIFY(a.f.Befehl7->isEnabled());
    QTest::qWait(1500);
    QCOMPARE(a.t.meldungen.count(), std::size_t(0));
    QCOMPARE(m_dienst->dokumente(), dokumenteVorher);
    QCOMPARE(m_dienst->auftraege(QStringLiteral("a4"), QStringLiteral("not-completed")), wartendVorher);

    // The next print goes through.
    const Druck d = a.drucken();
    QVERIFY2(d.antwort >= 0 && !d.meldung, qPrintable(bericht(d)));
    QCOMPARE(m_dienst->neueDokumente(QStringLiteral("a4"), vorher, dokumenteVorher, 1).size(), 1);
}

// A print server of a school: where it has several printers "Drucken" asks which, the
// default preselected, after the question whether to print; the teacher's choice holds
// for the run. With one printer nothing is asked.
// Guards against "Es ist kein Drucker eingerichtet." where the server has printers but
// no default, a question where there is nothing to choose, the server's default
// preselected over the user's own (lpoptions -d), and a print where the teacher
// cancelled the choice.
void TestDruckCups::druckerWirdGewaehltWoEsMehrereGibt_data()
{
    QTest::addColumn<QStringList>("warteschlangen");
    QTest::addColumn<QString>("standard");  // the server's default, if any
    QTest::addColumn<QString>("benutzer");  // the user's own default, lpoptions -d
    QTest::addColumn<int>("vorgewaehlt");   // in the list, -1 for none; no list: -2
    QTest::addColumn<int>("gewaehlt");      // what the teacher chooses, -1 for "Abbrechen"
    QTest::addColumn<QString>("gedruckt");  // where the sheet comes out, empty: nowhere
    const QStringList drei{QStringLiteral("klasse3a"), QStringLiteral("lehrerzimmer"),
                           QStringLiteral("bibliothek")};
    const QStringList einer{QStringLiteral("lehrerzimmer")};
    QTest::newRow("ein Drucker, kein Standard") << einer << ""
                                                << "" << -2 << -1 << "lehrerzimmer";
    QTest::newRow("ein Drucker, der Standard ist") << einer << "lehrerzimmer"
                                                   << "" << -2 << -1 << "lehrerzimmer";
    QTest::newRow("drei Drucker, kein Standard") << drei << ""
                                                 << "" << -1 << 2 << "lehrerzimmer";
    QTest::newRow("drei Drucker, Standard vorgewählt") << drei << "klasse3a"
                                                       << "" << 1 << 1 << "klasse3a";
    QTest::newRow("drei Drucker, eigener Standard vor dem des Servers")
        << drei << "klasse3a"
        << "bibliothek" << 0 << 0 << "bibliothek";
    QTest::newRow("drei Drucker, Wahl abgebrochen") << drei << "klasse3a"
                                                    << "" << 1 << -1 << "";
}

void TestDruckCups::druckerWirdGewaehltWoEsMehrereGibt()
{
    QFETCH(QStringList, warteschlangen);
    QFETCH(QString, standard);
    QFETCH(QString, benutzer);
    QFETCH(int, vorgewaehlt);
    QFETCH(int, gewaehlt);
    QFETCH(QString, gedruckt);
    EigenerDruckdienst schule;
    QVERIFY2(schule.starten(), qPrintable(schule.protokoll()));
    for (const QString &name : warteschlangen)
        QVERIFY(schule.warteschlange(name));
    if (!standard.isEmpty())
        QVERIFY(schule.standard(standard));
    // The user's own default lives in this process's home and server root, both the
    // test's folder; it goes with the row.
    const QStringList eigene{m_dir.filePath(QStringLiteral("lpoptions")),
                             m_dir.filePath(QStringLiteral(".cups/lpoptions"))};
    const auto aufraeumen = qScopeGuard([&] {
        for (const QString &datei : eigene)
            QFile::remove(datei);
    });
    if (!benutzer.isEmpty())
        QVERIFY(schule.lauf(QStringLiteral("lpoptions"), {QStringLiteral("-d"), benutzer}));

    Arbeitsblatt a(schule.server().toUtf8());
    // "Nein" to the question whether to print: no printer is asked for.
    a.t.meldungen.answer(MessageBox::Answer::No);
    a.f.Befehl3->click();
    QTest::qWait(300);
    QVERIFY(a.t.meldungen.choicesShown().empty());
    QVERIFY(!a.drucker.pending());

    if (gewaehlt >= 0 || vorgewaehlt >= -1)
        a.t.meldungen.choice(gewaehlt >= 0 ? std::optional<std::size_t>(gewaehlt) : std::nullopt);
    const Druck d = a.drucken();
    qInfo("%s", qPrintable(bericht(d)));
    QVERIFY2(d.antwort >= 0 && !d.meldung, qPrintable(bericht(d)));
    QVERIFY2(d.stockung < 100, qPrintable(bericht(d)));
    QVERIFY(a.f.Befehl3->isEnabled());
    const std::vector<ChoiceBox> &gefragt = a.t.meldungen.choicesShown();
    if (vorgewaehlt == -2) {
        QVERIFY(gefragt.empty());
    } else {
        QCOMPARE(gefragt.size(), std::size_t(1));
        QCOMPARE(gefragt.front().title, std::string("VEK-Uhr: Drucker"));
        QCOMPARE(gefragt.front().text, std::string("Auf welchem Drucker drucken?"));
        // In the order of their names.
        std::vector<std::string> namen;
        for (const QString &name : warteschlangen)
            namen.push_back(name.toStdString());
        std::sort(namen.begin(), namen.end());
        QCOMPARE(gefragt.front().items, namen);
        QCOMPARE(gefragt.front().preselected,
                 vorgewaehlt >= 0 ? std::optional<std::size_t>(vorgewaehlt) : std::nullopt);
    }
    const auto fertige = [&](const QString &name) {
        return schule.auftraege(name, QStringLiteral("completed")).size();
    };
    if (gedruckt.isEmpty()) {
        QTest::qWait(500);
        for (const QString &name : warteschlangen)
            QCOMPARE(schule.auftraege(name, QStringLiteral("all")), QStringList());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(fertige(gedruckt), 1, 10000);
    // Asked once for the run: the next print goes to the same printer without a word.
    const Druck wieder = a.drucken();
    QVERIFY2(wieder.antwort >= 0 && !wieder.meldung, qPrintable(bericht(wieder)));
    QCOMPARE(a.t.meldungen.choicesShown().size(), gefragt.size());
    QTRY_COMPARE_WITH_TIMEOUT(fertige(gedruckt), 2, 10000);
    for (const QString &name : warteschlangen) {
        if (name != gedruckt)
            QCOMPARE(schule.auftraege(name, QStringLiteral("all")), QStringList());
    }
}

QTEST_MAIN(TestDruckCups)
#include "tst_druck_cups.moc"
