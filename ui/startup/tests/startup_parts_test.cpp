// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The parts of the process around the window: the single-copy lock, the
// raise request with the launch's tokens, the session bus check, the start
// heap and the switch that leaves the start measures out.
#include <QTest>

#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <fcntl.h>

#include <csignal>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "ui/startup/display_check.h"
#include "ui/startup/raise_request.h"
#include "ui/startup/session_bus.h"
#include "ui/startup/single_copy.h"
#include "ui/startup/start_heap.h"
#include "ui/startup/start_measures.h"
#include "ui/startup/tests/socket_files.h"
#include "ui/startup/x11_activation.h"

using namespace tamoro;
using namespace tamoro::testing;

class StartupPartsTest : public QObject {
  Q_OBJECT

 private slots:
  void lockPath_data();
  void lockPath();
  void lockHeldUntilHolderEnds();
  void lockFileGoesWithItsHolder();
  void unreachableDisplay_data();
  void unreachableDisplay();
  void startDirectoryLock();
  void foreignLockFileDoesNotCount();
  void raiseRequest();
  void raiseRequestPassesTheLaunchTokens_data();
  void raiseRequestPassesTheLaunchTokens();
  void raiseRequestPackets_data();
  void raiseRequestPackets();
  void startupIdTime_data();
  void startupIdTime();
  void sessionBusReachable_data();
  void sessionBusReachable();
  void startHeapIsFaultedInAhead();
  void startHeapLeavesAChosenPaddingAlone();
  void startHeapNotGrownWhenLeftOut();
  void startMeasuresLeftOut_data();
  void startMeasuresLeftOut();
};

void StartupPartsTest::lockPath_data() {
  QTest::addColumn<bool>("runtimeDirExists");
  QTest::addColumn<QString>("expectedPattern");
  QTest::newRow("runtime dir") << true << "<runtime>/tamoro.lock";
  QTest::newRow("no runtime dir") << false << "<temp>/tamoro-<uid>.lock";
}

void StartupPartsTest::lockPath() {
  QFETCH(bool, runtimeDirExists);
  QFETCH(QString, expectedPattern);
  QTemporaryDir runtime;
  QTemporaryDir temp;
  const QString runtimePath = runtimeDirExists ? runtime.path() : runtime.path() + "/missing";
  qputenv("XDG_RUNTIME_DIR", runtimePath.toLocal8Bit());
  qputenv("TMPDIR", temp.path().toLocal8Bit());
  QString expected = expectedPattern;
  expected.replace("<runtime>", runtime.path())
      .replace("<temp>", temp.path())
      .replace("<uid>", QString::number(getuid()));
  QCOMPARE(QString::fromStdString(SingleCopyLockPath()), expected);
  qunsetenv("TMPDIR");
}

// The lock belongs to one holder at a time, and a holder that is killed
// releases it.
void StartupPartsTest::lockHeldUntilHolderEnds() {
  QTemporaryDir runtime;
  QTemporaryDir start;
  const std::string startDir = start.path().toStdString();
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  {
    SingleCopyLock first;
    QVERIFY(first.Acquire(startDir));
    SingleCopyLock second;
    QVERIFY(!second.Acquire(startDir));
  }
  int ready[2];
  QCOMPARE(pipe(ready), 0);
  pid_t child = fork();
  if (child == 0) {
    SingleCopyLock held;
    char answer = held.Acquire(startDir) ? 1 : 0;
    [[maybe_unused]] auto written = write(ready[1], &answer, 1);
    pause();
    _exit(0);
  }
  char answer = 0;
  QCOMPARE(read(ready[0], &answer, 1), ssize_t{1});
  QCOMPARE(answer, char{1});
  SingleCopyLock waiting;
  QVERIFY(!waiting.Acquire(startDir));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  QVERIFY(waiting.Acquire(startDir));
  close(ready[0]);
  close(ready[1]);
}

namespace {

// A listening stream socket, at a path or in the abstract namespace, that
// tells whether a client connected to it.
class StreamListener {
 public:
  StreamListener(const QByteArray& name, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    std::memcpy(address.sun_path + offset, name.constData(), name.size());
    // A path with its terminating zero, an abstract name after its leading one.
    const socklen_t size = offsetof(sockaddr_un, sun_path) + name.size() + 1;
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(fd_, 4) != 0) {
      close(fd_);
      fd_ = -1;
    }
  }
  ~StreamListener() {
    if (fd_ >= 0) close(fd_);
  }
  bool Listens() const { return fd_ >= 0; }
  bool TookAClient() const {
    const int client = accept(fd_, nullptr, nullptr);
    if (client < 0) return false;
    close(client);
    return true;
  }

 private:
  int fd_ = -1;
};

// A local X server's socket in the abstract namespace, under a display
// number nothing else uses.
struct AbstractXServer {
  AbstractXServer() {
    for (int number = 64000; number < 64100 && !listener; ++number) {
      listener =
          std::make_unique<StreamListener>("/tmp/.X11-unix/X" + QByteArray::number(number), true);
      if (!listener->Listens()) listener.reset();
      display = ":" + QByteArray::number(number);
    }
  }
  std::unique_ptr<StreamListener> listener;
  QByteArray display;
};

}  // namespace

// The platforms Qt would try, each reached or not; a platform that needs no
// display server passes. Listening sockets stand in for a compositor and for
// a local X server (in the abstract namespace, as X servers on Linux listen
// besides their file): one the kernel lists as listening is found without
// a connection, and without the kernel's list each is asked by one. A socket file
// whose server ended is no display, nor is a path given as the X display
// (which libxcb does not take, so Qt could not connect). In the rows, "<X>" is the local X
// server's ":N", "<dir>" the runtime directory.
void StartupPartsTest::unreachableDisplay_data() {
  QTest::addColumn<QByteArray>("platform");
  QTest::addColumn<QByteArray>("display");
  QTest::addColumn<QByteArray>("waylandDisplay");
  QTest::addColumn<bool>("listSockets");    // false: as where the kernel cannot list them
  QTest::addColumn<QByteArray>("message");  // "" when reachable
  QTest::addColumn<bool>("connects");       // whether a listener took a client
  const auto row = [](const char* name, const char* platform, const char* display,
                      const char* wayland, bool listed, const char* message, bool connects) {
    QTest::newRow(name) << QByteArray(platform) << QByteArray(display) << QByteArray(wayland)
                        << listed << QByteArray(message) << connects;
  };
  row("offscreen", "offscreen", "", "", true, "", false);
  row("wayland, else offscreen", "wayland;offscreen", "", "gone", true, "", false);
  row("compositor", "wayland", "", "listening", true, "", false);
  row("compositor, not listed", "wayland", "", "listening", false, "", true);
  row("compositor by default", "", ":65000", "listening", true, "", false);
  row("compositor as a path", "wayland", "", "<dir>/listening", true, "", false);
  row("compositor ended", "wayland", "", "stale", true,
      "tamoro: cannot open the Wayland display 'stale'", false);
  row("compositor ended, not listed", "wayland", "", "stale", false,
      "tamoro: cannot open the Wayland display 'stale'", false);
  row("default compositor, none", "wayland-egl", "", "", true,
      "tamoro: cannot open the Wayland display 'wayland-0'", false);
  row("X server", "xcb", "<X>", "", true, "", false);
  row("X server, screen, not listed", "xcb", "<X>.0", "", false, "", true);
  row("X server as unix:N", "", "unix<X>", "", true, "", false);
  row("no X server, screen", "xcb", "unix:65000.1", "listening", true,
      "tamoro: cannot open the X display 'unix:65000.1'", false);
  row("X server given as a path", "xcb", "<dir>/listening", "", true,
      "tamoro: cannot open the X display '<dir>/listening'", false);
  row("remote X server, none", "xcb", "127.0.0.1:59000", "", true,
      "tamoro: cannot open the X display '127.0.0.1:59000'", false);
}

void StartupPartsTest::unreachableDisplay() {
  QFETCH(QByteArray, platform);
  QFETCH(QByteArray, display);
  QFETCH(QByteArray, waylandDisplay);
  QFETCH(bool, listSockets);
  QFETCH(QByteArray, message);
  QFETCH(bool, connects);
  QTemporaryDir runtime;
  const QByteArray dir = runtime.path().toLocal8Bit();
  const StreamListener compositor(dir + "/listening", false);
  QVERIFY(compositor.Listens());
  QVERIFY(LeaveSocketFile(runtime.filePath("stale")));
  const AbstractXServer xServer;
  QVERIFY(xServer.listener);
  for (QByteArray* text : {&display, &waylandDisplay, &message}) {
    text->replace("<X>", xServer.display).replace("<dir>", dir);
  }
  const auto nullIfEmpty = [](const QByteArray& value) {
    return value.isEmpty() ? nullptr : value.constData();
  };
  const auto found =
      UnreachableDisplay({nullIfEmpty(platform), nullIfEmpty(display), nullIfEmpty(waylandDisplay),
                          dir.constData(), listSockets});
  QCOMPARE(QByteArray::fromStdString(found.value_or("")), message);
  QCOMPARE(compositor.TookAClient() || xServer.listener->TookAClient(), connects);
}

// Without a runtime directory the lock file lies in the temporary
// directory: a copy that ends removes it; one that was killed leaves it,
// and the next copy takes it over and removes it in turn. A file that took
// the lock file's place while a copy ran is not the copy's to remove.
void StartupPartsTest::lockFileGoesWithItsHolder() {
  QTemporaryDir temp, start, other;
  qunsetenv("XDG_RUNTIME_DIR");
  qputenv("TMPDIR", temp.path().toLocal8Bit());
  const QString lockFile = QString::fromStdString(SingleCopyLockPath());
  const auto entries = [&] { return QDir(temp.path()).entryList(QDir::Files | QDir::System); };
  {
    SingleCopyLock first;
    QVERIFY(first.Acquire(start.path().toStdString()));
    QVERIFY(QFile::exists(lockFile));
  }
  QCOMPARE(entries(), QStringList());

  const pid_t child = fork();
  if (child == 0) {
    SingleCopyLock killed;
    killed.Acquire(start.path().toStdString());
    _exit(0);  // ends without its destructors, as a killed copy does
  }
  waitpid(child, nullptr, 0);
  QVERIFY(QFile::exists(lockFile));
  {
    SingleCopyLock next;
    QVERIFY(next.Acquire(start.path().toStdString()));
    SingleCopyLock second;
    QVERIFY(!second.Acquire(other.path().toStdString()));
  }
  QCOMPARE(entries(), QStringList());

  {
    SingleCopyLock running;
    QVERIFY(running.Acquire(start.path().toStdString()));
    QVERIFY(QFile::remove(lockFile));
    QFile replacement(lockFile);
    QVERIFY(replacement.open(QIODevice::WriteOnly));
  }
  QVERIFY(QFile::exists(lockFile));
  qunsetenv("TMPDIR");
}

// Copies with lock files of their own (two accounts, or a lock file
// removed while a copy runs) still meet on a shared start directory; on
// different start directories only the user's lock counts.
void StartupPartsTest::startDirectoryLock() {
  QTemporaryDir firstRuntime, secondRuntime, thirdRuntime;
  QTemporaryDir shared, other;
  qputenv("XDG_RUNTIME_DIR", firstRuntime.path().toLocal8Bit());
  SingleCopyLock first;
  QVERIFY(first.Acquire(shared.path().toStdString()));
  QCOMPARE(QDir(shared.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
           QStringList());  // the lock adds no file

  qputenv("XDG_RUNTIME_DIR", secondRuntime.path().toLocal8Bit());
  SingleCopyLock sameDirectory;
  QVERIFY(!sameDirectory.Acquire(shared.path().toStdString()));
  qputenv("XDG_RUNTIME_DIR", thirdRuntime.path().toLocal8Bit());
  SingleCopyLock otherDirectory;
  QVERIFY(otherDirectory.Acquire(other.path().toStdString()));
}

// Without a runtime directory the lock file lies in a shared temporary
// directory, where another user may make the name first and hold a lock on
// it: that never counts as a copy of this user. Needs root, to make a file
// owned by someone else.
void StartupPartsTest::foreignLockFileDoesNotCount() {
  if (geteuid() != 0) QSKIP("needs root to make a file of another user");
  QTemporaryDir temp, start;
  qunsetenv("XDG_RUNTIME_DIR");
  qputenv("TMPDIR", temp.path().toLocal8Bit());
  const std::string path = SingleCopyLockPath();
  int planted = open(path.c_str(), O_RDWR | O_CREAT, 0666);
  QVERIFY(planted >= 0);
  QCOMPARE(fchown(planted, 65534, 65534), 0);
  QCOMPARE(flock(planted, LOCK_EX), 0);
  SingleCopyLock lock;
  QVERIFY(lock.Acquire(start.path().toStdString()));
  close(planted);
  qunsetenv("TMPDIR");
}

namespace {

// A connected sequenced-packet socket to `path`, or -1.
int ConnectTo(const QString& path) {
  sockaddr_un address = SocketAddress(path);
  int fd = socket(AF_UNIX, SOCK_SEQPACKET, 0);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

// A request reaches the running copy's listener once per connection; a
// packet of other content does not, nor does anyone of another account
// (tried when the test runs as root). The listener takes the place of a
// socket a killed copy left and removes its own when it ends.
void StartupPartsTest::raiseRequest() {
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  const QString socketPath = QString::fromStdString(RaiseSocketPath());
  QCOMPARE(socketPath, runtime.filePath("tamoro.socket"));
  SendRaiseRequest();  // no one listens: nothing happens
  QVERIFY(LeaveSocketFile(socketPath, SOCK_SEQPACKET));
  SendRaiseRequest();

  auto requests = std::make_unique<RaiseRequests>();
  QCOMPARE(QFile::permissions(socketPath) & 0x0077, QFileDevice::Permissions());
  QSignalSpy raised(requests.get(), &RaiseRequests::Requested);
  SendRaiseRequest();
  QTRY_COMPARE(raised.count(), 1);

  for (const QByteArray& packet : {QByteArray("rais"), QByteArray("raise!"),
                                   QByteArray("raise raise raise"), QByteArray(4096, 'x')}) {
    int fd = ConnectTo(socketPath);
    QVERIFY(fd >= 0);
    QCOMPARE(send(fd, packet.constData(), packet.size(), 0), ssize_t(packet.size()));
    close(fd);
    QTest::qWait(20);
  }
  if (geteuid() == 0) {
    pid_t child = fork();
    if (child == 0) {
      if (setuid(65534) == 0) SendRaiseRequest();
      _exit(0);
    }
    waitpid(child, nullptr, 0);
  }
  SendRaiseRequest();
  QTRY_COMPARE(raised.count(), 2);
  QTest::qWait(50);
  QCOMPARE(raised.count(), 2);

  requests.reset();
  QVERIFY(!QFile::exists(socketPath));
}

// The second start passes on the startup-notification id and the
// activation token it was launched with; one it cannot pass on whole
// (too long, or with bytes a token never has) is left out.
void StartupPartsTest::raiseRequestPassesTheLaunchTokens_data() {
  QTest::addColumn<QByteArray>("startupId");
  QTest::addColumn<QByteArray>("activationToken");
  QTest::addColumn<QByteArray>("passedId");
  QTest::addColumn<QByteArray>("passedToken");
  const QByteArray longest(kMaxLaunchToken, 't');
  QTest::newRow("none") << QByteArray() << QByteArray() << QByteArray() << QByteArray();
  QTest::newRow("startup id") << QByteArray("menu/tamoro/1-2-host_TIME4711") << QByteArray()
                              << QByteArray("menu/tamoro/1-2-host_TIME4711") << QByteArray();
  QTest::newRow("activation token")
      << QByteArray() << QByteArray("Zm9v:1") << QByteArray() << QByteArray("Zm9v:1");
  QTest::newRow("both, longest") << longest << longest << longest << longest;
  QTest::newRow("too long") << longest + 't' << QByteArray("ok") << QByteArray()
                            << QByteArray("ok");
  QTest::newRow("space") << QByteArray("a b_TIME1") << QByteArray() << QByteArray() << QByteArray();
  QTest::newRow("line end, quote") << QByteArray("a\nXDG_ACTIVATION_TOKEN=x")
                                   << QByteArray("say\"hi\"") << QByteArray() << QByteArray();
}

void StartupPartsTest::raiseRequestPassesTheLaunchTokens() {
  QFETCH(QByteArray, startupId);
  QFETCH(QByteArray, activationToken);
  QFETCH(QByteArray, passedId);
  QFETCH(QByteArray, passedToken);
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  RaiseRequests requests;
  QSignalSpy raised(&requests, &RaiseRequests::Requested);
  startupId.isEmpty() ? qunsetenv("DESKTOP_STARTUP_ID") : qputenv("DESKTOP_STARTUP_ID", startupId);
  activationToken.isEmpty() ? qunsetenv("XDG_ACTIVATION_TOKEN")
                            : qputenv("XDG_ACTIVATION_TOKEN", activationToken);
  SendRaiseRequest();
  qunsetenv("DESKTOP_STARTUP_ID");
  qunsetenv("XDG_ACTIVATION_TOKEN");
  QTRY_COMPARE(raised.count(), 1);
  const auto token = raised.at(0).at(0).value<LaunchToken>();
  QCOMPARE(QByteArray::fromStdString(token.startupId), passedId);
  QCOMPARE(QByteArray::fromStdString(token.activationToken), passedToken);
}

void StartupPartsTest::raiseRequestPackets_data() {
  QTest::addColumn<QByteArray>("packet");
  QTest::addColumn<bool>("isRequest");
  QTest::addColumn<QByteArray>("startupId");
  QTest::addColumn<QByteArray>("activationToken");
  QTest::newRow("plain") << QByteArray("raise") << true << QByteArray() << QByteArray();
  QTest::newRow("both") << QByteArray("raise\nXDG_ACTIVATION_TOKEN=t\nDESKTOP_STARTUP_ID=i") << true
                        << QByteArray("i") << QByteArray("t");
  for (const char* other :
       {"raise\n", "raise\nDESKTOP_STARTUP_ID=", "raise\nDESKTOP_STARTUP_ID=i\n",
        "raise\nDESKTOP_STARTUP_ID=i\nDESKTOP_STARTUP_ID=j", "raise\nDISPLAY=:0",
        "raise\nDESKTOP_STARTUP_ID", "raise\nXDG_ACTIVATION_TOKEN=a=b c", "raisE",
        "raise\rDESKTOP_STARTUP_ID=i"}) {
    QTest::newRow(other) << QByteArray(other) << false << QByteArray() << QByteArray();
  }
}

void StartupPartsTest::raiseRequestPackets() {
  QFETCH(QByteArray, packet);
  QFETCH(bool, isRequest);
  QFETCH(QByteArray, startupId);
  QFETCH(QByteArray, activationToken);
  const auto token = DecodeRaiseRequest(packet.toStdString());
  QCOMPARE(token.has_value(), isRequest);
  if (!token) return;
  QCOMPARE(QByteArray::fromStdString(token->startupId), startupId);
  QCOMPARE(QByteArray::fromStdString(token->activationToken), activationToken);
  QCOMPARE(DecodeRaiseRequest(EncodeRaiseRequest(*token)), token);
}

void StartupPartsTest::startupIdTime_data() {
  QTest::addColumn<QString>("startupId");
  QTest::addColumn<qint64>("time");  // -1 for none
  QTest::newRow("launcher's") << "gnome-shell/Tamoro/2811-0-host_TIME123456" << qint64(123456);
  QTest::newRow("last of two") << "a_TIME1_TIME99" << qint64(99);
  QTest::newRow("largest") << "a_TIME4294967295" << qint64(4294967295);
  QTest::newRow("too large") << "a_TIME4294967296" << qint64(-1);
  QTest::newRow("no digits") << "a_TIME" << qint64(-1);
  QTest::newRow("not at the end") << "a_TIME12b" << qint64(-1);
  QTest::newRow("sign") << "a_TIME-1" << qint64(-1);
  QTest::newRow("no time") << "kde-1234" << qint64(-1);
}

void StartupPartsTest::startupIdTime() {
  QFETCH(QString, startupId);
  QFETCH(qint64, time);
  const auto found = StartupIdTime(startupId.toStdString());
  QCOMPARE(found ? qint64(*found) : qint64(-1), time);
}

void StartupPartsTest::sessionBusReachable_data() {
  QTest::addColumn<QByteArray>("address");
  QTest::addColumn<QString>("runtimeBus");  // "socket", "file" or "" for none
  QTest::addColumn<QString>("launcherIn");  // "bin", "path", "path-not-executable" or ""
  QTest::addColumn<bool>("reachable");
  QTest::newRow("address set") << QByteArray("unix:path=/nowhere") << ""
                               << "" << true;
  QTest::newRow("empty address, nothing else") << QByteArray("") << ""
                                               << "" << false;
  QTest::newRow("bus socket in the runtime directory") << QByteArray() << "socket"
                                                       << "" << true;
  QTest::newRow("a plain file named bus") << QByteArray() << "file"
                                          << "" << false;
  QTest::newRow("dbus-launch in libdbus's own directory") << QByteArray() << ""
                                                          << "bin" << true;
  QTest::newRow("dbus-launch on the PATH") << QByteArray() << ""
                                           << "path" << true;
  QTest::newRow("dbus-launch not executable") << QByteArray() << ""
                                              << "path-not-executable" << false;
}

// The places libdbus would find or start a session bus from, each alone.
void StartupPartsTest::sessionBusReachable() {
  QFETCH(QByteArray, address);
  QFETCH(QString, runtimeBus);
  QFETCH(QString, launcherIn);
  QFETCH(bool, reachable);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  for (const char* sub : {"runtime", "bin", "path1", "path2"}) QVERIFY(QDir(dir.path()).mkdir(sub));
  const QByteArray runtime = QFile::encodeName(dir.filePath("runtime"));
  int socketFd = -1;
  if (runtimeBus == "socket") {
    socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bus = runtime + "/bus";
    std::strncpy(address.sun_path, bus.constData(), sizeof address.sun_path - 1);
    QCOMPARE(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  } else if (runtimeBus == "file") {
    QFile bus(dir.filePath("runtime/bus"));
    QVERIFY(bus.open(QIODevice::WriteOnly));
  }
  if (!launcherIn.isEmpty()) {
    QFile launcher(dir.filePath(launcherIn == "bin" ? "bin/dbus-launch" : "path2/dbus-launch"));
    QVERIFY(launcher.open(QIODevice::WriteOnly));
    launcher.write("#!/bin/sh\n");
    launcher.setPermissions(launcherIn == "path-not-executable"
                                ? QFile::ReadOwner | QFile::WriteOwner
                                : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  const QByteArray path = QFile::encodeName(dir.filePath("path1") + ":" + dir.filePath("path2"));
  const SessionBusPlaces places{address.isNull() ? nullptr : address.constData(),
                                runtime.constData(), path.constData(),
                                QFile::encodeName(dir.filePath("bin")).toStdString()};
  QCOMPARE(SessionBusReachable(places), reachable);
  if (socketFd >= 0) close(socketFd);
}

namespace {

// Page faults of this thread while it allocates and writes most of a
// megabyte in small blocks, which malloc takes from the heap's free top;
// the blocks are freed again afterwards.
long FaultsWritingSmallBlocks() {
  rusage before{};
  getrusage(RUSAGE_THREAD, &before);
  std::vector<char*> blocks;
  for (int i = 0; i < 200; ++i) {
    blocks.push_back(new char[4000]);
    std::memset(blocks.back(), 1, 4000);
  }
  rusage after{};
  getrusage(RUSAGE_THREAD, &after);
  for (char* block : blocks) delete[] block;
  return after.ru_minflt - before.ru_minflt;
}

}  // namespace

// Once its thread is done, the start's heap takes no page faults where it
// would otherwise take one per page.
void StartupPartsTest::startHeapIsFaultedInAhead() {
#if defined(__SANITIZE_ADDRESS__)
  QSKIP("the sanitizer's allocator does not take memory from the heap");
#endif
  const long alone = FaultsWritingSmallBlocks();
  { StartHeap heap; }  // its destructor waits for the thread
  const long faultedInAhead = FaultsWritingSmallBlocks();
  QVERIFY2(alone >= 150, QByteArray::number(alone));
  QVERIFY2(faultedInAhead < alone / 4, QByteArray::number(faultedInAhead));
}

// A top padding set in the environment is the user's choice of how malloc
// grows the heap: then the heap is left as it is.
void StartupPartsTest::startHeapLeavesAChosenPaddingAlone() {
  for (const auto& [name, value] :
       {std::pair{"MALLOC_TOP_PAD_", "0"}, std::pair{"GLIBC_TUNABLES", "glibc.malloc.top_pad=0"}}) {
    qputenv(name, value);
    void* const end = sbrk(0);
    StartHeap heap;
    QCOMPARE(sbrk(0), end);
    qunsetenv(name);
  }
}

// Left out, the start heap does not move the break; its release still
// gives back what the start freed.
void StartupPartsTest::startHeapNotGrownWhenLeftOut() {
  void* const end = sbrk(0);
  StartHeap heap(false);
  QCOMPARE(sbrk(0), end);
  heap.Release();
}

Q_DECLARE_METATYPE(StartMeasures)

void StartupPartsTest::startMeasuresLeftOut_data() {
  QTest::addColumn<QByteArray>("value");  // null: TAMORO_PLAIN_START unset
  QTest::addColumn<StartMeasures>("taken");
  const StartMeasures all;
  const StartMeasures none{false, false, false, false};
  QTest::newRow("unset") << QByteArray() << all;
  QTest::newRow("empty") << QByteArray("") << all;
  QTest::newRow("0") << QByteArray("0") << all;
  QTest::newRow("1") << QByteArray("1") << none;
  QTest::newRow("every name") << QByteArray("pictures,bus,background,heap") << none;
  QTest::newRow("heap") << QByteArray("heap") << StartMeasures{false, true, true, true};
  QTest::newRow("background") << QByteArray("background") << StartMeasures{true, false, true, true};
  QTest::newRow("bus and pictures")
      << QByteArray("bus,pictures") << StartMeasures{true, true, false, false};
  QTest::newRow("unknown names, empty entries")
      << QByteArray(",heaps,Bus,,pictures,") << StartMeasures{true, true, true, false};
}

void StartupPartsTest::startMeasuresLeftOut() {
  QFETCH(QByteArray, value);
  QFETCH(StartMeasures, taken);
  QVERIFY(StartMeasuresFor(value.isNull() ? nullptr : value.constData()) == taken);
}

QTEST_MAIN(StartupPartsTest)
#include "startup_parts_test.moc"
