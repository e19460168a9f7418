// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/startup/command_line.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tamoro {

namespace {

// Fallback text for every locale that JapaneseUtf8Messages turns down. The Japanese text below
// repeats it section by section, so a change to an option or a file has to be made in both.
constexpr char kHelp[] =
    "Usage: tamoro [--help | --version]\n"
    "A touch-typing trainer with a Japanese user interface.\n"
    "\n"
    "With no option, Tamoro opens its window in the start directory: the\n"
    "current directory when it holds ZANPEL.INI, otherwise the user's data\n"
    "directory ($XDG_DATA_HOME/tamoro, by default ~/.local/share/tamoro),\n"
    "which gets the files it lacks.\n"
    "\n"
    "Files in the start directory:\n"
    "  ZANPEL.INI       the settings: users, current user and course\n"
    "  NAME.ZNP         a user's record file: figures per character, best times\n"
    "  history.sqlite   every finished challenge; each user's lesson path\n"
    "  Vexla, Lidra, Qorin, kana.txt   the practice texts\n"
    "  chara.wav        the sound at the end of a challenge\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "\n"
    "The manual page tamoro(1) tells more: the files, the keyboard layouts\n"
    "and input methods for kana practice.\n";

// The same in Japanese, in UTF-8 for the terminal of a Japanese UTF-8
// locale, as the Japanese manual page is.
constexpr char kHelpJapanese[] =
    "使い方: tamoro [--help | --version]\n"
    "日本語の画面で使うタッチタイピング練習ソフトです。\n"
    "\n"
    "オプションなしでは、開始ディレクトリーでウィンドウを開きます。\n"
    "開始ディレクトリーは、ZANPEL.INI があればカレントディレクトリー、\n"
    "なければ利用者のデータディレクトリー ($XDG_DATA_HOME/tamoro、\n"
    "既定では ~/.local/share/tamoro) で、足りないファイルがそこに置かれます。\n"
    "\n"
    "開始ディレクトリーのファイル:\n"
    "  ZANPEL.INI       設定: 利用者、今の利用者とコース\n"
    "  名前.ZNP         利用者の成績ファイル: 文字ごとの成績、ベストの時間\n"
    "  history.sqlite   終えた練習すべての履歴、利用者ごとのレッスンの道筋\n"
    "  Vexla, Lidra, Qorin, kana.txt   練習テキスト\n"
    "  chara.wav        練習の終わりに鳴る音\n"
    "\n"
    "オプション:\n"
    "  -h, --help     この説明を表示して終了します\n"
    "      --version  バージョンを表示して終了します\n"
    "\n"
    "ファイル、キー配列、かな練習の入力メソッドについては、\n"
    "マニュアルページ tamoro(1) に詳しく書いてあります。\n";

// TAMORO_VERSION has to be a macro that expands to a string literal, since it is joined to its
// neighbours at compile time.
constexpr char kVersion[] = "tamoro " TAMORO_VERSION
                            "\n"
                            "Copyright (C) 2026 The Tamoro authors\n"
                            "License GPL-3.0-or-later: GNU GPL version 3 or later "
                            "<https://www.gnu.org/licenses/gpl.html>.\n"
                            "This is free software: you are free to change and redistribute it.\n"
                            "There is NO WARRANTY, to the extent permitted by law.\n";

// The locale of messages, as setlocale(3) picks it: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty.
std::string_view MessagesLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty value counts as unset: with LC_ALL="" and LANG=ja_JP.UTF-8 the result comes from
    // LANG. The view points into the environment itself, so it must be used before the environment
    // changes.
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

// Whether messages are to be Japanese in UTF-8 (ja_JP.UTF-8, ja_JP.utf8);
// any other locale, a Japanese one in another codeset too, gets English.
bool JapaneseUtf8Messages() {
  const std::string_view locale = MessagesLocale();
  // The character after "ja" is checked so that a longer language code starting with the same
  // letters does not match.
  if (locale != "ja" && !locale.starts_with("ja_") && !locale.starts_with("ja.")) return false;
  const std::size_t dot = locale.find('.');
  // A locale without a codeset, such as plain "ja" or "ja_JP", says nothing of UTF-8 and gets
  // English.
  if (dot == std::string_view::npos) return false;
  // Cuts off a modifier: in "ja_JP.UTF-8@x" the dot is at 5 and the "@" at 11, so 5 characters
  // remain, "UTF-8". Without an "@", npos makes the count huge and substr stops at the end of the
  // string.
  std::string codeset(locale.substr(dot + 1, locale.find('@') - dot - 1));
  // The cast to unsigned char matters because tolower is undefined for negative values other than
  // EOF.
  for (char& c : codeset) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return codeset == "utf-8" || codeset == "utf8";
}

// Only exact spellings match. An option added here also needs its own branch in HandleCommandLine,
// or it prints the help.
bool IsOption(std::string_view argument) {
  return argument == "-h" || argument == "--help" || argument == "--version";
}

int Print(std::FILE* out, const char* text) {
  // The flush brings out errors that buffering would hide, such as a full disk, while the exit
  // code can still report them.
  const bool written = std::fputs(text, out) >= 0 && std::fflush(out) == 0;
  return written ? 0 : 1;
}

int Refuse(std::FILE* err, const std::string& reason) {
  // The reason holds the user's argument, so it goes through %s and a "%" in it is printed as it
  // stands.
  std::fprintf(err, "tamoro: %s\nTry 'tamoro --help' for more information.\n", reason.c_str());
  return 2;
}

}  // namespace

std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::FILE* out,
                                     std::FILE* err) {
  if (argc <= 1) return std::nullopt;
  const std::string_view option = argv[1];
  // Checked before the count, so "tamoro foo bar" names 'foo' instead of reporting too many
  // arguments.
  if (!IsOption(option)) {
    const char* kind = option.starts_with('-') ? "unknown option" : "unexpected argument";
    return Refuse(err, std::string(kind) + " '" + argv[1] + "'");
  }
  if (argc > 2) return Refuse(err, "too many arguments");
  if (option == "--version") return Print(out, kVersion);
  return Print(out, JapaneseUtf8Messages() ? kHelpJapanese : kHelp);
}

}  // namespace tamoro
