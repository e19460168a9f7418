// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The profile is never left missing, half written or mixed when a rewrite
// fails or is killed, and no temporary file stays behind a failure.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/tests/failing_file_calls.h"
#include "settings/profile_file.h"
#include "settings/tests/profile_fixture.h"

namespace tamoro {
namespace {

using testing::TempDir;
using testing::TemporaryLeft;

const std::string kProfile = "endsave=check\r\nlastfile=/home/a/Vexla\r\nuser1=a\r\n";

using testing::FailingCalls;

struct FaultCase {
  const char* name;
  FailingCalls::Step step;
  int error;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class InjectedFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(InjectedFaultTest, LeavesTheProfileAsItWas) {
  TempDir dir;
  std::string path = dir.Write("ZANPEL.INI", kProfile);
  FailingCalls calls(GetParam().step, GetParam().error);
  EXPECT_EQ(PutProfileValue("user1", "a new value", path, calls), 0);
  EXPECT_EQ(TempDir::Read(path), kProfile);
  EXPECT_FALSE(TemporaryLeft(dir));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, InjectedFaultTest,
    ::testing::Values(FaultCase{"readOnlyDirectoryAndFile", FailingCalls::Step::CreateAndOpen,
                                EACCES},
                      FaultCase{"fullDirectory", FailingCalls::Step::Create, ENOSPC},
                      FaultCase{"fullOnFirstWrite", FailingCalls::Step::FirstWrite, ENOSPC},
                      FaultCase{"fullAfterSomeBytes", FailingCalls::Step::LaterWrite, ENOSPC},
                      FaultCase{"syncFails", FailingCalls::Step::Sync, EIO},
                      FaultCase{"closeFails", FailingCalls::Step::Close, EIO},
                      FaultCase{"renameFails", FailingCalls::Step::Rename, EXDEV}),
    [](const auto& info) { return std::string(info.param.name); });

// A directory that takes no new file, with a writable profile in it: the
// profile is rewritten in place as a last resort.
TEST(ProfileRewrite, RewritesInPlaceWhenTheDirectoryTakesNoNewFile) {
  TempDir dir;
  std::string path =
      dir.Write("ZANPEL.INI", kProfile + "lastuser=" + std::string(300, 'l') + "\r\n");
  FailingCalls calls(FailingCalls::Step::Create, EACCES);
  EXPECT_EQ(PutProfileValue("lastuser", "b", path, calls), 1);
  EXPECT_EQ(TempDir::Read(path), kProfile + "lastuser=b\r\n");
  EXPECT_FALSE(TemporaryLeft(dir));
}

TEST(ProfileRewrite, WritesThroughShortWrites) {
  TempDir dir;
  std::string path = dir.Write("ZANPEL.INI", kProfile);
  FailingCalls oneByteWrites(FailingCalls::Step::None, 0);
  EXPECT_EQ(PutProfileValue("user1", "b", path, oneByteWrites), 1);
  EXPECT_EQ(TempDir::Read(path), "endsave=check\r\nlastfile=/home/a/Vexla\r\nuser1=b\r\n");
}

TEST(ProfileRewrite, KeepsTheFileMode) {
  TempDir dir;
  std::string path = dir.Write("ZANPEL.INI", kProfile);
  for (mode_t mode : {0600, 0644, 0664}) {
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    ASSERT_EQ(PutProfileValue("user1", "b", path), 1);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
  }
}

TEST(ProfileRewrite, ReplacesAStaleTemporaryFile) {
  TempDir dir;
  std::string path = dir.Write("ZANPEL.INI", kProfile);
  std::string elsewhere = dir.Write("elsewhere", "keep");
  dir.Write("tmp.$$$", "left by a killed rewrite");
  EXPECT_EQ(PutProfileValue("user1", "b", path), 1);
  ASSERT_EQ(::symlink(elsewhere.c_str(), dir.File("tmp.$$$").c_str()), 0);
  EXPECT_EQ(PutProfileValue("user1", "c", path), 1);
  EXPECT_EQ(TempDir::Read(elsewhere), "keep");
  EXPECT_EQ(TempDir::Read(path), "endsave=check\r\nlastfile=/home/a/Vexla\r\nuser1=c\r\n");
  EXPECT_FALSE(TemporaryLeft(dir));
}

TEST(ProfileRewrite, FailsWhenTheTemporaryNameIsADirectory) {
  TempDir dir;
  std::string path = dir.Write("ZANPEL.INI", kProfile);
  ASSERT_EQ(::mkdir(dir.File("tmp.$$$").c_str(), 0755), 0);
  EXPECT_EQ(PutProfileValue("user1", "b", path), 0);
  EXPECT_EQ(TempDir::Read(path), kProfile);
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("tmp.$$$")));
}

// Runs `body` in a child process with mounts of its own, so that whatever it
// mounts vanishes with it. The answer is the body's result, or kNoMounts when
// this process may not mount.
constexpr int kNoMounts = 77;

int InPrivateMounts(const std::function<int()>& body) {
  pid_t child = ::fork();
  if (child == 0) {
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      ::_exit(kNoMounts);
    }
    ::_exit(body());
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// 0 when a rewrite of `path` failed and left it and its directory as they were.
int FailedCleanly(const TempDir& dir, const std::string& path, const std::string& before) {
  if (PutProfileValue("user1", std::string(3000, 'n'), path) != 0) return 1;
  if (TempDir::Read(path) != before) return 2;
  if (TemporaryLeft(dir)) return 3;
  return 0;
}

TEST(ProfileRewrite, LeavesAProfileInAReadOnlyDirectory) {
  TempDir dir;
  std::string path = dir.Write("ZANPEL.INI", kProfile);
  if (::geteuid() != 0) {
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);  // a writable file would be rewritten in place
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    EXPECT_EQ(FailedCleanly(dir, path, kProfile), 0);
    ::chmod(dir.path().c_str(), 0755);
    return;
  }
  // Permissions do not stop root: make the directory a read-only mount.
  int result = InPrivateMounts([&] {
    const char* d = dir.path().c_str();
    if (::mount(d, d, nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, d, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
      return kNoMounts;
    }
    return FailedCleanly(dir, path, kProfile);
  });
  if (result == kNoMounts) GTEST_SKIP() << "no mounts here; the injected failure covers it";
  EXPECT_EQ(result, 0);
}

// A shared directory its owner made read-only, with a profile the user may
// write: the profile is rewritten in place. As root, a child that has become
// the user "nobody" plays that user.
TEST(ProfileRewrite, RewritesInPlaceInADirectoryThatIsNotWritable) {
  TempDir dir;
  std::string path = dir.Write("ZANPEL.INI", kProfile);
  auto rewrite = [&] {
    if (PutProfileValue("user1", "b", path) != 1) return 1;
    if (TempDir::Read(path) != "endsave=check\r\nlastfile=/home/a/Vexla\r\nuser1=b\r\n") return 2;
    if (TemporaryLeft(dir)) return 3;
    return 0;
  };
  if (::geteuid() != 0) {
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    EXPECT_EQ(rewrite(), 0);
    ::chmod(dir.path().c_str(), 0755);
    return;
  }
  constexpr uid_t kNobody = 65534;
  ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
  ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(kNoMounts);
    ::_exit(rewrite());
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kNoMounts) GTEST_SKIP() << "cannot become another user";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(ProfileRewrite, LeavesAProfileOnAFullFileSystem) {
  TempDir dir;
  int result = InPrivateMounts([&] {
    if (::mount("tmpfs", dir.path().c_str(), "tmpfs", 0, "size=64k") != 0) return kNoMounts;
    std::string path = dir.Write("ZANPEL.INI", kProfile);
    int filler = ::open(dir.File("filler").c_str(), O_WRONLY | O_CREAT, 0644);
    const std::string block(4096, 'f');
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    ::close(filler);
    return FailedCleanly(dir, path, kProfile);
  });
  if (result == kNoMounts) GTEST_SKIP() << "no tmpfs here; the injected failure covers it";
  EXPECT_EQ(result, 0);
}

// A child runs `save` in a loop until it is killed at a random moment; each
// time the profile must be one of `versions`, whole.
void KillWhileSaving(const std::string& path, const std::function<void(int)>& save,
                     const std::vector<std::string>& versions) {
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> delayMs(0, 20);
  for (int round = 0; round < 8; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::alarm(5);  // never outlives a test that stopped waiting for it
      for (int i = 0;; ++i) save(i);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << "round " << round;
    std::string now = TempDir::Read(path);
    EXPECT_NE(std::find(versions.begin(), versions.end(), now), versions.end())
        << "round " << round << ": " << now.size() << " bytes";
  }
}

// A child rewrites the profile in a loop between two large values until it
// is killed; whenever that happens the profile holds one complete version.
TEST(ProfileRewrite, SurvivesAWriterKilledAtRandomMoments) {
  TempDir dir;
  auto image = [](char c) {
    return "endsave=check\r\nlastfile=" + std::string(4000, c) + "\r\nuser1=a\r\n";
  };
  std::string path = dir.Write("ZANPEL.INI", image('o'));
  KillWhileSaving(
      path, [&](int i) { PutProfileValue("lastfile", std::string(4000, i % 2 ? 'y' : 'x'), path); },
      {image('o'), image('x'), image('y')});
  EXPECT_EQ(PutProfileValue("lastfile", "/home/a/Vexla", path), 1);
  EXPECT_FALSE(TemporaryLeft(dir));
}

// The same for a save of several keys: never some keys old and some new.
TEST(ProfileRewrite, SurvivesASaveOfSeveralKeysKilledAtRandomMoments) {
  TempDir dir;
  auto image = [](char c) {
    return "endsave=check\r\nlastfile=" + std::string(4000, c) + "\r\nlastuser=" + c +
           "\r\nuser1=" + std::string(2000, c) + "\r\n";
  };
  auto edits = [](char c) {
    return ProfileEdits{{"lastfile", std::string(4000, c)},
                        {"lastuser", std::string(1, c)},
                        {"user1", std::string(2000, c)}};
  };
  std::string path = dir.Write("ZANPEL.INI", image('o'));
  const ProfileEdits x = edits('x'), y = edits('y');
  KillWhileSaving(path, [&](int i) { PutProfileValues(i % 2 ? y : x, path); },
                  {image('o'), image('x'), image('y')});
  EXPECT_TRUE(PutProfileValues(edits('z'), path).written());
  EXPECT_EQ(TempDir::Read(path), image('z'));
  EXPECT_FALSE(TemporaryLeft(dir));
}

}  // namespace
}  // namespace tamoro
