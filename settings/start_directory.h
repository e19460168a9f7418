// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start directory, where the program keeps all its files: the current
// directory when it holds the profile ZANPEL.INI, otherwise the user's data
// directory, made when missing and given the data files it lacks on every
// start. The program changes into it before anything else reads a file or
// takes the lock of a running copy, which is kept per start directory.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/file_calls.h"

namespace tamoro {

struct StartEnvironment {
  const char* home = nullptr;         // HOME, or nullptr when unset
  const char* xdgDataHome = nullptr;  // XDG_DATA_HOME, or nullptr when unset
  // The directory of the installed data files, or nullopt after a message on
  // standard error; asked only when the data directory is entered.
  std::function<std::optional<std::string>()> installedData;
};

// The user's data directory: $XDG_DATA_HOME/tamoro when XDG_DATA_HOME is an
// absolute path (unset, empty or relative means the default), otherwise
// $HOME/.local/share/tamoro; nullopt when HOME is unset or empty.
std::optional<std::string> UserDataDirectory(const char* home, const char* xdgDataHome);

// Makes the start directory the current directory. When the current
// directory holds ZANPEL.INI as a regular file (through links), nothing
// changes. Otherwise the user's data directory is made with its parents
// when missing (as mkdir -p does), entered, and given every data file it
// lacks (GiveMissingFiles). False, with a message on standard error naming
// the path and the reason, when any of that fails; nothing is made when
// HOME is needed but not set.
bool EnterStartDirectory(const StartEnvironment& environment, FileCalls& calls = SystemFileCalls());

// The same with the process's environment and the data files installed
// beside the program.
bool EnterStartDirectory();

}  // namespace tamoro
