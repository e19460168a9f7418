// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A profile or record file that is a symbolic link: the file it leads to is
// replaced, the link stays. Only permission bits are carried over. Failures
// are reported on standard error.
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

TEST(ProfileLinks, ADanglingLinkIsNotReplaced) {
  TempDir dir;
  const std::string link = dir.File("ZANPEL.INI");
  ASSERT_EQ(::symlink(dir.File("gone").c_str(), link.c_str()), 0);
  EXPECT_FALSE(PutProfileValues({{"lastuser", "b"}}, link).written);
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
  EXPECT_FALSE(PutProfileValues({{"lastuser", "b"}}, path).written);
  const std::string report = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find(path), std::string::npos) << report;
  EXPECT_NE(report.find(std::strerror(EISDIR)), std::string::npos) << report;
  EXPECT_EQ(TempDir::Read(path), kBefore);
}

}  // namespace
}  // namespace tamoro::testing
