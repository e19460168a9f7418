// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>

#include "engine/practice_engine.h"
#include "engine/tests/arrange_state.h"
#include "engine/tests/fake_ports.h"

namespace tamoro::testing {
namespace {

// Each step starts with "a" as the current user.
TEST(UserWatch, IsToldOfEveryChangeOfUserAndOfNothingElse) {
  struct Case {
    const char* name;
    std::function<void(PracticeEngine&)> step;
    // The number of notifications expected from the step alone.
    int changes;
  } cases[] = {
      {"another user", [](PracticeEngine& e) { e.SetCurrentUser("b"); }, 1},
      {"the same user", [](PracticeEngine& e) { e.SetCurrentUser("a"); }, 0},
      {"no user", [](PracticeEngine& e) { e.SetCurrentUser(""); }, 1},
      {"stored settings, another user",
       [](PracticeEngine& e) {
         // Only the user differs from what the engine already holds, so a notification can come
         // from nothing but that field.
         StoredSettings settings = e.SettingsToStore();
         settings.CurrentUser = "b";
         e.ApplyStoredSettings(settings);
       },
       1},
      {"stored settings, the same user",
       [](PracticeEngine& e) { e.ApplyStoredSettings(e.SettingsToStore()); }, 0},
      {"a restored state",
       [](PracticeEngine& e) {
         // Here the user does become "b", yet no notification is expected: a restored state puts
         // the field back without announcing it.
         Arrange(e, [](PracticeState& s) { s.statistics.CurrentUser = "b"; });
       },
       0},
  };
  for (const Case& c : cases) {
    FakePorts fakes;
    PracticeEngine engine(fakes.Ports());
    engine.SetCurrentUser("a");
    // Setting "a" above can itself be counted as a change, so the counter is cleared to leave only
    // the step's own notifications.
    fakes.users.changes = 0;
    c.step(engine);
    EXPECT_EQ(fakes.users.changes, c.changes) << c.name;
  }
}

}  // namespace
}  // namespace tamoro::testing
