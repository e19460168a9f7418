// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/user_registry.h"

#include <unistd.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "base/cp932.h"
#include "base/decimal.h"
#include "engine/record_file.h"
#include "engine/store_failure_text.h"
#include "settings/profile_file.h"
#include "settings/user_keys.h"
#include "settings/user_name_rules.h"

namespace tamoro {
namespace {

constexpr std::size_t kNameBufferBytes = kMaxUserNameBytes + 1;

// Removes the deleted user's record file unless a remaining user's name
// still leads to it (names registered before such names were refused).
void RemoveRecordFile(const PracticeEngine& engine, const std::string& name) {
  const std::string& startDir = engine.Paths().StartDir;
  std::optional<std::string> file = RecordFileName(startDir, name);
  if (!file || SharesRecordFile(startDir, name, ReadUserKeys(engine.Paths().ProfilePath))) return;
  ::unlink(file->c_str());
}

// The edits that close the gaps in user1 .. user10, keeping their
// order, and set usercount. A key that gets a name must have its line.
ProfileEdits CompactionEdits(std::vector<std::string> names) {
  std::erase(names, std::string());
  ProfileEdits edits;
  for (int k = 1; k <= kMaxUsers; ++k) {
    const std::size_t index = static_cast<std::size_t>(k - 1);
    const bool named = index < names.size();
    edits.push_back({UserKey(k), named ? names[index] : "", named});
  }
  edits.push_back({"usercount", DecimalText(static_cast<long>(names.size()) + 1), true});
  return edits;
}

// The edits that store `name` as the next user: under usercount, one more
// than the users registered. When that does not lead to an empty key of
// user1 .. user10 (a hand-edited profile, or a broken usercount) the list is
// compacted first, in the same save, so that no registered name is
// overwritten. nullopt when ten names are registered.
std::optional<ProfileEdits> RegistrationEdits(const std::vector<std::string>& names, int count,
                                              const std::string& name) {
  ProfileEdits edits;
  if (count < 1 || count > kMaxUsers || !names[static_cast<std::size_t>(count - 1)].empty()) {
    edits = CompactionEdits(names);
    count = static_cast<int>(names.size() - std::count(names.begin(), names.end(), "")) + 1;
    if (count > kMaxUsers) return std::nullopt;
  }
  edits.push_back({UserKey(count), name, true});
  edits.push_back({"usercount", DecimalText(count + 1), true});
  return edits;
}

// The warning of a user list that could not be stored, with the file and
// the reason when the profile could not be written.
std::string NotStoredText(const StoreOutcome& outcome) {
  return StoreFailureText(Sjis("ZANPEL.INIファイルに使用者情報が書き込めません。"), outcome);
}

UserCommandResult Refused(const std::string& warning) { return {{warning}, false}; }

// The warning of a deletion not made: the history holds the user's
// challenges and cannot be changed now (why was told when it failed).
std::string HistoryNotDeletedText() {
  return Sjis("成績の履歴から削除できないので、使用者の登録を削除しませんでした。");
}

// Everything kept for the user `name`, at list position `position`, goes:
// the user's history first, then the name from the profile's list (one
// save), the record file, and the current user when it is that user. A cut
// anywhere leaves either a registered user without history or a name gone
// with its history, never a history under a name that is free to register.
// The warning when the user is not deleted; nullopt when deleted.
std::optional<std::string> DeleteUserData(PracticeEngine& engine, int position,
                                          const std::string& name) {
  if (!engine.Ports().history.DeleteUser(name)) return HistoryNotDeletedText();
  const std::string& profile = engine.Paths().ProfilePath;
  std::vector<std::string> names = ReadUserKeys(profile);
  names[static_cast<std::size_t>(position)].clear();
  ProfileEdits edits = CompactionEdits(names);
  // The close would store no current user anyway; stored now, a start after
  // a cut does not make the deleted name current again.
  if (std::string last; GetProfileValue(last, "lastuser", profile) && last == name) {
    edits.push_back({"lastuser", "", false});
  }
  const StoreOutcome stored = PutProfileValues(edits, profile).outcome;
  if (!stored) return NotStoredText(stored);
  RemoveRecordFile(engine, name);
  if (name == engine.Statistics().CurrentUser) engine.SetCurrentUser("");
  return std::nullopt;
}

}  // namespace

// Usercount is one more than the users registered, 1 .. 11; above 11 the
// list is taken as full. A value that is not a number, zero or negative is
// broken, and the names themselves are counted.
//
// The previous user's figures are stored before anything of the new user is:
// when they cannot be, nothing is registered and that user stays current
// with the figures in memory, to be stored once there is room. The record
// file is made before the profile names the user: a registration cut short
// in between leaves at most an unused record file, which the next
// registration of that name takes over, never a user without one. Before
// either, the history is cleared of the name, and when it cannot be, nothing
// is registered: a user never starts with another's challenges.
UserCommandResult CMNewUser(PracticeEngine& engine, LineInputDialog& input, FileCalls& calls) {
  static const std::string kFull = Sjis("登録者が１０人を越えています。誰かを削除してください。");
  static const std::string kUnreadable = Sjis("ZANPEL.INIファイルから使用者情報が読み込めません。");
  if (DecimalValue(ReadUserCount(engine.Paths().ProfilePath).value_or("")) > kMaxUsers) {
    return Refused(kFull);
  }
  std::optional<std::string> typed =
      input.Ask(Sjis("新規登録"), Sjis("新規の使用者名を入力してください。"), kNameBufferBytes);
  if (!typed) return {};
  std::optional<std::string> count = ReadUserCount(engine.Paths().ProfilePath);
  if (!count) return Refused(kUnreadable);
  std::string name = BoundedCopy(*typed, kMaxUserNameBytes);
  std::vector<std::string> names = ReadUserKeys(engine.Paths().ProfilePath);
  if (std::optional<std::string> problem =
          NewUserNameProblem(engine.Paths().StartDir, name, names)) {
    return Refused(*problem);
  }
  std::optional<ProfileEdits> edits = RegistrationEdits(names, DecimalValue(*count), name);
  if (!edits) return Refused(kFull);
  if (const StoreOutcome previous = engine.WriteRecordFile(); !previous) {
    return Refused(RecordNotStoredText(previous));
  }
  // No earlier history may come with the name: one of the same name removed
  // from the profile by hand may have left one.
  if (!engine.Ports().history.DeleteUser(name)) {
    return Refused(
        Sjis("成績の履歴に同じ名前の以前の成績があって削除できないので、登録しませんでした。"));
  }
  const StoreOutcome created = CreateRecordFile(engine.Paths().StartDir, name);
  const StoreOutcome stored = PutProfileValues(*edits, engine.Paths().ProfilePath, calls).outcome;
  if (!stored) {
    if (created) RemoveRecordFile(engine, name);
    return Refused(NotStoredText(stored));
  }
  // The new user starts from an empty table, whether or not its file could
  // be made.
  engine.SetCurrentUser(name);
  engine.ClearStatsTable();
  UserCommandResult registered{{}, true};
  if (!created) {
    registered.warnings.push_back(
        StoreFailureText(Sjis("データファイルを作成出来ませんでした。"), created));
  }
  return registered;
}

UserCommandResult CMSelectUser(PracticeEngine& engine, UserSelectDialogRunner& dialog) {
  const std::string before = engine.Statistics().CurrentUser;
  UserSelection selection(engine);
  if (dialog.Run(selection) != 1) return {};
  return {selection.Warnings(), engine.Statistics().CurrentUser != before};
}

// Lists user1 up to the key before usercount, in key order, so that list
// position p holds user p+1.
void UserSelection::FillUserList(UserListBox& list) {
  int count = DecimalValue(ReadUserCount(engine_.Paths().ProfilePath).value_or(""));
  for (int k = 1; k < count && k <= kMaxUsers; ++k) {
    list.Add(ReadUserName(k, engine_.Paths().ProfilePath));
  }
}

// The dialog closes either way. When the record file of the user current
// until now cannot be stored, that user stays current with the figures in
// memory (reading a file now would replace them) and is told; the change can
// be made again once there is room.
bool UserSelection::CanClose(UserListBox& list) {
  int position = list.Selection();
  if (const StoreOutcome stored = engine_.WriteRecordFile(); !stored) {
    warnings_.push_back(RecordNotStoredText(stored));
    return true;
  }
  if (position >= 0) engine_.SetCurrentUser(list.Text(position));
  engine_.ReadRecordFile();
  return true;
}

std::vector<std::string> UserSelection::DeleteUser(UserListBox& list,
                                                   const DeletionQuestion& confirm) {
  static const std::string kChoose = Sjis("登録削除する人を選択してください。");
  static const std::string kDeleting = Sjis("を削除します。");
  int position = list.Selection();
  if (position < 0) return {kChoose};
  const std::string name = list.Text(position);
  if (!confirm(name + kDeleting)) return {};
  if (std::optional<std::string> warning = DeleteUserData(engine_, position, name)) {
    return {*warning};
  }
  list.Remove(position);
  return {};
}

// Moves the registered names up to close the gaps, keeping their order, in
// one save.
void CompactUsers(const std::string& profilePath) {
  PutProfileValues(CompactionEdits(ReadUserKeys(profilePath)), profilePath);
}

}  // namespace tamoro
