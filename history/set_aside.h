// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Moving a database that cannot be used out of the way, keeping every byte
// of it for whoever wants to look at it.
#pragma once

#include <ctime>
#include <string>

namespace tamoro {

// The name a database at path is moved to: path, ".", the local date and
// time as YYYY-MM-DD-hhmmss, and "-2", "-3", ... when that name is taken.
std::string AsidePathFor(const std::string& path, std::time_t now);

// Renames the database at path (of whatever type it is) and its journal
// files to the aside name of now; returns that name. Throws HistoryError
// when the database itself cannot be renamed.
std::string SetAside(const std::string& path, std::time_t now);

// True when something other than a regular file (a directory, a FIFO, a
// device, a link to one of those) stands under path; a link that leads
// nowhere is not: the database is created where it points.
bool IsThereButNotRegular(const std::string& path);

}  // namespace tamoro
