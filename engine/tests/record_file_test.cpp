// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/record_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "base/cp932.h"
#include "engine/tests/arrange_state.h"
#include "engine/tests/engine_fixture.h"

namespace tamoro::testing {
namespace {

// Checks how the statistics table is kept in a file per user, from the user name through the file
// name to the bytes on disk. A name is cut to a base of four characters, the base and the start
// directory give the path, and the table goes there as 2040 bytes, 170 rows of three 32-bit cells.
// The first tests call the naming and byte functions directly. The later ones arrange a table in
// the engine, let it write or read, and then compare the table, the file's bytes and the
// directory's entries, so a stray temporary file shows up too.
TEST(RecordBaseName, TakesTheFirstFourCharacters) {
  struct Case {
    // A std::string and not a C string, because two of the names carry a NUL byte that has to
    // count as part of the name.
    std::string name;
    // No value means the name is refused: its first four characters hold a "/" or a NUL, or
    // nothing is left of it, as with "" or a lone lead byte.
    std::optional<std::string> base;
  } cases[] = {
      {"abcdef", "abcd"},
      {"ab", "ab"},
      {Sjis("東西南北中"), Sjis("東西南北")},
      {Sjis("aあbいう"), Sjis("aあbい")},
      {"\xb1\xb2\xb3\xb4\xb5", "\xb1\xb2\xb3\xb4"},  // half-width katakana are one byte each
      {"ab\x82", "ab"},                              // a lead byte at the very end is dropped
      {"abcd/x", "abcd"},                            // the "/" is not among the four
      {"a/bc", std::nullopt},
      {"..//", std::nullopt},
      {"\x82/xy", std::nullopt},  // a lead byte with "/" after it is one character holding "/"
      {std::string("ab\0c", 4), std::nullopt},
      {std::string("a\x82\0", 3), std::nullopt},
      {"", std::nullopt},
      {"\x82", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(RecordBaseName(c.name), c.base) << c.name;
}

// Row r, column c starts at byte 12 * r + 4 * c, lowest byte first. Files already on disk depend
// on this layout.
TEST(RecordBytes, CellsAreLittleEndianAtTwelveBytesARow) {
  StatsTableCells table{};
  table[0][0] = 0x04030201u;
  // Row 94 starts at 94 * 12 = 1128, so column 1 takes bytes 1132 to 1135, with 0xD0 first and
  // 0xA0 last.
  table[94][1] = 0xA0B0C0D0u;
  table[169][2] = 0xFFFFFFFFu;
  const RecordBytes bytes = EncodeRecord(table);
  EXPECT_EQ(bytes.size(), 2040u);
  EXPECT_EQ((std::array<int, 4>{bytes[0], bytes[1], bytes[2], bytes[3]}),
            (std::array<int, 4>{1, 2, 3, 4}));
  EXPECT_EQ(bytes[1128 + 4], 0xD0);
  EXPECT_EQ(bytes[1128 + 7], 0xA0);
  // The last cell starts at 169 * 12 + 2 * 4 = 2036 and ends on the final byte, 2039.
  EXPECT_EQ(bytes[2036], 0xFF);
  EXPECT_EQ(bytes[2039], 0xFF);
}

// The return value is the size divided by 12, rounded down and held at 170: 35 bytes give 2 rows,
// 2039 give 169, and 2100 give 170 although 175 would fit in them.
TEST(RecordBytes, DecodeTakesOnlyCompleteRows) {
  struct Case {
    std::size_t size;
    int rows;
  } cases[] = {{0, 0}, {11, 0}, {24, 2}, {35, 2}, {2039, 169}, {2040, 170}, {2100, 170}};
  StatsTableCells source;
  // Every row differs and the columns lie in separate ranges, so a shifted row or swapped columns
  // cannot compare equal.
  for (int r = 0; r < kStatsRows; ++r) source[r] = {std::uint32_t(r), 1000u + r, 0xABCD0000u + r};
  const RecordBytes encoded = EncodeRecord(source);
  for (const Case& c : cases) {
    std::string bytes(reinterpret_cast<const char*>(encoded.data()), encoded.size());
    // Cuts the encoded table short or, for 2100, adds 60 filler bytes that must not reach the
    // table.
    bytes.resize(c.size, '\x7f');
    StatsTableCells table;
    // The 7s mark rows the decoder has not touched. A row that is only partly there has to keep
    // all three of them.
    for (auto& row : table) row = {7, 7, 7};
    EXPECT_EQ(DecodeRecordRows(bytes, table), c.rows) << c.size;
    for (int r = 0; r < kStatsRows; ++r) {
      const auto expected = r < c.rows ? source[r] : std::array<std::uint32_t, 3>{7, 7, 7};
      ASSERT_EQ(table[r], expected) << c.size << " row " << r;
    }
  }
}

// Gives each test an engine whose user name is longer than the four characters kept, so the
// engine's own reads and writes go through the shortening as well.
class RecordFileTest : public EngineTest {
 protected:
  RecordFileTest() { engine.SetCurrentUser("abcdef"); }
  // Spelled out and not taken from RecordFileName, so a mistake in that function cannot hide in
  // the expected path.
  std::string RecordPath() const { return dir.File("abcd.ZNP"); }
};

TEST_F(RecordFileTest, NameLiesInTheStartDirectory) {
  EXPECT_EQ(RecordFileName(engine.Paths().StartDir, "abcdef"), dir.File("abcd.ZNP"));
  // The cut counts characters: four two-byte characters leave eight bytes before the extension.
  EXPECT_EQ(RecordFileName(engine.Paths().StartDir, Sjis("東西南北中")),
            dir.File(Sjis("東西南北") + ".ZNP"));
  // The "/" is among the first four characters, so there is no path at all and nothing outside the
  // start directory can be named.
  EXPECT_EQ(RecordFileName(engine.Paths().StartDir, "../x"), std::nullopt);
  // This start directory already ends in a slash, and the path must not get a second one.
  testing::Arrange(engine, [&](PracticeState& s) { s.paths.StartDir = "/"; });
  EXPECT_EQ(RecordFileName(engine.Paths().StartDir, "ab"), "/ab.ZNP");
}

TEST_F(RecordFileTest, RoundTripRestoresEveryCellReservedRowsIncluded) {
  StatsTableCells written;
  for (int r = 0; r < kStatsRows; ++r) {
    // The column goes into the top byte, and 4099 * 169 + 1 = 692732 stays below it, so all cells
    // differ. The + 1 keeps cell 0,0 from being zero, which a cleared table would match.
    for (int c = 0; c < kStatsColumns; ++c) written[r][c] = 0x01000000u * c + 4099u * r + 1;
  }
  testing::Arrange(engine, [&](PracticeState& s) { s.statistics.StatsTable = written; });
  engine.WriteRecordFile();
  EXPECT_EQ(TempDir::Read(RecordPath()).size(), 2040u);
  // Without this the table would still hold the written values, and a read that did nothing would
  // pass.
  engine.ClearStatsTable();
  engine.ReadRecordFile();
  EXPECT_EQ(engine.Statistics().StatsTable, written);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"abcd.ZNP"});  // no temporary file is left
}

// Whole rows come from the file and the others keep what the table held: 30 bytes are two rows and
// six bytes that are ignored, and in 4096 bytes everything after the first 2040 is ignored.
TEST_F(RecordFileTest, ShortAndLongFilesReplaceOnlyTheRowsTheyHold) {
  struct Case {
    std::size_t size;
    int rows;
  } cases[] = {{24, 2}, {30, 2}, {2040, 170}, {4096, 170}};
  for (const Case& c : cases) {
    // Four equal bytes make 0x01010101 in either byte order, so this test depends on the row count
    // alone.
    dir.Write("abcd.ZNP", std::string(c.size, '\x01'));
    testing::Arrange(engine, [](PracticeState& s) { s.statistics.StatsTable.fill({9, 9, 9}); });
    engine.ReadRecordFile();
    for (int r = 0; r < kStatsRows; ++r) {
      const std::uint32_t v = r < c.rows ? 0x01010101u : 9u;
      ASSERT_EQ(engine.Statistics().StatsTable[r], (std::array<std::uint32_t, 3>{v, v, v}))
          << c.size << " " << r;
    }
  }
}

// After a change of user the table still holds the previous user's figures;
// a user whose file is missing must not take them over (special files under
// the name read as missing too).
TEST_F(RecordFileTest, MissingFileGivesAnEmptyTable) {
  testing::Arrange(engine, [&](PracticeState& s) { s.statistics.StatsTable.fill({42, 42, 42}); });
  engine.ReadRecordFile();
  EXPECT_EQ(engine.Statistics().StatsTable, StatsTableCells{});
}

TEST_F(RecordFileTest, NoUserOrAnUnsafeNameTouchesNoFile) {
  struct Case {
    std::string user;
    std::uint32_t afterRead;  // no user keeps the table; an unsafe name has no file to read
  } cases[] = {{"", 8}, {"a/bc", 0}, {std::string("x\0y", 3), 0}};
  for (const Case& c : cases) {
    dir.Write("a.ZNP", std::string(2040, '\x05'));  // what a cut name could reach
    testing::Arrange(engine, [&](PracticeState& s) {
      // Put straight into the state, so the file functions meet the name exactly as it stands
      // here.
      s.statistics.CurrentUser = c.user;
      // A marker for the read: it survives when there is no user and is cleared to 0 when the name
      // is refused.
      s.statistics.StatsTable[3][0] = 8;
    });
    engine.WriteRecordFile();
    engine.ReadRecordFile();
    EXPECT_EQ(engine.Statistics().StatsTable[3][0], c.afterRead);
    EXPECT_FALSE(CreateRecordFile(engine.Paths().StartDir, c.user));
    // A name cut at its NUL would have made "x.ZNP", which would be listed here.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"a.ZNP"});
    EXPECT_EQ(TempDir::Read(dir.File("a.ZNP")), std::string(2040, '\x05'));
  }
}

TEST_F(RecordFileTest, CreateWritesZerosOverAnyOldFile) {
  // Longer than a record, so the old tail has to go too and not only the first 2040 bytes.
  dir.Write("abcd.ZNP", std::string(3000, '\x33'));
  EXPECT_TRUE(CreateRecordFile(engine.Paths().StartDir, "abcdef"));
  EXPECT_EQ(TempDir::Read(RecordPath()), std::string(2040, '\0'));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"abcd.ZNP"});
}

TEST_F(RecordFileTest, CreateFailsWhereNoFileCanBeMade) {
  // The missing directory is not created on the way; the empty listing below confirms it.
  EXPECT_FALSE(CreateRecordFile(dir.File("no-such-dir"), "abcdef"));
  EXPECT_TRUE(dir.Entries().empty());
}

// The write is cut short by a file-size limit, as a full disk would: the
// previous file stays whole and no temporary file is left behind.
TEST_F(RecordFileTest, FailedWriteLeavesThePreviousFileIntact) {
  const std::string previous(2040, '\x11');
  dir.Write("abcd.ZNP", previous);
  // Makes the new table differ from the old file's 0x11 bytes, so even a partial overwrite would
  // be seen.
  testing::Arrange(engine, [&](PracticeState& s) { s.statistics.StatsTable[0][0] = 0x22222222u; });

  struct rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default this signal ends the process. While it is ignored, a write past the limit fails
  // with an error the engine can handle.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Less than the 2040 bytes of a record, so the write cannot finish. Only the soft limit is
  // lowered, which lets the process raise it again without privileges.
  small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  engine.WriteRecordFile();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  // The limit and the handler belong to the whole process, so both are put back before the checks
  // and before other tests run.
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(TempDir::Read(RecordPath()), previous);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"abcd.ZNP"});
  EXPECT_TRUE(fakes.messages.shown.empty());
}

// The record file in a folder the user synchronises, linked from the start
// directory: the real file gets the figures, the link stays.
TEST_F(RecordFileTest, ALinkedRecordFileIsReplacedWhereItLeads) {
  // A second directory, so that the link and the file it leads to can be checked apart.
  TempDir synced;
  const std::string target = synced.Write("abcd.ZNP", std::string(2040, '\x11'));
  ASSERT_EQ(::symlink(target.c_str(), RecordPath().c_str()), 0);
  testing::Arrange(engine, [&](PracticeState& s) { s.statistics.StatsTable[0][0] = 0x22222222u; });
  engine.WriteRecordFile();
  // Renaming a new file onto this path would have put a plain file in the link's place.
  EXPECT_TRUE(std::filesystem::is_symlink(RecordPath()));
  EXPECT_EQ(TempDir::Read(target).substr(0, 4), "\x22\x22\x22\x22");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"abcd.ZNP"});
  EXPECT_EQ(std::filesystem::directory_iterator(synced.path())->path().filename(), "abcd.ZNP");
}

// Another account plants the record file's name in a start directory it can
// write, as a link to a file of ours: the figures must not land there.
TEST_F(RecordFileTest, ALinkAnotherAccountPlantedIsNotWrittenThrough) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another uid needs root";
  TempDir own;
  const std::string target = own.Write("keys", "private");
  // Writable by everyone with the sticky bit set, as a shared temporary directory is; there
  // another account could create this name.
  ASSERT_EQ(::chmod(dir.path().c_str(), 01777), 0);
  ASSERT_EQ(::symlink(target.c_str(), RecordPath().c_str()), 0);
  // lchown changes the owner of the link itself, while chown would follow it and change the
  // target.
  ASSERT_EQ(::lchown(RecordPath().c_str(), 54321, 54321), 0);
  engine.WriteRecordFile();
  EXPECT_EQ(TempDir::Read(target), "private");
  // Refusing the link also means leaving it in place, neither removed nor replaced by a record.
  EXPECT_TRUE(std::filesystem::is_symlink(RecordPath()));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"abcd.ZNP"});
}

TEST_F(RecordFileTest, AFailedWriteIsReportedWithPathAndReason) {
  // A directory under the record's name makes the write fail whatever the user's rights are, root
  // included.
  std::filesystem::create_directory(RecordPath());
  ::testing::internal::CaptureStderr();
  const StoreOutcome outcome = engine.WriteRecordFile();
  // Ends the capture begun above; it comes before the checks so that their own output is not
  // swallowed.
  const std::string report = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find(RecordPath()), std::string::npos) << report;
  EXPECT_NE(report.find("not a regular file"), std::string::npos) << report;
  // The outcome converts to false on failure and carries the same path and reason as the report on
  // stderr, so a caller can show them itself. The engine opens no message here.
  EXPECT_FALSE(outcome);
  EXPECT_EQ(outcome.path, RecordPath());
  EXPECT_EQ(outcome.Reason(), "not a regular file");
  EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(RecordFileTest, ReplacementKeepsTheFileMode) {
  dir.Write("abcd.ZNP", "old");
  // A newly made file does not take over the mode of the one it replaces, so the write has to
  // carry 0640 across.
  std::filesystem::permissions(RecordPath(), std::filesystem::perms(0640));
  engine.WriteRecordFile();
  EXPECT_EQ(std::filesystem::status(RecordPath()).permissions(), std::filesystem::perms(0640));
  EXPECT_EQ(TempDir::Read(RecordPath()).size(), 2040u);
}

TEST_F(RecordFileTest, NameTakenByADirectoryFailsSilently) {
  std::filesystem::create_directory(RecordPath());
  engine.WriteRecordFile();
  // The directory is empty and could be removed easily, yet the write must leave it.
  EXPECT_TRUE(std::filesystem::is_directory(RecordPath()));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"abcd.ZNP"});
  engine.ReadRecordFile();
  EXPECT_EQ(engine.Statistics().StatsTable, StatsTableCells{});
}

}  // namespace
}  // namespace tamoro::testing
