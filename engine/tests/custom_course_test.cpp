// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "engine/practice_engine.h"
#include "engine/tests/arrange_state.h"
#include "engine/tests/fake_ports.h"

namespace tamoro {
namespace {

// Checks what confirming the custom course dialog does to the stored count, the target and the
// order, from a table of starting states. Each row gets its own fakes and engine, has its state
// set directly, calls ChooseCustomCourse once and compares three options. The order in force
// before the call decides whether the count is cut to the text length; the course in force decides
// which confirmed values take effect at once.
struct CustomCase {
  const char* name;
  Course course;              // the course in force
  std::int16_t randomOrder;   // the order in force before the dialog
  std::int16_t customRandom;  // confirmed in the dialog
  const char* customCount;    // confirmed in the dialog
  const char* expectedCount;
  // Stays at 40 while a fixed course is in force: the confirmed count is then stored without
  // becoming the target.
  std::int16_t expectedTarget;
  std::int16_t expectedRandomOrder;
};

// TextLength is 35 and TargetCount 40 before each case.
const CustomCase kCases[] = {
    {"text order cuts the count", Course::Custom, 0, 0, "80", "35", 35, 0},
    {"the order in force decides the cut", Course::Custom, 0, 1, "80", "35", 35, 1},
    {"random order keeps a large count", Course::Custom, 1, 0, "80", "80", 80, 0},
    {"a count within the text stays", Course::Custom, 0, 0, "35", "35", 35, 0},
    {"trailing letters stay in the text", Course::Custom, 1, 1, "3a", "3a", 3, 1},
    {"custom course applies at once", Course::Custom, 1, 1, "30", "30", 30, 1},
    {"a fixed course keeps its values", Course::Vexla, 1, 0, "80", "80", 40, 1},
    {"a fixed course in text order still cuts", Course::Vexla, 0, 1, "80", "35", 40, 0},
    {"the lessons take the count, not the order", Course::Lesson, 1, 0, "30", "30", 30, 1},
};

TEST(ChooseCustomCourse, CutsAndAppliesTheConfirmedValues) {
  for (const CustomCase& c : kCases) {
    testing::FakePorts ports;
    PracticeEngine engine(ports.Ports());
    testing::Arrange(engine, [&](PracticeState& s) {
      s.options.CurrentCourse = c.course;
      // In text order a confirmed 80 is cut to these 35. No row confirms 40, so a target of 40
      // afterwards shows it was left alone.
      s.text.TextLength = 35;
      s.options.TargetCount = 40;
      s.options.RandomOrder = c.randomOrder;
    });
    engine.ChooseCustomCourse(c.customRandom, c.customCount);
    EXPECT_EQ(engine.Options().CustomCount, c.expectedCount) << c.name;
    EXPECT_EQ(engine.Options().TargetCount, c.expectedTarget) << c.name;
    EXPECT_EQ(engine.Options().RandomOrder, c.expectedRandomOrder) << c.name;
  }
}

}  // namespace
}  // namespace tamoro
