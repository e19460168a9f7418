// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/font_config_loader.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>

namespace tamoro {

FontConfigLoader::FontConfigLoader()
    : thread_([this, listFonts = listFonts_.get_future()]() mutable {
        FcInit();
        configurationRead_.set_value();
        if (listFonts.get()) QFontDatabase::families();
      }) {}

FontConfigLoader::~FontConfigLoader() {
  // The thread blocks until it gets an answer, so without this the join would never return. A
  // promise takes one value only, hence the flag.
  if (!listAsked_) listFonts_.set_value(false);
  Finish();
}

void FontConfigLoader::ListFontsInBackground() {
  // get_future() throws on a second call, so this method can run only once.
  configurationRead_.get_future().wait();
  listAsked_ = true;
  listFonts_.set_value(true);
}

void FontConfigLoader::Finish() {
  // A second call, such as the destructor's, finds nothing to join.
  if (thread_.joinable()) thread_.join();
}

}  // namespace tamoro
