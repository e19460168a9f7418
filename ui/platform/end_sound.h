// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The end-of-challenge sound, played through ALSA and waited for.
//
// The call blocks until the sound has ended: no event loop runs meanwhile,
// so keys, commands and a close typed during the sound are handled after it,
// in order. Without the file or without a sound device it returns at once
// and says nothing (ALSA's own error printing is silenced). The sound
// libraries are loaded at the first call.
#pragma once

#include <string>

#include "engine/ports.h"

namespace tamoro {

class AlsaEndSound : public EndSound {
 public:
  // The directory a file name without one is looked for in.
  void SetDirectory(const std::string& directory) { directory_ = directory; }

  void PlayAndWait(const std::string& fileName) override;

 private:
  std::string directory_;
};

}  // namespace tamoro
