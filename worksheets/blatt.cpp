#include "worksheets/blatt.h"

#include "core/modul1.h"
#include "core/modus.h"
#include "ui/random_source.h"
#include "worksheets/blattzahlen.h"
#include "worksheets/blattzeilen.h"

void blattzeigen(Modul1 &m, RandomSource &zufall, TextOutput &flaeche)
{
    zufall.reseed();
    blattzahlen(m, zufall);
    if (m.modus != modus::blatt2)
        blatt1zahlen(m, zufall);
    flaeche.clear();
    flaeche.write(blattzeilen(m, bildschirmform()));
}

PrintDocument druckblatt(Modul1 &m)
{
    return {"Arbeitsblatt", QStringLiteral("ARIAL"), 20, blattzeilen(m, druckform(m.modus))};
}

PrintResult blattdrucken(Modul1 &m, Printer &drucker)
{
    return drucker.print(druckblatt(m));
}
