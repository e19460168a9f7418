// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/user_registry.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <functional>

#include "base/cp932.h"
#include "engine/record_file.h"
#include "engine/tests/arrange_state.h"
#include "settings/tests/fake_user_list.h"
#include "settings/tests/profile_fixture.h"

namespace tamoro::testing {
namespace {

class FakeInput : public LineInputDialog {
 public:
  struct Asked {
    std::string caption, prompt;
    std::size_t size;
  };
  std::vector<Asked> asked;
  std::deque<std::optional<std::string>> answers;  // nullopt: Cancel

  std::optional<std::string> Ask(const std::string& caption, const std::string& prompt,
                                 std::size_t size) override {
    asked.push_back({caption, prompt, size});
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// Opens the dialog on a fresh list, lets the test act on it, and ends with
// the answer it gives (1 for OK, which has already asked CanClose).
class FakeRunner : public UserSelectDialogRunner {
 public:
  std::function<int(UserSelection&, FakeList&)> act;
  int Run(UserSelection& selection) override {
    FakeList list;
    selection.FillUserList(list);
    return act(selection, list);
  }
};

std::string Users(std::vector<std::string> names) {
  std::string lines = "usercount=" + std::to_string(names.size() + 1) + "\r\n";
  names.resize(kMaxUsers);
  for (std::size_t k = 0; k < names.size(); ++k) {
    lines += "user" + std::to_string(k + 1) + "=" + names[k] + "\r\n";
  }
  return lines;
}

const std::string kNoChallenge = "No Challenge";

// A warning that names the file not stored and the reason, each on its line.
std::string WithFileAndReason(const char* headline, const std::string& path, const char* reason) {
  return Sjis(headline) + "\n" + path + "\n" + reason;
}

class UserRegistryTest : public ProfileTest {
 protected:
  std::string RecordFile(const std::string& name) {
    return *RecordFileName(engine.Paths().StartDir, name);
  }
  bool HasRecordFile(const std::string& name) { return std::filesystem::exists(RecordFile(name)); }
  std::vector<std::string> Warnings() const {
    std::vector<std::string> texts;
    for (const auto& shown : fakes.messages.shown) texts.push_back(shown.text);
    return texts;
  }
  // Shows what a command did as the main window does: its warnings, then
  // the fields for the user now current.
  void Show(const UserCommandResult& result) {
    for (const std::string& warning : result.warnings) {
      fakes.messages.Show(warning, MessageIcon::Exclamation, MessageButtons::Ok);
    }
    if (result.userChanged) engine.ShowUserReady();
  }
  void Register(const std::string& name) {
    input.answers.push_back(name);
    Show(CMNewUser(engine, input));
  }

  FakeInput input;
};

TEST_F(UserRegistryTest, RegistersAndSelectsANewUser) {
  WriteProfile(Users({}));
  testing::Arrange(engine, [&](PracticeState& s) {
    s.paths.PracticePath = "/home/a/Vexla";
    s.statistics.StatsTable[5][1] = 9;
  });
  const std::string yamada = Sjis("山田");
  input.answers.push_back(yamada);
  fakes.display.miss = "before";
  const UserCommandResult result = CMNewUser(engine, input);
  EXPECT_TRUE(result.userChanged);
  EXPECT_TRUE(result.warnings.empty());
  EXPECT_EQ(fakes.display.miss, "before");  // the window shows the result, not the registry
  Show(result);
  ASSERT_EQ(input.asked.size(), 1u);
  EXPECT_EQ(input.asked[0].caption, Sjis("新規登録"));
  EXPECT_EQ(input.asked[0].prompt, Sjis("新規の使用者名を入力してください。"));
  EXPECT_EQ(input.asked[0].size, 50u);
  EXPECT_EQ(Profile(), Users({yamada}));
  EXPECT_EQ(engine.Statistics().CurrentUser, yamada);
  EXPECT_EQ(TempDir::Read(RecordFile(yamada)), std::string(2040, '\0'));
  EXPECT_EQ(engine.Statistics().StatsTable[5][1], 0u);
  EXPECT_EQ(fakes.display.caption, "Tamoro-/home/a/Vexla [" + yamada + "]");
  EXPECT_EQ(fakes.display.miss, kNoChallenge);
  EXPECT_EQ(fakes.display.time, kNoChallenge);
  EXPECT_EQ(fakes.display.message, Sjis("スペースキーでタイプ開始です。"));
  EXPECT_TRUE(Warnings().empty());
  // No history of an earlier user of that name comes with it.
  EXPECT_EQ(fakes.history.deletedUsers, std::vector<std::string>{yamada});
}

TEST_F(UserRegistryTest, TakesTheTenthUserAndRefusesTheEleventh) {
  std::vector<std::string> nine = {"u1", "u2", "u3", "u4", "u5", "u6", "u7", "u8", "u9"};
  WriteProfile(Users(nine));
  Register("u10");
  nine.push_back("u10");
  EXPECT_EQ(Profile(), Users(nine));
  Show(CMNewUser(engine, input));
  EXPECT_EQ(input.asked.size(), 1u);  // no dialog the second time
  EXPECT_EQ(Warnings(), std::vector<std::string>{
                            Sjis("登録者が１０人を越えています。誰かを削除してください。")});
  EXPECT_EQ(Profile(), Users(nine));
}

TEST_F(UserRegistryTest, RefusesNamesThatCannotBeRegistered) {
  const std::string taken = Sjis("その名前はすでに登録されています。");
  const std::string forbidden = Sjis("使用者名に「/」や制御文字は使えません。");
  const std::string sameFile =
      Sjis("名前の最初の４文字が登録済みの使用者と同じです。別の名前にしてください。");
  struct Case {
    std::string name;
    std::string warning;
  } cases[] = {
      {"bob", taken},
      {"", taken},
      {"a/b", forbidden},
      {"a\tb", forbidden},
      {"ab\x7f", forbidden},
      {"bobcats", sameFile},  // "bobc", like bobcat
      {Sjis("東西南北中"), sameFile},
  };
  const std::string profile = Users({"bob", "bobcat", Sjis("東西南北")});
  for (const Case& c : cases) {
    WriteProfile(profile);
    fakes.messages.shown.clear();
    testing::Arrange(engine, [&](PracticeState& s) { s.statistics.CurrentUser = "bob"; });
    Register(c.name);
    EXPECT_EQ(Warnings(), std::vector<std::string>{c.warning}) << c.name;
    EXPECT_EQ(Profile(), profile) << c.name;
    EXPECT_EQ(engine.Statistics().CurrentUser, "bob");
  }
  EXPECT_FALSE(HasRecordFile("bobc"));
}

TEST_F(UserRegistryTest, TakesNamesThatOnlyLookAlike) {
  WriteProfile(Users({"bobcat"}));
  Register("Bobcat");  // record files keep the case of the name
  Register("bob");
  EXPECT_EQ(Profile(), Users({"bobcat", "Bobcat", "bob"}));
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(UserRegistryTest, CancelAndAnUnreadableUserCountChangeNothing) {
  WriteProfile(Users({"a"}));
  input.answers.push_back(std::nullopt);
  Show(CMNewUser(engine, input));
  EXPECT_TRUE(Warnings().empty());
  WriteProfile(CrLfLines({"user1=", "user2="}));  // no usercount line
  Register("b");
  EXPECT_EQ(Warnings(),
            std::vector<std::string>{Sjis("ZANPEL.INIファイルから使用者情報が読み込めません。")});
  EXPECT_EQ(Profile(), CrLfLines({"user1=", "user2="}));
  EXPECT_EQ(engine.Statistics().CurrentUser, "");
  EXPECT_EQ(fakes.display.caption, "Tamoro");
}

TEST_F(UserRegistryTest, NeverOverwritesARegisteredName) {
  struct Case {
    const char* name;
    std::string profile;
  } cases[] = {
      // A registration cut off after its name was stored: usercount still names user2.
      {"countBehind", CrLfLines({"usercount=2", "user1=a", "user2=b", "user3=", "user4="})},
      {"countZero", CrLfLines({"usercount=0", "user1=a", "user2=b", "user3=", "user4="})},
      {"gap", CrLfLines({"usercount=3", "user1=", "user2=a", "user3=b", "user4="})},
  };
  for (const Case& c : cases) {
    WriteProfile(c.profile);
    Register("c");
    EXPECT_EQ(Profile(), CrLfLines({"usercount=4", "user1=a", "user2=b", "user3=c", "user4="}))
        << c.name;
  }
  EXPECT_TRUE(Warnings().empty());
}

// Usercount runs from 1 (no user) to 11 (ten users); above that the list
// counts as full, as it always has. A value that is no count at all is as
// broken as one that names a taken key: the names are counted instead.
TEST_F(UserRegistryTest, CountsTheNamesWhenUserCountIsNoCount) {
  for (const char* count : {"0", "-1", "abc"}) {
    WriteProfile(CrLfLines({std::string("usercount=") + count, "user1=a", "user2="}));
    Register("b");
    EXPECT_EQ(Profile(), CrLfLines({"usercount=3", "user1=a", "user2=b"})) << count;
    EXPECT_EQ(engine.Statistics().CurrentUser, "b");
  }
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(UserRegistryTest, UserCountAboveElevenIsAFullList) {
  const std::string full = Sjis("登録者が１０人を越えています。誰かを削除してください。");
  for (const char* count : {"11", "12", "50", "99", "99999999999"}) {
    fakes.messages.shown.clear();
    WriteProfile(CrLfLines({std::string("usercount=") + count, "user1=a", "user2="}));
    const std::string before = Profile();
    input.answers = {"b"};
    Show(CMNewUser(engine, input));
    EXPECT_TRUE(input.asked.empty()) << count;  // no dialog
    EXPECT_EQ(Warnings(), std::vector<std::string>{full}) << count;
    EXPECT_EQ(Profile(), before) << count;
  }
}

// Records what the start directory holds at the moment the new profile takes
// the old one's place.
class RenameWatch : public FileCalls {
 public:
  explicit RenameWatch(std::function<void()> atRename) : atRename_(std::move(atRename)) {}
  int Rename(const char* from, const char* to) override {
    atRename_();
    return FileCalls::Rename(from, to);
  }

 private:
  std::function<void()> atRename_;
};

TEST_F(UserRegistryTest, TheRecordFileExistsBeforeTheProfileNamesTheUser) {
  WriteProfile(Users({"taro"}));
  bool recordFileThere = false;
  RenameWatch watch([&] { recordFileThere = HasRecordFile("hana"); });
  input.answers.push_back("hana");
  Show(CMNewUser(engine, input, watch));
  EXPECT_TRUE(recordFileThere);
  EXPECT_EQ(Profile(), Users({"taro", "hana"}));
}

// A registration cut short after the record file was made: the next
// registration of that name takes the file over, as an empty one.
TEST_F(UserRegistryTest, ALeftOverRecordFileIsTakenOverEmpty) {
  WriteProfile(Users({"taro"}));
  dir.Write("hana.ZNP", std::string(2040, '\x07'));
  testing::Arrange(engine, [&](PracticeState& s) {
    s.statistics.CurrentUser = "taro";
    s.statistics.StatsTable[0][0] = 5;
  });
  Register("hana");
  EXPECT_EQ(TempDir::Read(RecordFile("hana")), std::string(2040, '\0'));
  EXPECT_EQ(engine.Statistics().StatsTable, StatsTableCells{});
}

// The user is registered and current all the same, and starts from an empty
// table, never with the previous user's figures.
TEST_F(UserRegistryTest, ARecordFileThatCannotBeMadeWarnsAndStartsEmpty) {
  WriteProfile(Users({"taro"}));
  std::filesystem::create_directory(RecordFile("hana"));
  testing::Arrange(engine, [&](PracticeState& s) {
    s.statistics.CurrentUser = "taro";
    s.statistics.StatsTable[0][0] = 5;
  });
  Register("hana");
  EXPECT_EQ(Warnings(), std::vector<std::string>{WithFileAndReason(
                            "データファイルを作成出来ませんでした。", RecordFile("hana"),
                            Sjis("通常のファイルではありません。").c_str())});
  EXPECT_EQ(Profile(), Users({"taro", "hana"}));
  EXPECT_EQ(engine.Statistics().CurrentUser, "hana");
  EXPECT_EQ(engine.Statistics().StatsTable, StatsTableCells{});
  EXPECT_EQ(fakes.display.message, Sjis("スペースキーでタイプ開始です。"));
}

// A registered user whose record file is missing (a registration cut short
// before the order was safe): choosing that user must not carry the
// previous user's figures over, neither in memory nor into its file.
TEST_F(UserRegistryTest, ChoosingAUserWithoutARecordFileStartsEmpty) {
  WriteProfile(Users({"taro", "hana"}));
  testing::Arrange(engine, [&](PracticeState& s) {
    s.statistics.CurrentUser = "taro";
    s.statistics.StatsTable[0][0] = 5;
    s.statistics.StatsTable[161][0] = 120;
  });
  FakeList list;
  UserSelection selection(engine);
  selection.FillUserList(list);
  list.selection = 1;
  selection.CanClose(list);
  EXPECT_EQ(engine.Statistics().CurrentUser, "hana");
  EXPECT_EQ(engine.Statistics().StatsTable, StatsTableCells{});
  engine.WriteRecordFile();
  EXPECT_EQ(TempDir::Read(RecordFile("hana")), std::string(2040, '\0'));
  EXPECT_NE(TempDir::Read(RecordFile("taro")), TempDir::Read(RecordFile("hana")));
}

// A name goes only where a line is ready for it, and only when the whole
// registration can be stored; otherwise nothing changes and the user is told.
TEST_F(UserRegistryTest, NeverErasesAUserWhenTheNameCannotBeStored) {
  const std::string kNotStored = Sjis("ZANPEL.INIファイルに使用者情報が書き込めません。");
  const std::string noUser1 = CrLfLines({"usercount=2", "user2=bob", "user3="});
  const std::string noUsercountLineFor = CrLfLines({"usercount=1", "user2="});
  for (const std::string& profile : {noUser1, noUsercountLineFor}) {
    WriteProfile(profile);
    Register("carol");
    EXPECT_EQ(Profile(), profile);
    EXPECT_EQ(engine.Statistics().CurrentUser, "");
    EXPECT_FALSE(HasRecordFile("carol"));
  }
  // A rewrite that fails: tmp.$$$ is a directory.
  WriteProfile(Users({"bob"}));
  ASSERT_EQ(::mkdir(dir.File("tmp.$$$").c_str(), 0755), 0);
  Register("carol");
  EXPECT_EQ(Profile(), Users({"bob"}));
  EXPECT_EQ(engine.Statistics().CurrentUser, "");
  EXPECT_FALSE(HasRecordFile("carol"));
  // A profile without the lines is no failure to store: no file or reason.
  EXPECT_EQ(Warnings(), (std::vector<std::string>{
                            kNotStored, kNotStored,
                            WithFileAndReason("ZANPEL.INIファイルに使用者情報が書き込めません。",
                                              engine.Paths().ProfilePath, "Is a directory")}));
  // Only the new name's history, which no registered user owns, is cleared.
  for (const std::string& user : fakes.history.deletedUsers) EXPECT_EQ(user, "carol");
}

// A history that holds challenges it cannot let go of now (locked, read-only)
// stops a registration of any name: the name might come with another's.
TEST_F(UserRegistryTest, NoNameIsRegisteredWhileItsEarlierHistoryCannotBeCleared) {
  WriteProfile(Users({"bob"}));
  fakes.history.deletionFails = true;
  Register("carol");
  EXPECT_EQ(Profile(), Users({"bob"}));
  EXPECT_FALSE(HasRecordFile("carol"));
  EXPECT_EQ(engine.Statistics().CurrentUser, "");
  EXPECT_EQ(Warnings(), std::vector<std::string>{
                            Sjis("成績の履歴に同じ名前の以前の成績があって削除できないので、"
                                 "登録しませんでした。")});
}

TEST_F(UserRegistryTest, FillsTheListInKeyOrder) {
  struct Case {
    std::string profile;
    std::vector<std::string> items;
  } cases[] = {
      {Users({"a", "b", "c"}), {"a", "b", "c"}},
      {Users({}), {}},
      {CrLfLines({"usercount=4", "user1=a", "user2=", "user3=c"}), {"a", "", "c"}},
      {CrLfLines({"usercount=2", "user1=" + std::string(60, 'n')}), {std::string(49, 'n')}},
  };
  for (const Case& c : cases) {
    WriteProfile(c.profile);
    FakeList list;
    UserSelection(engine).FillUserList(list);
    EXPECT_EQ(list.items, c.items) << c.profile;
  }
}

TEST_F(UserRegistryTest, OkStoresTheOldUserAndLoadsTheChosenOne) {
  WriteProfile(Users({"a", "b"}));
  testing::Arrange(engine, [&](PracticeState& s) {
    s.statistics.CurrentUser = "b";
    s.statistics.StatsTable[0][0] = 3;
  });
  engine.WriteRecordFile();
  testing::Arrange(engine, [&](PracticeState& s) {
    s.statistics.CurrentUser = "a";
    s.statistics.StatsTable[0][0] = 7;
  });
  FakeList list;
  UserSelection selection(engine);
  selection.FillUserList(list);
  list.selection = 1;
  EXPECT_TRUE(selection.CanClose(list));
  EXPECT_EQ(engine.Statistics().CurrentUser, "b");
  EXPECT_EQ(engine.Statistics().StatsTable[0][0], 3u);
  EXPECT_EQ(TempDir::Read(RecordFile("a"))[0], 7);
  list.selection = -1;  // OK without a selection keeps the user
  EXPECT_TRUE(selection.CanClose(list));
  EXPECT_EQ(engine.Statistics().CurrentUser, "b");
}

// The old user's figures cannot be stored: the user is told which file and
// why once the dialog is closed, and stays current with the figures in
// memory; once there is room the change of user goes through and stores them.
TEST_F(UserRegistryTest, ARecordFileNotStoredAtAChangeOfUserKeepsTheUser) {
  WriteProfile(Users({"a", "b"}));
  std::filesystem::create_directory(RecordFile("a"));
  testing::Arrange(engine, [&](PracticeState& s) {
    s.statistics.CurrentUser = "a";
    s.statistics.StatsTable[0][0] = 7;
  });
  dir.Write("b.ZNP", std::string(2040, '\x03'));
  FakeRunner dialog;
  dialog.act = [](UserSelection& selection, FakeList& list) {
    list.selection = 1;
    EXPECT_TRUE(selection.CanClose(list));
    return 1;
  };
  const UserCommandResult result = CMSelectUser(engine, dialog);
  EXPECT_EQ(result.warnings, std::vector<std::string>{WithFileAndReason(
                                 "データファイルを保存出来ませんでした。", RecordFile("a"),
                                 Sjis("通常のファイルではありません。").c_str())});
  EXPECT_FALSE(result.userChanged);
  EXPECT_EQ(engine.Statistics().CurrentUser, "a");
  EXPECT_EQ(engine.Statistics().StatsTable[0][0], 7u);
  std::filesystem::remove(RecordFile("a"));
  const UserCommandResult retried = CMSelectUser(engine, dialog);
  EXPECT_TRUE(retried.warnings.empty());
  EXPECT_TRUE(retried.userChanged);
  EXPECT_EQ(engine.Statistics().CurrentUser, "b");
  EXPECT_EQ(engine.Statistics().StatsTable[0][0], 0x03030303u);
  EXPECT_EQ(TempDir::Read(RecordFile("a"))[0], 7);
}

// The previous user's figures reach their file before another user is
// registered and made current. When they cannot be stored nothing changes
// (no name in the profile, no record file, the same user and figures, the
// window as it was), and once there is room the registration goes through.
TEST_F(UserRegistryTest, ARegistrationStoresThePreviousUserFirst) {
  WriteProfile(Users({"taro"}));
  std::filesystem::create_directory(RecordFile("taro"));
  testing::Arrange(engine, [&](PracticeState& s) {
    s.statistics.CurrentUser = "taro";
    s.statistics.StatsTable[0][0] = 5;
  });
  Register("hana");
  EXPECT_EQ(Warnings(), std::vector<std::string>{WithFileAndReason(
                            "データファイルを保存出来ませんでした。", RecordFile("taro"),
                            Sjis("通常のファイルではありません。").c_str())});
  EXPECT_EQ(Profile(), Users({"taro"}));
  EXPECT_FALSE(HasRecordFile("hana"));
  EXPECT_EQ(engine.Statistics().CurrentUser, "taro");
  EXPECT_EQ(engine.Statistics().StatsTable[0][0], 5u);
  EXPECT_EQ(fakes.display.caption, "Tamoro");
  EXPECT_TRUE(fakes.history.deletedUsers.empty());

  std::filesystem::remove(RecordFile("taro"));
  Register("hana");
  EXPECT_EQ(TempDir::Read(RecordFile("taro"))[0], 5);
  EXPECT_EQ(Profile(), Users({"taro", "hana"}));
  EXPECT_EQ(engine.Statistics().CurrentUser, "hana");
  EXPECT_EQ(TempDir::Read(RecordFile("hana")), std::string(2040, '\0'));
  EXPECT_EQ(Warnings().size(), 1u);
}

TEST_F(UserRegistryTest, SelectUserResetsTheWindowOnlyWhenTheUserChanged) {
  WriteProfile(Users({"a", "b"}));
  testing::Arrange(engine, [&](PracticeState& s) { s.statistics.CurrentUser = "a"; });
  FakeRunner dialog;
  auto choose = [&](int position, int answer) {
    dialog.act = [=](UserSelection& selection, FakeList& list) {
      list.selection = position;
      if (answer == 1) selection.CanClose(list);
      return answer;
    };
    Show(CMSelectUser(engine, dialog));
  };
  choose(1, 2);  // Cancel
  EXPECT_EQ(engine.Statistics().CurrentUser, "a");
  choose(0, 1);  // the current user again
  EXPECT_EQ(fakes.display.caption, "Tamoro");
  EXPECT_TRUE(HasRecordFile("a"));  // stored and read again all the same
  choose(1, 1);
  EXPECT_EQ(engine.Statistics().CurrentUser, "b");
  EXPECT_EQ(fakes.display.caption, "Tamoro- [b]");
  EXPECT_EQ(fakes.display.miss, kNoChallenge);
  EXPECT_EQ(fakes.display.time, kNoChallenge);
  EXPECT_EQ(fakes.display.message, Sjis("スペースキーでタイプ開始です。"));
}

class DeleteUserTest : public UserRegistryTest {
 protected:
  void SetUp() override {
    WriteProfile(Users({"a", "b", "c"}));
    for (const char* name : {"a", "b", "c"}) dir.Write(std::string(name) + ".ZNP", "");
    selection.FillUserList(list);
  }
  void Delete(int position, MessageAnswer answer = MessageAnswer::Ok) {
    list.selection = position;
    dialogMessages.answers.push_back(answer);
    DeleteIn(selection, list);
  }
  // As the dialog deletes: its question and warnings are dialogMessages'.
  void DeleteIn(UserSelection& opened, FakeList& openedList) {
    const auto confirm = [this](const std::string& question) {
      return dialogMessages.Show(question, MessageIcon::Exclamation, MessageButtons::OkCancel) ==
             MessageAnswer::Ok;
    };
    for (const std::string& warning : opened.DeleteUser(openedList, confirm)) {
      dialogMessages.Show(warning, MessageIcon::Exclamation, MessageButtons::Ok);
    }
  }

  UserSelection selection{engine};
  FakeList list;
  FakeMessages dialogMessages;
};

TEST_F(DeleteUserTest, RemovesTheUserAndClosesTheGap) {
  testing::Arrange(engine, [&](PracticeState& s) { s.statistics.CurrentUser = "a"; });
  Delete(1);
  ASSERT_EQ(dialogMessages.shown.size(), 1u);
  EXPECT_EQ(dialogMessages.shown[0].text, "b" + Sjis("を削除します。"));
  EXPECT_EQ(dialogMessages.shown[0].buttons, MessageButtons::OkCancel);
  EXPECT_EQ(list.items, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(Profile(), Users({"a", "c"}));
  EXPECT_FALSE(HasRecordFile("b"));
  EXPECT_TRUE(HasRecordFile("a") && HasRecordFile("c"));
  EXPECT_EQ(engine.Statistics().CurrentUser, "a");
  EXPECT_TRUE(fakes.messages.shown.empty());  // every box is the dialog's own
  EXPECT_EQ(fakes.history.deletedUsers, std::vector<std::string>{"b"});
}

TEST_F(DeleteUserTest, CancelOrNoSelectionKeepsEverything) {
  const std::string before = Profile();
  Delete(-1);
  Delete(2, MessageAnswer::Cancel);
  ASSERT_EQ(dialogMessages.shown.size(), 2u);
  EXPECT_EQ(dialogMessages.shown[0].text, Sjis("登録削除する人を選択してください。"));
  EXPECT_EQ(dialogMessages.shown[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(list.items.size(), 3u);
  EXPECT_EQ(Profile(), before);
  EXPECT_TRUE(HasRecordFile("c"));
  EXPECT_TRUE(fakes.history.deletedUsers.empty());
}

TEST_F(DeleteUserTest, DeletingTheCurrentUserLeavesNoUser) {
  testing::Arrange(engine, [&](PracticeState& s) { s.statistics.CurrentUser = "c"; });
  FakeRunner dialog;
  auto deleteThen = [&](int answer) {
    dialog.act = [&, answer](UserSelection& opened, FakeList& opened_list) {
      opened_list.selection = static_cast<int>(opened_list.items.size()) - 1;
      dialogMessages.answers.push_back(MessageAnswer::Ok);
      DeleteIn(opened, opened_list);
      if (answer == 1) opened.CanClose(opened_list);  // OK with nothing selected
      return answer;
    };
    Show(CMSelectUser(engine, dialog));
  };
  deleteThen(2);  // Cancel: the caption still names the deleted user
  EXPECT_EQ(engine.Statistics().CurrentUser, "");
  EXPECT_EQ(fakes.display.caption, "Tamoro");
  testing::Arrange(engine, [&](PracticeState& s) { s.statistics.CurrentUser = "b"; });
  deleteThen(1);
  EXPECT_EQ(engine.Statistics().CurrentUser, "");
  EXPECT_EQ(fakes.display.caption, "Tamoro- [" + Sjis("未登録") + "]");
  EXPECT_EQ(fakes.display.miss, kNoChallenge);
  EXPECT_EQ(Profile(), Users({"a"}));
}

TEST_F(DeleteUserTest, AFailedSaveKeepsTheUser) {
  testing::Arrange(engine, [&](PracticeState& s) { s.statistics.CurrentUser = "b"; });
  const std::string before = Profile();
  ASSERT_EQ(::mkdir(dir.File("tmp.$$$").c_str(), 0755), 0);
  Delete(1);
  ASSERT_EQ(dialogMessages.shown.size(), 2u);
  EXPECT_EQ(dialogMessages.shown[1].text,
            WithFileAndReason("ZANPEL.INIファイルに使用者情報が書き込めません。",
                              engine.Paths().ProfilePath, "Is a directory"));
  EXPECT_EQ(list.items, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Profile(), before);
  EXPECT_TRUE(HasRecordFile("b"));
  EXPECT_EQ(engine.Statistics().CurrentUser, "b");
  // A name that would move to a key without a line: nothing changes either.
  ::rmdir(dir.File("tmp.$$$").c_str());
  const std::string noUser2 = CrLfLines({"usercount=4", "user1=a", "user3=c", "user4=d"});
  WriteProfile(noUser2);
  list.items = {"a", "", "c"};
  Delete(0);
  EXPECT_EQ(Profile(), noUser2);
  EXPECT_TRUE(HasRecordFile("a"));
  // The history goes first: a save that fails leaves the user registered
  // without history, never a history under a name free to register.
  EXPECT_EQ(fakes.history.deletedUsers, (std::vector<std::string>{"b", "a"}));
}

// The deletion's one save also takes the name out of lastuser, so that a
// start after a cut before the close does not make it current again; a
// lastuser naming another user stays.
TEST_F(DeleteUserTest, TheLastUserGoesInTheSameSaveWhenItIsTheDeletedName) {
  for (const char* last : {"b", "a"}) {
    WriteProfile("lastuser=" + std::string(last) + "\r\n" + Users({"a", "b", "c"}));
    list.items = {"a", "b", "c"};
    Delete(1);
    const std::string kept = std::string(last) == "b" ? "" : last;
    EXPECT_EQ(Profile(), "lastuser=" + kept + "\r\n" + Users({"a", "c"})) << last;
  }
}

TEST_F(DeleteUserTest, AHistoryThatCannotBeClearedKeepsTheUserWhole) {
  const std::string before = Profile();
  fakes.history.deletionFails = true;
  Delete(1);
  ASSERT_EQ(dialogMessages.shown.size(), 2u);
  EXPECT_EQ(dialogMessages.shown[1].text,
            Sjis("成績の履歴から削除できないので、使用者の登録を削除しませんでした。"));
  EXPECT_EQ(list.items, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Profile(), before);
  EXPECT_TRUE(HasRecordFile("b"));
}

TEST_F(DeleteUserTest, KeepsARecordFileAnotherUserStillUses) {
  // Names sharing their first four characters, registered before that was refused.
  WriteProfile(Users({"abcd1", "abcd2"}));
  dir.Write("abcd.ZNP", "figures");
  list.items = {"abcd1", "abcd2"};
  Delete(0);
  EXPECT_EQ(Profile(), Users({"abcd2"}));
  EXPECT_TRUE(HasRecordFile("abcd"));
  Delete(0);
  EXPECT_FALSE(HasRecordFile("abcd"));
  // The history is kept per full name: each deletion takes exactly its own.
  EXPECT_EQ(fakes.history.deletedUsers, (std::vector<std::string>{"abcd1", "abcd2"}));
}

TEST_F(UserRegistryTest, CompactUsersClosesGapsInOrder) {
  WriteProfile(CrLfLines({"usercount=9", "user1=", "user2=x", "user3=", "user4=y",
                          "user5=" + std::string(60, 'z'),
                          "user6=", "user7=", "user8=", "user9=", "user10=w"}));
  CompactUsers(engine.Paths().ProfilePath);
  EXPECT_EQ(Profile(), Users({"x", "y", std::string(49, 'z'), "w"}));
}

}  // namespace
}  // namespace tamoro::testing
