// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <random>

#include "history/history_store.h"
#include "history/set_aside.h"
#include "history/tests/damaged_table.h"
#include "history/tests/history_fixture.h"
#include "history/tests/numbered_challenge.h"

namespace tamoro {
namespace {

namespace fs = std::filesystem;
using DamagedHistoryTest = HistoryFixture;

// Copies through stream buffer iterators, which skip no whitespace, so binary content comes back
// byte for byte. A file that cannot be opened gives an empty string instead of an error.
std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Replaces whatever the file held. The stream is a temporary that dies at the end of the
// statement, so the bytes are flushed and the file closed before the caller opens the path again.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The fixed seed gives the same bytes on every run, so a failing case can be repeated. Each byte
// is the low 8 bits of one generator output.
std::string RandomBytes(std::size_t size) {
  std::mt19937 generator(19);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(generator());
  return bytes;
}

// A history of many challenges, as bytes, with its log checkpointed into it.
std::string WholeHistoryBytes(const std::string& path) {
  {
    // The inner scope closes the store before the file is read. SQLite folds the log into the main
    // file when the last connection closes; read earlier, the bytes could lack recent challenges.
    auto store = HistoryStore::Open(path).store;
    for (int n = 1; n <= 300; ++n) store->Add(NumberedChallenge(n, "taro"));
  }
  std::string bytes = FileBytes(path);
  // Frees the path, so that a test can put its own file or directory there.
  fs::remove(path);
  return bytes;
}

// Runs `sql` on a database made at path by another program.
std::function<void(const std::string& path)> ForeignDatabase(const std::string& sql) {
  // The SQL is captured by value because the returned function runs later, when the string passed
  // in may be gone.
  return [sql](const std::string& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  };
}

// One case of the table below. `make` expects nothing at the path yet: creating the FIFO or
// copying the fixture file fails on an existing name.
struct Damage {
  const char* name;
  // Puts the damaged thing under the database's name.
  std::function<void(const std::string& path)> make;
};

TEST_F(DamagedHistoryTest, WhatCannotBeUsedIsSetAsideWholeAndANewHistoryStarted) {
  // Must outlive the table, since several cases capture it by reference.
  const std::string whole = WholeHistoryBytes(DatabasePath());
  const Damage damages[] = {
      {"random bytes", [](const std::string& path) { WriteBytes(path, RandomBytes(8192)); }},
      {"random bytes after a good header",
       [&whole](const std::string& path) {
         // An SQLite header is 100 bytes long, so the file still looks like a database of the same
         // size while everything after the header is noise.
         WriteBytes(path, whole.substr(0, 100) + RandomBytes(whole.size() - 100));
       }},
      {"a truncated file",
       [&whole](const std::string& path) { WriteBytes(path, whole.substr(0, whole.size() / 2)); }},
      {"a file cut inside the header",
       [&whole](const std::string& path) { WriteBytes(path, whole.substr(0, 50)); }},
      {"a directory", [](const std::string& path) { fs::create_directory(path); }},
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"another program's database", ForeignDatabase("CREATE TABLE notes (text TEXT)")},
      {"another program's database at user version 1",
       ForeignDatabase("CREATE TABLE notes (x); INSERT INTO notes VALUES ('mine'); "
                       "PRAGMA user_version = 1;")},
      {"another program's database at user version 2",
       ForeignDatabase("CREATE TABLE notes (x); INSERT INTO notes VALUES ('mine'); "
                       "PRAGMA user_version = 2;")},
      {"another program's database at a version above the history's",
       ForeignDatabase("CREATE TABLE notes (x); PRAGMA user_version = 99;")},
      {"a users table of other columns at user version 1",
       ForeignDatabase("CREATE TABLE users (id INTEGER PRIMARY KEY, mail TEXT); "
                       "PRAGMA user_version = 1;")},
      {"the first version's tables and one more",
       [](const std::string& path) {
         fs::copy_file(std::string(TAMORO_HISTORY_FIXTURES) + "/history-v1.sqlite", path);
         // Builds the function and calls it at once, adding the extra table to the copy just made.
         ForeignDatabase("CREATE TABLE notes (x);")(path);
       }},
      {"another program's application id",
       ForeignDatabase("CREATE TABLE notes (x); PRAGMA application_id = 1234;")},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    damage.make(DatabasePath());
    // Taken before opening, because afterwards the same name belongs to the new history.
    const fs::file_status before = fs::status(DatabasePath());
    // Only regular files are read: opening a FIFO for reading would block until a writer came.
    const std::string bytes = fs::is_regular_file(before) ? FileBytes(DatabasePath()) : "";

    HistoryStore::Opened opened = HistoryStore::Open(DatabasePath());
    ASSERT_NE(opened.setAsidePath, "");
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // aside name is the database's path, a dot and a suffix.
    EXPECT_EQ(opened.setAsidePath.rfind(DatabasePath() + ".", 0), 0u) << opened.setAsidePath;
    EXPECT_EQ(fs::status(opened.setAsidePath).type(), before.type());
    if (fs::is_regular_file(before)) {
      EXPECT_EQ(FileBytes(opened.setAsidePath), bytes);
    }

    opened.store->Add(NumberedChallenge(1, "taro"));
    EXPECT_EQ(opened.store->Challenges("taro", TimeRange::Everything()).size(), 1u);
    // Asks through a separate connection to the original path, which shows that the new challenge
    // went there and not into the file set aside.
    EXPECT_EQ(AskDatabase("SELECT count(*) FROM challenges"), 1);
    // Closes the database before its files are deleted. The next case needs the path free, and
    // `remove_all` also copes with a directory set aside.
    opened.store.reset();
    fs::remove_all(opened.setAsidePath);
    fs::remove(DatabasePath());
  }
}

TEST_F(DamagedHistoryTest, TheLogOfADamagedDatabaseGoesAsideWithIt) {
  WriteBytes(DatabasePath(), RandomBytes(4096));
  WriteBytes(DatabasePath() + "-wal", "the old log");
  // The store returned here is a temporary, closed by the end of this statement; only the path is
  // kept.
  const std::string aside = HistoryStore::Open(DatabasePath()).setAsidePath;
  EXPECT_EQ(FileBytes(aside + "-wal"), "the old log");
  // A count of 0 means the new table exists and is empty, as `AskDatabase` gives -1 when no row
  // can be read.
  EXPECT_EQ(AskDatabase("SELECT count(*) FROM challenges"), 0);
}

TEST_F(DamagedHistoryTest, AsideNamesCarryTheLocalTimeAndNeverReplaceAnEarlierOne) {
  const std::time_t now = 1'800'000'000;
  std::tm local{};
  // The expected stamp is worked out in the machine's own time zone, so the test holds in any
  // zone. In UTC this moment gives 2027-01-15-080000.
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
  const std::string first = DatabasePath() + "." + stamp;
  EXPECT_EQ(AsidePathFor(DatabasePath(), now), first);
  WriteBytes(first, "earlier");
  // With the plain name taken, numbering starts at 2; once that is taken as well, the next free
  // number is 3.
  EXPECT_EQ(AsidePathFor(DatabasePath(), now), first + "-2");
  WriteBytes(first + "-2", "earlier still");
  EXPECT_EQ(AsidePathFor(DatabasePath(), now), first + "-3");
}

// Only a history of the latest schema opens for reading, unchecked, and
// reading it changes no byte of the file.
TEST_F(DamagedHistoryTest, OnlyALatestHistoryOpensForReadingAndReadingWritesNothing) {
  const std::string whole = WholeHistoryBytes(DatabasePath());
  const struct {
    const char* name;
    std::function<void(const std::string& path)> make;
    std::size_t read;  // the challenges read; 0 when it does not open
  } cases[] = {
      {"no file", [](const std::string&) {}, 0},
      {"a directory", [](const std::string& path) { fs::create_directory(path); }, 0},
      {"random bytes", [](const std::string& path) { WriteBytes(path, RandomBytes(8192)); }, 0},
      {"another program's database", ForeignDatabase("CREATE TABLE notes (text TEXT)"), 0},
      {"the first version's history",
       [](const std::string& path) {
         fs::copy_file(std::string(TAMORO_HISTORY_FIXTURES) + "/history-v1.sqlite", path);
       },
       0},
      {"a latest history", [&whole](const std::string& path) { WriteBytes(path, whole); }, 300},
      {"a latest history damaged where the read does not go",
       [&whole](const std::string& path) {
         WriteBytes(path, whole);
         // The damage lands in a table that listing challenges does not need, so all 300 are still
         // expected.
         ASSERT_TRUE(DamageTable(path, "key_totals"));
       },
       300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.make(DatabasePath());
    // Stays empty when there is no file or a directory, and the byte comparison below is then
    // skipped.
    const std::string bytes = fs::is_regular_file(DatabasePath()) ? FileBytes(DatabasePath()) : "";
    std::unique_ptr<HistoryStore> reader = HistoryStore::OpenToReadUnchecked(DatabasePath());
    EXPECT_EQ(reader != nullptr, c.read > 0);
    if (reader) {
      EXPECT_EQ(reader->Challenges("taro", TimeRange::Everything()).size(), c.read);
    }
    // Closing can itself write to a database, so the comparison waits until the reader is gone.
    reader.reset();
    if (!bytes.empty()) {
      EXPECT_EQ(FileBytes(DatabasePath()), bytes);
    }
    // SQLite may leave an empty log beside it.
    EXPECT_TRUE(!fs::exists(DatabasePath() + "-wal") ||
                fs::file_size(DatabasePath() + "-wal") == 0);
    fs::remove_all(DatabasePath());
    // A log or shared memory file left behind would be taken as belonging to the next case's
    // database.
    fs::remove(DatabasePath() + "-wal");
    fs::remove(DatabasePath() + "-shm");
  }
}

// A reader open on a damaged history while the check sets it aside goes on
// reading the file aside, which keeps every byte; the new history is apart.
TEST_F(DamagedHistoryTest, AReaderOfADamagedHistoryKeepsReadingItAside) {
  // The argument is evaluated first: the history is built, read and removed, then written back as
  // a single file without a log, as `DamageTable` requires.
  WriteBytes(DatabasePath(), WholeHistoryBytes(DatabasePath()));
  ASSERT_TRUE(DamageTable(DatabasePath(), "key_totals"));
  const std::string bytes = FileBytes(DatabasePath());
  // Opened before the check runs, so the reader already holds the file when it is renamed.
  std::unique_ptr<HistoryStore> reader = HistoryStore::OpenToReadUnchecked(DatabasePath());
  ASSERT_NE(reader, nullptr);
  HistoryStore::Opened opened = HistoryStore::Open(DatabasePath());
  ASSERT_NE(opened.setAsidePath, "");
  EXPECT_EQ(reader->Challenges("taro", TimeRange::Everything()).size(), 300u);
  opened.store->Add(NumberedChallenge(1, "taro"));
  // Still 300 after the addition: had both stores shared a file, this would be 301.
  EXPECT_EQ(reader->Challenges("taro", TimeRange::Everything()).size(), 300u);
  reader.reset();
  EXPECT_EQ(FileBytes(opened.setAsidePath), bytes);
  EXPECT_EQ(opened.store->Challenges("taro", TimeRange::Everything()).size(), 1u);
}

TEST_F(DamagedHistoryTest, AWholeDatabaseIsKeptThroughManyOpenings) {
  // Each round closes its store at the end of the body, so the next opening checks a file from
  // disk. Had the second opening started afresh, the final count would be 2 instead of 3.
  for (int n = 1; n <= 3; ++n) {
    HistoryStore::Opened opened = HistoryStore::Open(DatabasePath());
    EXPECT_EQ(opened.setAsidePath, "");
    opened.store->Add(NumberedChallenge(n, "taro"));
  }
  EXPECT_EQ(AskDatabase("SELECT count(*) FROM challenges"), 3);
}

}  // namespace
}  // namespace tamoro
