// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/join_path.h"

#include <gtest/gtest.h>

#include <string>

namespace tamoro {
namespace {

TEST(JoinPath, PutsOneSlashBetweenDirectoryAndName) {
  struct Case {
    std::string directory;
    std::string name;
    std::string path;
  };
  const Case cases[] = {
      {"/home/a", "ZANPEL.INI", "/home/a/ZANPEL.INI"},
      {"/home/a/", "ZANPEL.INI", "/home/a/ZANPEL.INI"},  // no doubled slash
      {"/", "abcd.ZNP", "/abcd.ZNP"},                    // the root
      {"", "kana.txt", "kana.txt"},                      // the current directory
      {"rel", "x", "rel/x"},
      {"/a", ".local/share/tamoro", "/a/.local/share/tamoro"},
      {"/a", "", "/a/"},
      {"/a//", "b", "/a//b"},  // the directory is kept as given
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JoinPath(c.directory, c.name), c.path) << c.directory << " + " << c.name;
  }
}

}  // namespace
}  // namespace tamoro
