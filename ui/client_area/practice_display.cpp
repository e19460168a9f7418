// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/client_area/practice_display.h"

#include "ui/widgets/qt_text.h"

namespace tamoro {

QtPracticeDisplay::QtPracticeDisplay(QWidget& window, ClientArea& client)
    : window_(window), client_(client) {}

void QtPracticeDisplay::SetCellText(int cell, const std::string& text) {
  // Cells run 0 to 19. The cursor may also stand at 20, past the last cell, where there is no
  // label, and without this check Cell(20) would throw from the array's at().
  if (cell >= 0 && cell < layout::kCellCount) client_.Cell(cell).SetText(text);
}

void QtPracticeDisplay::SetTimeText(const std::string& text) { client_.TimeValue().SetText(text); }

void QtPracticeDisplay::SetMissText(const std::string& text) { client_.MissValue().SetText(text); }

void QtPracticeDisplay::SetMessageText(const std::string& text) {
  client_.MessageText().SetText(text);
}

void QtPracticeDisplay::SetCaption(const std::string& before, const std::string& path,
                                   const std::string& after) {
  // Only the path goes through FromPath; the text around it is code page 932.
  window_.setWindowTitle(FromCp932(before) + FromPath(path) + FromCp932(after));
}

void QtPracticeDisplay::DrawCursor(int cell) { client_.ShowCursor(cell); }

// Erasing names a cell, so after DrawCursor(4) a late DrawEraser(3) leaves the cursor at 4.
void QtPracticeDisplay::DrawEraser(int cell) { client_.EraseCursor(cell); }

void QtPracticeDisplay::DrawMark(bool ok) { client_.ShowMark(ok); }

void QtPracticeDisplay::SetWrittenWords(const WrittenLine& words) {
  std::vector<std::pair<int, QString>> shown;
  // An empty line still reaches ShowWrittenWords, as an empty list that leaves no words shown.
  for (const WrittenWord& word : words) shown.emplace_back(word.cell, FromCp932(word.text));
  client_.ShowWrittenWords(shown);
}

void QtPracticeDisplay::SetGuideText(const std::string& keys, int nextKanaKeys) {
  client_.ShowGuide(FromCp932(keys), nextKanaKeys);
}

}  // namespace tamoro
