// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the profile's lines on its bytes in memory: reading a key
// and applying the edits of a save. The file functions of profile_file.h
// read and replace the file around these.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tamoro {

// One key=value change of a whole save.
struct ProfileEdit {
  std::string key;
  std::string value;
  // When no line holds the key (or the value cannot be stored), the whole
  // save writes nothing: for values that must not silently go missing, such
  // as a registered name.
  bool lineRequired = false;
};

// The changes of one operation (the close, a registration, a deletion), in
// the order PutProfileValue calls would make them.
using ProfileEdits = std::vector<ProfileEdit>;

// Whether a profile line can hold `value`: no LF, CR or byte 26, and at
// most kMaxProfileValueBytes.
bool StorableProfileValue(std::string_view value);

// The value the reader finds for `key` in `text` (the text text mode reads):
// that of the first line of the key that is not too long to read, up to a
// NUL byte; "" when there is none.
std::string ProfileValueOf(std::string_view text, std::string_view key);

enum class ProfileRewriteOutcome {
  Rewritten,        // `bytes` holds the new file
  NothingStorable,  // no edit's value can be stored: the file stays
  KeyTooLong,       // a line breaks the key limit: the file stays
  LineMissing,      // an edit with lineRequired has no line: the file stays
  LinesLost,        // the new file would lack a line the rewrite was not asked to change
};

struct ProfileRewrite {
  ProfileRewriteOutcome outcome = ProfileRewriteOutcome::NothingStorable;
  std::string bytes;          // the file's new bytes when Rewritten
  std::vector<int> replaced;  // per edit: 1 when a line held its key (all 0 unless Rewritten)
};

// Applies `edits` in order to the file's bytes `fileBytes`, each as
// PutProfileValue does: every line of the key replaced, never appended; a
// value holding LF, CR or byte 26, or longer than kMaxProfileValueBytes,
// skipped. The new bytes have CR LF line ends, and the bytes from a byte 26
// on follow as they were. A rewrite whose new bytes lack any other line of
// the old ones is not made (KeepsEveryLine).
ProfileRewrite RewriteProfile(std::string_view fileBytes, const ProfileEdits& edits);

}  // namespace tamoro
