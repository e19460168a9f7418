#include "settings/text_mode_file.h"

#include "engine/regular_file.h"

namespace tamoro {

std::optional<std::string> ReadTextModeFile(const std::string& path) {
  std::optional<std::string> bytes = ReadRegularFile(path, std::string::npos);
  if (!bytes) return std::nullopt;
  std::string text;
  text.reserve(bytes->size());
  for (char c : *bytes) {
    if (c == kTextEndByte) break;
    if (c != '\r') text.push_back(c);
  }
  return text;
}

std::string WithCrLfLineEnds(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

}  // namespace tamoro
