// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The edges of the engine: everything it shows, plays or asks goes through
// these interfaces. The Qt side implements them; tests use fakes that record
// what would have been shown. All texts are code page 932 bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/finished_challenge.h"

namespace tamoro {

// A word of a lesson's line as it is written (学校 for ｶﾞｯｺｳ; kana where
// that is how it is written), code page 932, shown above the line from the
// cell 0..19 of its first character.
struct WrittenWord {
  int cell = 0;
  std::string text;
  friend bool operator==(const WrittenWord&, const WrittenWord&) = default;
};
using WrittenLine = std::vector<WrittenWord>;

// The main window's display elements. Label texts follow the static-control
// rule: a single "&" marks a mnemonic and "&&" shows one "&".
class PracticeDisplay {
 public:
  virtual ~PracticeDisplay() = default;
  virtual void SetCellText(int cell,
                           const std::string& text) = 0;     // cell 0..19 (control 100 + cell)
  virtual void SetTimeText(const std::string& text) = 0;     // control 120
  virtual void SetMissText(const std::string& text) = 0;     // control 123
  virtual void SetMessageText(const std::string& text) = 0;  // control 124, in the balloon
  // The main window's caption: `before` and `after` are code page 932 text,
  // `path` is a file-system path, shown in the file-system encoding.
  virtual void SetCaption(const std::string& before, const std::string& path,
                          const std::string& after) = 0;
  // The pictures of the client area, shown at once; where they stand on the
  // screen is the window's concern. Cells 0..20 of the line: the cursor under
  // cell 20 stands just past the last character.
  virtual void DrawCursor(int cell) = 0;  // the cursor (ICON_1) under `cell`
  virtual void DrawEraser(int cell) = 0;  // the eraser (ICON_2): no cursor under `cell`
  virtual void DrawMark(bool ok) = 0;     // BITMAP_OK when ok, else BITMAP_NO
  // The keys still to type of a lesson typed in romaji, shown below the
  // line, of which the first `nextKanaKeys` type the kana above the cursor;
  // "" for none, as in every other course.
  virtual void SetGuideText(const std::string& keys, int nextKanaKeys) = 0;
  // The words of the line on display as they are written, above it; none
  // outside the lessons.
  virtual void SetWrittenWords(const WrittenLine& words) = 0;
};

// The end-of-challenge sound. Returns once the sound has ended, or at once
// when it cannot be played; never reports anything.
class EndSound {
 public:
  virtual ~EndSound() = default;
  virtual void PlayAndWait(const std::string& fileName) = 0;
};

// Check marks of the main menu, addressed by command number. The engine
// only shows its course here; it never reads a mark back.
class MenuChecks {
 public:
  virtual ~MenuChecks() = default;
  virtual void SetChecked(int command, bool checked) = 0;
};

enum class MessageIcon { Exclamation, Information, Question };
// YesNo has No as its default, and Escape answers No.
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// Message boxes with the caption "Tamoro", owned by one window. The main
// window's instance also serves the dialogs it runs: a box stands over the
// dialog that is open, and a test hands a dialog a fake that answers at once.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual MessageAnswer Show(const std::string& text, MessageIcon icon = MessageIcon::Exclamation,
                             MessageButtons buttons = MessageButtons::Ok) = 0;
};

// The practice-file open dialog. Given the initial pattern, returns the full
// path of the chosen file (case kept), or nullopt for anything but OK.
class PracticeFileChooser {
 public:
  virtual ~PracticeFileChooser() = default;
  virtual std::optional<std::string> ChooseFile(const std::string& pattern) = 0;
};

// Calendar time in whole seconds since the epoch; seeds the random line and
// dates the finished challenges.
class CalendarClock {
 public:
  virtual ~CalendarClock() = default;
  virtual std::int64_t NowSeconds() = 0;
  // Local time minus UTC, in seconds, at the moment `seconds`.
  virtual std::int32_t UtcOffsetSeconds(std::int64_t seconds) = 0;
};

// The store of every finished challenge. It reports nothing back: a store
// that fails says so itself, and practice goes on as if it had worked.
class ChallengeHistory {
 public:
  virtual ~ChallengeHistory() = default;
  // A challenge began: the history will be wanted at its finish, and may
  // get ready for it meanwhile.
  virtual void Expect() {}
  virtual void Store(const FinishedChallenge& challenge) = 0;
  // Forgets every challenge of the user (full name, code page 932); false
  // when some may be left (the history is there but cannot be used now).
  [[nodiscard]] virtual bool DeleteUser(const std::string& user) = 0;
};

// Told each time CurrentUser becomes another user or none: through the
// registry's commands or the settings read at start-up (not through Restore).
class UserWatch {
 public:
  virtual ~UserWatch() = default;
  virtual void CurrentUserChanged() = 0;
};

// The lessons: their dialog and the practice texts they make from the
// user's recent challenges. A text is practice bytes, words separated by
// spaces, at most 100 practice characters, made for a challenge of `count`
// characters (1..100) typed in text order from its start, so that the
// challenge ends with the end of a word.
class LessonTexts {
 public:
  virtual ~LessonTexts() = default;
  struct Lesson {
    std::string text;
    // What the teacher adds to the verdict: the keys this lesson adds, or
    // "" when it adds none.
    std::string remark;
    // The text is kana typed in romaji (RomajiKeys judges its keys).
    bool inRomaji = false;
    // The words of each line of 20 characters of the text as they are
    // written, line by line.
    std::vector<WrittenLine> written{};
  };
  // Runs the lesson dialog for `user`; the first text of the lesson chosen
  // (no remark), or nullopt when the dialog was cancelled or no text could
  // be made (which the lessons have said to the user).
  virtual std::optional<Lesson> Choose(const std::string& user, int count) = 0;

  // The next text of the user's lesson, from the history as it stands (after
  // a finish, with that challenge in it); nullopt when none can be made.
  virtual std::optional<Lesson> Next(const std::string& user, int count) = 0;
};

// The keys of a lesson typed in romaji: its line shows kana, and a key is
// a letter of any spelling an input method takes for them (shi or si).
class RomajiKeys {
 public:
  virtual ~RomajiKeys() = default;
  // Starts on `kana`, every character the challenge asks for (practice
  // bytes), typed by `user`, whose choices of spelling the guide follows.
  virtual void Begin(const std::string& user, const std::string& kana) = 0;
  struct Judgement {
    bool hit = false;
    std::uint8_t guided = 0;  // the key the guide showed first, which a miss counts against
    int done = 0;             // characters of the kana this key completed
  };
  virtual Judgement Key(std::uint8_t key) = 0;
  // The keys still to type of the next `characters` characters (of more
  // where a kana runs on past them), in the spelling in use; "" for none.
  virtual std::string Guide(int characters) const = 0;
};

// The set of edges one engine uses; all must outlive it.
struct EnginePorts {
  PracticeDisplay& display;
  MenuChecks& menu;
  MessageBoxes& messages;
  PracticeFileChooser& fileChooser;
  EndSound& sound;
  CalendarClock& clock;
  UserWatch& users;
  ChallengeHistory& history;
  LessonTexts& lessons;
  RomajiKeys& romaji;
};

}  // namespace tamoro
