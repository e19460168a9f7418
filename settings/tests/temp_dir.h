// A fresh directory for one test, removed with everything in it afterwards,
// and byte-exact file helpers.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace tamoro::testing {

// Creates the directory on construction and owns it until destruction; the methods take names
// relative to it, while ReadBytes takes a full path such as Write returns.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tamoro-settings-XXXXXX");
    // mkdtemp fills in the X's in place, so pattern holds the real name only after this call.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    // With the error_code overload a failed removal doesn't throw out of the destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy's destructor would remove the directory while the other object still used it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

  std::string Write(std::string_view name, std::string_view bytes) const {
    std::string file = File(name);
    // The temporary stream closes at the end of this statement, before the path is returned.
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return file;
  }

  bool Exists(std::string_view name) const {
    std::error_code ignored;
    // symlink_status doesn't follow links, so a dangling link counts as existing.
    return std::filesystem::exists(std::filesystem::symlink_status(File(name), ignored));
  }

 private:
  std::string path_;
};

inline std::optional<std::string> ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  // An empty file gives an empty string, not nullopt.
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace tamoro::testing
