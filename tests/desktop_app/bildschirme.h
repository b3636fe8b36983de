// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "core/form1.h"
#include "exercises/form3.h"
#include "exercises/form4.h"
#include "exercises/form5.h"
#include "exercises/form6.h"
#include "exercises/form8.h"
#include "memory/memo.h"
#include "tests/support/test_anwendung.h"
#include "worksheets/form7.h"

#include <QPushButton>
#include <QString>
#include <functional>
#include <vector>

// Every window of the program, opened as the child opens it.
struct Programmfenster {
    QString name;
    QPushButton *Form1::*menueknopf;  // none: the main window itself
    std::function<QWidget *(Anwendung &)> fenster;
};

inline const std::vector<Programmfenster> &alleBildschirme()
{
    static const std::vector<Programmfenster> alle{
        {"Hauptfenster", nullptr, [](Anwendung &a) -> QWidget * { return &a.form1(); }},
        {"Uhr ablesen", &Form1::Befehl11, [](Anwendung &a) -> QWidget * { return &a.form3(); }},
        {"Uhr stellen", &Form1::Befehl10, [](Anwendung &a) -> QWidget * { return &a.form8(); }},
        {"Zeitgroessen", &Form1::Befehl12, [](Anwendung &a) -> QWidget * { return &a.form4(); }},
        {"Zeitpunkte", &Form1::Befehl13, [](Anwendung &a) -> QWidget * { return &a.form5(); }},
        {"Zeitspannen", &Form1::Befehl14, [](Anwendung &a) -> QWidget * { return &a.form6(); }},
        {"Uhrmemory", &Form1::Befehl16, [](Anwendung &a) -> QWidget * { return &a.memospiel(); }},
        {"Arbeitsblatt", &Form1::Befehl15, [](Anwendung &a) -> QWidget * { return &a.form7(); }},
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
