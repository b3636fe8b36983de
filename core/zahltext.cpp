// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "core/zahltext.h"

#include <cstdlib>

std::string zweistellig(int zahl)
{
    const int betrag = std::abs(zahl);
    // Built front to back: GCC 12 warns falsely (-Wrestrict) on "0" + std::string at -O2.
    std::string text = betrag < 10 ? "0" : "";
    text += std::to_string(betrag);
    return text;
}

std::string zahltext(int zahl)
{
    return std::to_string(zahl);
}

std::string uhrzeittext(int stunde, int minute)
{
    return zweistellig(stunde) + "." + zweistellig(minute);
}

std::string zahltextMitBlank(int zahl)
{
    std::string text = " ";
    text += std::to_string(zahl);
    return text;
}
