// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Images of the database and its write-ahead log as a crash of the machine
// leaves them: the writer is stopped at random moments during its stores,
// the two files are copied as they stand, and each copy is also made with
// its log cut at a random byte after the part the last checkpoint synced, as
// a power loss can leave a log whose last writes never reached the disk. Every image must open
// without being set aside and pass the integrity check; a whole image holds every challenge
// reported stored before the stop, a cut one the first challenges in their
// order, each whole, with at most the latest ones missing.
// TAMORO_POWER_LOSS_IMAGES sets the number of stops (20 unless set).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "history/history_store.h"
#include "history/tests/history_fixture.h"
#include "history/tests/kill_writer.h"
#include "history/tests/numbered_challenge.h"

namespace tamoro {
namespace {

namespace fs = std::filesystem;
using PowerLossTest = HistoryFixture;

int Images() {
  const char* images = std::getenv("TAMORO_POWER_LOSS_IMAGES");
  return images != nullptr ? std::atoi(images) : 20;
}

// The writer of numbered challenges, its reports read as they come.
class Writer {
 public:
  explicit Writer(const std::string& database) : child_(StartKillWriter(database)) {
    fcntl(child_.output, F_SETFL, O_NONBLOCK);
  }
  ~Writer() {
    kill(child_.pid, SIGKILL);
    waitpid(child_.pid, nullptr, 0);
    close(child_.output);
  }
  // Returns once the writer stands still: a signal sent may still find it
  // running for a moment.
  void Stop() {
    kill(child_.pid, SIGSTOP);
    int status = 0;
    waitpid(child_.pid, &status, WUNTRACED);
  }
  void Go() { kill(child_.pid, SIGCONT); }
  // The number of the last challenge reported stored so far.
  std::int64_t Reported() {
    char buffer[4096];
    for (ssize_t got; (got = read(child_.output, buffer, sizeof buffer)) > 0;)
      pending_.append(buffer, got);
    const std::size_t end = pending_.find_last_of('\n');
    if (end == std::string::npos) return last_;
    const std::size_t start = pending_.find_last_of('\n', end - 1);
    last_ = std::atoll(pending_.c_str() + (start == std::string::npos ? 0 : start + 1));
    pending_.erase(0, end + 1);
    return last_;
  }

 private:
  KillWriter child_;
  std::string pending_;
  std::int64_t last_ = 0;
};

std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t n = 0; n < 4; ++n)
    value = value << 8 | static_cast<unsigned char>(bytes[at + n]);
  return value;
}

// The bytes of the log that a power loss cannot take: its header and the
// frames the last checkpoint copied (or is copying) into the database,
// which SQLite synced before it began. Later frames were written but maybe
// never synced. The frames copied (nBackfill) and those the checkpoint set
// out to copy (nBackfillAttempted) stand at bytes 96 and 128 of the shared
// index, in the machine's byte order; a frame is 24 bytes of header and a
// page, and the log's header gives the page size at byte 8.
// A writer that begins the log anew after a whole checkpoint first gives
// the index new salts (bytes 32-39; the log's header has them at 16-23) and
// counts nothing copied, and only then writes the new header: while the
// two differ, the file still holds the old log, every frame of it synced
// by that checkpoint, and a cut into it would join old pages to newer ones.
std::uintmax_t SyncedLogBytes(const std::string& database) {
  constexpr std::uintmax_t kLogHeader = 32;
  constexpr std::uintmax_t kFrameHeader = 24;
  std::ifstream log(database + "-wal", std::ios::binary);
  std::string header(kLogHeader, '\0');
  if (!log.read(header.data(), header.size())) return 0;
  std::ifstream index(database + "-shm", std::ios::binary);
  std::string indexHeader(kLogHeader + 8, '\0');
  index.read(indexHeader.data(), indexHeader.size());
  if (indexHeader.compare(32, 8, header, 16, 8) != 0) return fs::file_size(database + "-wal");
  std::uint32_t backfill[9] = {};
  index.seekg(96);
  index.read(reinterpret_cast<char*>(backfill), sizeof backfill);
  const std::uint32_t synced = std::max(backfill[0], backfill[8]);
  return kLogHeader + synced * (kFrameHeader + BigEndianAt(header, 8));
}

void CopyImage(const std::string& database, const std::string& image) {
  fs::copy_file(database, image);
  if (fs::exists(database + "-wal")) fs::copy_file(database + "-wal", image + "-wal");
}

// Checks one image; `atLeast` challenges must be in it.
void CheckImage(const std::string& image, std::int64_t atLeast, std::int64_t atMost) {
  HistoryStore::Opened opened = HistoryStore::Open(image);
  ASSERT_EQ(opened.setAsidePath, "");
  const std::vector<StoredChallenge> stored =
      opened.store->Challenges("taro", TimeRange::Everything());
  const auto count = static_cast<std::int64_t>(stored.size());
  EXPECT_GE(count, atLeast);
  EXPECT_LE(count, atMost);
  for (std::int64_t n = 1; n <= count; ++n) {
    ASSERT_EQ(stored[n - 1].finishedUtc, n) << "challenge " << n << " of " << count;
  }
  // The latest ones, those a loss would touch, are each whole.
  for (std::int64_t n = std::max<std::int64_t>(1, count - 50); n <= count; ++n) {
    ASSERT_EQ(opened.store->KeysOf(stored[n - 1].id), NumberedChallenge(n, "taro").keys);
  }
  opened.store.reset();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(image.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* check = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
  sqlite3_finalize(check);
  sqlite3_close(db);
}

TEST_F(PowerLossTest, EveryImageOpensWholeWithAtMostTheLatestStoresMissing) {
  std::mt19937 generator(1703);
  std::uniform_int_distribution<int> delayMicroseconds(0, 20'000);
  Writer writer(DatabasePath());
  // The database is there once the writer reports its first challenge; a
  // fixed pause was too short for a busy machine to make it (up to 10 s).
  for (int wait = 0; writer.Reported() == 0 && wait < 1000; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  for (int n = 0; n < Images(); ++n) {
    SCOPED_TRACE("image " + std::to_string(n + 1));
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(generator)));
    writer.Stop();
    // Reported before the copy: what the stopped writer has stored.
    const std::int64_t reported = writer.Reported();
    const std::string whole = Dir() + "/whole-" + std::to_string(n) + ".sqlite";
    const std::string cut = Dir() + "/cut-" + std::to_string(n) + ".sqlite";
    CopyImage(DatabasePath(), whole);
    CopyImage(DatabasePath(), cut);
    const std::uintmax_t synced = SyncedLogBytes(DatabasePath());
    if (fs::exists(cut + "-wal") && fs::file_size(cut + "-wal") > synced) {
      const std::uintmax_t unsynced = fs::file_size(cut + "-wal") - synced;
      fs::resize_file(cut + "-wal", synced + generator() % (unsynced + 1));
    }
    // The challenge being stored at the stop may be in the image too. The
    // writer waits meanwhile, so that the history grows by the pauses only.
    CheckImage(whole, reported, reported + 1);
    CheckImage(cut, 0, reported + 1);
    fs::remove(whole);
    fs::remove(whole + "-wal");
    fs::remove(cut);
    fs::remove(cut + "-wal");
    writer.Go();
  }
}

}  // namespace
}  // namespace tamoro
