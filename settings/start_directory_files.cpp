// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/start_directory_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>

#include "base/file_replacement.h"
#include "base/join_path.h"
#include "base/regular_file.h"
#include "engine/course.h"
#include "settings/profile_text.h"

namespace tamoro {
namespace {

// Copied after the course files.
constexpr std::array<const char*, 2> kOtherCopiedFiles = {"kana.txt", "chara.wav"};
constexpr char kProfileName[] = "ZANPEL.INI";

// Neither a file nor a link of that name is there.
bool Missing(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) != 0;
}

// Room for the temporary name's suffix, a "." and a process id.
constexpr std::size_t kTemporarySuffixBytes = 16;

// The file `name` of the start directory, which is the current directory:
// by its full path, for messages, unless that or its temporary name is too
// long for the system.
std::string PathIn(const std::string& startDirectory, const char* name) {
  std::string path = JoinPath(startDirectory, name);
  return path.size() + kTemporarySuffixBytes < PATH_MAX ? path : name;
}

// A new file's temporary name beside it, of this process alone.
std::string ProcessTemporaryPath(const std::string& target) {
  return target + "." + std::to_string(::getpid());
}

struct InstalledFile {
  std::string bytes;
  mode_t mode = 0;
};

// The installed data file `name`; nullopt after a message.
std::optional<InstalledFile> ReadInstalled(const std::string& installedData, const char* name) {
  const std::string path = JoinPath(installedData, name);
  std::optional<std::string> bytes = ReadRegularFile(path, std::string::npos);
  struct stat st {};
  if (!bytes || ::stat(path.c_str(), &st) != 0) {
    // EINVAL: something other than a regular file is there.
    ReportFileError(path, errno == EINVAL ? "not a regular file" : std::strerror(errno));
    return std::nullopt;
  }
  return InstalledFile{std::move(*bytes), static_cast<mode_t>(st.st_mode & 0777)};
}

// Copies the installed file `name` into the start directory when it lacks one.
bool GiveCopy(const std::string& startDirectory, const std::string& installedData, const char* name,
              FileCalls& calls) {
  const std::string path = PathIn(startDirectory, name);
  if (!Missing(path)) return true;
  std::optional<InstalledFile> file = ReadInstalled(installedData, name);
  return file && ReplaceFileContent(path, ProcessTemporaryPath, file->bytes, calls, file->mode);
}

bool GiveProfile(const std::string& startDirectory, const std::string& installedData,
                 FileCalls& calls) {
  const std::string path = PathIn(startDirectory, kProfileName);
  if (!Missing(path)) return true;
  std::optional<InstalledFile> file = ReadInstalled(installedData, kProfileName);
  return file && ReplaceFileContent(path, ProcessTemporaryPath,
                                    FirstProfile(file->bytes, startDirectory), calls);
}

}  // namespace

std::string FirstProfile(std::string_view templateBytes, const std::string& startDirectory) {
  const CourseRow& first = CourseRows().front();
  const std::string courseFile = JoinPath(startDirectory, first.practiceFile);
  if (!StorableProfileValue(courseFile)) return std::string(templateBytes);
  ProfileRewrite rewrite =
      RewriteProfile(templateBytes, {{"lastfile", courseFile}, {"course", first.storedName}});
  if (rewrite.outcome != ProfileRewriteOutcome::Rewritten) return std::string(templateBytes);
  return rewrite.bytes;
}

bool GiveMissingFiles(const std::string& startDirectory, const std::string& installedData,
                      FileCalls& calls) {
  for (const CourseRow& row : CourseRows()) {
    if (row.practiceFile && !GiveCopy(startDirectory, installedData, row.practiceFile, calls)) {
      return false;
    }
  }
  for (const char* name : kOtherCopiedFiles) {
    if (!GiveCopy(startDirectory, installedData, name, calls)) return false;
  }
  return GiveProfile(startDirectory, installedData, calls);
}

}  // namespace tamoro
