// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the teacher says about a lesson on the line below the verdict, from
// where the user stood before the finish and stands after it: a step back
// and the key that took it, the keys a step up adds (a key met before as
// one that comes back, never as a new one), praise for a key just learnt,
// or else the weakest key and what it lacks against the rule. Code page 932
// text, short enough for the balloon.
#pragma once

#include <optional>
#include <string>

#include "lessons/unlock_rule.h"

namespace tamoro::lessons {

// `before` is nullopt for the first lesson of a session, which only names
// the weakest key.
std::string TeacherRemark(LessonPath path, const std::optional<LessonProgress>& before,
                          const LessonProgress& after, const KeyHistories& histories,
                          const KnownRule& rule);

// "よし！ 新しいキー「ｻ」を加えます。" and for two keys 「ｼ」と「ﾉ」.
std::string KeysAddedMessage(const std::string& keys);

}  // namespace tamoro::lessons
