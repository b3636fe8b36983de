#include "memory/memo.h"

#include "core/navigation.h"

memo::memo(Kontext k)
    : ScreenWindow("Memospiel", 6510, 7215, 0xFFFFFF)
    , m_k(k)
{
}

void memo::vomHauptfenster()
{
    show();
}

void memo::activated()
{
    move(m_k.navigation.hauptfenster().pos());
}

void memo::closeRequested()
{
    m_k.navigation.zurueckZumHauptfenster(*this);
}
