// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QByteArray>
#include <functional>
#include <optional>
#include <string>

// Writes `bytes` as the file `path` (UTF-8): nothing when written, otherwise why not, in
// German. The program hands in the system's whole-file writer.
using FileWriter =
    std::function<std::optional<std::string>(const std::string &path, const QByteArray &bytes)>;
