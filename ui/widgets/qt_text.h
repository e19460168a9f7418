// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one place where the program's code page 932 texts and file-system
// paths meet Qt's Unicode strings.
#pragma once

#include <QString>

#include <optional>
#include <string>

namespace tamoro {

// Code page 932 bytes as Unicode; unmappable bytes show as U+FFFD.
QString FromCp932(const std::string& cp932);

// Unicode as code page 932 bytes; nullopt when a character has no such form.
std::optional<std::string> ToCp932(const QString& text);

// A file-system path (bytes) for display, decoded as the file system encodes
// names, and back.
QString FromPath(const std::string& path);
std::string ToPath(const QString& path);

}  // namespace tamoro
