// The practice engine: the typing challenge and its clock, the practice text
// and the courses, the statistics with the record file, and the verdict.
// It owns the practice window's members and the program-wide values, and
// reaches the screen, the sound and the dialogs only through EnginePorts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/course.h"
#include "engine/ports.h"
#include "engine/practice_state.h"

namespace tamoro {

class PracticeEngine : public PracticeWindowMembers, public ProgramWideValues {
 public:
  // Initial values of the window constructor: PracticePath "", the members'
  // initial values, a cleared statistics table and LastKeyOk 1.
  explicit PracticeEngine(const EnginePorts& ports);

  const EnginePorts& Ports() const { return ports_; }

  // Typing challenge.
  void WMChar(std::uint16_t key);  // a character message, code 0..255
  void WMTimer();                  // one event of timer 1 (100 ms)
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
  void CMOpenPractice();
  Course CurrentCourse() const;    // from the check marks of 305..308
  void MarkCourse(Course course);  // checks that course's item only (None clears all four)

  // Statistics table and record file of CurrentUser.
  void ClearStatsTable();
  void CountKey(std::uint8_t code, std::int16_t correct);
  void UpdateAverage(int column, std::uint16_t time);
  // StartDir + "/" + the first four characters of the name + ".ZNP"; nullopt
  // for a name whose record file would lie outside StartDir (a "/" or NUL in
  // those characters, or an empty name).
  std::optional<std::string> RecordFileName(const std::string& userName) const;
  void WriteRecordFile();
  void ReadRecordFile();
  void CreateRecordFile(MessageBoxes& owner);

  // Best times and verdict.
  int RankTime(std::uint32_t time);  // place 1..5 now held, or 0
  void ShowVerdict();

  // Caption: "Tamoro-" + PracticePath + " [" + CurrentUser or "未登録" + "]".
  void UpdateTitle();

 private:
  EnginePorts ports_;
};

}  // namespace tamoro
