// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice engine: the typing challenge and its clock, the practice text
// and the courses, the statistics with the record file, and the verdict.
// It is the one owner of the practice state: others read it through the
// const accessors and change it only through the named commands below. It
// reaches the screen, the sound and the dialogs only through EnginePorts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/store_outcome.h"
#include "engine/course.h"
#include "engine/ports.h"
#include "engine/practice_state.h"
#include "engine/stored_settings.h"

namespace tamoro {

class PracticeEngine {
 public:
  // Initial values of the window constructor: PracticePath "", the members'
  // initial values, a cleared statistics table and LastKeyOk true.
  explicit PracticeEngine(const EnginePorts& ports);

  const EnginePorts& Ports() const { return ports_; }

  // The state, read-only.
  const ChallengeState& Challenge() const { return challenge_; }
  const PracticeTextState& Text() const { return text_; }
  const CourseOptions& Options() const { return options_; }
  const UserStatistics& Statistics() const { return statistics_; }
  const EnginePaths& Paths() const { return paths_; }
  PracticeState State() const { return {challenge_, text_, options_, statistics_, paths_}; }

  // Start-up: the working directory and the profile file found from it.
  void SetStartDir(const std::string& startDir);
  void SetProfilePath(const std::string& profilePath);

  // Takes the stored settings: every value, then the practice file is
  // loaded when one is named and the course is marked when one is given.
  void ApplyStoredSettings(const StoredSettings& settings);
  // The settings as a save stores them.
  StoredSettings SettingsToStore() const;

  // The confirmed custom-course dialog: CustomRandom and CustomCount take the
  // values, then the course in force follows. In text order (RandomOrder 0,
  // the order in force before the dialog, not the new CustomRandom) a count
  // above TextLength is cut to TextLength, as text order cannot read more
  // characters than are loaded. When the custom course (item 308) is
  // checked, TargetCount and RandomOrder take the new values at once;
  // otherwise they wait until the custom course is next chosen. The lesson
  // course, which counts as the custom course does, takes the new count.
  void ChooseCustomCourse(std::int16_t customRandom, const std::string& customCount);
  // The confirmed settings dialog.
  void SetOptions(std::int16_t saveOnExit, const std::string& fileFilter);
  // The user whose statistics are counted from now; "" for none. A name
  // other than the current one is told to the user watch.
  void SetCurrentUser(const std::string& name);

  // Takes a whole state at once, for tests and benchmarks that start from a
  // prepared one. Positions outside the line or the text are brought back
  // to the start, and a text length outside the buffer to no text, so the
  // engine's invariants hold whatever it is given.
  void Restore(const PracticeState& state);

  // Typing challenge.
  void WMChar(std::uint16_t key);  // a character message, code 0..255
  void WMTimer();                  // one event of timer 1 (100 ms)
  // The character the running challenge expects next, the one above the
  // cursor (a code page 932 byte); nullopt while no challenge runs.
  std::optional<std::uint8_t> NextCharacter() const;
  void DrawMark(std::int16_t ok);
  void ShowMissHint(std::uint16_t key);

  // Practice text and courses.
  std::int16_t LoadPracticeText();  // reads PracticePath; returns TextLength
  void OpenPracticeFile();          // loads, with the message on failure
  void FillLine();
  void ShowLine(std::int16_t count);
  void CMCourse1();
  void CMCourse2();
  void CMCourse3();
  void CMCustomCourse();
  // The lesson course: its dialog every time it is chosen, then its text.
  void CMLessonCourse();
  // The practice file typed in romaji: its kana in text order, the custom
  // course's count (at most the characters of the text), each key judged
  // as in a romaji lesson.
  void CMRomajiCourse();
  // Makes `text` (practice bytes, lines of words separated by spaces) the
  // practice text of the lesson course, which it marks: its spaces are cells
  // to type, at most 100 characters, text order, the custom course's count.
  // Kana typed in romaji (`inRomaji`) take at most as many characters as the
  // text holds.
  void TakeLessonText(std::string_view text, bool inRomaji = false);
  void CMOpenPractice();
  Course CurrentCourse() const { return options_.CurrentCourse; }
  // Makes `course` the one in force and shows it: its menu item alone
  // carries the check mark (None: no item does).
  void MarkCourse(Course course);

  // Statistics table and record file of CurrentUser.
  void ClearStatsTable();
  void CountKey(std::uint8_t code, std::int16_t correct);
  void UpdateAverage(int column, std::uint16_t time);
  StoreOutcome WriteRecordFile();  // stored also when there is no user
  void ReadRecordFile();           // an empty table when the file is missing or unreadable

  // Best times and verdict.
  int RankTime(std::uint32_t time);  // place 1..5 now held, or 0
  void ShowVerdict();

  // Caption: "Tamoro-" + PracticePath + " [" + CurrentUser or "未登録" + "]".
  void UpdateTitle();
  // The main window once another user is current: the caption, "No
  // Challenge" for the time and the wrong keystrokes, and the prompt to start.
  void ShowUserReady();

 private:
  bool Ready() const;
  std::uint8_t Expected() const;
  void Start();
  void Miss(std::uint16_t key, std::uint8_t expected);
  void Hit();
  void StepOn();
  void EndLineOrChallenge();
  static const std::string& PraiseText();
  bool RomajiInForce() const;
  void RomajiKey(std::uint16_t key);
  void ShowGuide();
  std::string ChallengeCharacters() const;
  void NewLine();
  void Finish();
  FinishedChallenge FinishedNow() const;
  void SelectFixedCourse(Course course);
  void TakeCustomCourse();
  void PrepareLesson();
  int LessonCount() const;
  void TakeLesson(const LessonTexts::Lesson& lesson);
  void ShowWrittenLine();
  void TakeRomajiCourse();
  void NextLesson(const std::string& verdict);
  std::string VerdictNow() const;
  void ShowCourse();
  std::optional<std::string> CurrentRecordFile() const;

  EnginePorts ports_;
  ChallengeState challenge_;
  PracticeTextState text_;
  CourseOptions options_;
  UserStatistics statistics_;
  EnginePaths paths_;
};

}  // namespace tamoro
