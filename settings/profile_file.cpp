#include "settings/profile_file.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include "engine/file_replacement.h"
#include "settings/profile_scan.h"
#include "settings/text_mode_file.h"

namespace tamoro {
namespace {

constexpr const char* kTemporaryName = "tmp.$$$";

bool StorableValue(std::string_view value) {
  return value.size() <= kMaxProfileValueBytes &&
         value.find_first_of(std::string_view("\n\r\x1a", 3)) == std::string_view::npos;
}

// Keys and values are zero-terminated texts: a NUL byte in a line ends them.
std::string_view UpToNul(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

// Whether `line` is a line of `key`. A key cut off by the end of the file
// has no "=" and so no value to read or replace.
bool IsLineOf(const ProfileLine& line, std::string_view key) {
  return line.keyEnded && UpToNul(line.key) == key;
}

// The rewritten text, or nullopt when a line breaks the key limit.
std::optional<std::string> Rewritten(std::string_view text, std::string_view key,
                                     std::string_view value, int& replaced) {
  ProfileScanner scanner(text);
  std::string out;
  out.reserve(text.size() + value.size() + 1);
  for (;;) {
    ProfileLine line;
    ProfileScanner::Step step = scanner.Next(line);
    if (step == ProfileScanner::Step::LimitBroken) return std::nullopt;
    out.append(line.keyPart);
    if (step == ProfileScanner::Step::End) return out;
    if (IsLineOf(line, key)) {
      out.append(value).push_back('\n');
      replaced = 1;
    } else {
      out.append(line.linePart);
    }
    if (scanner.AtEnd()) return out;
  }
}

}  // namespace

bool GetProfileValue(std::string& destination, std::string_view key, const std::string& path) {
  std::optional<TextModeContent> content = ReadTextModeFile(path);
  if (!content) return false;
  ProfileScanner scanner(content->text);
  for (;;) {
    ProfileLine line;
    ProfileScanner::Step step = scanner.Next(line);
    if (step != ProfileScanner::Step::Line) break;
    // A line too long to read is passed over; the writer still replaces it.
    if (IsLineOf(line, key) && !line.valueTooLong) {
      destination.assign(UpToNul(line.value));
      return !destination.empty();
    }
    if (scanner.AtEnd()) break;
  }
  destination.clear();
  return false;
}

int PutProfileValue(std::string_view key, std::string_view value, const std::string& path) {
  return PutProfileValue(key, value, path, SystemFileCalls());
}

int PutProfileValue(std::string_view key, std::string_view value, const std::string& path,
                    FileCalls& calls) {
  ProfileEditsResult result =
      PutProfileValues({ProfileEdit{std::string(key), std::string(value)}}, path, calls);
  return result.replaced.front();
}

ProfileEditsResult PutProfileValues(const ProfileEdits& edits, const std::string& path,
                                    FileCalls& calls) {
  ProfileEditsResult result;
  result.replaced.assign(edits.size(), 0);
  std::optional<TextModeContent> content = ReadTextModeFile(path);
  if (!content) {
    ReportNotStored(path, std::strerror(errno));
    return result;
  }
  std::string& text = content->text;
  std::vector<int> replaced(edits.size(), 0);
  bool anyStored = false;
  for (std::size_t i = 0; i < edits.size(); ++i) {
    const ProfileEdit& edit = edits[i];
    if (StorableValue(edit.value)) {
      std::optional<std::string> out = Rewritten(text, edit.key, edit.value, replaced[i]);
      if (!out) {
        ReportNotStored(path, "a key longer than 18 bytes");
        return result;
      }
      text = std::move(*out);
      anyStored = true;
    }
    if (edit.lineRequired && replaced[i] == 0) return result;
  }
  if (!anyStored) return result;
  auto temporaryPath = [](const std::string& target) {
    return DirectoryPart(target) + kTemporaryName;
  };
  // The bytes from a byte 26 on stay as they were behind the rewritten text.
  const std::string bytes = WithCrLfLineEnds(text) + content->afterEnd;
  if (!ReplaceFileContent(path, temporaryPath, bytes, calls)) return result;
  result.written = true;
  result.replaced = std::move(replaced);
  return result;
}

}  // namespace tamoro
