// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/programmsymbol.h"

#include <QGuiApplication>

// The picture lives in a static library: its resource must be pulled in by hand
// (and outside any namespace).
static void symbolLaden()
{
    Q_INIT_RESOURCE(programmsymbol);
}

QIcon programmsymbol()
{
    symbolLaden();
    return QIcon(QStringLiteral(":/uhr/programmsymbol.svg"));
}

void programmsymbolSetzen()
{
    QGuiApplication::setWindowIcon(programmsymbol());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(programmkennung));
}
