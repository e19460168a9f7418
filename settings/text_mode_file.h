// Text-mode file access as the profile file needs it: on reading, every CR
// byte is dropped and a byte 26 ends the file; on writing, every LF becomes
// CR LF.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tamoro {

inline constexpr char kTextEndByte = 26;

// The file's content as text mode reads it; nullopt when it cannot be opened
// or read, or is not a regular file.
std::optional<std::string> ReadTextModeFile(const std::string& path);

// `text` with every LF written as CR LF.
std::string WithCrLfLineEnds(std::string_view text);

}  // namespace tamoro
