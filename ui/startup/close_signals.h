// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// SIGTERM, SIGHUP and SIGINT as a request to close the program the ordinary
// way (so the record file and the settings are written). The signal handler
// only writes a byte into a socket pair; the event loop reads it and emits
// CloseRequested, where any Qt code may run.
#pragma once

#include <QObject>
#include <QSocketNotifier>

namespace tamoro {

class CloseSignals : public QObject {
  Q_OBJECT

 public:
  // Installs the handlers; one instance per program.
  explicit CloseSignals(QObject* parent = nullptr);
  ~CloseSignals() override;

  // Whether one of the signals has arrived, even if the event loop has not
  // read it yet.
  static bool Arrived();

 signals:
  void CloseRequested();

 private:
  void Drain();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tamoro
