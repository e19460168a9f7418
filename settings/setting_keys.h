// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings kept in the profile file, one row per key in the order they
// are read at start-up and written at close.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/stored_settings.h"

namespace tamoro {

enum class SettingKind {
  Flag,          // "check" for 1, "uncheck" for anything else; read: exactly "check" is 1
  Number,        // signed decimal
  Text,          // the value as it stands, cut to the field's width
  PracticeFile,  // a text naming the practice file (StoredSettings::PracticePath)
  Course,  // the course in force (StoredSettings::course), by its stored name in the course table
};

struct SettingKey {
  const char* key;
  SettingKind kind;
  std::int16_t StoredSettings::*number;  // Flag and Number
  std::string StoredSettings::*text;     // Text
  // Text: the field's value when the key is missing. Flag and Number keep
  // the field's value then.
  const char* whenMissing;
  std::size_t maxBytes;  // Text: the field's width; 0 for no limit
  bool alwaysWritten;    // false: written only when SaveOnExit is 1
};

std::span<const SettingKey> SettingKeys();

}  // namespace tamoro
