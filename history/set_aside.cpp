// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/set_aside.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "history/history_store.h"

namespace tamoro {
namespace {

// The files SQLite keeps beside a database, named by a suffix of its name.
constexpr std::array<const char*, 3> kJournalSuffixes = {"-wal", "-shm", "-journal"};

// lstat looks at the name itself, so a link that leads nowhere still counts as taken. With stat
// such a link would seem absent, and the later rename would replace it.
bool Exists(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0;
}

}  // namespace

std::string AsidePathFor(const std::string& path, std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 32> stamp{};
  std::strftime(stamp.data(), stamp.size(), "%Y-%m-%d-%H%M%S", &local);
  const std::string base = path + "." + stamp.data();
  std::string aside = base;
  for (int n = 2; Exists(aside); ++n) aside = base + "-" + std::to_string(n);
  return aside;
}

std::string SetAside(const std::string& path, std::time_t now) {
  const std::string aside = AsidePathFor(path, now);
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    throw HistoryError(path + ": cannot be moved aside: " + std::strerror(errno));
  }
  // A journal file that is not there makes its rename fail, which is no error, so the results are
  // ignored. The suffix follows the whole aside name, so that SQLite, opening the moved database,
  // finds the log under the name it expects beside it.
  for (const char* suffix : kJournalSuffixes) {
    std::rename((path + suffix).c_str(), (aside + suffix).c_str());
  }
  return aside;
}

bool IsThereButNotRegular(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

}  // namespace tamoro
