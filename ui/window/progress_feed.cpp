// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/progress_feed.h"

#include "ui/pictures/artwork.h"
#include "ui/widgets/qt_text.h"

namespace tamoro {

ProgramProgressFeed::ProgramProgressFeed(const PracticeEngine& engine, CalendarClock& clock,
                                         MessageBoxes& messages)
    : engine_(engine), clock_(clock), messages_(messages) {}

ProgressData ProgramProgressFeed::Load(std::int64_t) {
  ProgressData data;
  data.user = FromCp932(engine_.Statistics().CurrentUser).toStdString();
  return data;
}

std::vector<KeyTotal> ProgramProgressFeed::LoadKeys(std::int64_t) { return {}; }

std::int64_t ProgramProgressFeed::NowUtc() { return clock_.NowSeconds(); }

QPixmap ProgramProgressFeed::KeyboardPicture(qreal devicePixelRatio) {
  return Picture(QStringLiteral("BITMAP_KEYBORD"), devicePixelRatio);
}

void ProgramProgressFeed::Warn(const QString& text) {
  messages_.Show(ToCp932(text).value_or(std::string()));
}

}  // namespace tamoro
