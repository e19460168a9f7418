// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lines of a romaji lesson as it shows them: the romaji path's words
// are chosen and balanced by their letters, then shown as the kana they
// spell, laid out again in lines of 20 cells as any lesson's are.
#pragma once

#include <string>
#include <string_view>

namespace tamoro::lessons {

// The kana of the words of `romaji` (lines of words separated by spaces),
// in order, in the lines of a challenge of `count` characters as
// LessonText lays them out: a word never split across two lines, the last
// line ending with a word at the count. A made-up word of letters that
// spell no kana (fjfj) becomes a fill-in of as many `unlocked` keys that
// does, dwelling on its first two letters (ffajja); a word too long for a
// line is left out, and so are the words past the count. Where no word
// fits the last cells, or the words run out, a made-up word of the newest
// keys fills the line.
std::string KanaLinesOfRomaji(std::string_view romaji, std::string_view unlocked, int count);

}  // namespace tamoro::lessons
