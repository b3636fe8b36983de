// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/text.h"

QString withLineBreaks(const std::string &text)
{
    QString s = fromUtf8(text);
    // The pairs go first: replaced last, their carriage return would already be a line feed,
    // giving two breaks.
    s.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}
