// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/typing_app.h"

#include <QFont>
#include <QLibraryInfo>
#include <QSessionManager>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "ui/startup/close_signals.h"
#include "ui/startup/display_loss.h"
#include "ui/startup/raise_request.h"
#include "ui/startup/single_copy.h"
#include "ui/startup/x11_activation.h"
#include "ui/window/practice_window.h"
#include "ui/window/program_style.h"

namespace tamoro {

namespace {

// The Japanese font installed with the program's packages.
constexpr const char* kFontFamily = "IPAGothic";

}  // namespace

TTypingApp::TTypingApp(int& argc, char** argv) : QApplication(argc, argv) {
  setStyle(new ProgramStyle);
  setApplicationName(QStringLiteral("Tamoro"));
  // The desktop entry's id: the Wayland app id, by which the desktop finds
  // the running window's launcher and icon.
  setDesktopFileName(QStringLiteral("io.github.tamoro.tamoro"));
  setQuitOnLastWindowClosed(false);
  if (qtTranslator_.load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installTranslator(&qtTranslator_);
  }
  QFont japanese = font();
  japanese.setFamilies({QString::fromLatin1(kFontFamily)});
  setFont(japanese);
}

TTypingApp::~TTypingApp() = default;

void TTypingApp::InitMainWindow() {
  mainWindow_ = std::make_unique<TPracticeWindow>(applicationName());
  connect(mainWindow_.get(), &TPracticeWindow::QuitRequested, this,
          [this] { windowClosed_ = true; });
  connect(
      mainWindow_.get(), &TPracticeWindow::QuitRequested, this,
      [](int exitCode) { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}

int TTypingApp::Run(SingleCopyLock& lock) {
  lock_ = &lock;
  auto* closeSignals = new CloseSignals(this);
  connect(closeSignals, &CloseSignals::CloseRequested, this, &TTypingApp::RequestClose);
  connect(this, &QGuiApplication::commitDataRequest, this,
          [this](QSessionManager&) { RequestClose(); });
  InitMainWindow();
  HandleDisplayLoss([this] { return CloseForLostDisplay(); });
  if (!mainWindow_->SetupWindow()) return 0;
  setUp_ = true;
  if (closeRequested_) {
    mainWindow_->CanClose(TPracticeWindow::StoreFailures::OnStandardError);
    return 0;
  }
  mainWindow_->show();
  QTimer::singleShot(0, this, &TTypingApp::Started);
  QTimer::singleShot(0, this, &TTypingApp::ListenForSecondStarts);
  const int exitCode = exec();
  // Both files are written: a display loss from now on ends the program at
  // once, with nothing left behind.
  ReleaseRuntimeFiles();
  SettleDisplayLoss(exitCode);
  return exitCode;
}

// Once the window is up: a second start until then just ends.
void TTypingApp::ListenForSecondStarts() {
  raiseRequests_ = new RaiseRequests(this);
  connect(raiseRequests_, &RaiseRequests::Requested, this, &TTypingApp::RaiseMainWindow);
}

// The main window comes back from the task bar and to the front, with the
// dialog open over it, if any, in front of it; until it is active the
// window asks for the user's attention, in case the window manager keeps
// the focus where it is.
void TTypingApp::RaiseMainWindow(const LaunchToken& token) {
  if (mainWindow_->isMinimized()) mainWindow_->showNormal();
  mainWindow_->raise();
  QWidget* front = activeModalWidget() ? activeModalWidget() : mainWindow_.get();
  front->raise();
  alert(front);
  // Qt's Wayland activation uses the token in XDG_ACTIVATION_TOKEN, once.
  if (!token.activationToken.empty()) {
    qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(token.activationToken));
  }
  front->activateWindow();
  if (platformName() == QLatin1String("xcb")) {
    ActivateX11Window(static_cast<std::uint32_t>(front->winId()), token.startupId);
  }
}

// The display is gone: the close writes both files as the window's close
// does, once. A close signal that has arrived is honoured as such (exit code
// 0); without one the program ends with 1, as Qt would have ended it. Before
// the window is set up the settings are only partly read, and nothing is
// written. The end skips the destructors, so the runtime files go here.
int TTypingApp::CloseForLostDisplay() {
  if (setUp_ && !windowClosed_) {
    mainWindow_->CanClose(TPracticeWindow::StoreFailures::OnStandardError);
  }
  ReleaseRuntimeFiles();
  return CloseSignals::Arrived() || windowClosed_ || closeRequested_ ? 0 : 1;
}

void TTypingApp::End(int exitCode) {
  mainWindow_.reset();
  ReleaseRuntimeFiles();
  std::fflush(nullptr);
  std::_Exit(exitCode);
}

// The socket for second starts and the lock file go, as at a normal end.
void TTypingApp::ReleaseRuntimeFiles() {
  delete raiseRequests_;
  raiseRequests_ = nullptr;
  lock_->Release();
}

// Before the window is set up a request can only come while a start-up
// message is shown: it dismisses that message and the start-up then ends
// the program instead of showing the window.
void TTypingApp::RequestClose() {
  if (setUp_) {
    mainWindow_->CloseUnattended();
    return;
  }
  closeRequested_ = true;
  if (QWidget* modal = activeModalWidget()) modal->close();
}

}  // namespace tamoro
