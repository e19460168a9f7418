// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fakes of the engine's edges for tests: they record what would be shown and
// answer the dialogs from values the test sets beforehand.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ports.h"

namespace tamoro::testing {

class FakeDisplay : public PracticeDisplay {
 public:
  std::array<std::string, 20> cells;
  std::string time = "No Challenge";
  std::string miss = "No Challenge";
  std::string message;
  std::string caption = "Tamoro";
  std::string guide;
  WrittenLine written;
  // Every drawing in order: "cursor 1", "eraser 0" (line cells), "mark ok", "mark no".
  std::vector<std::string> drawings;

  void SetCellText(int cell, const std::string& text) override { cells.at(cell) = text; }
  void SetTimeText(const std::string& text) override { time = text; }
  void SetMissText(const std::string& text) override { miss = text; }
  void SetMessageText(const std::string& text) override { message = text; }
  void SetCaption(const std::string& before, const std::string& path,
                  const std::string& after) override {
    caption = before + path + after;
  }
  void DrawCursor(int cell) override { drawings.push_back("cursor " + std::to_string(cell)); }
  void DrawEraser(int cell) override { drawings.push_back("eraser " + std::to_string(cell)); }
  void DrawMark(bool ok) override { drawings.push_back(ok ? "mark ok" : "mark no"); }
  void SetWrittenWords(const WrittenLine& words) override { written = words; }
  void SetGuideText(const std::string& keys, int nextKanaKeys) override {
    guide = keys.substr(0, nextKanaKeys) + "|" + keys.substr(nextKanaKeys);
  }
};

class FakeMenu : public MenuChecks {
 public:
  std::map<int, bool> checked;
  bool IsChecked(int command) const {
    auto it = checked.find(command);
    return it != checked.end() && it->second;
  }
  void SetChecked(int command, bool on) override { checked[command] = on; }
};

class FakeMessages : public MessageBoxes {
 public:
  struct Shown {
    std::string text;
    MessageIcon icon;
    MessageButtons buttons;
  };
  std::vector<Shown> shown;
  std::deque<MessageAnswer> answers;  // answered in order; Ok when empty

  MessageAnswer Show(const std::string& text, MessageIcon icon, MessageButtons buttons) override {
    shown.push_back({text, icon, buttons});
    if (answers.empty()) return MessageAnswer::Ok;
    MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

class FakeFileChooser : public PracticeFileChooser {
 public:
  std::optional<std::string> answer;  // nullopt: the dialog is cancelled
  std::vector<std::string> patterns;  // every pattern the dialog was opened with
  std::optional<std::string> ChooseFile(const std::string& pattern) override {
    patterns.push_back(pattern);
    return answer;
  }
};

class FakeSound : public EndSound {
 public:
  std::vector<std::string> played;
  void PlayAndWait(const std::string& fileName) override { played.push_back(fileName); }
};

class FakeClock : public CalendarClock {
 public:
  std::int64_t seconds = 1000;
  std::int32_t offset = 9 * 3600;
  std::int64_t NowSeconds() override { return seconds; }
  std::int32_t UtcOffsetSeconds(std::int64_t) override { return offset; }
};

class FakeHistory : public ChallengeHistory {
 public:
  std::vector<FinishedChallenge> stored;
  std::vector<std::string> deletedUsers;
  bool deletionFails = false;  // a history that is there but cannot be used
  void Store(const FinishedChallenge& challenge) override { stored.push_back(challenge); }
  bool DeleteUser(const std::string& user) override {
    if (deletionFails) return false;
    deletedUsers.push_back(user);
    return true;
  }
};

class FakeUserWatch : public UserWatch {
 public:
  int changes = 0;
  void CurrentUserChanged() override { ++changes; }
};

// Lessons answered from queues: each call takes the next answer, nullopt
// when none is left; every user and count asked for is recorded.
class FakeLessons : public LessonTexts {
 public:
  std::deque<std::optional<Lesson>> chosen;
  std::deque<std::optional<Lesson>> next;
  std::vector<std::string> chooseUsers;
  std::vector<std::string> nextUsers;
  std::vector<int> counts;  // of every call, in order

  std::optional<Lesson> Choose(const std::string& user, int count) override {
    chooseUsers.push_back(user);
    counts.push_back(count);
    return Take(chosen);
  }
  std::optional<Lesson> Next(const std::string& user, int count) override {
    nextUsers.push_back(user);
    counts.push_back(count);
    return Take(next);
  }

 private:
  template <class T>
  static std::optional<T> Take(std::deque<std::optional<T>>& answers) {
    if (answers.empty()) return std::nullopt;
    std::optional<T> answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// Romaji keys judged from a queue (a miss when it is empty), with the
// guide the test sets; every challenge begun and key judged is recorded.
class FakeRomajiKeys : public RomajiKeys {
 public:
  std::deque<Judgement> judgements;
  std::string guide;
  std::vector<std::string> begun;  // user, a space, the kana
  std::string keys;

  void Begin(const std::string& user, const std::string& kana) override {
    begun.push_back(user + " " + kana);
  }
  Judgement Key(std::uint8_t key) override {
    keys.push_back(static_cast<char>(key));
    if (judgements.empty())
      return Judgement{false, guide.empty() ? std::uint8_t{0} : std::uint8_t(guide[0]), 0};
    const Judgement judgement = judgements.front();
    judgements.pop_front();
    return judgement;
  }
  std::string Guide(int characters) const override {
    return guide.substr(0, static_cast<std::size_t>(characters));
  }
};

// All fakes together, ready to build an engine from.
struct FakePorts {
  FakeDisplay display;
  FakeMenu menu;
  FakeMessages messages;
  FakeFileChooser fileChooser;
  FakeSound sound;
  FakeClock clock;
  FakeUserWatch users;
  FakeHistory history;
  FakeLessons lessons;
  FakeRomajiKeys romaji;
  EnginePorts Ports() {
    return {display, menu, messages, fileChooser, sound, clock, users, history, lessons, romaji};
  }
};

}  // namespace tamoro::testing
