// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a start directory gets from the installed data files: each of them it
// lacks, the course files, the sample text, the end sound and a profile
// whose course is the first course of the menu (Vexla) there. A file already there is never
// replaced, so the user's own profile, courses and records stay as they are.
#pragma once

#include <string>
#include <string_view>

#include "base/file_calls.h"

namespace tamoro {

// The first profile of the start directory `startDirectory` (its physical
// path) from the installed template `templateBytes`: lastfile names the
// file of the menu's first course there (Vexla) and course is its stored
// name (vexla), so that a new user starts in a working course. A path a
// profile line cannot hold (LF, CR or byte 26, or too long) leaves the
// template as it is: the user then picks a course from the menu.
std::string FirstProfile(std::string_view templateBytes, const std::string& startDirectory);

// Gives the current directory, whose physical path is `startDirectory`,
// every data file it lacks from the directory `installedData`; a name that is there, even as
// a link that leads nowhere, is left alone. Each file is written under a
// temporary name, synced and renamed into place, so that no file is ever
// half there. The course files and the sound keep the installed permission
// bits less the umask; the profile, made last, gets 0666 less the umask. On
// the first file that cannot be read or written: false, with its path and
// the reason on standard error; the files given before stay.
bool GiveMissingFiles(const std::string& startDirectory, const std::string& installedData,
                      FileCalls& calls = SystemFileCalls());

}  // namespace tamoro
