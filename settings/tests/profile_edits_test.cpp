// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A save of several keys replaces the profile once, with the bytes the
// single-key rewrites give one after another.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/profile_file.h"
#include "settings/tests/profile_fixture.h"

namespace tamoro {
namespace {

using namespace std::string_literals;
using testing::TempDir;
using testing::TemporaryLeft;

// Every edit list is run against every profile twice: key by key through PutProfileValue on one
// copy, and as a single PutProfileValues save on another. The bytes, the answer for each edit and
// the change of inode must then agree. Two further tests cover what that cross product leaves out,
// namely edits marked as required and the number of renames in one save. A row added to either
// table meets every row of the other.
const std::string k19(19, 'k');

// Profiles, odd ones included: every rule of the line scan meets the edits.
const struct {
  const char* name;
  std::string bytes;
} kProfiles[] = {
    {"installed",
     "endsave=check\r\nkakutyousi=*.*\r\nlastuser=a\r\nlastfile=/home/a/Vexla\r\nlastcount=40\r\n"
     "lastrandom=check\r\nsetlastcount=20\r\nsetlastrandom=uncheck\r\ncourse=vexla\r\n"
     "usercount=2\r\nuser1=a\r\nuser2=\r\n"},
    {"lfOnly", "endsave=uncheck\nlastuser=\nuser1=b\n"},
    {"duplicates", "lastuser=a\nuser1=x\nlastuser=b\n"},
    {"noFinalLineFeed", "user1=a\nlastuser=b"},
    {"runOnKey", "[x]\nlastuser=a\nuser1=\n"},
    {"keyCutByEnd", "user1=a\nlastuser"},
    {"emptyLines", "\n\nuser1=a\n\n\nlastuser=\n"},
    {"byte26", "user1=a\nlastuser=b\x1a junk\nuser2=c\n"},
    {"nulInKeyAndValue", "user1\0x=a\nlastuser=b\0c\n"s},
    {"overLongValue", "user1=" + std::string(5000, 'v') + "\nlastuser=a\n"},
    {"keyLimitBroken", "user1=a\n" + k19 + "=1\nlastuser=b\n"},
    {"noKeys", "just text"},
    {"empty", ""},
};

// Edit lists: a close, a registration, values that cannot be stored, a key
// edited twice, keys without a line.
const struct {
  const char* name;
  // The order counts: answers are compared by position, and for a key edited twice the later value
  // stands, so "first" then "second" leaves "second". A value of 4095 bytes can be stored, one of
  // 4096 cannot.
  ProfileEdits edits;
} kEditLists[] = {
    {"close",
     {{"endsave", "check"},
      {"kakutyousi", "*.TXT"},
      {"lastuser", "\x8e\x52\x93\x63"},
      {"lastfile", "/home/b/Lidra"},
      {"lastcount", "-7"},
      {"lastrandom", "uncheck"},
      {"setlastcount", ""},
      {"setlastrandom", "check"},
      {"course", "custom"}}},
    {"registration", {{"user1", "a"}, {"user2", "c"}, {"usercount", "3"}}},
    {"unstorableAmongOthers",
     {{"lastuser", "x\ny=1"}, {"user1", "z"}, {"lastuser", std::string(4096, 'w')}}},
    {"onlyUnstorable", {{"user1", "a\r"}, {"lastuser", "\x1a"}}},
    {"sameKeyTwice", {{"lastuser", "first"}, {"user1", ""}, {"lastuser", "second"}}},
    {"noLines", {{"absent", "1"}, {"user10", "j"}}},
    {"longValue", {{"lastuser", std::string(4095, 'l')}}},
    {"none", {}},
};

ino_t Inode(const std::string& path) {
  struct stat st {};
  // Zero stands for a failed stat. The call follows links, so the number is that of the file a
  // link leads to.
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(PutProfileValues, GivesTheBytesOfTheSingleRewritesInTurn) {
  for (const auto& profile : kProfiles) {
    for (const auto& list : kEditLists) {
      TempDir dir;
      const std::string single = dir.Write("single.INI", profile.bytes);
      const std::string batch = dir.Write("ZANPEL.INI", profile.bytes);
      const ino_t singleInode = Inode(single);
      const int pin = ::open(single.c_str(), O_RDONLY);  // keeps the inode number from reuse
      std::vector<int> answers;
      for (const ProfileEdit& edit : list.edits) {
        // Each call works on the file the previous one left, which makes this copy the reference
        // for applying the list in order.
        answers.push_back(PutProfileValue(edit.key, edit.value, single));
      }
      ProfileEditsResult result = PutProfileValues(list.edits, batch);
      EXPECT_EQ(TempDir::Read(batch), TempDir::Read(single)) << profile.name << " " << list.name;
      EXPECT_EQ(result.replaced, answers) << profile.name << " " << list.name;
      // A rewrite renames a new file over the old: a new inode.
      EXPECT_EQ(result.written(), Inode(single) != singleInode) << profile.name << " " << list.name;
      ::close(pin);
      EXPECT_FALSE(TemporaryLeft(dir));
    }
  }
}

TEST(PutProfileValues, WritesNothingWhenARequiredLineIsMissing) {
  TempDir dir;
  const std::string before = "usercount=2\r\nuser2=b\r\nlastuser=b\r\n";
  const std::string path = dir.Write("ZANPEL.INI", before);
  // The third member marks an edit as required. The first two lists name a required key without a
  // line, user1 and user3; the third has a line for user2, but a line feed in the value makes it
  // unstorable.
  for (const ProfileEdits& edits :
       {ProfileEdits{{"lastuser", "c"}, {"user1", "c", true}, {"usercount", "2", true}},
        ProfileEdits{{"user2", "c", true}, {"usercount", "3", true}, {"user3", "d", true}},
        ProfileEdits{{"user2", "c\n", true}}}) {
    ProfileEditsResult result = PutProfileValues(edits, path);
    EXPECT_FALSE(result.written());
    // Edits that could have been made on their own, such as lastuser in the first list, answer 0
    // as well, because the save is all or nothing.
    EXPECT_EQ(result.replaced, std::vector<int>(edits.size(), 0));
    EXPECT_EQ(TempDir::Read(path), before);
  }
  // The key user3 is still absent but no longer required, so it answers 0 without holding back its
  // neighbours.
  ProfileEditsResult result = PutProfileValues(
      {{"user2", "c", true}, {"user3", "", false}, {"usercount", "3", true}}, path);
  EXPECT_TRUE(result.written());
  EXPECT_EQ(result.replaced, (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(TempDir::Read(path), "usercount=3\r\nuser2=c\r\nlastuser=b\r\n");
  EXPECT_FALSE(TemporaryLeft(dir));
}

TEST(PutProfileValues, ReplacesTheFileOnce) {
  TempDir dir;
  const std::string path = dir.Write("ZANPEL.INI", "a=1\nb=2\nc=3\n");
  // Counts the call and passes it on to the base, so the save still takes place on disk.
  struct CountingCalls : FileCalls {
    int renames = 0;
    int Rename(const char* from, const char* to) override {
      ++renames;
      return FileCalls::Rename(from, to);
    }
  } calls;
  ProfileEditsResult result = PutProfileValues({{"a", "x"}, {"b", "y"}, {"c", "z"}}, path, calls);
  EXPECT_TRUE(result.written());
  // Three single-key rewrites would rename three times, and a reader in between could see a mix of
  // old and new keys.
  EXPECT_EQ(calls.renames, 1);
  EXPECT_EQ(TempDir::Read(path), "a=x\r\nb=y\r\nc=z\r\n");
}

}  // namespace
}  // namespace tamoro
