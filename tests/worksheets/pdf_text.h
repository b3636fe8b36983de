#pragma once

#include "ui/text_surface.h"

#include <QString>
#include <QStringList>
#include <vector>

// Non-empty lines with runs of blanks folded: text read back from a PDF keeps the
// words and their order, not the count of blanks between them.
inline QStringList woerter(const QString &text)
{
    QStringList z;
    for (const QString &zeile : text.split(QLatin1Char('\n'))) {
        const QString s = zeile.simplified();
        if (!s.isEmpty())
            z << s;
    }
    return z;
}

inline QStringList woerter(const std::vector<TextLine> &zeilen)
{
    QString text;
    for (const TextLine &l : zeilen)
        text += QString::fromStdString(l.text) + QLatin1Char('\n');
    return woerter(text);
}
