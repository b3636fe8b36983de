// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// Texts Qt shows itself, on a system whose language is not German (run with LANG=C and
// LC_ALL=C.UTF-8): standard buttons and the file dialog speak German.
#include "app/programmstart.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTest>

class TestQtDeutsch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Guards against English standard buttons a child would meet in a dialog we did not word.
    void standardknoepfe_data();
    void standardknoepfe();

    // Guards against an English file dialog.
    void dateidialog_data();
    void dateidialog();
};

void TestQtDeutsch::initTestCase()
{
    // The test means something only on a system that does not ask for German itself.
    QVERIFY2(QLocale::system().language() != QLocale::German, qPrintable(QLocale::system().name()));
    QVERIFY2(qtTexteDeutsch(*qApp), qPrintable(QStringLiteral("qtbase_de.qm fehlt in ")
                                               + QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}

void TestQtDeutsch::standardknoepfe_data()
{
    QTest::addColumn<int>("knopf");
    QTest::addColumn<QString>("text");
    QTest::newRow("Knopf Abbrechen") << int(QDialogButtonBox::Cancel) << QStringLiteral("Abbrechen");
    QTest::newRow("Knopf Schließen") << int(QDialogButtonBox::Close) << QStringLiteral("Schließen");
    QTest::newRow("Knopf Ja") << int(QDialogButtonBox::Yes) << QStringLiteral("&Ja");
    QTest::newRow("Knopf Nein") << int(QDialogButtonBox::No) << QStringLiteral("&Nein");
    QTest::newRow("Knopf Speichern") << int(QDialogButtonBox::Save) << QStringLiteral("Speichern");
}

void TestQtDeutsch::standardknoepfe()
{
    QFETCH(int, knopf);
    QFETCH(QString, text);
    QDialogButtonBox leiste{QDialogButtonBox::StandardButton(knopf)};
    QCOMPARE(leiste.button(QDialogButtonBox::StandardButton(knopf))->text(), text);
}

void TestQtDeutsch::dateidialog_data()
{
    QTest::addColumn<int>("beschriftung");
    QTest::addColumn<QString>("text");
    QTest::newRow("Suchen in") << int(QFileDialog::LookIn) << QStringLiteral("Suchen in:");
    QTest::newRow("Dateiname") << int(QFileDialog::FileName) << QStringLiteral("Datei&name:");
    QTest::newRow("Dateityp") << int(QFileDialog::FileType) << QStringLiteral("Dateien des Typs:");
    QTest::newRow("Abbrechen") << int(QFileDialog::Reject) << QStringLiteral("Abbrechen");
}

void TestQtDeutsch::dateidialog()
{
    QFETCH(int, beschriftung);
    QFETCH(QString, text);
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(dialog.labelText(QFileDialog::DialogLabel(beschriftung)), text);
}

QTEST_MAIN(TestQtDeutsch)
#include "tst_qt_deutsch.moc"
