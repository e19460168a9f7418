// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The `tamoro` program on an X server of the test's own (Xvfb, display
// number chosen by the server through -displayfd) that is ended under it:
// the record file and the profile are written as a normal close writes
// them, once, with or without a close signal at the same moment, and no
// temporary file is left. Only the server and the program this test started
// are signalled, by their recorded pids.
#include <QProcess>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "ui/startup/display_loss.h"
#include "ui/window/tests/window_fixture.h"

using namespace tamoro::testing;

namespace {

constexpr int kWaitMilliseconds = 20000;

// An Xvfb server started for one test; ended by its pid.
class XServer {
 public:
  XServer() {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(pipeFds[1], 3);
      const int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, 2);
      ::execlp("Xvfb", "Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "640x480x24",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(pipeFds[1]);
    display_ = ReadDisplay(pipeFds[0]);
    ::close(pipeFds[0]);
  }
  ~XServer() { End(); }

  bool Running() const { return pid_ > 0 && !display_.isEmpty(); }
  QString Display() const { return ":" + display_; }
  void End() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  static QString ReadDisplay(int fd) {
    QByteArray number;
    struct pollfd ready {
      fd, POLLIN, 0
    };
    char c;
    while (::poll(&ready, 1, kWaitMilliseconds) == 1 && ::read(fd, &c, 1) == 1 && c != '\n') {
      number += c;
    }
    return QString::fromLatin1(number);
  }

  pid_t pid_ = -1;
  QString display_;
};

// Whether the server shows the main window (its caption begins "Tamoro").
bool ShowsTheWindow(const QString& display) {
  QProcess tree;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", display);
  tree.setProcessEnvironment(env);
  tree.start("xwininfo", {"-root", "-tree"});
  return tree.waitForFinished(kWaitMilliseconds) &&
         tree.readAllStandardOutput().contains("\"Tamoro");
}

}  // namespace

class LostDisplayTest : public QObject {
  Q_OBJECT

 private slots:
  void bothFilesAreWrittenOnce_data();
  void bothFilesAreWrittenOnce();
  void recognisesTheMessagesOfALostDisplay();
};

void LostDisplayTest::bothFilesAreWrittenOnce_data() {
  QTest::addColumn<bool>("withSignal");
  QTest::addColumn<int>("exitCode");
  QTest::newRow("display ends") << false << 1;
  QTest::newRow("display ends with SIGTERM") << true << 0;
}

void LostDisplayTest::bothFilesAreWrittenOnce() {
  QFETCH(bool, withSignal);
  QFETCH(int, exitCode);
  XServer server;
  QVERIFY(server.Running());
  StartDirectory dir;
  QTemporaryDir runtimeDir, home, emptyPath;
  const QByteArray practicePath = dir.Path("Vexla").toLocal8Bit();
  dir.Write("Vexla", "asdfjkl;\n");
  dir.Write("ZANPEL.INI", ProfileText(TaroProfile(practicePath), "\n"));
  const QByteArray firstRow("\x01\0\0\0\x02\0\0\0\x03\0\0\0", 12);
  dir.Write("taro.ZNP", firstRow);

  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.insert("DISPLAY", server.Display());
  env.insert("XDG_RUNTIME_DIR", runtimeDir.path());
  env.insert("HOME", home.path());
  env.insert("PATH", emptyPath.path());
  program.setProcessEnvironment(env);
  program.setWorkingDirectory(dir.Path());
  program.start(TAMORO_PROGRAM, {});
  QVERIFY(program.waitForStarted(kWaitMilliseconds));
  QVERIFY(QTest::qWaitFor([&] { return ShowsTheWindow(server.Display()); }, kWaitMilliseconds));

  if (withSignal) ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
  server.End();
  QVERIFY(program.waitForFinished(kWaitMilliseconds));
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QCOMPARE(program.exitCode(), exitCode);
  QCOMPARE(dir.Read("ZANPEL.INI"), ProfileText(TaroProfile(practicePath), "\r\n"));
  QCOMPARE(dir.Read("taro.ZNP"), firstRow + QByteArray(2040 - 12, '\0'));
  QStringList entries = dir.Entries();
  entries.sort();
  QCOMPARE(entries, (QStringList{"Vexla", "ZANPEL.INI", "taro.ZNP"}));
}

// The texts Qt's xcb and Wayland plugins end the process with, and some that
// only look alike.
void LostDisplayTest::recognisesTheMessagesOfALostDisplay() {
  using tamoro::IsDisplayLossMessage;
  QVERIFY(IsDisplayLossMessage(QtWarningMsg,
                               "The X11 connection broke (error 1). Did the X11 server die?"));
  QVERIFY(IsDisplayLossMessage(QtWarningMsg, "The X11 connection broke: I/O error (code 1)"));
  QVERIFY(IsDisplayLossMessage(QtFatalMsg,
                               "The Wayland connection broke. Did the Wayland compositor die?"));
  QVERIFY(IsDisplayLossMessage(QtFatalMsg,
                               "The Wayland connection experienced a fatal error: Broken pipe"));
  QVERIFY(!IsDisplayLossMessage(QtDebugMsg, "The X11 connection broke (error 1)."));
  QVERIFY(!IsDisplayLossMessage(QtWarningMsg, "The Wayland connection broke."));
  QVERIFY(!IsDisplayLossMessage(QtWarningMsg, "QXcbConnection: XCB error: 3 (BadWindow)"));
}

QTEST_GUILESS_MAIN(LostDisplayTest)
#include "lost_display_test.moc"
