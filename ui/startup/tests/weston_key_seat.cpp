// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A weston module for tests: a seat with a keyboard that types, into the
// surface with the keyboard focus, the characters written to the FIFO that
// TAMORO_TEST_KEYS names. weston's headless backend has no seat of its own,
// so without this no key ever reaches a client. Characters wait until a
// surface has the focus (the shell gives it to a window as it is mapped).
// Lower-case letters, digits, space and ; , . / are typed as on a US
// keyboard (weston's default keymap); other bytes are dropped.
#include <fcntl.h>
#include <linux/input-event-codes.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <deque>
#include <utility>

extern "C" {
#include <libweston/libweston.h>
#include <weston.h>

// Declared in libweston's own backend header, which is not installed.
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* ec,
                      const char* seat_name);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
void notify_key(struct weston_seat* seat, const struct timespec* time, uint32_t key,
                enum wl_keyboard_key_state state, enum weston_key_state_update update_state);
}

namespace {

constexpr int kRetryMilliseconds = 20;

struct KeySeat {
  weston_seat seat{};
  int fifo = -1;
  wl_event_source* retry = nullptr;
  std::deque<char> waiting;
};

KeySeat keySeat;

// The evdev code of `c` on a US keyboard, 0 for a character it does not type.
uint32_t KeyCode(char c) {
  static const char kTop[] = "qwertyuiop";
  static const char kMiddle[] = "asdfghjkl;";
  static const char kBottom[] = "zxcvbnm,./";
  if (c == ' ') return KEY_SPACE;
  if (c >= '1' && c <= '9') return KEY_1 + static_cast<uint32_t>(c - '1');
  if (c == '0') return KEY_0;
  // The rows' keys have consecutive codes.
  for (const auto& [row, first] :
       {std::pair{kTop, KEY_Q}, std::pair{kMiddle, KEY_A}, std::pair{kBottom, KEY_Z}}) {
    if (const char* at = std::strchr(row, c); at != nullptr && c != '\0') {
      return static_cast<uint32_t>(first + (at - row));
    }
  }
  return 0;
}

void Press(uint32_t code) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  notify_key(&keySeat.seat, &now, code, WL_KEYBOARD_KEY_STATE_PRESSED, STATE_UPDATE_AUTOMATIC);
  notify_key(&keySeat.seat, &now, code, WL_KEYBOARD_KEY_STATE_RELEASED, STATE_UPDATE_AUTOMATIC);
}

// Types what waits once a surface has the focus; until then looks again a
// moment later.
int TypeWaiting(void*) {
  weston_keyboard* keyboard = weston_seat_get_keyboard(&keySeat.seat);
  if (keyboard == nullptr || keyboard->focus == nullptr) {
    wl_event_source_timer_update(keySeat.retry, kRetryMilliseconds);
    return 0;
  }
  while (!keySeat.waiting.empty()) {
    if (uint32_t code = KeyCode(keySeat.waiting.front())) Press(code);
    keySeat.waiting.pop_front();
  }
  return 0;
}

int ReadFifo(int fd, uint32_t, void*) {
  char bytes[256];
  ssize_t got;
  while ((got = read(fd, bytes, sizeof bytes)) > 0) {
    keySeat.waiting.insert(keySeat.waiting.end(), bytes, bytes + got);
  }
  return TypeWaiting(nullptr);
}

}  // namespace

extern "C" WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int*, char*[]) {
  const char* path = getenv("TAMORO_TEST_KEYS");
  if (path == nullptr) return -1;
  // Opened for writing as well, so that the end of a writer is no hang-up.
  keySeat.fifo = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (keySeat.fifo < 0) return -1;
  weston_seat_init(&keySeat.seat, compositor, "tamoro-test");
  if (weston_seat_init_keyboard(&keySeat.seat, nullptr) != 0) return -1;
  wl_event_loop* loop = wl_display_get_event_loop(compositor->wl_display);
  wl_event_loop_add_fd(loop, keySeat.fifo, WL_EVENT_READABLE, ReadFifo, nullptr);
  keySeat.retry = wl_event_loop_add_timer(loop, TypeWaiting, nullptr);
  return 0;
}
