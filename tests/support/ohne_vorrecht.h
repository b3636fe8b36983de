// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <initializer_list>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, this thread is held to the folders' permissions like an ordinary user:
// without the right to override them (root, or root of a user namespace). A folder made
// read-only with chmod is then read-only for the test too, also when it runs as root.
class OhneVorrecht {
public:
    OhneVorrecht()
    {
        if (::syscall(SYS_capget, &m_kopf, m_vorher) != 0)
            return;
        __user_cap_data_struct ohne[2] = {m_vorher[0], m_vorher[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            ohne[cap / 32].effective &= ~(1u << (cap % 32));
        m_aktiv = ::syscall(SYS_capset, &m_kopf, ohne) == 0;
    }
    ~OhneVorrecht()
    {
        if (m_aktiv)
            ::syscall(SYS_capset, &m_kopf, m_vorher);
    }
    OhneVorrecht(const OhneVorrecht &) = delete;
    OhneVorrecht &operator=(const OhneVorrecht &) = delete;
    bool aktiv() const { return m_aktiv; }

private:
    __user_cap_header_struct m_kopf{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_vorher[2]{};
    bool m_aktiv = false;
};
