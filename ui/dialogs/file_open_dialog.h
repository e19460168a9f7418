// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice-file open dialog ("練習ファイルを開く") as the engine's file chooser.
#pragma once

#include <QString>

#include <optional>
#include <string>

#include "engine/ports.h"

class QWidget;

namespace tamoro {

// A DOS-style pattern as a name filter of this file system: "*.*" means
// every file, and letters match in either case, as on the system the
// patterns were written for ("*.TXT" lists a.txt).
QString DosPatternFilter(const QString& pattern);

// Shows a modal file chooser over `owner`, listing the files that match the
// pattern (as a DOS-style pattern: "*.*" lists every file, letters match in
// either case). Returns the chosen file's full path with its case kept, or
// nullopt for anything but OK. Each chooser starts where its last choice was
// made, the working directory at first.
class QtPracticeFileChooser : public PracticeFileChooser {
 public:
  explicit QtPracticeFileChooser(QWidget* owner);
  std::optional<std::string> ChooseFile(const std::string& pattern) override;

 private:
  QWidget* owner_;
  QString lastDirectory_;
};

}  // namespace tamoro
