// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings and the user registry on a fuzzed profile: the profile's
// bytes, then operations (registering a name, deleting a listed user,
// compacting, saving and loading the settings). A registration or a
// deletion never loses a registered name, a registered name is listed, a
// saved value reads back, and no temporary file is left.
#include <algorithm>
#include <filesystem>

#include "base/cp932.h"
#include "engine/practice_engine.h"
#include "engine/record_file.h"
#include "engine/tests/fake_ports.h"
#include "fuzz/fuzz_support.h"
#include "settings/profile_file.h"
#include "settings/program_settings.h"
#include "settings/tests/fake_user_list.h"
#include "settings/text_mode_file.h"
#include "settings/user_keys.h"
#include "settings/user_registry.h"

namespace tamoro::fuzz {
namespace {

class AnswerInput : public LineInputDialog {
 public:
  std::optional<std::string> answer;
  std::optional<std::string> Ask(const std::string&, const std::string&,
                                 std::size_t bufferSize) override {
    if (!answer) return std::nullopt;
    return BoundedCopy(*answer, bufferSize - 1);
  }
};

// The registered names, in key order, without the empty keys: read as
// ReadUserKeys reads them, from one read of the file.
std::vector<std::string> Registered(const std::string& path) {
  const std::string text = SplitTextMode(ReadFile(path)).text;
  std::vector<std::string> names;
  for (int k = 1; k <= kMaxUsers; ++k) {
    std::string name = BoundedCopy(ProfileValueOf(text, UserKey(k)), kMaxUserNameBytes);
    if (!name.empty()) names.push_back(std::move(name));
  }
  return names;
}

// Whether `all` holds every name of `some`, as many times.
bool HoldsAll(std::vector<std::string> all, std::vector<std::string> some) {
  std::sort(all.begin(), all.end());
  std::sort(some.begin(), some.end());
  return std::includes(all.begin(), all.end(), some.begin(), some.end());
}

// The record files earlier inputs' registrations made go, so that every
// input starts afresh.
void RemoveRecordFiles() {
  for (const auto& entry : std::filesystem::directory_iterator(WorkDirectory())) {
    if (entry.path().extension() == ".ZNP") std::filesystem::remove(entry.path());
  }
}

void Register(PracticeEngine& engine, const std::string& name) {
  const std::vector<std::string> before = Registered(engine.Paths().ProfilePath);
  AnswerInput input;
  input.answer = name;
  const UserCommandResult result = CMNewUser(engine, input);
  const std::vector<std::string> after = Registered(engine.Paths().ProfilePath);
  Check(HoldsAll(after, before), "a registration keeps every registered name");
  if (result.userChanged) {
    Check(std::find(after.begin(), after.end(), engine.Statistics().CurrentUser) != after.end(),
          "a registered name is listed");
  }
}

void Delete(PracticeEngine& engine, std::uint8_t choice) {
  UserSelection selection(engine);
  testing::FakeList list;
  selection.FillUserList(list);
  if (list.items.empty()) return;
  list.selection = choice % static_cast<int>(list.items.size());
  const std::string name = list.items[list.selection];
  const std::size_t listed = list.items.size();
  const std::vector<std::string> before = Registered(engine.Paths().ProfilePath);
  const std::string bytesBefore = ReadFile(engine.Paths().ProfilePath);
  selection.DeleteUser(list, [](const std::string&) { return true; });
  if (list.items.size() == listed) {
    Check(ReadFile(engine.Paths().ProfilePath) == bytesBefore,
          "a refused deletion changes nothing");
    return;
  }
  std::vector<std::string> expected = before;
  if (auto it = std::find(expected.begin(), expected.end(), name); it != expected.end()) {
    expected.erase(it);
  }
  Check(HoldsAll(Registered(engine.Paths().ProfilePath), expected),
        "a deletion keeps every other registered name");
}

void Save(PracticeEngine& engine, Input& input) {
  StoredSettings settings = engine.SettingsToStore();
  settings.SaveOnExit = 1;
  settings.CurrentUser = input.Piece();
  settings.FileFilter = input.Piece();
  settings.PracticePath = input.Piece();
  settings.TargetCount = static_cast<std::int16_t>(input.Word());
  const ProfileEdits edits = SettingsEdits(settings);
  // What SaveSettings does, with its answer.
  const ProfileEditsResult result = PutProfileValues(edits, engine.Paths().ProfilePath);
  if (!result.written()) return;
  for (std::size_t i = 0; i < edits.size(); ++i) {
    if (result.replaced[i] != 1) continue;
    std::string value;
    GetProfileValue(value, edits[i].key, engine.Paths().ProfilePath);
    Check(value == UpToNul(edits[i].value), "a saved value reads back");
  }
}

}  // namespace
}  // namespace tamoro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tamoro;
  fuzz::Input input(data, size);
  testing::FakePorts fakes;
  PracticeEngine engine(fakes.Ports());
  engine.SetStartDir(fuzz::WorkDirectory());
  const std::string profile = fuzz::InWork("ZANPEL.INI");
  fuzz::RemoveRecordFiles();
  fuzz::WriteFile(profile, input.Piece('\x02'));
  if (LoadSettings(engine, fuzz::WorkDirectory(), "").outcome != SettingsLoad::Loaded) return 0;
  for (int step = 0; step < 4 && !input.Empty(); ++step) {
    switch (input.Byte() % 4) {
      case 0:
        fuzz::Register(engine, input.Piece());
        break;
      case 1:
        fuzz::Delete(engine, input.Byte());
        break;
      case 2:
        CompactUsers(profile);
        break;
      case 3:
        fuzz::Save(engine, input);
        break;
    }
    fuzz::Check(!fuzz::Exists(fuzz::InWork("tmp.$$$")), "no temporary file is left");
  }
  return 0;
}
