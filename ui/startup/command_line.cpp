// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/startup/command_line.h"

#include <string>
#include <string_view>

namespace tamoro {

namespace {

// Answers the command line before the rest of the program starts. HandleCommandLine looks at the
// first argument, then either prints one of the two fixed texts to the output stream or writes a
// one-line reason and a hint to the error stream. The result is an exit code, or nothing when
// startup should go on.
constexpr char kHelp[] =
    "Usage: tamoro [--help | --version]\n"
    "A touch-typing trainer with a Japanese user interface.\n"
    "\n"
    "With no option, Tamoro opens its window in the start directory: the\n"
    "current directory when it holds ZANPEL.INI, otherwise the user's data\n"
    "directory ($XDG_DATA_HOME/tamoro, by default ~/.local/share/tamoro),\n"
    "which gets the settings file, the course files, kana.txt and chara.wav\n"
    "it lacks. Record files are kept in the start directory too.\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "\n"
    "The manual page tamoro(1) tells more: the files, the keyboard layouts\n"
    "and input methods for kana practice.\n";

constexpr char kVersion[] = "tamoro " TAMORO_VERSION
                            "\n"
                            "Copyright (C) 2026 The Tamoro authors\n"
                            "License GPL-3.0-or-later: GNU GPL version 3 or later "
                            "<https://www.gnu.org/licenses/gpl.html>.\n"
                            "This is free software: you are free to change and redistribute it.\n"
                            "There is NO WARRANTY, to the extent permitted by law.\n";

bool IsOption(std::string_view argument) {
  return argument == "-h" || argument == "--help" || argument == "--version";
}

int Print(std::FILE* out, const char* text) {
  // fputs may only fill the stream's buffer, so an error such as a full disk can first show at the
  // flush; both must succeed for exit code 0.
  const bool written = std::fputs(text, out) >= 0 && std::fflush(out) == 0;
  return written ? 0 : 1;
}

int Refuse(std::FILE* err, const std::string& reason) {
  std::fprintf(err, "tamoro: %s\nTry 'tamoro --help' for more information.\n", reason.c_str());
  return 2;
}

}  // namespace

std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::FILE* out,
                                     std::FILE* err) {
  // Also covers an argc of 0, where argv[1] must not be read.
  if (argc <= 1) return std::nullopt;
  const std::string_view option = argv[1];
  if (!IsOption(option)) {
    // "-x" is an unknown option, while "x" and an empty argument are unexpected arguments.
    const char* kind = option.starts_with('-') ? "unknown option" : "unexpected argument";
    return Refuse(err, std::string(kind) + " '" + argv[1] + "'");
  }
  // Checked after the first argument, so "--help x" gives this message but "x --help" names 'x'.
  if (argc > 2) return Refuse(err, "too many arguments");
  return Print(out, option == "--version" ? kVersion : kHelp);
}

}  // namespace tamoro
