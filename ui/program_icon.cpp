// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/program_icon.h"

#include <QGuiApplication>

// The picture lives in a static library: its resource must be pulled in by hand
// (and outside any namespace).
static void loadIconResource()
{
    Q_INIT_RESOURCE(program_icon);
}

QIcon programIcon()
{
    loadIconResource();
    return QIcon(QStringLiteral(":/uhr/program_icon.svg"));
}

void useDesktopEntry()
{
    QGuiApplication::setDesktopFileName(QString::fromLatin1(programId));
}

void useProgramIcon()
{
    QGuiApplication::setWindowIcon(programIcon());
    useDesktopEntry();
}
