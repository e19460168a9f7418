#include "settings/text_mode_file.h"

#include <cstdio>
#include <memory>

namespace tamoro {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::optional<std::string> ReadTextModeFile(const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::string text;
  for (int c; (c = std::getc(file.get())) != EOF;) {
    if (c == kTextEndByte) return text;
    if (c != '\r') text.push_back(static_cast<char>(c));
  }
  if (std::ferror(file.get())) return std::nullopt;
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
