// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The profile scan and rewrite on a fuzzed profile: a key, a value and a
// second edit, then the profile's bytes. A value written reads back, every
// other key reads as before, no line is lost, the bytes from a byte 26 on stay, writing the
// same value again changes nothing, a save of several edits gives the bytes
// of the single rewrites in turn, and the file functions do what the rules
// say, leaving no temporary file.
#include <map>
#include <set>
#include <string>

#include "fuzz/fuzz_support.h"
#include "settings/profile_file.h"
#include "settings/profile_scan.h"
#include "settings/text_mode_file.h"

namespace tamoro::fuzz {
namespace {

constexpr std::size_t kKeysCompared = 16;

// The first keys of the text's lines, as the reader compares them.
std::set<std::string> KeysOf(const std::string& text) {
  std::set<std::string> keys;
  ProfileScanner scanner(text);
  ProfileLine line;
  while (keys.size() < kKeysCompared && scanner.Next(line) == ProfileScanner::Step::Line) {
    if (line.keyEnded) keys.insert(UpToNul(line.key));
    if (scanner.AtEnd()) break;
  }
  return keys;
}

std::map<std::string, std::string> ValuesOf(const std::set<std::string>& keys,
                                            const std::string& text, const std::string& left) {
  std::map<std::string, std::string> values;
  for (const std::string& key : keys) {
    if (key != left) values[key] = ProfileValueOf(text, key);
  }
  return values;
}

void CheckRewrite(const ProfileEdit& edit, const std::string& bytes) {
  const TextModeContent before = SplitTextMode(bytes);
  const ProfileRewrite rewrite = RewriteProfile(bytes, {edit});
  Check(rewrite.outcome != ProfileRewriteOutcome::LinesLost, "a rewrite keeps every other line");
  if (rewrite.outcome != ProfileRewriteOutcome::Rewritten) return;
  const TextModeContent after = SplitTextMode(rewrite.bytes);
  if (rewrite.replaced[0] == 1) {
    Check(ProfileValueOf(after.text, edit.key) == UpToNul(edit.value),
          "the value written reads back");
  }
  const std::set<std::string> keys = KeysOf(before.text);
  Check(ValuesOf(keys, after.text, edit.key) == ValuesOf(keys, before.text, edit.key),
        "every other key reads as before");
  Check(after.afterEnd == before.afterEnd, "the bytes from a byte 26 on stay as they were");
  Check(RewriteProfile(rewrite.bytes, {edit}).bytes == rewrite.bytes,
        "writing the same value again changes nothing");
}

void CheckWholeSave(const ProfileEdits& edits, const std::string& bytes) {
  std::string single = bytes;
  std::vector<int> answers;
  for (const ProfileEdit& edit : edits) {
    const ProfileRewrite rewrite = RewriteProfile(single, {edit});
    answers.push_back(rewrite.replaced[0]);
    if (rewrite.outcome == ProfileRewriteOutcome::Rewritten) single = rewrite.bytes;
  }
  const ProfileRewrite whole = RewriteProfile(bytes, edits);
  const bool rewritten = whole.outcome == ProfileRewriteOutcome::Rewritten;
  Check((rewritten ? whole.bytes : bytes) == single,
        "a whole save gives the single rewrites' bytes");
  Check(whole.replaced == answers, "a whole save answers as the single rewrites");
}

// The file functions on a real file follow the rules in memory.
void CheckFile(const ProfileEdit& edit, const std::string& bytes) {
  const std::string path = InWork("ZANPEL.INI");
  WriteFile(path, bytes);
  const ProfileRewrite rewrite = RewriteProfile(bytes, {edit});
  Check(PutProfileValue(edit.key, edit.value, path) == rewrite.replaced[0],
        "the file's rewrite answers as the rules");
  const bool rewritten = rewrite.outcome == ProfileRewriteOutcome::Rewritten;
  const std::string now = ReadFile(path);
  Check(now == (rewritten ? rewrite.bytes : bytes), "the file holds what the rules give");
  Check(!Exists(InWork("tmp.$$$")), "no temporary file is left");
  std::string value = "untouched";
  GetProfileValue(value, edit.key, path);
  Check(value == ProfileValueOf(SplitTextMode(now).text, edit.key), "the file reads as the rules");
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
  fuzz::CheckRewrite({key, value}, profile);
  fuzz::CheckWholeSave({{key, value}, {key2, value2}, {key, value2}}, profile);
  fuzz::CheckFile({key, value}, profile);
  return 0;
}
