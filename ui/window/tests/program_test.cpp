// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The `tamoro` program itself as a child process: the close signals, the
// missing profile and the single copy. Each child runs on the offscreen
// platform in its own start directory with its own lock directory; only
// those children are signalled.
#include <QProcess>
#include <QTest>

#include <sys/stat.h>

#include <csignal>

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

  // `command` started in `workingDirectory` with `searchPath` as PATH; by
  // default the program, with no profile anywhere but the start directory.
  Program(const QString& lockDir, const QString& workingDirectory,
          const QString& command = TAMORO_PROGRAM, const QStringList& arguments = {},
          const QString& searchPath = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", lockDir);
    env.insert("PATH", searchPath.isEmpty() ? emptyPath_.path() : searchPath);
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
  bool EndedNormallyWithZero() const {
    return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
  }

 private:
  QTemporaryDir emptyPath_;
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
  void removedStartDirectoryWritesNothing();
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

// The message about the missing profile is up; a signal ends the program
// with 0 and nothing is written.
void ProgramTest::missingProfileWritesNothing() {
  StartDirectory dir;
  QTemporaryDir lockDir;
  Program program(dir, lockDir.path());
  QVERIFY(program.WaitUntilCatching(SIGTERM));
  program.Signal(SIGTERM);
  QVERIFY(program.WaitForExit());
  QVERIFY(program.EndedNormallyWithZero());
  QCOMPARE(dir.Entries(), QStringList());
}

// A second copy ends at once, before any message (in a directory without a
// profile it would otherwise wait on one), and so does one of another
// account on the same start directory. A copy that was killed does not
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

// Started in a directory that was removed, the program cannot name its start
// directory: its message is up, and it ends writing nothing, not even the
// profile it would find along PATH.
void ProgramTest::removedStartDirectoryWritesNothing() {
  QTemporaryDir lockDir, profileDir, parent;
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
                  profileDir.path());
  QVERIFY(program.WaitUntilCatching(SIGTERM));
  QTest::qWait(500);
  program.Signal(SIGTERM);
  QVERIFY(program.WaitForExit());
  QVERIFY(program.EndedNormallyWithZero());
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), profile);
  QCOMPARE(QDir(profileDir.path()).entryList(QDir::Files), QStringList{"ZANPEL.INI"});
}

QTEST_GUILESS_MAIN(ProgramTest)
#include "program_test.moc"
