#include "exercises/form5.h"

#include "core/navigation.h"

Form5::Form5(Kontext k)
    : ScreenWindow("Zeitpunkte", 6510, 2925, 0xFFFFC0)
    , m_k(k)
{
}

void Form5::vomHauptfenster()
{
    show();
}

void Form5::activated()
{
    move(m_k.navigation.hauptfenster().pos());
}

void Form5::closeRequested()
{
    m_k.navigation.zurueckZumHauptfenster(*this);
}
