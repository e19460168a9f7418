// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/csv_export.h"

#include <string_view>

#include "base/challenge_measures.h"
#include "base/file_replacement.h"
#include "progress/decimal_text.h"
#include "progress/local_time.h"

namespace tamoro {

// Writes challenges as CSV text to a file. WriteCsvFile gives ReplaceFileContent a maker that
// pulls challenges from the source, gathers their lines in one buffer and passes it to the sink
// whenever it reaches the piece size. The source, the sink and the give-up flag can each end the
// run early.
const char* const kCsvHeader = "日時,コース,文字数,順序,時間(秒),正打,ミス,速さ(文字/分),正確さ(%)";

// A field a spreadsheet would take for a formula.
bool RunsAsFormula(const std::string& text) {
  return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

std::string CsvField(const std::string& text) {
  const bool formula = RunsAsFormula(text);
  if (!formula && text.find_first_of(",\"\r\n") == std::string::npos) return text;
  // "=1+2" becomes "\"'=1+2\"": the apostrophe goes inside the quotes, so that it is part of the
  // field's text.
  std::string quoted = formula ? "\"'" : "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

namespace {

// Ticks as seconds, exactly: 453 is "45.3".
std::string TickSeconds(std::uint32_t ticks) {
  // Whole-number arithmetic, so no rounding and no locale can touch the digits.
  return std::to_string(ticks / 10) + "." + std::to_string(ticks % 10);
}

}  // namespace

const char* const kCsvExportGivenUp = "the export was given up";

std::string CsvLine(const ProgressChallenge& c) {
  return IsoLocalTime(c.finishedUtc, c.utcOffset) + "," + CsvField(c.course) + "," +
         std::to_string(c.targetCount) + "," + (c.randomOrder ? "ランダム" : "テキスト順") + "," +
         TickSeconds(c.ticks) + "," + std::to_string(c.hits) + "," + std::to_string(c.wrongKeys) +
         "," + FixedOneDecimal(MeasureOf(FiguresOf(c), Measure::CharactersPerMinute)) + "," +
         FixedOneDecimal(MeasureOf(FiguresOf(c), Measure::Accuracy)) + "\n";
}

// A write that fails is told by the sink itself, whatever the maker returns.
StoreOutcome WriteCsvFile(const std::string& path, const ChallengeSource& source,
                          const std::atomic<bool>& givenUp, FileCalls& calls,
                          std::size_t pieceBytes) {
  const ContentMaker make = [&](ContentSink& sink) -> const char* {
    std::string piece = std::string(kCsvHeader) + "\n";
    // Room beyond the piece size, as the line that reaches the limit is appended before the buffer
    // is written.
    piece.reserve(pieceBytes + 1024);
    bool written = true;
    const char* unread = source([&](const ProgressChallenge& challenge) {
      if (givenUp.load(std::memory_order_relaxed)) return false;
      piece += CsvLine(challenge);
      if (piece.size() >= pieceBytes) {
        written = sink.Put(piece);
        piece.clear();
      }
      return written;
    });
    // A source stopped by `add` returns nullptr, just as one that ran to its end, so the flag is
    // read again here; otherwise a shortened list would pass for a whole one.
    if (givenUp.load(std::memory_order_relaxed)) return kCsvExportGivenUp;
    if (unread) return unread;
    // The rest below the piece size, or the header alone without challenges. After a failed write
    // nothing more is put.
    if (written) sink.Put(piece);
    return nullptr;
  };
  return ReplaceFileContent(
      path, [](const std::string& target) { return target + ".new"; }, make, calls);
}

}  // namespace tamoro
