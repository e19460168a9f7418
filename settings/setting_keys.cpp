// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/setting_keys.h"

#include "settings/user_registry.h"

namespace tamoro {
namespace {

using E = StoredSettings;
using K = SettingKind;

// Ties each profile key to the StoredSettings member it fills. ReadKey and StoredValue pick the
// member pointer by the row's kind, so a Flag or Number row must set number and a Text row text
// and whenMissing. endsave alone is always written, so switching saving off is itself stored.
const SettingKey kKeys[] = {
    {"endsave", K::Flag, &E::SaveOnExit, nullptr, nullptr, 0, true},
    {"kakutyousi", K::Text, nullptr, &E::FileFilter, "*.*", kFilterFieldBytes, false},
    {"lastuser", K::Text, nullptr, &E::CurrentUser, "", kMaxUserNameBytes, false},
    {"lastfile", K::PracticeFile, nullptr, nullptr, nullptr, 0, false},
    {"lastcount", K::Number, &E::TargetCount, nullptr, nullptr, 0, false},
    {"lastrandom", K::Flag, &E::RandomOrder, nullptr, nullptr, 0, false},
    {"setlastcount", K::Text, nullptr, &E::CustomCount, "", kCountFieldBytes, false},
    {"setlastrandom", K::Flag, &E::CustomRandom, nullptr, nullptr, 0, false},
    {"course", K::Course, nullptr, nullptr, nullptr, 0, false},
};

}  // namespace

std::span<const SettingKey> SettingKeys() { return kKeys; }

}  // namespace tamoro
