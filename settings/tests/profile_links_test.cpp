// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A profile or record file that is a symbolic link: the file it leads to is
// replaced, the link stays, unless another account may have planted the
// link. Only permission bits are carried over. Failures are reported on
// standard error.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "settings/profile_file.h"
#include "settings/tests/profile_fixture.h"

namespace tamoro::testing {
namespace {

const std::string kBefore = "lastuser=a\r\nuser1=a\r\n";
const std::string kAfter = "lastuser=b\r\nuser1=a\r\n";

bool IsLink(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

TEST(ProfileLinks, ReplacesTheFileTheLinkLeadsTo) {
  for (const char* form : {"absolute", "relative", "chain"}) {
    TempDir start, synced;
    std::filesystem::create_directory(synced.File("sub"));
    const std::string target = synced.Write("sub/ZANPEL.INI", kBefore);
    const std::string link = start.File("ZANPEL.INI");
    const std::string how = form;
    if (how == "absolute") {
      ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    } else if (how == "relative") {
      ASSERT_EQ(::symlink(std::filesystem::relative(target, start.path()).c_str(), link.c_str()),
                0);
    } else {
      ASSERT_EQ(::symlink(target.c_str(), start.File("hop").c_str()), 0);
      ASSERT_EQ(::symlink("hop", link.c_str()), 0);
    }
    EXPECT_EQ(PutProfileValue("lastuser", "b", link), 1) << form;
    EXPECT_TRUE(IsLink(link)) << form;
    EXPECT_EQ(TempDir::Read(target), kAfter) << form;
    EXPECT_FALSE(TemporaryLeft(start)) << form;
    EXPECT_FALSE(std::filesystem::exists(synced.File("sub/tmp.$$$"))) << form;
  }
}

// Another account's uid; the tests that give files to it need root.
constexpr uid_t kOtherUid = 54321;

// A link in a directory others can write: followed only when the link is
// ours or the directory owner's, as the kernel's protected-symlinks rule
// judges it; a planted link is a file that cannot be written.
TEST(ProfileLinks, ALinkAnotherAccountOwnsIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another uid needs root";
  struct Case {
    const char* name;
    uid_t directoryOwner, linkOwner;
    bool followed;
  } cases[] = {
      {"plantedInOurDirectory", 0, kOtherUid, false},
      {"directoryOwnersOwn", kOtherUid, kOtherUid, true},
      {"ours", kOtherUid, 0, true},
  };
  for (const Case& c : cases) {
    TempDir shared, victim;
    ASSERT_EQ(::chmod(shared.path().c_str(), 01777), 0);
    ASSERT_EQ(::chown(shared.path().c_str(), c.directoryOwner, 0), 0);
    const std::string target = victim.Write("secret", kBefore);
    const std::string link = shared.File("ZANPEL.INI");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, 0), 0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(PutProfileValues({{"lastuser", "b"}}, link).written(), c.followed) << c.name;
    const std::string report = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(TempDir::Read(target), c.followed ? kAfter : kBefore) << c.name;
    EXPECT_TRUE(IsLink(link)) << c.name;
    EXPECT_FALSE(TemporaryLeft(shared)) << c.name;
    EXPECT_EQ(report.find("owned by another user") != std::string::npos, !c.followed) << report;
  }
}

// A chain is followed only when every link of it may be.
TEST(ProfileLinks, EveryLinkOfAChainIsJudged) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another uid needs root";
  TempDir start, shared;
  ASSERT_EQ(::chmod(shared.path().c_str(), 01777), 0);
  const std::string target = start.Write("secret", kBefore);
  const std::string hop = shared.File("hop");
  ASSERT_EQ(::symlink(target.c_str(), hop.c_str()), 0);
  ASSERT_EQ(::lchown(hop.c_str(), kOtherUid, 0), 0);
  ASSERT_EQ(::symlink(hop.c_str(), start.File("ZANPEL.INI").c_str()), 0);
  EXPECT_FALSE(PutProfileValues({{"lastuser", "b"}}, start.File("ZANPEL.INI")).written());
  EXPECT_EQ(TempDir::Read(target), kBefore);
}

TEST(ProfileLinks, ADanglingLinkIsNotReplaced) {
  TempDir dir;
  const std::string link = dir.File("ZANPEL.INI");
  ASSERT_EQ(::symlink(dir.File("gone").c_str(), link.c_str()), 0);
  EXPECT_FALSE(PutProfileValues({{"lastuser", "b"}}, link).written());
  EXPECT_TRUE(IsLink(link));
  EXPECT_FALSE(std::filesystem::exists(dir.File("gone")));
}

TEST(ProfileLinks, AReplacedProfileKeepsOnlyItsPermissionBits) {
  TempDir dir;
  const std::string path = dir.Write("ZANPEL.INI", kBefore);
  ASSERT_EQ(::chmod(path.c_str(), 06755), 0);
  ASSERT_EQ(PutProfileValue("lastuser", "b", path), 1);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0755u);
}

TEST(ProfileLinks, AFailedSaveIsReportedWithPathAndReason) {
  TempDir dir;
  const std::string path = dir.Write("ZANPEL.INI", kBefore);
  ASSERT_EQ(::mkdir(dir.File("tmp.$$$").c_str(), 0755), 0);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(PutProfileValues({{"lastuser", "b"}}, path).written());
  const std::string report = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find(path), std::string::npos) << report;
  EXPECT_NE(report.find(std::strerror(EISDIR)), std::string::npos) << report;
  EXPECT_EQ(TempDir::Read(path), kBefore);
}

}  // namespace
}  // namespace tamoro::testing
