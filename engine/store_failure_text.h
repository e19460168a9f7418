// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The messages that tell the user a file was not stored: a headline, then
// the file and the reason on lines of their own, all code page 932.
#pragma once

#include <string>

#include "base/store_outcome.h"

namespace tamoro {

// `headline` (code page 932), then the file and the reason of `outcome` when
// it has them. The directory part of the path is shown as the file system
// names it (UTF-8, converted; a byte with no code page 932 form shows as
// "?"); the file name is the program's own text, a user name's bytes or
// ZANPEL.INI.
std::string StoreFailureText(const std::string& headline, const StoreOutcome& outcome);

// "データファイルを保存出来ませんでした。" with the file and the reason.
std::string RecordNotStoredText(const StoreOutcome& outcome);

// "設定を保存出来ませんでした。" with the file and the reason.
std::string SettingsNotStoredText(const StoreOutcome& outcome);

// The question a close asks when the record file or the settings were not
// stored: the text of each failure, then whether to close all the same,
// naming what would be lost.
std::string CloseAnywayQuestion(const StoreOutcome& record, const StoreOutcome& settings);

}  // namespace tamoro
