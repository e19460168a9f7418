// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of a program under an X server, run after run: the time from its
// exec to the MapNotify of its first top-level window, the CPU time it spent
// until then, and its resident memory (VmRSS, and the anonymous part of it:
// the rest is mapped files, mostly shared libraries) 2 s after that window
// was mapped. Each run is ended with SIGTERM to the started pid and waited
// for before the next one starts.
//
// The CPU time is read the moment the MapNotify arrives, twice: from the
// process's CPU clock, which sums all its threads, those that have ended
// included; and as the sum of the run times in /proc/PID/task/*/schedstat,
// which only counts the threads still running. The first is the figure to
// compare; the difference is what threads that have ended by then spent.
// On a busy machine the CPU time varies far less than the wall time, which
// also holds the time spent waiting for a core.
//
// The top-level windows of a server without a window manager are children
// of the root window, so selecting SubstructureNotify on the root delivers a
// MapNotify the moment the server maps the program's window; no polling.
//
// Usage: start_bench RUNS DIRECTORY COMMAND [ARGUMENTS...]
//   (DISPLAY names the server; COMMAND runs in DIRECTORY.)
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

pid_t Spawn(const std::string& directory, char** argv) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(directory.c_str()) != 0) _exit(126);
    execvp(argv[0], argv);
    _exit(127);
  }
  return pid;
}

bool Exited(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == pid;
}

// Drops the events left over from the previous run.
void DrainEvents(xcb_connection_t* x) {
  while (xcb_generic_event_t* event = xcb_poll_for_event(x)) std::free(event);
}

// Waits for a top-level window to be mapped; nullopt when the program ends
// first or nothing is mapped within 60 s (a program's very first start may
// build its data first).
std::optional<Clock::time_point> WaitForMap(xcb_connection_t* x, xcb_window_t root, pid_t pid) {
  const auto deadline = Clock::now() + std::chrono::seconds(60);
  pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
  while (Clock::now() < deadline) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                          reinterpret_cast<xcb_map_notify_event_t*>(event)->event == root &&
                          !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
      std::free(event);
      if (mapped) return Clock::now();
    }
    if (xcb_connection_has_error(x) || Exited(pid)) return std::nullopt;
    poll(&fd, 1, 10);
  }
  return std::nullopt;
}

// A field of /proc/PID/status ("VmRSS", "RssAnon", ...) in MiB, 0 when
// it cannot be read.
double StatusMiB(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field + ":", 0) == 0) return std::atof(line.c_str() + field.size() + 1) / 1024.0;
  }
  return 0;
}

// CPU time of the whole process so far, in ms; -1 when it cannot be read.
double ProcessCpuMs(pid_t pid) {
  clockid_t clock{};
  timespec spent{};
  if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &spent) != 0) return -1;
  return spent.tv_sec * 1e3 + spent.tv_nsec / 1e6;
}

// The run times of the process's live threads from their schedstat files
// (the first field, in ns), summed, in ms.
double LiveThreadsCpuMs(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(tasks.c_str());
  if (!dir) return -1;
  double nanoseconds = 0;
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
    double onCpu = 0;
    if (schedstat >> onCpu) nanoseconds += onCpu;
  }
  closedir(dir);
  return nanoseconds / 1e6;
}

// SIGTERM, then SIGKILL when the program has not ended after 5 s. True when
// it ended on the SIGTERM.
bool Stop(pid_t pid) {
  kill(pid, SIGTERM);
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  while (Clock::now() < deadline) {
    if (Exited(pid)) return true;
    std::this_thread::sleep_for(milliseconds(5));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return false;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s RUNS DIRECTORY COMMAND [ARGUMENTS...]\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const std::string directory = argv[2];
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "cannot connect to the X server\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x);

  std::vector<double> mapTimes, cpuTimes, residents;
  for (int run = 1; run <= runs; ++run) {
    DrainEvents(x);
    const auto start = Clock::now();
    const pid_t pid = Spawn(directory, argv + 3);
    const auto mapped = WaitForMap(x, root, pid);
    if (!mapped) {
      std::fprintf(stderr, "run %d: no window was mapped\n", run);
      Stop(pid);
      return 1;
    }
    const double cpu = ProcessCpuMs(pid);
    const double liveCpu = LiveThreadsCpuMs(pid);
    std::this_thread::sleep_until(*mapped + std::chrono::seconds(2));
    const double resident = StatusMiB(pid, "VmRSS");
    const double anonymous = StatusMiB(pid, "RssAnon");
    const bool clean = Stop(pid);
    mapTimes.push_back(Milliseconds(*mapped - start));
    cpuTimes.push_back(cpu);
    residents.push_back(resident);
    std::printf(
        "run %2d: mapped after %7.2f ms, VmRSS at 2 s %5.1f MiB (%5.1f MiB anonymous), "
        "CPU to map %6.2f ms (%6.2f ms in live threads)%s\n",
        run, mapTimes.back(), resident, anonymous, cpu, liveCpu, clean ? "" : " (needed SIGKILL)");
  }
  std::printf(
      "median of %d: mapped after %.2f ms (min %.2f, max %.2f), CPU to map %.2f ms, "
      "VmRSS %.1f MiB\n",
      runs, Median(mapTimes), *std::min_element(mapTimes.begin(), mapTimes.end()),
      *std::max_element(mapTimes.begin(), mapTimes.end()), Median(cpuTimes), Median(residents));
  xcb_disconnect(x);
  return 0;
}
