// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <cstddef>
#include <fstream>
#include <string>

// This process's resident memory now ("VmRSS") or at its peak ("VmHWM"), in bytes,
// from /proc/self/status; 0 where that is not readable.
inline std::size_t procStatusBytes(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    std::string name;
    std::size_t kib = 0;
    std::string unit;
    while (status >> name) {
        if (name == field + ":") {
            status >> kib >> unit;
            return kib * 1024;
        }
        std::getline(status, unit);
    }
    return 0;
}

inline std::size_t residentBytes()
{
    return procStatusBytes("VmRSS");
}
inline std::size_t peakResidentBytes()
{
    return procStatusBytes("VmHWM");
}
