// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "app/form1.h"
#include "app/hauptmenue.h"
#include "core/bildschirm.h"
#include "tests/support/test_anwendung.h"

#include <QPushButton>
#include <QString>
#include <optional>
#include <vector>

// Every window of the program, opened as the child opens it.
struct Programmfenster {
    QString name;
    QPushButton *Form1::*menueknopf;       // none: the main window itself
    std::optional<Aktivitaet> aktivitaet;  // what the button opens

    QWidget *fenster(Anwendung &a) const
    {
        if (aktivitaet)
            return &a.bildschirm(*aktivitaet);
        return &a.form1();
    }
};

inline const std::vector<Programmfenster> &alleBildschirme()
{
    static const std::vector<Programmfenster> alle{
        {"Hauptfenster", nullptr, std::nullopt},
        {"Uhr ablesen", &Form1::Befehl11, Aktivitaet::UhrLesen},
        {"Uhr stellen", &Form1::Befehl10, Aktivitaet::UhrStellen},
        {"Zeitgroessen", &Form1::Befehl12, Aktivitaet::Zeitgroessen},
        {"Zeitpunkte", &Form1::Befehl13, Aktivitaet::Zeitpunkte},
        {"Zeitspannen", &Form1::Befehl14, Aktivitaet::Zeitspannen},
        {"Uhrmemory", &Form1::Befehl16, Aktivitaet::Uhrmemory},
        {"Arbeitsblatt", &Form1::Befehl15, Aktivitaet::Blatt},
    };
    return alle;
}

inline const Programmfenster &bildschirm(const QString &name)
{
    for (const Programmfenster &b : alleBildschirme())
        if (b.name == name)
            return b;
    qFatal("no screen %s", qPrintable(name));
}

// Shows the main window and, through its menu button, the screen; returns the screen.
inline QWidget *oeffnen(TestAnwendung &a, const Programmfenster &b)
{
    a.form1().show();
    if (b.menueknopf)
        (a.form1().*b.menueknopf)->click();
    return b.fenster(a.app);
}
