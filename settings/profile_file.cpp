// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/profile_file.h"

#include <cerrno>
#include <optional>

#include "base/file_replacement.h"
#include "base/regular_file.h"
#include "settings/text_mode_file.h"

namespace tamoro {
namespace {

constexpr const char* kTemporaryName = "tmp.$$$";

// The profile's bytes; nullopt with errno set when it cannot be read, is not
// a regular file (EINVAL) or is larger than kMaxProfileBytes (EFBIG).
std::optional<std::string> ReadProfileBytes(const std::string& path) {
  std::optional<std::string> bytes = ReadRegularFile(path, kMaxProfileBytes + 1);
  if (bytes && bytes->size() > kMaxProfileBytes) {
    errno = EFBIG;
    return std::nullopt;
  }
  return bytes;
}

// Why a rewrite that is not made is a failure the user must hear of; null
// for a rewrite that is made, and for the refusals the callers tell of
// themselves (nothing to store, a line missing for a name).
const char* RefusalReason(ProfileRewriteOutcome outcome) {
  switch (outcome) {
    case ProfileRewriteOutcome::KeyTooLong:
      return "a key longer than 18 bytes";
    case ProfileRewriteOutcome::LinesLost:
      return "the rewrite would lose lines of the file";
    default:
      return nullptr;
  }
}

}  // namespace

bool GetProfileValue(std::string& destination, std::string_view key, const std::string& path) {
  std::optional<std::string> bytes = ReadProfileBytes(path);
  if (!bytes) return false;
  destination = ProfileValueOf(SplitTextMode(*bytes).text, key);
  return !destination.empty();
}

int PutProfileValue(std::string_view key, std::string_view value, const std::string& path) {
  return PutProfileValue(key, value, path, SystemFileCalls());
}

int PutProfileValue(std::string_view key, std::string_view value, const std::string& path,
                    FileCalls& calls) {
  ProfileEditsResult result =
      PutProfileValues({ProfileEdit{std::string(key), std::string(value)}}, path, calls);
  return result.replaced.front();
}

ProfileEditsResult PutProfileValues(const ProfileEdits& edits, const std::string& path,
                                    FileCalls& calls) {
  ProfileEditsResult result;
  result.replaced.assign(edits.size(), 0);
  std::optional<std::string> bytes = ReadProfileBytes(path);
  if (!bytes) {
    // EINVAL: something other than a regular file is there.
    result.outcome =
        errno == EINVAL ? NotStored(path, 0, "not a regular file") : NotStored(path, errno);
    ReportNotStored(path, result.outcome.Reason().c_str());
    return result;
  }
  ProfileRewrite rewrite = RewriteProfile(*bytes, edits);
  result.outcome = NotStored(path, 0, RefusalReason(rewrite.outcome));
  if (result.outcome.HasReason()) ReportNotStored(path, result.outcome.text);
  if (rewrite.outcome != ProfileRewriteOutcome::Rewritten) return result;
  auto temporaryPath = [](const std::string& target) {
    return DirectoryPart(target) + kTemporaryName;
  };
  result.outcome = ReplaceFileContent(path, temporaryPath, rewrite.bytes, calls);
  if (result.outcome) result.replaced = std::move(rewrite.replaced);
  return result;
}

}  // namespace tamoro
