// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice-file loader and the challenge: a fuzzed practice file, count,
// order and clock, then a stream of keys and timer events (byte 255 is a
// timer event, 254 the custom course, 253 a second on the calendar clock,
// anything else a key). The text holds at most 100 practice characters and
// the line positions stay inside the line and the text.
#include "engine/practice_engine.h"
#include "engine/tests/fake_ports.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tamoro;
  fuzz::Input input(data, size);
  testing::FakePorts fakes;
  PracticeEngine engine(fakes.Ports());
  engine.SetStartDir(fuzz::WorkDirectory());
  engine.SetCurrentUser("fuzz");
  PracticeState state = engine.State();
  state.options.CustomCount = std::to_string(input.Byte());
  state.options.CustomRandom = input.Byte() & 1;
  fakes.clock.seconds = input.Word();
  const auto target = static_cast<std::int16_t>(input.Word());
  const std::int16_t random = input.Byte() & 1;
  state.paths.PracticePath = fuzz::InWork("practice");
  fuzz::WriteFile(state.paths.PracticePath, input.Piece());
  engine.Restore(state);
  engine.OpenPracticeFile();
  state = engine.State();
  state.options.TargetCount = target;
  state.options.RandomOrder = random;
  engine.Restore(state);
  fuzz::Check(engine.Text().TextLength >= 0 && engine.Text().TextLength <= kPracticeTextSize,
              "at most 100 practice characters are loaded");
  for (const std::string stream = input.Rest(); char c : stream) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte == 255) {
      engine.WMTimer();
    } else if (byte == 254) {
      engine.CMCustomCourse();
    } else if (byte == 253) {
      ++fakes.clock.seconds;
    } else {
      engine.WMChar(byte);
    }
    fuzz::Check(engine.Challenge().LinePos >= 0 && engine.Challenge().LinePos <= kLineCells,
                "the line position is in the line");
    fuzz::Check(engine.Text().TextPos >= 0 && engine.Text().TextPos <= kPracticeTextSize,
                "the text position is in the text");
  }
  return 0;
}
