// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard window's chart, pixel for pixel against reference pictures.
#include <QDir>
#include <QtTest>

#include "ui/popups/keyboard_window.h"

namespace tamoro {

namespace {

QImage Painted(QWidget& window) {
  return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Compares `image` with the reference picture `name`; a picture that differs
// is written beside the test as NAME.actual.png to look at (and to copy over
// the reference once the change is meant).
bool MatchesReference(const QImage& image, const QString& name) {
  const QImage reference(QStringLiteral(TAMORO_REFERENCE_DIR "/%1.png").arg(name));
  if (!reference.isNull() && reference.convertToFormat(QImage::Format_RGB32) == image) return true;
  const QString actual = QDir::current().absoluteFilePath(name + ".actual.png");
  image.save(actual);
  qWarning("%s differs from its reference; this run drew %s", qPrintable(name), qPrintable(actual));
  return false;
}

}  // namespace

class KeyboardWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    main_ = std::make_unique<QWidget>();
    main_->show();
  }

  void WithoutAChallengeTheChartIsAsDrawn() {
    TKeyboardWindow window(main_.get());
    window.show();
    QVERIFY(MatchesReference(Painted(window), "keyboard_idle"));
  }

 private:
  std::unique_ptr<QWidget> main_;
};

}  // namespace tamoro

QTEST_MAIN(tamoro::KeyboardWindowTest)
#include "keyboard_window_test.moc"
