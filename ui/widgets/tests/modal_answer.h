// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Answers modal dialogs from inside a test: the dialog under test runs its
// own loop, so the answer is scheduled before the dialog is opened and runs
// once a visible widget of the expected type is the active modal widget.
// An answer whose dialog has not come by its deadline fails the test where
// it was scheduled and closes whatever modal widget is in the way, so the
// test ends with that message instead of hanging.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QInputMethodEvent>
#include <QTest>
#include <QTimer>

#include <functional>
#include <source_location>

namespace tamoro::testing {

// Long enough for a dialog to open on a machine busy with other builds.
inline constexpr int kModalDeadlineMs = 20000;

// Parent of the answers still waiting for their dialog.
inline QObject& PendingAnswers() {
  static QObject pending;
  return pending;
}

// Drops the answers whose dialog never came and tells how many there were,
// so that one test's answer cannot answer the next test's dialog.
inline int DropPendingAnswers() {
  QList<QTimer*> timers = PendingAnswers().findChildren<QTimer*>();
  qDeleteAll(timers);
  return static_cast<int>(timers.size());
}

// Fails the running test: `className` did not open in time.
inline void FailMissingModal(const char* className, const std::source_location& where) {
  QWidget* inTheWay = QApplication::activeModalWidget();
  const QByteArray message = QByteArray("no modal ") + className + " opened within " +
                             QByteArray::number(kModalDeadlineMs / 1000) + " s" +
                             (inTheWay ? QByteArray(" (the active modal widget is a ") +
                                             inTheWay->metaObject()->className() + ")"
                                       : QByteArray());
  QTest::qFail(message.constData(), where.file_name(), static_cast<int>(where.line()));
  if (inTheWay) inTheWay->close();
}

template <class T>
void AnswerNextModal(std::function<void(T*)> answer,
                     std::source_location where = std::source_location::current()) {
  auto* timer = new QTimer(&PendingAnswers());
  timer->setInterval(5);
  QDeadlineTimer deadline(kModalDeadlineMs);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, answer, deadline, where] {
    auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
    const bool arrived = modal && modal->isVisible();
    if (!arrived && !deadline.hasExpired()) return;
    timer->stop();
    timer->setParent(nullptr);  // answered or failed: no longer pending
    timer->deleteLater();
    if (arrived)
      answer(modal);
    else
      FailMissingModal(T::staticMetaObject.className(), where);
  });
  timer->start();
}

// Text committed into a widget as an input method would, for characters
// that QTest's key clicks cannot type.
inline void CommitText(QWidget* widget, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(widget, &event);
}

}  // namespace tamoro::testing
