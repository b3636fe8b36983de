// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// Qt's own save dialog, driven as a teacher uses it, with the German texts the program
// loads at its start.
#include "app/programmstart.h"
#include "ui/save_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// Runs `schritt` on the modal T as soon as one is open. Where none opens within ten
// seconds, whatever is open is closed: the test fails instead of hanging.
template<class T>
void sobaldOffen(std::function<void(T *)> schritt)
{
    // The function returns at once, so it has to be called before the call that opens the dialog
    // and blocks. The timer belongs to the application and keeps firing inside the dialog's own
    // event loop, which is where `schritt` then runs.
    auto *uhr = new QTimer(qApp);
    // Shared, because the lambda below still reads it long after this function has returned.
    auto seit = std::make_shared<QElapsedTimer>();
    seit->start();
    QObject::connect(uhr, &QTimer::timeout, [uhr, seit, schritt] {
        auto *offen = qobject_cast<T *>(QApplication::activeModalWidget());
        // The cast gives null both when nothing is open and when the open dialog is of another
        // type; either way the timer keeps looking until the time is up.
        if (!offen && seit->elapsed() < 10000)
            return;
        // Stopped before `schritt` runs: a step may open a further dialog with its own event loop,
        // where a running timer would start the same step again. deleteLater() is needed because
        // the timer is still inside its own signal.
        uhr->stop();
        uhr->deleteLater();
        if (offen) {
            schritt(offen);
            return;
        }
        // Dialogs can lie on top of each other, so the active one is ended again and again until
        // none is left and the blocked call can return.
        while (QWidget *w = QApplication::activeModalWidget()) {
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
            else
                w->close();
        }
        // Records the failure under the name of the awaited class, but leaves this lambda only;
        // the test itself goes on once its call returns.
        QFAIL(T::staticMetaObject.className());
    });
    uhr->start(10);
}

// The button of `dialog` with this text (accelerator marks left out).
QAbstractButton *knopf(QWidget *dialog, const QString &text)
{
    // text() returns a copy, so taking out the marks leaves the button itself unchanged. Hidden
    // buttons are passed over, since a teacher could not click them.
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
        if (b->isVisible() && b->text().remove(QLatin1Char('&')) == text)
            return b;
    }
    return nullptr;
}

// Sorted, because the order of the buttons in the box differs from desktop to desktop. Without a
// button box the list is empty.
QStringList knopftexte(QWidget *dialog)
{
    QStringList texte;
    if (auto *leiste = dialog->findChild<QDialogButtonBox *>())
        for (QAbstractButton *b : leiste->buttons())
            texte << b->text().remove(QLatin1Char('&'));
    texte.sort();
    return texte;
}

// Everything the dialog says in its labels.
QStringList beschriftungen(QWidget *dialog)
{
    QStringList texte;
    for (QLabel *l : dialog->findChildren<QLabel *>())
        if (l->isVisible() && !l->text().isEmpty())
            texte << l->text().remove(QLatin1Char('&'));
    return texte;
}

// What was seen while the dialog was open, to be compared after ask() has returned. A failing
// check inside the callback would leave only the callback, with the dialog still open.
struct Gesehen {
    QString titel, ordner, name, filter;
    QStringList knoepfe, beschriftungen;
    bool modal = false, eigener = false, speichern = false, nurNamen = false;
    QWidget *eltern = nullptr;
};

void ansehen(QFileDialog *d, Gesehen &g)
{
    g.titel = d->windowTitle();
    g.ordner = d->directory().absolutePath();
    // The object name Qt gives the name field in its own dialog; the tests that type find the
    // field in the same way.
    g.name = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
    g.filter = d->selectedNameFilter();
    g.knoepfe = knopftexte(d);
    g.beschriftungen = beschriftungen(d);
    g.modal = d->isModal();
    g.eigener = d->testOption(QFileDialog::DontUseNativeDialog);
    g.speichern = d->acceptMode() == QFileDialog::AcceptSave;
    // The list view shows names alone, while the detail view adds columns for size and date.
    g.nurNamen = d->viewMode() == QFileDialog::List;
    g.eltern = d->parentWidget();
}

// A missing button is recorded as a failure with its text and leaves only this helper, not the
// calling step.
void klicken(QWidget *dialog, const QString &text)
{
    QAbstractButton *b = knopf(dialog, text);
    QVERIFY2(b, qPrintable(text));
    // click() returns only when everything it sets off is done. If saving brings up a question,
    // that question is opened and answered within this call.
    b->click();
}

}  // namespace

// Each test first arms a step with sobaldOffen() and then calls ask(), which blocks while the
// dialog is open; the step works the dialog from inside that call. What it saw is checked
// afterwards.
class TestSpeicherdialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void schlaegtDenNamenImOrdnerVorAufDeutsch();
    void getippterNameBekommtDieEndung();
    // Guards against a name with double quotes saved under another name without a word:
    // Qt's dialog reads `Blatt "Uhr" Klasse 3a.pdf` as a list of names and keeps "Uhr".
    void nameMitAnfuehrungszeichenBleibtGanz_data();
    void nameMitAnfuehrungszeichenBleibtGanz();
    void abbrechenGibtKeinenPfad();
    void vorhandeneDateiNurNachRueckfrage_data();
    void vorhandeneDateiNurNachRueckfrage();
    void ohneDokumentenordnerDasHeimatverzeichnis();

private:
    // Reads the folder of the current test, so init() must have run before.
    SaveQuestion frage() const
    {
        return {"Als PDF speichern", m_dir->path().toStdString(), "Arbeitsblatt-2.pdf", "PDF-Dokumente",
                "pdf"};
    }
    std::unique_ptr<QWidget> m_fenster;
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs once before the tests. If the German texts cannot be loaded, Qt Test runs none of them, as
// they find buttons by their German names.
void TestSpeicherdialog::initTestCase()
{
    QVERIFY2(qtTexteDeutsch(*qApp), "qtbase_de.qm is not installed");
}

// Runs before each test and each data row, so a file made by one row cannot bring up the overwrite
// question in the next.
void TestSpeicherdialog::init()
{
    m_fenster = std::make_unique<QWidget>();
    m_fenster->setWindowTitle(QStringLiteral("Arbeitsblatt"));
    m_fenster->show();
    // ask() is given no parent window, yet the first test expects the dialog to belong to this
    // one, so it has to be the active window.
    QApplication::setActiveWindow(m_fenster.get());
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// The same dialog on every desktop, over the worksheet, in German, in the folder and
// with the name the teacher expects.
void TestSpeicherdialog::schlaegtDenNamenImOrdnerVorAufDeutsch()
{
    Gesehen g;
    sobaldOffen<QFileDialog>([&](QFileDialog *d) {
        ansehen(d, g);
        klicken(d, QStringLiteral("Speichern"));
    });
    // `g` is captured by reference, which holds because the step runs while ask() is still on the
    // stack.
    QtSaveDialogs dialoge;
    const std::optional<std::string> pfad = dialoge.ask(frage());
    QCOMPARE(g.titel, QStringLiteral("Als PDF speichern"));
    QVERIFY(g.modal);
    QVERIFY(g.eigener);
    QVERIFY(g.speichern);
    // No "bytes" or "Dec" of an English system.
    QVERIFY(g.nurNamen);
    QCOMPARE(g.eltern, m_fenster.get());
    // Both sides go through QDir, so that they are compared in the same form.
    QCOMPARE(g.ordner, QDir(m_dir->path()).absolutePath());
    QCOMPARE(g.name, QStringLiteral("Arbeitsblatt-2.pdf"));
    QCOMPARE(g.filter, QStringLiteral("PDF-Dokumente (*.pdf)"));
    QCOMPARE(g.knoepfe, (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("Speichern")}));
    for (const QString &text :
         {QStringLiteral("Suchen in:"), QStringLiteral("Dateiname:"), QStringLiteral("Dateien des Typs:")})
        QVERIFY2(g.beschriftungen.contains(text), qPrintable(g.beschriftungen.join(QLatin1Char('|'))));
    QVERIFY(pfad.has_value());
    QCOMPARE(QString::fromStdString(*pfad), m_dir->filePath(QStringLiteral("Arbeitsblatt-2.pdf")));
}

void TestSpeicherdialog::getippterNameBekommtDieEndung()
{
    sobaldOffen<QFileDialog>([](QFileDialog *d) {
        auto *feld = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // With everything selected, the first key replaces the proposed name; otherwise the typed
        // text would be added to "Arbeitsblatt-2.pdf".
        feld->selectAll();
        // Typed key by key; QTest types ASCII only.
        for (const QChar c : QStringLiteral("Blatt für Montag")) {
            // The field takes its text from the event's string, so the key code may stay unknown
            // for the other letters. 0xFC is "ü".
            QKeyEvent taste(QEvent::KeyPress, c == QChar(0xFC) ? Qt::Key_Udiaeresis : Qt::Key_unknown,
                            Qt::NoModifier, QString(c));
            QApplication::sendEvent(feld, &taste);
        }
        klicken(d, QStringLiteral("Speichern"));
    });
    QtSaveDialogs dialoge;
    const std::optional<std::string> pfad = dialoge.ask(frage());
    QVERIFY(pfad.has_value());
    QCOMPARE(QString::fromStdString(*pfad), m_dir->filePath(QStringLiteral("Blatt für Montag.pdf")));
}

void TestSpeicherdialog::nameMitAnfuehrungszeichenBleibtGanz_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("gespeichert");
    QTest::newRow("Wort in Anführungszeichen") << R"(Blatt "Uhr" Klasse 3a.pdf)"
                                               << R"(Blatt "Uhr" Klasse 3a.pdf)";
    QTest::newRow("ohne Endung") << R"(Blatt "Uhr" Klasse 3a)"
                                 << R"(Blatt "Uhr" Klasse 3a.pdf)";
    // This name ends in a quote after ".pdf" and is still expected back with no further ending.
    // The row below has no dot at all and gets ".pdf".
    QTest::newRow("wie zwei Namen") << R"("Blatt 1.pdf" "Blatt 2.pdf")"
                                    << R"("Blatt 1.pdf" "Blatt 2.pdf")";
    QTest::newRow("ganz in Anführungszeichen") << R"("Uhr")"
                                               << R"("Uhr".pdf)";
}

void TestSpeicherdialog::nameMitAnfuehrungszeichenBleibtGanz()
{
    QFETCH(QString, getippt);
    QFETCH(QString, gespeichert);
    sobaldOffen<QFileDialog>([getippt](QFileDialog *d) {
        auto *feld = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        feld->selectAll();
        QTest::keyClicks(feld, getippt);
        // Confirms with the Return key, where the other tests click the button.
        QTest::keyClick(feld, Qt::Key_Return);
    });
    QtSaveDialogs dialoge;
    const std::optional<std::string> pfad = dialoge.ask(frage());
    QVERIFY(pfad.has_value());
    QCOMPARE(QString::fromStdString(*pfad), m_dir->filePath(gespeichert));
}

void TestSpeicherdialog::abbrechenGibtKeinenPfad()
{
    sobaldOffen<QFileDialog>([](QFileDialog *d) { klicken(d, QStringLiteral("Abbrechen")); });
    QtSaveDialogs dialoge;
    QCOMPARE(dialoge.ask(frage()), std::nullopt);
    // Hidden entries count too, so a hidden leftover would be noticed. The entries "." and ".."
    // are left out, as they are in every folder.
    QVERIFY(QDir(m_dir->path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void TestSpeicherdialog::vorhandeneDateiNurNachRueckfrage_data()
{
    QTest::addColumn<QString>("getippt");  // empty: the name proposed
    QTest::addColumn<QString>("datei");
    QTest::newRow("vorgeschlagener Name") << QString() << QStringLiteral("Arbeitsblatt-2.pdf");
    // The file on disk has the ending, the typed name does not: the question must be about the
    // finished name. A look for `Blatt "Uhr"` alone would find nothing and replace the file
    // unasked.
    QTest::newRow("Name mit Anführungszeichen") << R"(Blatt "Uhr")"
                                                << R"(Blatt "Uhr".pdf)";
}

// A sheet saved earlier is replaced only when the teacher says so, in German.
void TestSpeicherdialog::vorhandeneDateiNurNachRueckfrage()
{
    QFETCH(QString, getippt);
    QFETCH(QString, datei);
    QFile alt(m_dir->filePath(datei));
    QVERIFY(alt.open(QIODevice::WriteOnly));
    // An empty file is enough; only its being there matters.
    alt.close();
    struct Rueckfrage {
        QString titel, text;
        QStringList knoepfe;
    };
    std::vector<Rueckfrage> rueckfragen;
    // Makes a step that notes what the box shows and then clicks `antwort`. The answer is copied
    // because the step runs after this call has ended; the list is shared so that both questions
    // land in it.
    const auto antworten = [&rueckfragen](const QString &antwort) {
        return [&rueckfragen, antwort](QMessageBox *box) {
            QStringList knoepfe;
            for (QAbstractButton *b : box->buttons())
                knoepfe << b->text().remove(QLatin1Char('&'));
            knoepfe.sort();
            rueckfragen.push_back({box->windowTitle(), box->text(), knoepfe});
            klicken(box, antwort);
        };
    };
    bool nochOffen = false;
    sobaldOffen<QFileDialog>([&](QFileDialog *d) {
        if (!getippt.isEmpty()) {
            auto *feld = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            feld->selectAll();
            QTest::keyClicks(feld, getippt);
        }
        // "Nein" keeps the dialog open for another name; then "Ja".
        sobaldOffen<QMessageBox>(antworten(QStringLiteral("Nein")));
        klicken(d, QStringLiteral("Speichern"));
        // Read after the click has returned, so "Nein" has already been answered and the file
        // dialog must still be there.
        nochOffen = d->isVisible();
        // Each armed step serves one box only, so the second question needs its own, again before
        // the click that opens it.
        sobaldOffen<QMessageBox>(antworten(QStringLiteral("Ja")));
        klicken(d, QStringLiteral("Speichern"));
    });
    QtSaveDialogs dialoge;
    const std::optional<std::string> pfad = dialoge.ask(frage());
    QVERIFY(nochOffen);
    // One question for each click on "Speichern". This check also comes before front(), which
    // needs a list that is not empty.
    QCOMPARE(rueckfragen.size(), std::size_t(2));
    const Rueckfrage &r = rueckfragen.front();
    QCOMPARE(r.titel, QStringLiteral("Als PDF speichern"));
    QVERIFY2(r.text.contains(datei) && r.text.contains(QStringLiteral("existiert bereits")),
             qPrintable(r.text));
    QCOMPARE(r.knoepfe, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
    QVERIFY(pfad.has_value());
    QCOMPARE(QString::fromStdString(*pfad), m_dir->filePath(datei));
}

// The teacher's documents, or home where the desktop made no such folder.
void TestSpeicherdialog::ohneDokumentenordnerDasHeimatverzeichnis()
{
    const QByteArray home = qgetenv("HOME");
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    // The test's folder plays the home directory, and the settings path inside it does not exist,
    // so no folder settings of the real user can name another documents folder.
    qputenv("HOME", QFile::encodeName(m_dir->path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral(".config"))));
    const std::string ohne = documentsFolder();
    // The same question is asked before and after the folder exists: first the home directory is
    // expected, then "Documents" within it.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("Documents"))));
    const std::string mit = documentsFolder();
    // Put back before the comparisons, because a failing QCOMPARE leaves the test at once and
    // later code would run with the changed home.
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", xdg);
    QCOMPARE(QString::fromStdString(ohne), m_dir->path());
    QCOMPARE(QString::fromStdString(mit), m_dir->filePath(QStringLiteral("Documents")));
}

QTEST_MAIN(TestSpeicherdialog)
#include "tst_speicherdialog.moc"
