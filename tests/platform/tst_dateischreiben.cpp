// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// Writing a file where the world gets in the way, made real: a write-protected medium and
// a full one are small tmpfs mounts in the test's own mount namespace (as root, or as an
// ordinary user in a user namespace of its own); a write-protected folder and a folder of
// someone else are refused by the kernel's permission checks, also for root, whose right
// to override them this thread gives up for the while.
#include "platform/whole_file.h"
#include "tests/support/ohne_vorrecht.h"
#include "tests/worksheets/pdf_text.h"
#include "ui/printer.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why the test has no mount namespace of its own; empty when it has one.
QString ohneNamensraum;

bool schreibe(const char *pfad, const QByteArray &text)
{
    const int fd = ::open(pfad, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.constData(), static_cast<std::size_t>(text.size())) == text.size();
    ::close(fd);
    return ok;
}

// Before any thread starts (a user namespace wants the process alone): mounts of this
// test's own, seen by nobody else and gone with it.
QString eigenerNamensraum()
{
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return QStringLiteral("no mount namespace (%1)")
                .arg(QString::fromLocal8Bit(std::strerror(errno)));
        if (!schreibe("/proc/self/setgroups", "deny")
            || !schreibe("/proc/self/uid_map", QByteArray("0 ") + QByteArray::number(uid) + " 1")
            || !schreibe("/proc/self/gid_map", QByteArray("0 ") + QByteArray::number(gid) + " 1"))
            return QStringLiteral("no user namespace mapping (%1)")
                .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("mounts not private (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return {};
}

// A tmpfs of 64 KiB at `ordner`, as long as it lives.
class KleinerDatentraeger {
public:
    explicit KleinerDatentraeger(const QString &ordner)
        : m_ordner(QFile::encodeName(ordner))
    {
        QDir().mkpath(ordner);
        m_da =
            ::mount("tmpfs", m_ordner.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") == 0;
    }
    ~KleinerDatentraeger()
    {
        if (m_da)
            ::umount2(m_ordner.constData(), MNT_DETACH);
    }
    bool da() const { return m_da; }
    bool schreibgeschuetzt()
    {
        return ::mount(nullptr, m_ordner.constData(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                       nullptr)
            == 0;
    }
    // Fills it up to the last byte.
    bool fuellen()
    {
        const QByteArray pfad = m_ordner + "/fuellung";
        const int fd = ::open(pfad.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'x');
        while (::write(fd, block.constData(), static_cast<std::size_t>(block.size())) > 0) {}
        const bool voll = errno == ENOSPC;
        // The last, partial block too.
        while (::write(fd, "x", 1) > 0) {}
        ::close(fd);
        return voll;
    }

private:
    QByteArray m_ordner;
    bool m_da = false;
};

QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

bool anlegen(const QString &pfad, const QByteArray &text)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

QStringList eintraege(const QString &ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// What stands in the way of writing a file.
enum class Welt {
    OrdnerFehlt,
    NameIstOrdner,
    NameZuLang,
    Schreibgeschuetzt,
    Voll,
    OrdnerOhneSchreibrecht,
    FremderOrdner
};
}  // namespace

Q_DECLARE_METATYPE(Welt)

class TestDateischreiben : public QObject {
    Q_OBJECT
private slots:
    void init();
    void neueDateiIstGanzDa();
    void vorhandeneDateiWirdErsetztUndBehaeltIhreRechte();
    void pdfIstDieSeiteDesDruckers();
    void fehlerSagenDenGrundAufDeutschUndLassenNichtsZurueck_data();
    void fehlerSagenDenGrundAufDeutschUndLassenNichtsZurueck();

private:
    std::optional<QTemporaryDir> m_dir;
};

void TestDateischreiben::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

void TestDateischreiben::neueDateiIstGanzDa()
{
    const QByteArray daten(200000, 'p');
    const QString pfad = m_dir->filePath(QStringLiteral("Arbeitsblatt-1.pdf"));
    QCOMPARE(writeWholeFile(pfad.toStdString(), daten), std::nullopt);
    QCOMPARE(inhalt(pfad), daten);
    // Nothing of the way there is left.
    QCOMPARE(eintraege(m_dir->path()), QStringList{QStringLiteral("Arbeitsblatt-1.pdf")});
    // With the permissions of any new file of the user's.
    const mode_t maske = ::umask(022);
    ::umask(maske);
    struct stat st {};
    QVERIFY(::stat(QFile::encodeName(pfad).constData(), &st) == 0);
    QCOMPARE(int(st.st_mode & 07777), int(0666 & ~maske));
}

// The dialog asked before replacing: the new sheet takes the old one's place, and a file
// the teacher kept private stays private.
void TestDateischreiben::vorhandeneDateiWirdErsetztUndBehaeltIhreRechte()
{
    const QString pfad = m_dir->filePath(QStringLiteral("Arbeitsblatt-2-Loesungen.pdf"));
    QVERIFY(anlegen(pfad, "alt"));
    QVERIFY(::chmod(QFile::encodeName(pfad).constData(), 0600) == 0);
    QCOMPARE(writeWholeFile(pfad.toStdString(), "neu"), std::nullopt);
    QCOMPARE(inhalt(pfad), QByteArray("neu"));
    struct stat st {};
    QVERIFY(::stat(QFile::encodeName(pfad).constData(), &st) == 0);
    QCOMPARE(int(st.st_mode & 07777), 0600);
    QCOMPARE(eintraege(m_dir->path()), QStringList{QStringLiteral("Arbeitsblatt-2-Loesungen.pdf")});
}

// The saved sheet is the A4 page the printer would get.
void TestDateischreiben::pdfIstDieSeiteDesDruckers()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed; run scripts/install-deps");
    PrintDocument d{"Arbeitsblatt", "ARIAL", 20, {TextLine::empty(), TextLine::at(13, "345 s = __min___s")}};
    d.lines[1].overlays = {{8, 10, "5"}, {13, 16, "45"}};
    const QString pfad = m_dir->filePath(QStringLiteral("Blätter/Arbeitsblatt-1.pdf"));
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("Blätter"))));
    QCOMPARE(savePdf(pfad.toStdString(), d, writeWholeFile), std::nullopt);
    const QString seite = m_dir->filePath(QStringLiteral("seite.pdf"));
    QVERIFY(anlegen(seite, pdfOf(d, {QPageSize(QPageSize::A4), {}})));
    const QString text = pdftotext(pfad, QStringLiteral("-bbox")).section(QStringLiteral("<doc>"), 1);
    QVERIFY(text.contains(QStringLiteral(">45</word>")));
    QCOMPARE(text, pdftotext(seite, QStringLiteral("-bbox")).section(QStringLiteral("<doc>"), 1));
    const QString fehler =
        blattFehler(pdfSeiten(pdftotext(pfad, QStringLiteral("-bbox"))),
                    QPageSize(QPageSize::A4).size(QPageSize::Point), QMarginsF(5, 5, 5, 5));
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
}

// The system's own English text would tell a teacher nothing; half a file would look
// saved and open as nothing; a full disk must not eat the sheet saved there before.
void TestDateischreiben::fehlerSagenDenGrundAufDeutschUndLassenNichtsZurueck_data()
{
    // clang-format off
    QTest::addColumn<Welt>("welt");
    QTest::addColumn<QString>("grund");
    QTest::newRow("Ordner fehlt") << Welt::OrdnerFehlt << "Der Ordner fehlt.";
    QTest::newRow("Name ist ein Ordner") << Welt::NameIstOrdner << "Unter diesem Namen gibt es schon einen Ordner.";
    QTest::newRow("Name zu lang") << Welt::NameZuLang << "Der Dateiname ist zu lang.";
    QTest::newRow("schreibgeschützter Datenträger") << Welt::Schreibgeschuetzt << "Der Ordner ist schreibgeschützt.";
    QTest::newRow("voller Datenträger") << Welt::Voll << "Der Datenträger ist voll.";
    QTest::newRow("eigener Ordner ohne Schreibrecht") << Welt::OrdnerOhneSchreibrecht << "Der Ordner ist schreibgeschützt.";
    QTest::newRow("Ordner eines anderen") << Welt::FremderOrdner << "Keine Berechtigung.";
    // clang-format on
}

void TestDateischreiben::fehlerSagenDenGrundAufDeutschUndLassenNichtsZurueck()
{
    QFETCH(Welt, welt);
    QFETCH(QString, grund);
    QString ordner = m_dir->filePath(QStringLiteral("Dokumente"));
    QString name = QStringLiteral("Arbeitsblatt-2.pdf");
    QVERIFY(QDir().mkpath(ordner));
    std::optional<KleinerDatentraeger> datentraeger;
    std::optional<OhneVorrecht> ohneVorrecht;
    bool vorhanden = false;  // a sheet saved there before
    const auto einhaengen = [&] {
        if (!ohneNamensraum.isEmpty())
            return false;
        datentraeger.emplace(ordner);
        return datentraeger->da();
    };
    switch (welt) {
    case Welt::OrdnerFehlt:
        ordner += QStringLiteral("/Blätter");
        break;
    case Welt::NameIstOrdner:
        QVERIFY(QDir().mkpath(ordner + QLatin1Char('/') + name));
        break;
    case Welt::NameZuLang:
        name = QString(300, QLatin1Char('a')) + QStringLiteral(".pdf");
        break;
    case Welt::Schreibgeschuetzt:
        if (!einhaengen())
            QSKIP(qPrintable(QStringLiteral("no tmpfs of the test's own: ") + ohneNamensraum));
        QVERIFY(anlegen(ordner + QLatin1Char('/') + name, "alt"));
        vorhanden = true;
        QVERIFY(datentraeger->schreibgeschuetzt());
        break;
    case Welt::Voll:
        if (!einhaengen())
            QSKIP(qPrintable(QStringLiteral("no tmpfs of the test's own: ") + ohneNamensraum));
        QVERIFY(anlegen(ordner + QLatin1Char('/') + name, "alt"));
        vorhanden = true;
        QVERIFY(datentraeger->fuellen());
        break;
    case Welt::OrdnerOhneSchreibrecht:
        QVERIFY(::chmod(QFile::encodeName(ordner).constData(), 0555) == 0);
        ohneVorrecht.emplace();
        break;
    case Welt::FremderOrdner:
        // Root gives the folder away; an ordinary user has the system's folders.
        if (::geteuid() != 0 || ::chown(QFile::encodeName(ordner).constData(), 65534, 65534) != 0) {
            ordner = QStringLiteral("/");
            QVERIFY(::access("/", W_OK) != 0);
        }
        ohneVorrecht.emplace();
        break;
    }
    if (ohneVorrecht && ::geteuid() == 0)
        QVERIFY2(ohneVorrecht->aktiv(), "root's right to override permissions was not given up");
    const QStringList vorher = eintraege(ordner);

    const QString pfad = ordner + QLatin1Char('/') + name;
    const std::optional<std::string> fehler = writeWholeFile(pfad.toStdString(), QByteArray(100000, 'p'));
    QVERIFY(fehler.has_value());
    QCOMPARE(QString::fromStdString(*fehler), grund);
    QCOMPARE(eintraege(ordner), vorher);
    if (vorhanden)
        QCOMPARE(inhalt(pfad), QByteArray("alt"));
    ohneVorrecht.reset();
    if (welt == Welt::OrdnerOhneSchreibrecht)
        ::chmod(QFile::encodeName(ordner).constData(), 0755);
}

int main(int argc, char *argv[])
{
    ohneNamensraum = eigenerNamensraum();
    QGuiApplication app(argc, argv);
    TestDateischreiben test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dateischreiben.moc"
