// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the start-up benchmarks: a bare Qt Widgets window of
// 480 x 400 pixels holding one label, which does nothing else. What the
// `tamoro` command spends beyond this program is the cost of its own start.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(480, 400);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(QStringLiteral("Tamoro")));
  window.show();
  return app.exec();
}
