// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The `tamoro` program on a display server of the test's own that is ended
// under it: an X server (Xvfb, display number chosen by the server through
// -displayfd) and a Wayland compositor (weston's headless backend, on a
// socket in the test's runtime directory). The record file and the profile
// are written as a normal close writes them, once, with or without a close
// signal at the same moment and whatever the logging rules switch off, and
// no temporary file is left; a challenge finished just before is in both
// the record file and the history. Only the servers and the program this
// test started are signalled, by their recorded pids.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <vector>

#include "ui/startup/display_loss.h"
#include "ui/window/tests/window_fixture.h"

using namespace tamoro::testing;

namespace {

constexpr int kWaitMilliseconds = 20000;
// A server that starts but cannot be reached (another one took its display,
// its socket was removed) is ended and another one started, this many
// times in all.
constexpr int kServerAttempts = 5;

enum class Platform { X11, Wayland };

// Starts `command`, its standard output and error to /dev/null and,
// when `displayFd` is given, the write end of a pipe as descriptor 3; the
// pid, or -1.
pid_t Spawn(const QByteArrayList& command, const QProcessEnvironment& env, int displayFd = -1) {
  QList<QByteArray> environment;
  for (const QString& entry : env.toStringList()) environment << entry.toLocal8Bit();
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  if (displayFd >= 0) ::dup2(displayFd, 3);
  const int quiet = ::open("/dev/null", O_WRONLY);
  ::dup2(quiet, 1);
  ::dup2(quiet, 2);
  std::vector<char*> argv, envp;
  for (const QByteArray& word : command) argv.push_back(const_cast<char*>(word.constData()));
  argv.push_back(nullptr);
  for (const QByteArray& entry : environment) envp.push_back(const_cast<char*>(entry.constData()));
  envp.push_back(nullptr);
  ::execvpe(argv[0], argv.data(), envp.data());
  ::_exit(127);
}

// The first line the server writes to `fd`, within the wait.
QByteArray ReadLine(int fd) {
  QByteArray line;
  struct pollfd ready {
    fd, POLLIN, 0
  };
  char c;
  while (::poll(&ready, 1, kWaitMilliseconds) == 1 && ::read(fd, &c, 1) == 1 && c != '\n') {
    line += c;
  }
  return line;
}

// Whether a client can connect to the Unix socket at `path`.
bool Accepts(const QByteArray& path) {
  sockaddr_un address{};
  if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), path.size());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const bool connected =
      fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  if (fd >= 0) ::close(fd);
  return connected;
}

// The number of challenges in the history database at `path`; -1 while it
// cannot be read.
int StoredChallenges(const QString& path) {
  sqlite3* db = nullptr;
  int count = -1;
  if (sqlite3_open_v2(path.toLocal8Bit().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
      SQLITE_OK) {
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM challenges", -1, &query, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(query) == SQLITE_ROW) {
      count = sqlite3_column_int(query, 0);
    }
    sqlite3_finalize(query);
  }
  sqlite3_close(db);
  return count;
}

// Cell (row, column) of a record file.
quint32 RecordCell(const QByteArray& record, int row, int column) {
  quint32 value = 0;
  for (int b = 3; b >= 0; --b) value = value << 8 | quint8(record[12 * row + 4 * column + b]);
  return value;
}

// A display server started for one test, reached by a client before the
// test goes on; ended by its pid. A Wayland compositor given `keysFifo`
// has a keyboard that types what is written there.
class DisplayServer {
 public:
  DisplayServer(Platform platform, const QString& runtimeDir, const QString& keysFifo = {})
      : platform_(platform), runtimeDir_(runtimeDir), keysFifo_(keysFifo) {
    for (int attempt = 0; attempt < kServerAttempts && !Running(); ++attempt) {
      End();
      platform_ == Platform::X11 ? StartX() : StartWayland();
      if (!Reachable()) display_.clear();
    }
  }
  ~DisplayServer() { End(); }

  bool Running() const { return pid_ > 0 && !display_.isEmpty(); }

  // The program's environment for this server.
  void Apply(QProcessEnvironment& env) const {
    if (platform_ == Platform::X11) {
      env.insert("QT_QPA_PLATFORM", "xcb");
      env.insert("DISPLAY", display_);
      env.remove("WAYLAND_DISPLAY");
    } else {
      env.insert("QT_QPA_PLATFORM", "wayland");
      env.insert("WAYLAND_DISPLAY", display_);
      env.remove("DISPLAY");
    }
  }

  void End() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  void StartX() {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return;
    pid_ = Spawn({"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "640x480x24"},
                 QProcessEnvironment::systemEnvironment(), pipeFds[1]);
    ::close(pipeFds[1]);
    const QByteArray number = ReadLine(pipeFds[0]);
    ::close(pipeFds[0]);
    if (!number.isEmpty()) display_ = ":" + QString::fromLatin1(number);
  }

  void StartWayland() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtimeDir_);
    const QString socket = QStringLiteral("wayland-test-%1").arg(++sockets_);
    QByteArrayList command = {"weston", "--backend=headless-backend.so", "--idle-time=0",
                              "--socket=" + socket.toLatin1()};
    if (!keysFifo_.isEmpty()) {
      env.insert("TAMORO_TEST_KEYS", keysFifo_);
      command << QByteArray("--modules=") + TAMORO_WESTON_KEY_SEAT;
    }
    pid_ = Spawn(command, env);
    const QByteArray path = (runtimeDir_ + "/" + socket).toLocal8Bit();
    if (QTest::qWaitFor([&] { return Accepts(path); }, kWaitMilliseconds)) display_ = socket;
  }

  bool Reachable() const {
    if (display_.isEmpty()) return false;
    if (platform_ == Platform::Wayland) return true;  // connected to above
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    probe.setProcessEnvironment(env);
    probe.start("xprop", {"-root", "_NET_SUPPORTED"});
    return probe.waitForFinished(kWaitMilliseconds) && probe.exitStatus() == QProcess::NormalExit &&
           probe.exitCode() == 0;
  }

  Platform platform_;
  QString runtimeDir_;
  QString keysFifo_;
  pid_t pid_ = -1;
  QString display_;
  int sockets_ = 0;
};

// The program in `startDir` on `server`, with a runtime directory and home
// of the test's own and no search path beyond the start directory;
// `loggingRules` empty for none.
void StartProgram(QProcess& program, const DisplayServer& server, const QString& runtimeDir,
                  const QString& home, const QString& emptyPath, const QString& startDir,
                  const QString& loggingRules = {}) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  server.Apply(env);
  env.insert("XDG_RUNTIME_DIR", runtimeDir);
  env.insert("HOME", home);
  env.insert("PATH", emptyPath);
  if (loggingRules.isEmpty()) {
    env.remove("QT_LOGGING_RULES");
  } else {
    env.insert("QT_LOGGING_RULES", loggingRules);
  }
  program.setProcessEnvironment(env);
  program.setWorkingDirectory(startDir);
  program.start(TAMORO_PROGRAM, {});
}

constexpr const char* kNoWeston = "weston is missing; scripts/setup.sh installs it";

bool WestonInstalled() { return !QStandardPaths::findExecutable("weston").isEmpty(); }

// Whether the running copy listens for second starts, which it does once its
// window is shown.
bool WindowShown(const QString& runtimeDir) {
  const QString listening = runtimeDir + "/tamoro.socket";
  return QTest::qWaitFor([&] { return QFileInfo(listening).exists(); }, kWaitMilliseconds);
}

}  // namespace

Q_DECLARE_METATYPE(Platform)

class LostDisplayTest : public QObject {
  Q_OBJECT

 private slots:
  void bothFilesAreWrittenOnce_data();
  void bothFilesAreWrittenOnce();
  void aFinishedChallengeIsKeptWhenTheCompositorEnds();
  void recognisesTheMessagesOfALostDisplay();
};

void LostDisplayTest::bothFilesAreWrittenOnce_data() {
  QTest::addColumn<Platform>("platform");
  QTest::addColumn<QString>("loggingRules");
  QTest::addColumn<bool>("withSignal");
  // A close signal sent just before the display ends races with the loss:
  // the one the program sees first decides the exit code (0 for the
  // signal, 1 for the loss), and either way both files are written once.
  QTest::addColumn<QList<int>>("exitCodes");
  QTest::addColumn<bool>("messageShown");
  for (const auto& [name, platform] :
       {std::pair{"X11", Platform::X11}, std::pair{"Wayland", Platform::Wayland}}) {
    const QByteArray row(name);
    QTest::newRow(row + " display ends") << platform << QString() << false << QList{1} << true;
    QTest::newRow(row + " display ends with SIGTERM")
        << platform << QString() << true << QList{0, 1} << true;
    // The rules still silence what they name: the loss message too.
    QTest::newRow(row + " display ends, warnings off")
        << platform << "*.warning=false" << false << QList{1} << false;
    QTest::newRow(row + " display ends, platform messages off")
        << platform << "qt.qpa.*=false" << false << QList{1} << true;
  }
}

void LostDisplayTest::bothFilesAreWrittenOnce() {
  QFETCH(Platform, platform);
  QFETCH(QString, loggingRules);
  QFETCH(bool, withSignal);
  QFETCH(QList<int>, exitCodes);
  QFETCH(bool, messageShown);
  if (platform == Platform::Wayland) QVERIFY2(WestonInstalled(), kNoWeston);
  QTemporaryDir runtimeDir, home, emptyPath;
  QFile::setPermissions(runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  DisplayServer server(platform, runtimeDir.path());
  QVERIFY(server.Running());
  StartDirectory dir;
  const QByteArray practicePath = dir.Path("Vexla").toLocal8Bit();
  dir.Write("Vexla", "asdfjkl;\n");
  dir.Write("ZANPEL.INI", ProfileText(TaroProfile(practicePath), "\n"));
  const QByteArray firstRow("\x01\0\0\0\x02\0\0\0\x03\0\0\0", 12);
  dir.Write("taro.ZNP", firstRow);

  QProcess program;
  StartProgram(program, server, runtimeDir.path(), home.path(), emptyPath.path(), dir.Path(),
               loggingRules);
  QVERIFY(program.waitForStarted(kWaitMilliseconds));
  QVERIFY2(WindowShown(runtimeDir.path()), program.readAllStandardError().constData());

  if (withSignal) ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
  server.End();
  QVERIFY(program.waitForFinished(kWaitMilliseconds));
  const QByteArray errors = program.readAllStandardError();
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QVERIFY2(exitCodes.contains(program.exitCode()), errors.constData());
  QCOMPARE(dir.Read("ZANPEL.INI"), ProfileText(TaroProfile(practicePath), "\r\n"));
  QCOMPARE(dir.Read("taro.ZNP"), firstRow + QByteArray(2040 - 12, '\0'));
  QStringList entries = dir.Entries();
  entries.sort();
  QCOMPARE(entries, (QStringList{"Vexla", "ZANPEL.INI", "taro.ZNP"}));
  // The end skips the destructors, and still removes what a copy that ends
  // leaves in the runtime directory otherwise.
  for (const char* name : {"tamoro.lock", "tamoro.socket"})
    QVERIFY2(!QFileInfo::exists(QDir(runtimeDir.path()).filePath(name)), name);
  if (!withSignal)
    QVERIFY2(errors.contains("connection broke") == messageShown, errors.constData());
}

// A challenge typed to its finish on the compositor, which then ends under
// the program: the record file holds the challenge's figures (and the row
// the file had before), the history the challenge.
void LostDisplayTest::aFinishedChallengeIsKeptWhenTheCompositorEnds() {
  QVERIFY2(WestonInstalled(), kNoWeston);
  QTemporaryDir runtimeDir, home, emptyPath;
  QFile::setPermissions(runtimeDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QString keys = runtimeDir.filePath("keys");
  QCOMPARE(::mkfifo(keys.toLocal8Bit().constData(), 0600), 0);
  DisplayServer server(Platform::Wayland, runtimeDir.path(), keys);
  QVERIFY(server.Running());
  StartDirectory dir;
  const QByteArray practicePath = dir.Path("Vexla").toLocal8Bit();
  dir.Write("Vexla", "asdfjkl;\n");
  // The whole text once, in its order.
  QList<QByteArray> profile = TaroProfile(practicePath);
  profile.replace(profile.indexOf("lastcount=40"), "lastcount=8");
  profile.replace(profile.indexOf("lastrandom=check"), "lastrandom=uncheck");
  dir.Write("ZANPEL.INI", ProfileText(profile, "\n"));
  const QByteArray firstRow("\x01\0\0\0\x02\0\0\0\x03\0\0\0", 12);
  dir.Write("taro.ZNP", firstRow);

  QProcess program;
  StartProgram(program, server, runtimeDir.path(), home.path(), emptyPath.path(), dir.Path());
  QVERIFY(program.waitForStarted(kWaitMilliseconds));
  QVERIFY2(WindowShown(runtimeDir.path()), program.readAllStandardError().constData());
  QFile typed(keys);
  QVERIFY(typed.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  QCOMPARE(typed.write(" asdfjkl;"), qint64(9));
  typed.close();
  const QString history = dir.Path("history.sqlite");
  QVERIFY2(QTest::qWaitFor([&] { return StoredChallenges(history) == 1; }, kWaitMilliseconds),
           program.readAllStandardError().constData());

  server.End();
  QVERIFY(program.waitForFinished(kWaitMilliseconds));
  const QByteArray errors = program.readAllStandardError();
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QVERIFY2(program.exitCode() == 1, errors.constData());
  const QByteArray record = dir.Read("taro.ZNP");
  QCOMPARE(record.size(), 2040);
  QCOMPARE(record.left(12), firstRow);
  for (const char c : QByteArray("asdfjkl;")) {
    const int row = c - 33;
    QVERIFY2(RecordCell(record, row, 0) == 1 && RecordCell(record, row, 1) == 0, &c);
  }
  QCOMPARE(StoredChallenges(history), 1);
  QCOMPARE(dir.Read("ZANPEL.INI"), ProfileText(profile, "\r\n"));
}

// The texts Qt's xcb and Wayland plugins end the process with (as warnings,
// or as fatal messages in other Qt versions), and some that only look alike.
void LostDisplayTest::recognisesTheMessagesOfALostDisplay() {
  using tamoro::IsDisplayLossMessage;
  QVERIFY(IsDisplayLossMessage(QtWarningMsg,
                               "The X11 connection broke (error 1). Did the X11 server die?"));
  QVERIFY(IsDisplayLossMessage(QtWarningMsg, "The X11 connection broke: I/O error (code 1)"));
  QVERIFY(IsDisplayLossMessage(QtWarningMsg,
                               "The Wayland connection broke. Did the Wayland compositor die?"));
  QVERIFY(IsDisplayLossMessage(QtFatalMsg,
                               "The Wayland connection broke. Did the Wayland compositor die?"));
  QVERIFY(IsDisplayLossMessage(QtFatalMsg,
                               "The Wayland connection experienced a fatal error: Broken pipe"));
  QVERIFY(!IsDisplayLossMessage(QtDebugMsg, "The X11 connection broke (error 1)."));
  QVERIFY(!IsDisplayLossMessage(QtInfoMsg, "The Wayland connection broke."));
  QVERIFY(!IsDisplayLossMessage(QtWarningMsg, "QXcbConnection: XCB error: 3 (BadWindow)"));
}

QTEST_GUILESS_MAIN(LostDisplayTest)
#include "lost_display_test.moc"
