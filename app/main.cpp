// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "app/programmstart.h"

int main(int argc, char *argv[])
{
    return uhrStarten(argc, argv);
}
