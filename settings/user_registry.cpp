#include "settings/user_registry.h"

#include <unistd.h>

#include "engine/cp932.h"
#include "engine/decimal.h"
#include "settings/profile_file.h"
#include "settings/user_keys.h"
#include "settings/user_name_rules.h"

namespace tamoro {
namespace {

constexpr std::size_t kNameBufferBytes = kMaxUserNameBytes + 1;

void Warn(PracticeEngine& engine, const std::string& text) { engine.Ports().messages.Show(text); }

// The main window's fields after a change of user: no result, and the prompt
// to start.
void ShowUserChanged(PracticeEngine& engine) {
  static const std::string kNoChallenge = "No Challenge";
  static const std::string kStart = Sjis("スペースキーでタイプ開始です。");
  engine.UpdateTitle();
  engine.Ports().display.SetMissText(kNoChallenge);
  engine.Ports().display.SetTimeText(kNoChallenge);
  engine.Ports().display.SetMessageText(kStart);
}

// Removes the deleted user's record file unless a remaining user's name
// still leads to it (names registered before such names were refused).
void RemoveRecordFile(const PracticeEngine& engine, const std::string& name) {
  std::optional<std::string> file = engine.RecordFileName(name);
  if (!file || SharesRecordFile(engine, name, ReadUserKeys(engine.ProfilePath))) return;
  ::unlink(file->c_str());
}

// The number of the key for the next user: usercount, one more than the
// users registered. When that does not lead to an empty key of user1 ..
// user10 (a hand-edited profile, or a registration cut off between its two
// rewrites) the list is compacted first, so that no registered name is
// overwritten.
int NextUserNumber(const std::string& profilePath, int count) {
  if (count >= 1 && count <= kMaxUsers && ReadUserName(count, profilePath).empty()) return count;
  CompactUsers(profilePath);
  return DecimalValue(ReadUserCount(profilePath).value_or(""));
}

}  // namespace

void CMNewUser(PracticeEngine& engine, LineInputDialog& input) {
  static const std::string kFull = Sjis("登録者が１０人を越えています。誰かを削除してください。");
  static const std::string kUnreadable = Sjis("ZANPEL.INIファイルから使用者情報が読み込めません。");
  if (DecimalValue(ReadUserCount(engine.ProfilePath).value_or("")) > kMaxUsers) {
    Warn(engine, kFull);
    return;
  }
  std::optional<std::string> typed =
      input.Ask(Sjis("新規登録"), Sjis("新規の使用者名を入力してください。"), kNameBufferBytes);
  if (!typed) return;
  std::optional<std::string> count = ReadUserCount(engine.ProfilePath);
  if (!count) {
    Warn(engine, kUnreadable);
    return;
  }
  std::string name = BoundedCopy(*typed, kMaxUserNameBytes);
  if (std::optional<std::string> problem =
          NewUserNameProblem(engine, name, ReadUserKeys(engine.ProfilePath))) {
    Warn(engine, *problem);
    return;
  }
  int next = NextUserNumber(engine.ProfilePath, DecimalValue(*count));
  if (next < 1 || next > kMaxUsers) {
    Warn(engine, kFull);
    return;
  }
  engine.CurrentUser = name;
  PutProfileValue(UserKey(next), engine.CurrentUser, engine.ProfilePath);
  PutProfileValue("usercount", DecimalText(next + 1), engine.ProfilePath);
  engine.CreateRecordFile(engine.Ports().messages);
  ShowUserChanged(engine);
}

void CMSelectUser(PracticeEngine& engine, UserSelectDialogRunner& dialog) {
  const std::string before = engine.CurrentUser;
  UserSelection selection(engine);
  if (dialog.Run(selection) != 1) return;
  if (engine.CurrentUser != before) ShowUserChanged(engine);
}

// Lists user1 up to the key before usercount, in key order, so that list
// position p holds user p+1.
void UserSelection::FillUserList(UserListBox& list) {
  int count = DecimalValue(ReadUserCount(engine_.ProfilePath).value_or(""));
  for (int k = 1; k < count && k <= kMaxUsers; ++k) {
    list.Add(ReadUserName(k, engine_.ProfilePath));
  }
}

bool UserSelection::CanClose(UserListBox& list) {
  int position = list.Selection();
  engine_.WriteRecordFile();
  if (position >= 0) engine_.CurrentUser = list.Text(position);
  engine_.ReadRecordFile();
  return true;
}

void UserSelection::DeleteUser(UserListBox& list, MessageBoxes& dialogMessages) {
  static const std::string kChoose = Sjis("登録削除する人を選択してください。");
  static const std::string kDeleting = Sjis("を削除します。");
  int position = list.Selection();
  if (position < 0) {
    dialogMessages.Show(kChoose);
    return;
  }
  const std::string name = list.Text(position);
  if (dialogMessages.Show(name + kDeleting, MessageIcon::Exclamation, MessageButtons::OkCancel) !=
      MessageAnswer::Ok) {
    return;
  }
  list.Remove(position);
  PutProfileValue(UserKey(position + 1), "", engine_.ProfilePath);
  CompactUsers(engine_.ProfilePath);
  RemoveRecordFile(engine_, name);
  if (name == engine_.CurrentUser) engine_.CurrentUser.clear();
}

// Moves the registered names up to close the gaps, keeping their order.
void CompactUsers(const std::string& profilePath) {
  std::vector<std::string> names = ReadUserKeys(profilePath);
  std::erase(names, std::string());
  for (int k = 1; k <= kMaxUsers; ++k) {
    const std::size_t index = static_cast<std::size_t>(k - 1);
    PutProfileValue(UserKey(k), index < names.size() ? names[index] : "", profilePath);
  }
  PutProfileValue("usercount", DecimalText(static_cast<long>(names.size()) + 1), profilePath);
}

}  // namespace tamoro
