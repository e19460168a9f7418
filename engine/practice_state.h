// The state the practice engine works on, as plain members.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/stats_table.h"

namespace tamoro {

inline constexpr int kLineCells = 20;
inline constexpr int kPracticeTextSize = 100;
inline constexpr std::size_t kCountFieldBytes = 9;   // CustomCount text, without the terminator
inline constexpr std::size_t kFilterFieldBytes = 9;  // FileFilter text, without the terminator

// Members of the practice window, in declaration order. Flags are 1 for yes
// and 0 for no; counts are signed 16-bit; ticks unsigned 16-bit and wrap.
struct PracticeWindowMembers {
  // Entry i holds the character of cell i followed by a zero byte.
  std::array<std::array<std::uint8_t, 2>, kLineCells> LineText{};
  std::int16_t TypedCount = 0;
  std::int16_t Running = 0;
  std::uint16_t Ticks = 0;
  std::uint16_t FinalTicks = 0;
  std::array<std::uint8_t, kPracticeTextSize> PracticeText = InitialPracticeText();
  std::int16_t TextLength = 0;
  std::int16_t TargetCount = 0;
  std::int16_t RandomOrder = 1;  // 1: random lines; any other value: text order
  std::int16_t MissCount = 0;
  std::int16_t TextLoaded = 0;
  std::uint32_t LastHitTick = 0;
  std::int16_t LastKeyOk = 1;
  std::int16_t CustomRandom = 1;
  std::string CustomCount = "20";  // decimal text, at most kCountFieldBytes bytes
  std::int16_t SaveOnExit = 1;     // 1 when no endsave value says otherwise
  std::string FileFilter;          // pattern of the open dialog, at most kFilterFieldBytes bytes

  static constexpr std::array<std::uint8_t, kPracticeTextSize> InitialPracticeText() {
    std::array<std::uint8_t, kPracticeTextSize> spaces{};
    spaces.fill(' ');
    return spaces;
  }
};

// Values that exist once in the program. Paths are file-system bytes of any
// length; names and texts are code page 932 bytes.
struct ProgramWideValues {
  StatsTableCells StatsTable{};
  std::string CurrentUser;   // "" when no user is selected
  std::string PracticePath;  // full path of the current practice file
  std::string StartDir;      // working directory at start-up, no trailing "/" except at the root
  std::string ProfilePath;   // full path of ZANPEL.INI
  std::int16_t LinePos = 0;  // index (0..20) of the next character to type in LineText
  std::int16_t TextPos = 0;  // next reading position in PracticeText for text order
};

}  // namespace tamoro
