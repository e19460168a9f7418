// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/progress_data.h"

namespace tamoro {

ChallengeFigures FiguresOf(const ProgressChallenge& challenge) {
  return {challenge.targetCount, challenge.ticks, challenge.hits, challenge.wrongKeys};
}

}  // namespace tamoro
