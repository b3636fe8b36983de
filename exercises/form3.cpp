#include "exercises/form3.h"

#include "core/navigation.h"

Form3::Form3(Kontext k)
    : ScreenWindow("Uhr ablesen", 6510, 8730, 0xFFFFC0)
    , m_k(k)
{
}

void Form3::vomHauptfenster()
{
    show();
}

void Form3::activated()
{
    move(m_k.navigation.hauptfenster().pos());
}

void Form3::closeRequested()
{
    m_k.navigation.zurueckZumHauptfenster(*this);
}
