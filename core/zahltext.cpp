#include "core/zahltext.h"

#include <cstdlib>

std::string zweistellig(int zahl)
{
    const int betrag = std::abs(zahl);
    return betrag < 10 ? "0" + std::to_string(betrag) : std::to_string(betrag);
}

std::string zahltext(int zahl)
{
    return std::to_string(zahl);
}

std::string zahltextMitBlank(int zahl)
{
    return " " + std::to_string(zahl);
}
