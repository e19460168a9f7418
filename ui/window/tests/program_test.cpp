// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The `tamoro` program itself as a child process: the close signals, the
// missing profile and the single copy. Each child runs on the offscreen
// platform in its own start directory with its own lock directory and HOME;
// only those children are signalled.
#include <QProcess>
#include <QTest>

#include <sys/stat.h>

#include <csignal>
#include <functional>

#include "ui/startup/tests/socket_files.h"
#include "ui/window/tests/window_fixture.h"

using namespace tamoro::testing;

namespace {

constexpr int kWaitMilliseconds = 20000;

// True once the process has a handler for `signal`, i.e. it has passed the
// single-copy test and set up its close path.
bool Catches(qint64 pid, int signal) {
  QFile status(QString("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (!line.startsWith("SigCgt:")) continue;
    const quint64 mask = line.mid(7).trimmed().toULongLong(nullptr, 16);
    return mask & (quint64{1} << (signal - 1));
  }
  return false;
}

class Program {
 public:
  Program(const StartDirectory& dir, const QString& lockDir) : Program(lockDir, dir.Path()) {}

  // `command` started in `workingDirectory` with `searchPath` as PATH and
  // `home` as HOME; by default the program, with no profile anywhere but
  // the start directory and an empty HOME of its own.
  // `adjust`, when given, changes that environment last.
  Program(const QString& lockDir, const QString& workingDirectory,
          const QString& command = TAMORO_PROGRAM, const QStringList& arguments = {},
          const QString& searchPath = {}, const QString& home = {},
          const std::function<void(QProcessEnvironment&)>& adjust = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", lockDir);
    env.insert("PATH", searchPath.isEmpty() ? emptyPath_.path() : searchPath);
    env.insert("HOME", home.isEmpty() ? emptyHome_.path() : home);
    env.remove("XDG_DATA_HOME");
    if (adjust) adjust(env);
    process_.setProcessEnvironment(env);
    process_.setWorkingDirectory(workingDirectory);
    process_.start(command, arguments);
  }
  ~Program() {
    if (process_.state() != QProcess::NotRunning) {
      Signal(SIGKILL);
      process_.waitForFinished(kWaitMilliseconds);
    }
  }

  bool WaitUntilCatching(int signal) {
    if (!process_.waitForStarted(kWaitMilliseconds)) return false;
    return QTest::qWaitFor([&] { return Catches(process_.processId(), signal); },
                           kWaitMilliseconds);
  }
  void Signal(int signal) { ::kill(static_cast<pid_t>(process_.processId()), signal); }
  bool WaitForExit() { return process_.waitForFinished(kWaitMilliseconds); }
  bool EndedNormallyWithZero() const { return EndedNormallyWith(0); }
  bool EndedNormallyWith(int exitCode) const {
    return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == exitCode;
  }
  QByteArray Errors() { return process_.readAllStandardError(); }

 private:
  QTemporaryDir emptyPath_;
  QTemporaryDir emptyHome_;
  QProcess process_;
};

}  // namespace

class ProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void closeSignalWritesBothFiles_data();
  void closeSignalWritesBothFiles();
  void missingProfileWritesNothing();
  void secondCopyEndsAtOnce();
  void fifoAsLastFileDoesNotBlockTheStart();
  void removedStartDirectoryLeavesThePathProfile();
  void noDisplayMakesNothing_data();
  void noDisplayMakesNothing();
  void unpreparedStartDirectoryIsShown_data();
  void unpreparedStartDirectoryIsShown();
};

void ProgramTest::closeSignalWritesBothFiles_data() {
  QTest::addColumn<int>("signal");
  QTest::addColumn<int>("settleMilliseconds");  // 0: the signal may come during start-up
  QTest::newRow("SIGTERM at once") << SIGTERM << 0;
  QTest::newRow("SIGTERM") << SIGTERM << 500;
  QTest::newRow("SIGHUP") << SIGHUP << 500;
  QTest::newRow("SIGINT") << SIGINT << 500;
}

// The profile is rewritten with CR LF line ends and the record file, which
// held a single row, comes back as all 170.
void ProgramTest::closeSignalWritesBothFiles() {
  QFETCH(int, signal);
  QFETCH(int, settleMilliseconds);
  StartDirectory dir;
  QTemporaryDir lockDir;
  const QByteArray practicePath = dir.Path("Vexla").toLocal8Bit();
  dir.Write("Vexla", "asdfjkl;\n");
  dir.Write("ZANPEL.INI", ProfileText(TaroProfile(practicePath), "\n"));
  const QByteArray firstRow("\x01\0\0\0\x02\0\0\0\x03\0\0\0", 12);
  dir.Write("taro.ZNP", firstRow);

  Program program(dir, lockDir.path());
  QVERIFY(program.WaitUntilCatching(signal));
  QTest::qWait(settleMilliseconds);
  program.Signal(signal);
  QVERIFY(program.WaitForExit());
  QVERIFY(program.EndedNormallyWithZero());
  QCOMPARE(dir.Read("ZANPEL.INI"), ProfileText(TaroProfile(practicePath), "\r\n"));
  QCOMPARE(dir.Read("taro.ZNP"), firstRow + QByteArray(2040 - 12, '\0'));
}

// The names in `dir`, links that lead nowhere too, sorted.
QStringList SortedEntries(const QString& dir) {
  QStringList names = QDir(dir).entryList(QDir::Files | QDir::System | QDir::Hidden);
  names.sort();
  return names;
}

// The data directory's profile is a link that leads nowhere, so it is not
// made: the message about the missing profile is up; a signal ends the
// program with 0 and nothing is written, not even through the link.
void ProgramTest::missingProfileWritesNothing() {
  QTemporaryDir home, lockDir, elsewhere;
  const QString start = home.filePath(".local/share/tamoro");
  QVERIFY(QDir().mkpath(start));
  QVERIFY(QFile::link(home.filePath("nowhere"), start + "/ZANPEL.INI"));
  Program program(lockDir.path(), elsewhere.path(), TAMORO_PROGRAM, {}, {}, home.path());
  QVERIFY(program.WaitUntilCatching(SIGTERM));
  program.Signal(SIGTERM);
  QVERIFY(program.WaitForExit());
  QVERIFY(program.EndedNormallyWithZero());
  const QStringList given{"Lidra", "Qorin", "Vexla", "ZANPEL.INI", "chara.wav", "kana.txt"};
  QCOMPARE(SortedEntries(start), given);
  QVERIFY(!QFileInfo::exists(home.filePath("nowhere")));
  QCOMPARE(SortedEntries(elsewhere.path()), QStringList());
}

// A second copy ends at once, before any message or file (started where
// there is no profile it would otherwise wait in its data directory), and
// so does one of another account on the same start directory. A copy that was killed does not
// hold the next one back.
void ProgramTest::secondCopyEndsAtOnce() {
  QTemporaryDir lockDir;
  StartDirectory firstDir;
  firstDir.Write("ZANPEL.INI", ProfileText(TaroProfile(""), "\n"));
  auto first = std::make_unique<Program>(firstDir, lockDir.path());
  QVERIFY(first->WaitUntilCatching(SIGTERM));

  StartDirectory secondDir;
  Program second(secondDir, lockDir.path());
  QVERIFY(second.WaitForExit());
  QVERIFY(second.EndedNormallyWithZero());
  QCOMPARE(secondDir.Entries(), QStringList());

  // Another account (a runtime directory of its own) on the same files.
  QTemporaryDir otherLockDir;
  const QStringList firstFiles = firstDir.Entries();
  Program sameFiles(firstDir, otherLockDir.path());
  QVERIFY(sameFiles.WaitForExit());
  QVERIFY(sameFiles.EndedNormallyWithZero());
  QCOMPARE(firstDir.Entries(), firstFiles);

  first->Signal(SIGKILL);
  QVERIFY(first->WaitForExit());
  first.reset();
  Program third(secondDir, lockDir.path());
  QVERIFY(third.WaitUntilCatching(SIGTERM));
  third.Signal(SIGTERM);
  QVERIFY(third.WaitForExit());
  QVERIFY(third.EndedNormallyWithZero());
}

// A FIFO named by lastfile is a file that cannot be read: its message is up
// (the program waits there, not in an open of the FIFO) and a signal closes
// the program normally, writing both files.
void ProgramTest::fifoAsLastFileDoesNotBlockTheStart() {
  StartDirectory dir;
  QTemporaryDir lockDir;
  const QByteArray fifo = dir.Path("fifo").toLocal8Bit();
  QCOMPARE(::mkfifo(fifo.constData(), 0644), 0);
  dir.Write("ZANPEL.INI", ProfileText(TaroProfile(fifo), "\n"));
  Program program(dir, lockDir.path());
  QVERIFY(program.WaitUntilCatching(SIGTERM));
  QTest::qWait(500);
  program.Signal(SIGTERM);
  QVERIFY(program.WaitForExit());
  QVERIFY(program.EndedNormallyWithZero());
  QCOMPARE(dir.Read("ZANPEL.INI"), ProfileText(TaroProfile(fifo), "\r\n"));
  QCOMPARE(dir.Read("taro.ZNP").size(), 2040);
}

// Started in a directory that was removed, which holds no profile, the
// program starts in the data directory of its HOME; the profile it would
// find along PATH stays as it is.
void ProgramTest::removedStartDirectoryLeavesThePathProfile() {
  QTemporaryDir lockDir, profileDir, parent, home;
  QList<QByteArray> lines = TaroProfile("");
  lines.replace(2, "lastuser=");  // no record file, which would go to the root directory
  const QByteArray profile = ProfileText(lines, "\n");
  QFile file(profileDir.filePath("ZANPEL.INI"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(profile);
  file.close();
  const QString start = parent.filePath("start");
  QVERIFY(QDir().mkdir(start));
  Program program(lockDir.path(), parent.path(), "/bin/sh",
                  {"-c", R"(cd "$1" && /bin/rmdir "$1" && exec "$2")", "sh", start, TAMORO_PROGRAM},
                  profileDir.path(), home.path());
  QVERIFY(program.WaitUntilCatching(SIGTERM));
  QVERIFY(QFileInfo::exists(home.filePath(".local/share/tamoro/ZANPEL.INI")));
  QTest::qWait(500);
  program.Signal(SIGTERM);
  QVERIFY(program.WaitForExit());
  QVERIFY(program.EndedNormallyWithZero());
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), profile);
  QCOMPARE(QDir(profileDir.path()).entryList(QDir::Files), QStringList{"ZANPEL.INI"});
}

// Where no display can be reached (none set, nothing listening, a socket
// file left by a server that ended) the program ends with 1 and a line
// naming the display, before it makes its data directory or a lock file.
void ProgramTest::noDisplayMakesNothing_data() {
  QTest::addColumn<QString>("platform");  // QT_QPA_PLATFORM, "" for unset
  QTest::addColumn<QString>("display");
  QTest::addColumn<QString>("waylandDisplay");  // "<gone>": a socket path where none is
  QTest::addColumn<QByteArray>("message");
  QTest::newRow("none") << ""
                        << ""
                        << ""
                        << QByteArray(
                               "tamoro: cannot open a display: neither DISPLAY nor "
                               "WAYLAND_DISPLAY is set\n");
  QTest::newRow("X11 without DISPLAY")
      << "xcb"
      << ""
      << "" << QByteArray("tamoro: cannot open an X display (DISPLAY is not set)\n");
  QTest::newRow("no X server") << ""
                               << ":65000"
                               << "" << QByteArray("tamoro: cannot open the X display ':65000'\n");
  QTest::newRow("no compositor") << "wayland"
                                 << ""
                                 << "<gone>"
                                 << QByteArray(
                                        "tamoro: cannot open the Wayland display '<gone>'\n");
  QTest::newRow("compositor ended")
      << "wayland"
      << ""
      << "<ended>" << QByteArray("tamoro: cannot open the Wayland display '<ended>'\n");
  QTest::newRow("neither") << "xcb;wayland"
                           << ":65000"
                           << "<gone>"
                           << QByteArray(
                                  "tamoro: cannot open the X display ':65000', nor the "
                                  "Wayland display '<gone>'\n");
}

void ProgramTest::noDisplayMakesNothing() {
  QFETCH(QString, platform);
  QFETCH(QString, display);
  QFETCH(QString, waylandDisplay);
  QFETCH(QByteArray, message);
  QTemporaryDir home, lockDir, elsewhere, gone;
  const QString socket = gone.filePath("wayland-test");
  const QString ended = gone.filePath("wayland-ended");
  QVERIFY(LeaveSocketFile(ended));
  waylandDisplay.replace("<gone>", socket).replace("<ended>", ended);
  message.replace("<gone>", socket.toLocal8Bit()).replace("<ended>", ended.toLocal8Bit());
  Program program(lockDir.path(), elsewhere.path(), TAMORO_PROGRAM, {}, {}, home.path(),
                  [&](QProcessEnvironment& env) {
                    for (const auto& [name, value] :
                         {std::pair{"QT_QPA_PLATFORM", platform}, std::pair{"DISPLAY", display},
                          std::pair{"WAYLAND_DISPLAY", waylandDisplay}}) {
                      value.isEmpty() ? env.remove(name) : env.insert(name, value);
                    }
                  });
  QVERIFY(program.WaitForExit());
  QVERIFY(program.EndedNormallyWith(1));
  QCOMPARE(program.Errors(), message);
  for (const QTemporaryDir* dir : {&home, &lockDir, &elsewhere}) {
    QCOMPARE(SortedEntries(dir->path()), QStringList());
    QCOMPARE(QDir(dir->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
  }
}

// A start directory that cannot be made (HOME is a file, or unset) is
// reported in a message box, up until a close signal, and the program ends
// with 1.
void ProgramTest::unpreparedStartDirectoryIsShown_data() {
  QTest::addColumn<bool>("homeIsAFile");
  QTest::newRow("HOME is a file") << true;
  QTest::newRow("HOME is unset") << false;
}

void ProgramTest::unpreparedStartDirectoryIsShown() {
  QFETCH(bool, homeIsAFile);
  QTemporaryDir lockDir, elsewhere, parent;
  const QString homeFile = parent.filePath("home");
  QFile file(homeFile);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.close();
  Program program(lockDir.path(), elsewhere.path(), TAMORO_PROGRAM, {}, {}, homeFile,
                  [&](QProcessEnvironment& env) {
                    if (!homeIsAFile) env.remove("HOME");
                  });
  QVERIFY(program.WaitUntilCatching(SIGTERM));
  program.Signal(SIGTERM);
  QVERIFY(program.WaitForExit());
  QVERIFY(program.EndedNormallyWith(1));
  QCOMPARE(SortedEntries(elsewhere.path()), QStringList());
  QCOMPARE(SortedEntries(lockDir.path()), QStringList());
  QCOMPARE(QFileInfo(homeFile).size(), 0);
}

QTEST_GUILESS_MAIN(ProgramTest)
#include "program_test.moc"
