// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// Stands in for a libcups.so.2 that has none of the functions the program calls.
extern "C" int keineFunktionVonLibcups()
{
    return 0;
}
