// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Menu command numbers of the main window and the records window; those of
// the course items are in the course table (course.h).
#pragma once

namespace tamoro::command {

inline constexpr int kOpenPractice = 24330;  // CMOpenPractice
inline constexpr int kSelectUser = 303;      // CMSelectUser
inline constexpr int kNewUser = 302;         // CMNewUser
inline constexpr int kExit = 24340;          // CMExit
inline constexpr int kCustomSettings = 301;  // CMCustomSettings
inline constexpr int kRecords = 309;         // CMRecords
inline constexpr int kSettings = 310;        // CMSettings
inline constexpr int kKeyboard = 311;        // CMKeyboard
inline constexpr int kProgress = 320;        // CMProgress, the progress window
inline constexpr int kAbout = 312;           // CMAbout

inline constexpr int kBestTime = 901;  // CMBestTime, records window
inline constexpr int kMissRate = 902;  // CMMissRate, records window
inline constexpr int kRedraw = 903;    // CMRedraw, records window

}  // namespace tamoro::command
