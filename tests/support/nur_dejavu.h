// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

// With UHR_NUR_DEJAVU set, a test sees only the DejaVu fonts, as on a system without
// Liberation, so Arial becomes a wider font.
inline bool nurDejavu()
{
    return qEnvironmentVariableIsSet("UHR_NUR_DEJAVU");
}

// Only the DejaVu fonts, with the system's usual rules (Arial → a sans font).
inline QByteArray dejavuKonfiguration(const QString &zwischenspeicher)
{
    return QByteArrayLiteral("<?xml version=\"1.0\"?>\n"
                             "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                             "<fontconfig>\n"
                             "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                             "  <cachedir>")
         + QFile::encodeName(zwischenspeicher)
         + QByteArrayLiteral("</cachedir>\n"
                             "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
                             "</fontconfig>\n");
}

// Before the application exists, since fontconfig reads its configuration once: where
// asked, fontconfig gets that configuration from `schriften`. False if it cannot be written.
inline bool nurDejavuEinrichten(const QTemporaryDir &schriften)
{
    if (!nurDejavu())
        return true;
    QFile datei(schriften.filePath(QStringLiteral("fonts.conf")));
    if (!datei.open(QIODevice::WriteOnly)
        || datei.write(dejavuKonfiguration(schriften.filePath(QStringLiteral("cache")))) < 0)
        return false;
    datei.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(datei.fileName()));
    return true;
}

// QTEST_MAIN for a test that may see only the DejaVu fonts.
#define UHR_TEST_MAIN_NUR_DEJAVU(Klasse)                                                                     \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        QTemporaryDir schriften;                                                                             \
        if (!nurDejavuEinrichten(schriften))                                                                 \
            return 1;                                                                                        \
        QApplication app(argc, argv);                                                                        \
        Klasse test;                                                                                         \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
