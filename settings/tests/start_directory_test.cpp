// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The choice of the start directory and what a data directory is given, in
// temporary directories: HOME and XDG_DATA_HOME are passed in, never read.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/tests/engine_fixture.h"
#include "settings/profile_file.h"
#include "settings/start_directory.h"

namespace tamoro {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

constexpr std::array<const char*, 5> kCopiedFiles = {"Vexla", "Lidra", "Qorin", "kana.txt",
                                                     "chara.wav"};
constexpr const char* kDataFiles[] = {"ZANPEL.INI", "Vexla",    "Lidra",
                                      "Qorin",      "kana.txt", "chara.wav"};

std::string CurrentDirectory() { return fs::current_path().string(); }

// The installed template with lastfile and course of a new user's profile.
std::string ProfileNaming(const std::string& templateBytes, const std::string& courseFile) {
  std::string bytes = templateBytes;
  bytes.replace(bytes.find("\nlastfile=\r\n"), 12, "\nlastfile=" + courseFile + "\r\n");
  bytes.replace(bytes.find("\ncourse=\r\n"), 10, "\ncourse=vexla\r\n");
  return bytes;
}

class StartDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(installed);
    for (const char* name : kDataFiles) {
      fs::copy_file(fs::path(TAMORO_DATA_SOURCE_DIR) / name, fs::path(installed) / name);
    }
    fs::create_directory(elsewhere);
    fs::current_path(elsewhere);
  }
  void TearDown() override { fs::current_path(saved); }

  // Enters the start directory with this HOME and XDG_DATA_HOME.
  bool Enter(const char* home, const char* xdgDataHome = nullptr,
             FileCalls& calls = SystemFileCalls()) {
    auto installedData = [this]() -> std::optional<std::string> {
      ++installedAsked;
      return installed;
    };
    return EnterStartDirectory({home, xdgDataHome, installedData}, calls);
  }
  bool Enter(const std::string& home) { return Enter(home.c_str()); }

  // `dir` holds an installed copy of every data file but the profile.
  void ExpectCopies(const std::string& dir) {
    for (const char* name : kCopiedFiles) {
      EXPECT_EQ(TempDir::Read(dir + "/" + name), TempDir::Read(installed + "/" + name)) << name;
    }
  }
  std::string Template() const { return TempDir::Read(installed + "/ZANPEL.INI"); }

  const std::string saved = CurrentDirectory();
  TempDir root;
  const std::string top = fs::canonical(root.path()).string();
  const std::string installed = top + "/installed data";
  const std::string elsewhere = top + "/elsewhere";
  int installedAsked = 0;
};

struct NewHomeCase {
  const char* name;
  const char* home;  // under the temporary directory
  bool courseStored;
};

class NewHomeTest : public StartDirectoryTest, public ::testing::WithParamInterface<NewHomeCase> {};

// A first start makes the data home and fills it; lastfile names its Vexla
// when a profile line can hold that path, else the template stays as it is.
TEST_P(NewHomeTest, FirstStartFillsTheDataHome) {
  const std::string home = top + "/" + GetParam().home;
  fs::create_directory(home);
  ASSERT_TRUE(Enter(home));
  const std::string start = home + "/.local/share/tamoro";
  EXPECT_EQ(CurrentDirectory(), start);
  ExpectCopies(start);
  const std::string profile = TempDir::Read(start + "/ZANPEL.INI");
  EXPECT_EQ(profile,
            GetParam().courseStored ? ProfileNaming(Template(), start + "/Vexla") : Template());
  EXPECT_EQ(TempDir::Entries(start).size(), 6u) << "a temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(Names, NewHomeTest,
                         ::testing::Values(NewHomeCase{"Spaces", "home with  spaces", true},
                                           NewHomeCase{"Kana", "\xe3\x81\x8b\xe3\x81\xaa", true},
                                           NewHomeCase{"LineFeed", "line\nfeed", false},
                                           NewHomeCase{"CarriageReturn", "carriage\rreturn", false},
                                           NewHomeCase{"Byte26",
                                                       "end\x1a"
                                                       "byte",
                                                       false}),
                         [](const auto& info) { return std::string(info.param.name); });

// lastfile names the physical path, as the program later finds it.
TEST_F(StartDirectoryTest, CourseFileNamedByThePhysicalPath) {
  fs::create_directory(top + "/real home");
  fs::create_directory_symlink(top + "/real home", top + "/linked home");
  ASSERT_TRUE(Enter(top + "/linked home"));
  const std::string start = top + "/real home/.local/share/tamoro";
  EXPECT_EQ(CurrentDirectory(), start);
  EXPECT_EQ(TempDir::Read(start + "/ZANPEL.INI"), ProfileNaming(Template(), start + "/Vexla"));
}

// Later starts keep what the user has and fill in only what is missing; a
// name that is a link leading nowhere counts as there.
TEST_F(StartDirectoryTest, LaterStartsKeepTheUsersFiles) {
  const std::string home = top + "/home";
  const std::string start = home + "/.local/share/tamoro";
  fs::create_directories(start);
  std::ofstream(start + "/ZANPEL.INI", std::ios::binary) << "mine\r\n";
  std::ofstream(start + "/Vexla", std::ios::binary) << "mine\n";
  fs::create_symlink(top + "/nowhere", start + "/kana.txt");
  ASSERT_TRUE(Enter(home));
  EXPECT_EQ(TempDir::Read(start + "/ZANPEL.INI"), "mine\r\n");
  EXPECT_EQ(TempDir::Read(start + "/Vexla"), "mine\n");
  EXPECT_EQ(fs::read_symlink(start + "/kana.txt"), top + "/nowhere");
  EXPECT_FALSE(fs::exists(top + "/nowhere"));
  EXPECT_EQ(TempDir::Read(start + "/Qorin"), TempDir::Read(installed + "/Qorin"));

  fs::remove(start + "/Qorin");
  fs::remove(start + "/ZANPEL.INI");
  fs::create_symlink(top + "/nowhere", start + "/ZANPEL.INI");
  fs::current_path(elsewhere);
  ASSERT_TRUE(Enter(home));
  EXPECT_EQ(TempDir::Read(start + "/Qorin"), TempDir::Read(installed + "/Qorin"));
  EXPECT_TRUE(fs::is_symlink(start + "/ZANPEL.INI"));
  EXPECT_FALSE(fs::exists(top + "/nowhere"));
}

struct CurrentProfileCase {
  const char* name;
  void (*make)(const std::string& path);  // makes `path`, the current directory's ZANPEL.INI
  bool startsHere;
};

void MakeFile(const std::string& path) { std::ofstream(path) << ""; }
void MakeLinkToFile(const std::string& path) {
  MakeFile(path + ".real");
  fs::create_symlink("ZANPEL.INI.real", path);
}
void MakeLinkToNowhere(const std::string& path) { fs::create_symlink("nowhere", path); }
void MakeDirectory(const std::string& path) { fs::create_directory(path); }

class CurrentProfileTest : public StartDirectoryTest,
                           public ::testing::WithParamInterface<CurrentProfileCase> {};

// A current directory holding ZANPEL.INI as a regular file, through links,
// is the start directory as it is; nothing is made or asked for.
TEST_P(CurrentProfileTest, RegularProfileKeepsTheCurrentDirectory) {
  const std::string own = top + "/own dir";
  fs::create_directory(own);
  GetParam().make(own + "/ZANPEL.INI");
  const std::vector<std::string> before = TempDir::Entries(own);
  fs::current_path(own);
  const std::string home = top + "/home";
  fs::create_directory(home);
  ASSERT_TRUE(Enter(home));
  EXPECT_EQ(TempDir::Entries(own), before);
  if (GetParam().startsHere) {
    EXPECT_EQ(CurrentDirectory(), own);
    EXPECT_TRUE(fs::is_empty(home));
    EXPECT_EQ(installedAsked, 0);
  } else {
    EXPECT_EQ(CurrentDirectory(), home + "/.local/share/tamoro");
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, CurrentProfileTest,
                         ::testing::Values(CurrentProfileCase{"File", MakeFile, true},
                                           CurrentProfileCase{"LinkToFile", MakeLinkToFile, true},
                                           CurrentProfileCase{"LinkToNowhere", MakeLinkToNowhere,
                                                              false},
                                           CurrentProfileCase{"Directory", MakeDirectory, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DataHomeCase {
  const char* home;
  const char* xdgDataHome;
  std::optional<std::string> expected;
};

class DataHomeTest : public ::testing::TestWithParam<DataHomeCase> {};

// An absolute XDG_DATA_HOME wins; unset, empty or relative means ~/.local/share.
TEST_P(DataHomeTest, UserDataDirectory) {
  EXPECT_EQ(UserDataDirectory(GetParam().home, GetParam().xdgDataHome), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Environments, DataHomeTest,
                         ::testing::Values(DataHomeCase{"/h", nullptr, "/h/.local/share/tamoro"},
                                           DataHomeCase{"/h", "", "/h/.local/share/tamoro"},
                                           DataHomeCase{"/h", "relative/data",
                                                        "/h/.local/share/tamoro"},
                                           DataHomeCase{"/h", "/xdg data", "/xdg data/tamoro"},
                                           DataHomeCase{nullptr, "/xdg", "/xdg/tamoro"},
                                           DataHomeCase{"", "/xdg", "/xdg/tamoro"},
                                           DataHomeCase{nullptr, nullptr, std::nullopt},
                                           DataHomeCase{"", "relative", std::nullopt}));

TEST_F(StartDirectoryTest, AbsoluteXdgDataHomeIsEntered) {
  const std::string home = top + "/home";
  fs::create_directory(home);
  const std::string xdg = top + "/xdg data";
  ASSERT_TRUE(Enter(home.c_str(), xdg.c_str()));
  EXPECT_EQ(CurrentDirectory(), xdg + "/tamoro");
  ExpectCopies(xdg + "/tamoro");
  EXPECT_TRUE(fs::is_empty(home));
}

// Without HOME there is no data directory: a message, and nothing made.
TEST_F(StartDirectoryTest, NoHomeMakesNothing) {
  for (const char* home : {static_cast<const char*>(nullptr), ""}) {
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(Enter(home));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "tamoro: HOME is not set\n");
    EXPECT_EQ(CurrentDirectory(), elsewhere);
    EXPECT_TRUE(fs::is_empty(elsewhere));
  }
}

// The directories are made as mkdir -p and the files written as cp and a
// shell redirection make them: their modes less the umask.
TEST_F(StartDirectoryTest, ModesFollowTheUmask) {
  const mode_t savedMask = ::umask(027);
  const std::string home = top + "/home";
  fs::create_directory(home);
  fs::permissions(installed + "/Lidra", fs::perms(0604));
  const bool entered = Enter(home);
  ::umask(savedMask);
  ASSERT_TRUE(entered);
  auto mode = [](const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
  };
  EXPECT_EQ(mode(home + "/.local"), 0750u);
  EXPECT_EQ(mode(home + "/.local/share/tamoro"), 0750u);
  EXPECT_EQ(mode(home + "/.local/share/tamoro/Vexla"), 0640u);
  EXPECT_EQ(mode(home + "/.local/share/tamoro/Lidra"), 0600u);
  EXPECT_EQ(mode(home + "/.local/share/tamoro/ZANPEL.INI"), 0640u);
}

// A path of exactly `bytes` bytes below `top`.
std::string PathOfLength(const std::string& top, std::size_t bytes) {
  std::string path = top;
  while (path.size() < bytes) {
    const std::size_t left = bytes - path.size() - 1;  // after the "/"
    std::size_t piece = std::min<std::size_t>(left, 200);
    if (left - piece == 1) --piece;  // no empty last name
    path += "/" + std::string(piece, 'd');
  }
  return path;
}

// A start directory of the longest path a profile line can hold with
// "/Vexla", and one a byte longer, are both prepared; only the first names
// its course file.
TEST_F(StartDirectoryTest, LongestStorableCourseFile) {
  for (const bool stored : {true, false}) {
    const std::size_t startBytes = kMaxProfileValueBytes - std::strlen("/Vexla") + (stored ? 0 : 1);
    const std::string xdg =
        PathOfLength(top + (stored ? "/a" : "/b"), startBytes - std::strlen("/tamoro"));
    fs::current_path(elsewhere);
    ASSERT_TRUE(Enter("/no home", xdg.c_str()));
    const std::string start = xdg + "/tamoro";
    ASSERT_EQ(CurrentDirectory(), start);
    EXPECT_EQ(TempDir::Read("ZANPEL.INI"),
              stored ? ProfileNaming(Template(), start + "/Vexla") : Template());
    EXPECT_EQ(TempDir::Read("chara.wav"), TempDir::Read(installed + "/chara.wav"));
  }
}

// File calls that fail one step for the file `name`, the way a full or
// read-only file system does; a failing write has written half the file.
class FailingCalls : public FileCalls {
 public:
  enum class Step { Create, Write, Sync, Rename };
  FailingCalls(std::string name, Step step, int error)
      : name_(std::move(name)), step_(step), error_(error) {}

  int CreateExclusive(const char* path, mode_t mode) override {
    if (step_ == Step::Create && Hits(path)) return Fail();
    const int fd = FileCalls::CreateExclusive(path, mode);
    if (Hits(path)) failing_ = fd;
    return fd;
  }
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    if (step_ != Step::Write || fd != failing_) return FileCalls::Write(fd, data, size);
    if (halfWritten_) return Fail();
    halfWritten_ = true;
    return FileCalls::Write(fd, data, size / 2);
  }
  int Sync(int fd) override {
    return step_ == Step::Sync && fd == failing_ ? Fail() : FileCalls::Sync(fd);
  }
  int Rename(const char* from, const char* to) override {
    return step_ == Step::Rename && Hits(to) ? Fail() : FileCalls::Rename(from, to);
  }

 private:
  // The file or its temporary file.
  bool Hits(const char* path) const {
    return fs::path(path).filename().string().starts_with(name_);
  }
  int Fail() const {
    errno = error_;
    return -1;
  }
  std::string name_;
  Step step_;
  int error_;
  int failing_ = -1;
  bool halfWritten_ = false;
};

struct WriteFaultCase {
  const char* name;
  const char* file;
  FailingCalls::Step step;
  int error;
};

class WriteFaultTest : public StartDirectoryTest,
                       public ::testing::WithParamInterface<WriteFaultCase> {};

// A file that cannot be written stops the start with its path and the
// reason; it is not there at all, no temporary file stays, the files given
// before it are whole and the user's own file is untouched.
TEST_P(WriteFaultTest, FailureLeavesNoHalfFile) {
  const std::string home = top + "/home";
  const std::string start = home + "/.local/share/tamoro";
  fs::create_directories(start);
  std::ofstream(start + "/Qorin", std::ios::binary) << "mine\n";
  FailingCalls calls(GetParam().file, GetParam().step, GetParam().error);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(Enter(home.c_str(), nullptr, calls));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "tamoro: " + start + "/" + GetParam().file +
                " not stored: " + std::strerror(GetParam().error) + "\n");
  std::vector<std::string> expected{"Qorin"};
  // The copies come first, in order, and the profile last.
  for (const char* name : kCopiedFiles) {
    if (name == std::string(GetParam().file)) break;
    expected.push_back(name);
  }
  std::sort(expected.begin(), expected.end());
  expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
  EXPECT_EQ(TempDir::Entries(start), expected);
  EXPECT_EQ(TempDir::Read(start + "/Qorin"), "mine\n");
  for (const std::string& name : expected) {
    if (name == "Qorin") continue;
    EXPECT_EQ(TempDir::Read(start + "/" + name), TempDir::Read(installed + "/" + name)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, WriteFaultTest,
    ::testing::Values(
        WriteFaultCase{"UnwritableDirectory", "Vexla", FailingCalls::Step::Create, EACCES},
        WriteFaultCase{"DiskFullOnTheSound", "chara.wav", FailingCalls::Step::Write, ENOSPC},
        WriteFaultCase{"DiskFullOnTheProfile", "ZANPEL.INI", FailingCalls::Step::Write, ENOSPC},
        WriteFaultCase{"ProfileNotSynced", "ZANPEL.INI", FailingCalls::Step::Sync, EIO},
        WriteFaultCase{"ProfileNotRenamed", "ZANPEL.INI", FailingCalls::Step::Rename, EIO}),
    [](const auto& info) { return std::string(info.param.name); });

// An installed data file that is missing or not a file stops the start
// with its path and the reason, before the profile is written.
TEST_F(StartDirectoryTest, MissingInstalledDataStopsTheStart) {
  struct Case {
    const char* file;
    void (*spoil)(const std::string& path);
    const char* reason;
  };
  const Case cases[] = {
      {"Lidra", [](const std::string& path) { fs::remove(path); }, "No such file or directory"},
      {"Qorin",
       [](const std::string& path) {
         fs::remove(path);
         fs::create_directory(path);
       },
       "not a regular file"},
      {"ZANPEL.INI", [](const std::string& path) { fs::remove(path); },
       "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string home = top + "/home " + c.file;
    fs::create_directory(home);
    const std::string path = installed + "/" + c.file;
    fs::rename(path, path + ".saved");
    c.spoil(path);
    fs::current_path(elsewhere);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(Enter(home));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "tamoro: " + path + ": " + c.reason + "\n");
    EXPECT_FALSE(fs::exists(home + "/.local/share/tamoro/ZANPEL.INI"));
    EXPECT_FALSE(fs::exists(home + "/.local/share/tamoro/" + c.file));
    fs::remove_all(path);
    fs::rename(path + ".saved", path);
  }
}

// A data directory that cannot be made is named with the reason.
TEST_F(StartDirectoryTest, DataDirectoryThatCannotBeMade) {
  const std::string home = top + "/a file";
  std::ofstream(home) << "";
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(Enter(home));
  const std::string message = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(message.starts_with("tamoro: " + home + "/.local/share/tamoro: ")) << message;
  EXPECT_EQ(CurrentDirectory(), elsewhere);
}

}  // namespace
}  // namespace tamoro
