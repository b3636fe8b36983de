// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QByteArray>
#include <optional>
#include <string>

// Writes `bytes` as the file `path` (UTF-8) whole or not at all: into a new hidden file
// beside it first, which then takes the name. A full disk or a crash never leaves half a
// file behind, nor spoils the file that had the name before; a file that is replaced
// keeps its permissions. Nothing when written; otherwise why not, in German, for the
// teacher to read.
std::optional<std::string> writeWholeFile(const std::string &path, const QByteArray &bytes);

// Why writing into `folder` failed with the system's error number `error`, in German.
std::string writeErrorText(int error, const std::string &folder);
