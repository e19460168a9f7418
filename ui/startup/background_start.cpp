// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/startup/background_start.h"

#include <fontconfig/fontconfig.h>

#include <QDBusConnection>
#include <QFontDatabase>
#include <QStringList>

namespace tamoro {

BackgroundStart::BackgroundStart(bool enabled) {
  if (!enabled) return;
  thread_ = std::thread([this, applicationCreated = applicationCreated_.get_future()]() mutable {
    FcInit();
    configurationRead_.set_value();
    if (!applicationCreated.get()) return;
    // The bus first: the first widget asks for it, the first text only later.
    QDBusConnection::sessionBus();
    QFontDatabase::families();
  });
}

BackgroundStart::~BackgroundStart() {
  if (!applicationAnnounced_) applicationCreated_.set_value(false);
  Finish();
}

void BackgroundStart::ApplicationCreated() {
  if (!thread_.joinable()) return;
  configurationRead_.get_future().wait();
  applicationAnnounced_ = true;
  applicationCreated_.set_value(true);
}

void BackgroundStart::Finish() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace tamoro
