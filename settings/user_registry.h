// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The registry of up to ten users in the profile file (user1..user10 and
// usercount), registration, selection and deletion.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/file_calls.h"
#include "engine/practice_engine.h"

namespace tamoro {

inline constexpr int kMaxUsers = 10;                  // the keys user1 .. user10
inline constexpr std::size_t kMaxUserNameBytes = 49;  // code page 932 bytes

// The one-line input dialog. Shows caption and prompt over an empty edit;
// on OK returns at most bufferSize - 1 bytes of the typed text (code page
// 932, never half a character), nullopt for anything but OK.
class LineInputDialog {
 public:
  virtual ~LineInputDialog() = default;
  virtual std::optional<std::string> Ask(const std::string& caption, const std::string& prompt,
                                         std::size_t bufferSize) = 0;
};

// List box 501 of the user selection dialog.
class UserListBox {
 public:
  virtual ~UserListBox() = default;
  virtual void Add(const std::string& text) = 0;
  virtual int Selection() const = 0;  // -1 when nothing is selected
  virtual std::string Text(int position) const = 0;
  virtual void Remove(int position) = 0;
};

// Asks whether to go on with `question` (code page 932), as a message box
// with OK and Cancel does; true for OK.
using DeletionQuestion = std::function<bool(const std::string& question)>;

// What the user selection dialog does, without its widgets.
class UserSelection {
 public:
  explicit UserSelection(PracticeEngine& engine) : engine_(engine) {}
  void FillUserList(UserListBox& list);  // on opening
  bool CanClose(UserListBox& list);      // OK or a double-click
  // The warnings of CanClose for the window to show once the dialog is
  // closed (code page 932).
  const std::vector<std::string>& Warnings() const { return warnings_; }
  // Button 502: deletes the selected user once `confirm` agrees. Answers
  // the warnings for the dialog to show, in order (code page 932).
  std::vector<std::string> DeleteUser(UserListBox& list, const DeletionQuestion& confirm);

 private:
  PracticeEngine& engine_;
  std::vector<std::string> warnings_;
};

// Runs the user selection dialog modally; 1 for OK, 2 otherwise.
class UserSelectDialogRunner {
 public:
  virtual ~UserSelectDialogRunner() = default;
  virtual int Run(UserSelection& selection) = 0;
};

// What a command of the main window did, for the window to show: the
// warnings in order (code page 932; each a message box with the exclamation
// icon and one OK), then, when userChanged, its fields for the user now
// current (PracticeEngine::ShowUserReady).
struct UserCommandResult {
  std::vector<std::string> warnings;
  bool userChanged = false;
};

// Registers a typed name and makes it current, once the figures of the
// user current until now are stored (when they cannot be, nothing is
// registered); the profile is rewritten through `calls` (tests pass calls
// that watch or fail).
UserCommandResult CMNewUser(PracticeEngine& engine, LineInputDialog& input,
                            FileCalls& calls = SystemFileCalls());
// Runs the user selection dialog; userChanged when its OK made another
// user (or none) current.
UserCommandResult CMSelectUser(PracticeEngine& engine, UserSelectDialogRunner& dialog);
void CompactUsers(const std::string& profilePath);

}  // namespace tamoro
