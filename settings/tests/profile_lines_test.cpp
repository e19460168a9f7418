// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/profile_lines.h"

#include <gtest/gtest.h>

namespace tamoro {
namespace {

// Each row gives a profile before and after a rewrite plus the lines the rewrite was meant to
// change, and KeepsEveryLine must tell whether any other line was lost. Differing line ends, empty
// lines, added lines and text behind byte 26 do not count as a loss.
TEST(KeepsEveryLine, AcceptsOnlyTheLinesItWasAskedToChange) {
  struct Case {
    const char* name;
    std::string before, after;
    // Old lines without their ends. Equal lines are counted, so two "u=" shrinking to one is a
    // loss.
    std::vector<std::string> replaced;
    bool kept;
  } cases[] = {
      {"same", "a=1\r\nb=2\r\n", "a=1\r\nb=2\r\n", {}, true},
      {"lineEndsAlone", "a=1\nb=2\rc=3", "a=1\r\nb=2\r\nc=3\r\n", {}, true},
      {"replaced", "a=1\r\nb=2\r\n", "a=9\r\nb=2\r\n", {"a=1"}, true},
      {"dropped", "a=1\r\nb=2\r\n", "a=1\r\n", {}, false},
      {"droppedOtherThanReplaced", "a=1\r\nb=2\r\n", "a=9\r\n", {"a=1"}, false},
      {"oneOfTwoAlike", "u=\r\nu=\r\nb=2\r\n", "u=\r\nb=2\r\n", {}, false},
      {"emptyLinesDoNotCount", "a=1\r\n\r\n\n", "a=1\r\n", {}, true},
      // Lines read as one: "b=2" vanishes into the value of a.
      {"crLinesReadAsOne", "a=1\rb=2\r", "a=9\r\n", {"a=1b=2"}, false},
      {"afterByte26NotCompared",
       "a=1\r\n\x1a"
       "b=2",
       "a=1\r\n\x1a",
       {},
       true},
      {"growing", "a=1\r\n", "a=1\r\nb=2\r\n", {}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeepsEveryLine(c.before, c.after, c.replaced), c.kept) << c.name;
  }
}

}  // namespace
}  // namespace tamoro
