// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A writer killed at random moments, again and again: the database stays
// whole, every stored challenge is whole, the per-character totals agree
// with them, and nothing stored before the kill is missing. TAMORO_KILL_RUNS sets the number of
// kills (20 unless set).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "history/history_store.h"
#include "history/tests/history_fixture.h"
#include "history/tests/kill_writer.h"
#include "history/tests/numbered_challenge.h"

namespace tamoro {
namespace {

using KillTest = HistoryFixture;

int KillRuns() {
  const char* runs = std::getenv("TAMORO_KILL_RUNS");
  return runs != nullptr ? std::atoi(runs) : 20;
}

// Starts the writer, kills it after `delay`, and returns the number of the
// last challenge it reported stored (0 for none).
std::int64_t KillWriterAfter(const std::string& database, std::chrono::microseconds delay) {
  const KillWriter writer = StartKillWriter(database);
  if (writer.pid < 0) return -1;
  std::this_thread::sleep_for(delay);
  kill(writer.pid, SIGKILL);
  int status = 0;
  waitpid(writer.pid, &status, 0);
  std::string reported;
  char buffer[4096];
  for (ssize_t got; (got = read(writer.output, buffer, sizeof buffer)) > 0;)
    reported.append(buffer, got);
  close(writer.output);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with " << status;
  const std::size_t lastLine = reported.find_last_of('\n', reported.size() - 2);
  return reported.empty()
             ? 0
             : std::atoll(reported.c_str() + (lastLine == std::string::npos ? 0 : lastLine + 1));
}

TEST_F(KillTest, AKilledWriterLosesAtMostTheChallengeItWasStoring) {
  std::mt19937 generator(2026);
  std::uniform_int_distribution<int> delayMicroseconds(0, 40'000);
  std::int64_t verified = 0;  // challenges 1..verified were checked whole
  std::int64_t keyRows = 0;   // their per-character rows
  KeyFiguresByCode totals;    // and their per-character totals
  for (int run = 0; run < KillRuns(); ++run) {
    SCOPED_TRACE("kill " + std::to_string(run + 1));
    const std::int64_t reported =
        KillWriterAfter(DatabasePath(), std::chrono::microseconds(delayMicroseconds(generator)));
    HistoryStore::Opened opened = HistoryStore::Open(DatabasePath());
    ASSERT_EQ(opened.setAsidePath, "");
    EXPECT_EQ(
        AskDatabase("SELECT count(*) FROM pragma_integrity_check WHERE integrity_check <> 'ok'"),
        0);
    const std::vector<StoredChallenge> stored =
        opened.store->Challenges("taro", TimeRange::Everything());
    ASSERT_GE(static_cast<std::int64_t>(stored.size()), std::max(reported, verified));
    for (std::int64_t n = verified + 1; n <= static_cast<std::int64_t>(stored.size()); ++n) {
      const StoredChallenge& challenge = stored[n - 1];
      const FinishedChallenge expected = NumberedChallenge(n, "taro");
      ASSERT_EQ(challenge.finishedUtc, n);
      ASSERT_EQ(challenge.ticks, expected.ticks);
      ASSERT_EQ(opened.store->KeysOf(challenge.id), expected.keys) << "challenge " << n;
      keyRows += static_cast<std::int64_t>(expected.keys.size());
      for (const auto& [code, figures] : expected.keys) totals[code] += figures;
    }
    verified = static_cast<std::int64_t>(stored.size());
    EXPECT_EQ(AskDatabase("SELECT count(*) FROM challenge_keys"), keyRows);
    EXPECT_EQ(opened.store->KeyTotals("taro", TimeRange::Everything()), totals);
  }
}

// Killed while it makes a new database, the writer can leave a rollback
// journal that a reading connection cannot roll back: the next opening
// still takes the database, recovered, instead of failing or setting it aside.
TEST_F(KillTest, AWriterKilledWhileMakingTheDatabaseLeavesOneThatOpens) {
  std::mt19937 generator(21);
  std::uniform_int_distribution<int> delayMicroseconds(0, 3'000);
  for (int run = 0; run < 50; ++run) {
    SCOPED_TRACE("kill " + std::to_string(run + 1));
    std::filesystem::remove(DatabasePath());
    for (const char* log : {"-wal", "-shm", "-journal"})
      std::filesystem::remove(DatabasePath() + log);
    const std::int64_t reported =
        KillWriterAfter(DatabasePath(), std::chrono::microseconds(delayMicroseconds(generator)));
    HistoryStore::Opened opened = HistoryStore::Open(DatabasePath());
    ASSERT_EQ(opened.setAsidePath, "");
    EXPECT_GE(
        static_cast<std::int64_t>(opened.store->Challenges("taro", TimeRange::Everything()).size()),
        reported);
    EXPECT_EQ(
        AskDatabase("SELECT count(*) FROM pragma_integrity_check WHERE integrity_check <> 'ok'"),
        0);
  }
}

}  // namespace
}  // namespace tamoro
