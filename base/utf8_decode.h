// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Code points of a UTF-8 text, for the kana tables, the word-list tool and
// practice files written in UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tamoro {

// The code points of `utf8`; nullopt when it is not well-formed UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view utf8);

}  // namespace tamoro
