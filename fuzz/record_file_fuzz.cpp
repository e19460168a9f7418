// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The record file: a fuzzed user name and file content. Reading takes the
// complete rows and keeps the others (a name without a record file gives an
// empty table, no user leaves the table alone), writing stores the whole table in
// 2040 bytes, and nothing is written outside the start directory.
#include "engine/practice_engine.h"
#include "engine/record_file.h"
#include "engine/tests/fake_ports.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tamoro;
  fuzz::Input input(data, size);
  const std::string name = input.Piece();
  const std::string bytes = input.Rest();
  testing::FakePorts fakes;
  PracticeEngine engine(fakes.Ports());
  const std::string& startDir = fuzz::WorkDirectory();
  engine.SetStartDir(startDir);
  engine.SetCurrentUser(name);
  const std::optional<std::string> path = RecordFileName(startDir, name);
  if (path) {
    fuzz::Check(path->rfind(startDir + "/", 0) == 0 &&
                    path->find('/', startDir.size() + 1) == std::string::npos,
                "the record file lies in the start directory");
    fuzz::WriteFile(*path, bytes);
  }
  PracticeState state = engine.State();
  for (auto& row : state.statistics.StatsTable) row = {7, 7, 7};
  engine.Restore(state);
  StatsTableCells expected = state.statistics.StatsTable;
  if (path) DecodeRecordRows(bytes, expected);
  if (!path && !name.empty()) expected = StatsTableCells{};
  engine.ReadRecordFile();
  const StatsTableCells& table = engine.Statistics().StatsTable;
  fuzz::Check(table == expected, "reading takes the complete rows, keeps the rest");
  engine.WriteRecordFile();
  if (!path) return 0;
  const RecordBytes written = EncodeRecord(table);
  fuzz::Check(fuzz::ReadFile(*path) == std::string(written.begin(), written.end()),
              "the whole table is stored");
  fuzz::Check(!fuzz::Exists(*path + ".new"), "no temporary file is left");
  StatsTableCells readBack{};
  fuzz::Check(DecodeRecordRows(fuzz::ReadFile(*path), readBack) == kStatsRows && readBack == table,
              "what is stored reads back");
  std::remove(path->c_str());
  return 0;
}
