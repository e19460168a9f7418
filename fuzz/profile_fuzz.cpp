// The profile scan and rewrite on a fuzzed profile: a key, a value and a
// second edit, then the profile's bytes. A value written reads back, every
// other key reads as before, the bytes from a byte 26 on stay, no temporary
// file is left, and a save of two edits gives the bytes of the two single
// rewrites.
#include <map>
#include <set>
#include <string>

#include "fuzz/fuzz_support.h"
#include "settings/profile_file.h"
#include "settings/profile_scan.h"
#include "settings/text_mode_file.h"

namespace tamoro::fuzz {
namespace {

constexpr std::size_t kKeysCompared = 8;

std::string UpToNul(const std::string& text) { return text.substr(0, text.find('\0')); }

// The keys of the profile's lines, as the reader compares them.
std::set<std::string> KeysOf(const std::string& path) {
  std::set<std::string> keys;
  std::optional<TextModeContent> content = ReadTextModeFile(path);
  if (!content) return keys;
  ProfileScanner scanner(content->text);
  ProfileLine line;
  while (keys.size() < kKeysCompared && scanner.Next(line) == ProfileScanner::Step::Line) {
    if (line.keyEnded) keys.insert(UpToNul(line.key));
    if (scanner.AtEnd()) break;
  }
  return keys;
}

std::map<std::string, std::pair<bool, std::string>> Values(const std::set<std::string>& keys,
                                                           const std::string& path) {
  std::map<std::string, std::pair<bool, std::string>> values;
  for (const std::string& key : keys) {
    std::string value;
    const bool found = GetProfileValue(value, key, path);
    values[key] = {found, value};
  }
  return values;
}

void CheckSingleRewrite(const std::string& key, const std::string& value,
                        const std::string& profile) {
  const std::string path = InWork("ZANPEL.INI");
  WriteFile(path, profile);
  const std::set<std::string> keys = KeysOf(path);
  const auto before = Values(keys, path);
  const int replaced = PutProfileValue(key, value, path);
  Check(!Exists(InWork("tmp.$$$")), "no temporary file is left");
  if (replaced == 1) {
    std::string read = "untouched";
    const bool found = GetProfileValue(read, key, path);
    Check(read == UpToNul(value) && found == !read.empty(), "the value written reads back");
  }
  auto after = Values(keys, path);
  after.erase(key);
  auto expected = before;
  expected.erase(key);
  Check(after == expected, "every other key reads as before");
  const std::size_t end = profile.find('\x1a');
  const std::string now = ReadFile(path);
  if (end != std::string::npos) {
    const std::string tail = profile.substr(end);
    Check(
        now.size() >= tail.size() && now.compare(now.size() - tail.size(), tail.size(), tail) == 0,
        "the bytes from a byte 26 on stay as they were");
  }
}

void CheckWholeSave(const ProfileEdits& edits, const std::string& profile) {
  const std::string single = InWork("single.INI");
  const std::string whole = InWork("whole.INI");
  WriteFile(single, profile);
  WriteFile(whole, profile);
  std::vector<int> answers;
  for (const ProfileEdit& edit : edits)
    answers.push_back(PutProfileValue(edit.key, edit.value, single));
  const ProfileEditsResult result = PutProfileValues(edits, whole);
  Check(ReadFile(single) == ReadFile(whole), "a whole save gives the single rewrites' bytes");
  Check(result.replaced == answers, "a whole save answers as the single rewrites");
  Check(!Exists(InWork("tmp.$$$")), "no temporary file is left");
}

}  // namespace
}  // namespace tamoro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tamoro;
  fuzz::Input input(data, size);
  const std::string key = input.Piece();
  const std::string value = input.Piece();
  const std::string key2 = input.Piece();
  const std::string value2 = input.Piece();
  const std::string profile = input.Rest();
  fuzz::CheckSingleRewrite(key, value, profile);
  fuzz::CheckWholeSave({{key, value}, {key2, value2}, {key, value2}}, profile);
  return 0;
}
