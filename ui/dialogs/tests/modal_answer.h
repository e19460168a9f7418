// Answers modal dialogs from inside a test: the dialog under test runs its
// own loop, so the answer is scheduled before the dialog is opened and runs
// once a visible widget of the expected type is the active modal widget.
#pragma once

#include <QApplication>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace tamoro::testing {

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

template <class T>
void AnswerNextModal(std::function<void(T*)> answer) {
  auto* timer = new QTimer(&PendingAnswers());
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
    auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!modal || !modal->isVisible()) return;
    timer->stop();
    timer->setParent(nullptr);  // answered: no longer pending
    timer->deleteLater();
    answer(modal);
  });
  timer->start();
}

// What a message box said when the test answered it with OK.
struct ShownMessage {
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool shown = false;
};

// Answers the next message box with `button` and records what it showed.
inline std::shared_ptr<ShownMessage> AnswerNextMessage(
    QMessageBox::StandardButton button = QMessageBox::Ok) {
  auto shown = std::make_shared<ShownMessage>();
  AnswerNextModal<QMessageBox>([shown, button](QMessageBox* box) {
    *shown = {box->text(), box->icon(), true};
    box->button(button)->click();
  });
  return shown;
}

// Text committed into a widget as an input method would, for characters
// that QTest's key clicks cannot type.
inline void CommitText(QWidget* widget, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(widget, &event);
}

}  // namespace tamoro::testing
