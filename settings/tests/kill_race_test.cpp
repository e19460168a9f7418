// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A kill race over the program's file work: a child runs the program's start,
// registrations, changes of user, deletions, practice and close (the close a
// SIGTERM runs as well) at random, start after start, until it is killed
// with SIGKILL at a random moment; then what the next start would find is
// checked: a whole profile, every registered user with a record file of
// 2040 bytes, and no record file holding another user's figures. Each user
// counts hits only on a character of its own, so figures that moved from
// one user to another show in a row they do not belong to. The history of
// finished challenges is a real one, seeded with thousands of challenges of
// a user the race never touches: after each kill it must pass SQLite's
// integrity check, hold every challenge reported stored (unless its user's
// deletion began since), hold no challenge of a name not registered, and no
// challenge under a name from before that name's history was last cleared.
//
// TAMORO_KILL_RACE_ROUNDS sets the number of kills (100 unless set);
// scripts/kill_race.sh runs it with 1,000 or more.
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "engine/record_file.h"
#include "engine/tests/fake_ports.h"
#include "history/history_store.h"
#include "history/sqlite_statement.h"
#include "settings/profile_file.h"
#include "settings/program_settings.h"
#include "settings/tests/fake_user_list.h"
#include "settings/tests/profile_fixture.h"
#include "settings/user_keys.h"
#include "settings/user_registry.h"

namespace tamoro::testing {
namespace {

const std::vector<std::string> kNames = {"taro", "hana", "jiro", "yuki", "ken", "mai"};

// The one character each user types: its row is the user's alone.
std::uint8_t CodeOf(const std::string& name) {
  const auto at = std::find(kNames.begin(), kNames.end(), name);
  return static_cast<std::uint8_t>(33 + (at - kNames.begin()));
}

// What the child was doing when it was killed, kept in memory it shares
// with the parent.
enum Phase { kStart, kRegistration, kChange, kDeletion, kPractice, kClose, kPhases };
constexpr const char* kPhaseNames[kPhases] = {"start",    "registration", "change of user",
                                              "deletion", "practice",     "close"};

// The seeded history's user, never registered, never deleted.
constexpr char kSeedUser[] = "seed";
constexpr int kSeedChallenges = 3000;

// What the child tells the parent, per name of kNames: the finishing
// second of the last challenge reported stored, the counter when a
// deletion of the name's history began and when the last one ended.
struct Shared {
  int phase;
  std::int64_t clock;  // finishing seconds, growing across the children
  std::int64_t lastStored[6];
  std::int64_t clearing[6];
  std::int64_t cleared[6];
};
volatile Shared* Told() {
  static void* page =
      ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  return static_cast<volatile Shared*>(page);
}
volatile int* SharedPhase() { return &Told()->phase; }

// The next finishing second.
std::int64_t Tick() {
  const std::int64_t next = Told()->clock + 1;
  Told()->clock = next;
  return next;
}

std::size_t IndexOf(const std::string& name) {
  return static_cast<std::size_t>(std::find(kNames.begin(), kNames.end(), name) - kNames.begin());
}

std::string HistoryPath(const std::string& dir) { return dir + "/" + kHistoryFileName; }

// The history as the program keeps it, without its memory of failed
// stores: each store and deletion is told to the parent once it is done.
class RaceHistory : public ChallengeHistory {
 public:
  explicit RaceHistory(std::string path) : path_(std::move(path)) {}
  void Store(const FinishedChallenge& challenge) override {
    try {
      Opened().Add(challenge);
      Told()->lastStored[IndexOf(challenge.user)] = challenge.finishedUtc;
    } catch (const HistoryError&) {
    }
  }
  bool DeleteUser(const std::string& user) override {
    const std::int64_t began = Tick();
    Told()->clearing[IndexOf(user)] = began;
    try {
      Opened().DeleteUser(user);
    } catch (const HistoryError&) {
      return false;
    }
    Told()->cleared[IndexOf(user)] = began;
    return true;
  }

 private:
  HistoryStore& Opened() {
    if (!store_) store_ = HistoryStore::Open(path_).store;
    return *store_;
  }
  std::string path_;
  std::unique_ptr<HistoryStore> store_;
};

// A finished challenge of the current user on its own character.
void Finish(PracticeEngine& engine) {
  FinishedChallenge challenge;
  challenge.user = engine.Statistics().CurrentUser;
  challenge.finishedUtc = Tick();
  challenge.keys = {{CodeOf(challenge.user), {5, 0, 10}}};
  engine.Ports().history.Store(challenge);
}

class NameInput : public LineInputDialog {
 public:
  std::string name;
  std::optional<std::string> Ask(const std::string&, const std::string&, std::size_t) override {
    return name;
  }
};

// One command of a running program, chosen at random.
void RandomCommand(PracticeEngine& engine, std::mt19937& random) {
  UserSelection selection(engine);
  FakeList list;
  selection.FillUserList(list);
  const int pick = list.items.empty() ? -1 : static_cast<int>(random() % list.items.size());
  // Registrations and practice most often, so that several users with
  // figures of their own are about when the kill comes.
  constexpr Phase kWeighted[] = {kRegistration, kRegistration, kRegistration, kChange,  kChange,
                                 kDeletion,     kPractice,     kPractice,     kPractice};
  const Phase phase = kWeighted[random() % std::size(kWeighted)];
  *SharedPhase() = phase;
  switch (phase) {
    case kRegistration: {
      NameInput input;
      input.name = kNames[random() % kNames.size()];
      CMNewUser(engine, input);
      break;
    }
    case kChange:
      list.selection = pick;
      selection.CanClose(list);
      break;
    case kDeletion:
      list.selection = pick;
      if (pick >= 0) selection.DeleteUser(list, [](const std::string&) { return true; });
      break;
    default:
      const std::string& user = engine.Statistics().CurrentUser;
      if (!user.empty()) {
        for (int hit = 0; hit < 5; ++hit) engine.CountKey(CodeOf(user), 1);
        Finish(engine);
      }
  }
}

// Starts, runs a few commands and closes, over and over, until killed.
[[noreturn]] void RunForever(const std::string& dir, unsigned seed) {
  ::alarm(10);  // never outlives a test that stopped waiting for it
  std::mt19937 random(seed);
  for (;;) {
    *SharedPhase() = kStart;
    FakePorts fakes;
    RaceHistory history(HistoryPath(dir));
    PracticeEngine engine({fakes.display, fakes.menu, fakes.messages, fakes.fileChooser,
                           fakes.sound, fakes.clock, fakes.users, history, fakes.lessons,
                           fakes.romaji});
    engine.SetStartDir(dir);
    if (LoadSettings(engine, dir, "").outcome != SettingsLoad::Loaded) std::_Exit(3);
    engine.ReadRecordFile();
    for (int step = static_cast<int>(random() % 6); step >= 0; --step) {
      RandomCommand(engine, random);
    }
    *SharedPhase() = kClose;
    engine.WriteRecordFile();
    SaveSettings(engine.SettingsToStore(), engine.Paths().ProfilePath);
  }
}

// What a start after the kill finds; an empty answer when all is well.
// The keys of the profile's lines in order, each line ended by CR LF; a
// final piece without CR LF counts as a key of its own.
std::vector<std::string> KeysOf(std::string_view profile) {
  std::vector<std::string> keys;
  while (!profile.empty()) {
    const std::size_t end = profile.find("\r\n");
    const std::string_view line = profile.substr(0, end);
    keys.emplace_back(end == std::string_view::npos ? line : line.substr(0, line.find('=')));
    profile.remove_prefix(end == std::string_view::npos ? profile.size() : end + 2);
  }
  return keys;
}

std::string Problems(const TempDir& dir, const std::string& installedProfile) {
  const std::string profile = TempDir::Read(dir.File("ZANPEL.INI"));
  if (KeysOf(profile) != KeysOf(installedProfile)) return "profile not whole:\n" + profile;
  std::string problems;
  const std::vector<std::string> names = ReadUserKeys(dir.File("ZANPEL.INI"));
  std::set<std::string> seen;
  for (const std::string& name : names) {
    if (name.empty()) continue;
    if (!seen.insert(name).second) problems += "registered twice: " + name + "\n";
    const std::string file = *RecordFileName(dir.path().string(), name);
    if (!std::filesystem::exists(file))
      problems += "registered without a record file: " + name + "\n";
  }
  for (const std::string& name : kNames) {
    const std::string file = *RecordFileName(dir.path().string(), name);
    if (!std::filesystem::exists(file)) continue;
    const std::string bytes = TempDir::Read(file);
    if (bytes.size() != kRecordFileBytes) {
      problems += name + ".ZNP has " + std::to_string(bytes.size()) + " bytes\n";
      continue;
    }
    StatsTableCells table{};
    DecodeRecordRows(bytes, table);
    for (const std::string& other : kNames) {
      if (other != name && table[CodeOf(other) - 33][0] != 0) {
        problems += name + ".ZNP holds figures of " + other + "\n";
      }
    }
  }
  return problems;
}

// What the history a start after the kill finds says against what the
// child told; empty when all is well.
std::string HistoryProblems(const TempDir& dir) {
  const std::string path = HistoryPath(dir.path().string());
  if (!std::filesystem::exists(path)) return "no history\n";
  std::string problems;
  {
    Database db(path, Database::Access::ReadWrite);
    Statement& check = db.Prepared("PRAGMA integrity_check");
    while (check.Step()) {
      if (check.Bytes(0) != "ok") problems += "integrity: " + check.Bytes(0) + "\n";
    }
  }
  HistoryStore::Opened opened = HistoryStore::Open(path);
  if (!opened.setAsidePath.empty()) return problems + "set aside\n";
  HistoryStore& store = *opened.store;
  if (store.Challenges(kSeedUser, TimeRange::Everything()).size() != kSeedChallenges) {
    problems += "seeded challenges missing\n";
  }
  const std::vector<std::string> names = ReadUserKeys(dir.File("ZANPEL.INI"));
  for (const std::string& name : kNames) {
    const std::size_t index = IndexOf(name);
    const std::vector<StoredChallenge> challenges = store.Challenges(name, TimeRange::Everything());
    const bool registered = std::find(names.begin(), names.end(), name) != names.end();
    if (!registered && !challenges.empty()) problems += "challenges of unregistered " + name + "\n";
    bool lastThere = false;
    for (const StoredChallenge& challenge : challenges) {
      if (challenge.finishedUtc < Told()->cleared[index]) {
        problems += name + " holds a challenge from before its history was cleared\n";
      }
      lastThere = lastThere || challenge.finishedUtc == Told()->lastStored[index];
    }
    if (Told()->lastStored[index] > Told()->clearing[index] && !lastThere) {
      problems += "a challenge reported stored missing: " + name + "\n";
    }
  }
  return problems;
}

// A history of thousands of challenges before the race begins.
void SeedHistory(const TempDir& dir) {
  auto store = HistoryStore::Open(HistoryPath(dir.path().string())).store;
  for (int n = 0; n < kSeedChallenges; ++n) {
    FinishedChallenge challenge;
    challenge.user = kSeedUser;
    challenge.finishedUtc = Tick();
    challenge.keys = {{'~', {20, 1, 60}}, {'}', {20, 0, 50}}};
    store->Add(challenge);
  }
}

int Rounds() {
  const char* rounds = std::getenv("TAMORO_KILL_RACE_ROUNDS");
  return rounds != nullptr ? std::atoi(rounds) : 100;
}

TEST(KillRace, EveryKillLeavesWholeFilesAndEachUserItsOwnFigures) {
  TempDir dir;
  const std::string installed =
      CrLfLines({"endsave=check", "kakutyousi=*.*",   "lastuser=",       "lastfile=",
                 "lastcount=40",  "lastrandom=check", "setlastcount=20", "setlastrandom=check",
                 "course=",       "usercount=1",      "user1=",          "user2=",
                 "user3=",        "user4=",           "user5=",          "user6=",
                 "user7=",        "user8=",           "user9=",          "user10="});
  dir.Write("ZANPEL.INI", installed);
  SeedHistory(dir);
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> delayUs(0, 30000);
  const int rounds = Rounds();
  int registered = 0;
  std::array<int, kPhases> killedIn{};
  for (int round = 0; round < rounds; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) RunForever(dir.path().string(), static_cast<unsigned>(random()));
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    ++killedIn[static_cast<std::size_t>(*SharedPhase())];
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;
    const std::string problems = Problems(dir, installed) + HistoryProblems(dir);
    ASSERT_EQ(problems, "") << "after kill " << round + 1;
    std::vector<std::string> names = ReadUserKeys(dir.File("ZANPEL.INI"));
    registered += static_cast<int>(names.size() - std::count(names.begin(), names.end(), ""));
  }
  std::printf("%d kills, %.1f users registered on average after a kill; killed in", rounds,
              rounds > 0 ? double(registered) / rounds : 0.0);
  for (int phase = 0; phase < kPhases; ++phase) {
    std::printf("%s %s %d", phase > 0 ? "," : "", kPhaseNames[phase], killedIn[phase]);
  }
  std::printf("\n");
}

}  // namespace
}  // namespace tamoro::testing
