// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the fuzz targets share: reading a fuzzed input piece by piece, a
// working directory of the process's own (in memory when /dev/shm exists,
// so that the synced rewrites cost little), and invariant checks that end
// the run with a report the fuzzer keeps as a finding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tamoro::fuzz {

// The input taken from the front, piece by piece; empty pieces once it ends.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size)
      : rest_(reinterpret_cast<const char*>(data), size) {}

  std::uint8_t Byte() {
    if (rest_.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
  }
  std::uint16_t Word() { return static_cast<std::uint16_t>(Byte() | (Byte() << 8)); }
  // The bytes up to the next `end` byte (dropped), or all that is left.
  std::string Piece(char end = '\x01') {
    const std::size_t at = rest_.find(end);
    std::string piece(rest_.substr(0, at));
    rest_.remove_prefix(at == std::string_view::npos ? rest_.size() : at + 1);
    return piece;
  }
  std::string Rest() {
    std::string all(rest_);
    rest_ = {};
    return all;
  }
  bool Empty() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// The process's working directory, made at the first call and removed when
// the process exits.
const std::string& WorkDirectory();

// WorkDirectory() + "/" + name.
std::string InWork(const std::string& name);

void WriteFile(const std::string& path, std::string_view bytes);
std::string ReadFile(const std::string& path);
bool Exists(const std::string& path);

// The bytes of `text` before its first NUL byte, as the profile's reader
// takes a key or a value.
inline std::string UpToNul(const std::string& text) { return text.substr(0, text.find('\0')); }

// Ends the run with `what` when `condition` is false.
inline void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

}  // namespace tamoro::fuzz
