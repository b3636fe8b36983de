#include "exercises/form6.h"

#include "core/navigation.h"

Form6::Form6(Kontext k)
    : ScreenWindow("Zeitspannen", 6510, 2910, 0xFFFFC0)
    , m_k(k)
{
}

void Form6::vomHauptfenster()
{
    show();
}

void Form6::activated()
{
    move(m_k.navigation.hauptfenster().pos());
}

void Form6::closeRequested()
{
    m_k.navigation.zurueckZumHauptfenster(*this);
}
