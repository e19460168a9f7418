// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/store_failure_text.h"

#include <cerrno>
#include <cstring>

#include "base/cp932.h"
#include "base/file_replacement.h"

namespace tamoro {
namespace {

struct ErrorText {
  int error;
  const char* utf8;
};

// The reasons a user can act on, in the program's language.
constexpr ErrorText kErrorTexts[] = {
    {EACCES, "書き込みが許可されていません。"},
    {EPERM, "書き込みが許可されていません。"},
    {EROFS, "読み出し専用のファイルシステムです。"},
    {ENOSPC, "ディスクの空きがありません。"},
    {EDQUOT, "ディスクの使用量の上限に達しました。"},
    {EFBIG, "ファイルが大きすぎます。"},
    {EIO, "ディスクの読み書きに失敗しました。"},
    {ENOENT, "ファイルかディレクトリが見つかりません。"},
};

struct OwnText {
  const char* english;
  const char* utf8;
};

// The program's own reasons (as standard error says them), translated.
constexpr OwnText kOwnTexts[] = {
    {"not a regular file", "通常のファイルではありません。"},
    {"a link owned by another user", "他の使用者が作ったリンクです。"},
    {"a key longer than 18 bytes", "18バイトを越えるキーの行があります。"},
    {"the rewrite would lose lines of the file", "書き換えると行が失われます。"},
};

std::string ReasonText(const StoreOutcome& outcome) {
  if (outcome.text != nullptr) {
    for (const OwnText& own : kOwnTexts) {
      if (std::strcmp(own.english, outcome.text) == 0) return Sjis(own.utf8);
    }
    return outcome.text;
  }
  for (const ErrorText& known : kErrorTexts) {
    if (known.error == outcome.error) return Sjis(known.utf8);
  }
  // The untranslated text, so that it is ASCII whatever the locale.
  const char* description = ::strerrordesc_np(outcome.error);
  return description != nullptr ? description : "error " + std::to_string(outcome.error);
}

// The directory as code page 932; bytes that are not, or do not convert,
// show as "?".
std::string DirectoryText(const std::string& directory) {
  if (std::optional<std::string> converted = TryCp932FromUtf8(directory)) return *converted;
  std::string text = directory;
  for (char& c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) c = '?';
  }
  return text;
}

}  // namespace

std::string StoreFailureText(const std::string& headline, const StoreOutcome& outcome) {
  if (!outcome.HasReason()) return headline;
  const std::string directory = DirectoryPart(outcome.path);
  return headline + "\n" + DirectoryText(directory) + outcome.path.substr(directory.size()) + "\n" +
         ReasonText(outcome);
}

std::string RecordNotStoredText(const StoreOutcome& outcome) {
  return StoreFailureText(Sjis("データファイルを保存出来ませんでした。"), outcome);
}

std::string SettingsNotStoredText(const StoreOutcome& outcome) {
  return StoreFailureText(Sjis("設定を保存出来ませんでした。"), outcome);
}

// The failures and the question are paragraphs of their own.
std::string CloseAnywayQuestion(const StoreOutcome& record, const StoreOutcome& settings) {
  std::string text;
  if (!record) text += RecordNotStoredText(record) + "\n\n";
  if (!settings) text += SettingsNotStoredText(settings) + "\n\n";
  return text + Sjis(!record
                         ? "このまま終了すると、前回保存してからの記録が失われます。終了しますか？"
                         : "このまま終了すると、今回の設定が失われます。終了しますか？");
}

}  // namespace tamoro
