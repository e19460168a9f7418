// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/store_failure_text.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "base/cp932.h"

namespace tamoro {
namespace {

// Checks the message for a failed save: the given headline, then the path, then the reason, each
// on its own line. Common error numbers and the engine's own reasons appear in Japanese, and
// another error keeps the system's English text. The path needs care because its directory is
// UTF-8 while the file name may already be CP932.
TEST(StoreFailureText, NamesTheFileAndTheReasonInTheProgramsWords) {
  const std::string headline = Sjis("データファイルを保存出来ませんでした。");
  // Already CP932, so it must pass through unchanged; converting it as UTF-8 would spoil it.
  const std::string name = Sjis("山田") + ".ZNP";  // a record file: the name's own bytes
  struct Case {
    const char* name;
    // With error number 0 the reason is the text given as third argument. Without that text too,
    // the message is the headline alone, with no path.
    StoreOutcome outcome;
    std::string text;
  } cases[] = {
      {"permission", NotStored("/home/a/" + name, EACCES),
       headline + "\n/home/a/" + name + "\n" + Sjis("書き込みが許可されていません。")},
      {"fullDisk", NotStored("/d/ZANPEL.INI", ENOSPC),
       headline + "\n/d/ZANPEL.INI\n" + Sjis("ディスクの空きがありません。")},
      {"readOnly", NotStored("/d/ZANPEL.INI", EROFS),
       headline + "\n/d/ZANPEL.INI\n" + Sjis("読み出し専用のファイルシステムです。")},
      {"ownReason", NotStored("/d/x.ZNP", 0, "a link owned by another user"),
       headline + "\n/d/x.ZNP\n" + Sjis("他の使用者が作ったリンクです。")},
      {"otherErrorInEnglish", NotStored("/d/x.ZNP", EXDEV),
       headline + "\n/d/x.ZNP\nInvalid cross-device link"},
      {"utf8Directory", NotStored("/home/山田/ZANPEL.INI", EIO),
       headline + "\n" + Sjis("/home/山田/") + "ZANPEL.INI\n" +
           Sjis("ディスクの読み書きに失敗しました。")},
      {"unconvertibleDirectory", NotStored("/home/\xf0\x9f\x98\x80/ZANPEL.INI", EFBIG),
       headline + "\n/home/" + std::string(4, '?') + "/ZANPEL.INI\n" +
           Sjis("ファイルが大きすぎます。")},
      {"noReason", NotStored("/d/ZANPEL.INI", 0), headline},
  };
  // The directory part is converted to CP932. Where that is impossible each byte becomes a "?", so
  // one four-byte character gives four.
  for (const Case& c : cases) EXPECT_EQ(StoreFailureText(headline, c.outcome), c.text) << c.name;
}

}  // namespace
}  // namespace tamoro
