// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The heap the start is about to use, made resident in one go. On the way to
// the first window the start allocates about a megabyte (the display's
// replies, the font engine, the widgets, the window icon). Left alone, the
// kernel maps that memory a page at a time, one page fault at each first
// touch, on the main thread. Instead, the heap is grown by that much at
// once, and a thread of its own has the kernel fault it in
// (MADV_POPULATE_WRITE) while the main thread goes on. These are the pages
// that malloc hands out next, so once the start gives back what it freed,
// no more stays resident than before.
#pragma once

#include <thread>

namespace tamoro {

class StartHeap {
 public:
  // Grows the heap and starts faulting it in, when `grow` is set. It does
  // nothing when the environment sets malloc's top padding: that choice is
  // the user's.
  explicit StartHeap(bool grow = true);
  // Waits for the thread and restores malloc's usual top padding.
  ~StartHeap();
  StartHeap(const StartHeap&) = delete;
  StartHeap& operator=(const StartHeap&) = delete;

  // Called once the window is up: restores the padding, then gives the
  // memory the start freed back to the system (whether the heap was grown
  // or not).
  void Release();

 private:
  void RestorePadding();

  bool padded_ = false;
  std::thread populate_;
};

}  // namespace tamoro
