// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QString>
#include <string>

// The program keeps its texts as UTF-8; Qt wants QString.
inline QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Character 13 starts a new line, and so does the pair line feed, carriage return:
// both become one '\n' for Qt.
QString withLineBreaks(const std::string &text);
