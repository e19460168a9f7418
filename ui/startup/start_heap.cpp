// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/startup/start_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tamoro {
namespace {

constexpr int kStartHeapBytes = 1 << 20;   // a little more than the start allocates
constexpr int kMallocTopPad = 128 * 1024;  // glibc's default top padding
// Below malloc's mmap threshold, so that the blocks come from the heap.
constexpr std::size_t kGrowthBlockBytes = 120 * 1024;

bool TopPadChosenByUser() {
  const char* tunables = std::getenv("GLIBC_TUNABLES");
  return std::getenv("MALLOC_TOP_PAD_") ||
         (tunables && std::strstr(tunables, "glibc.malloc.top_pad"));
}

// The start of the first whole page at or after `address`.
char* FirstWholePage(char* address) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  return reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(address) + page - 1) &
                                 ~(page - 1));
}

}  // namespace

StartHeap::StartHeap(bool grow) {
  if (!grow || TopPadChosenByUser()) return;
  char* const end = static_cast<char*>(sbrk(0));
  mallopt(M_TOP_PAD, kStartHeapBytes);
  padded_ = true;
  // With the padding, the first allocation the heap's free top cannot hold
  // grows the heap by the whole padding. Freed again, the blocks join the
  // free top, which the padding keeps from being trimmed.
  std::array<void*, 4> blocks{};
  for (void*& block : blocks) {
    if (sbrk(0) != end) break;
    block = std::malloc(kGrowthBlockBytes);
  }
  for (void* block : blocks) std::free(block);
  char* const from = FirstWholePage(end);
  char* const to = static_cast<char*>(sbrk(0));
  // A kernel without MADV_POPULATE_WRITE (before Linux 5.14) refuses it; the
  // pages are then faulted in at first touch as usual.
  if (to > from)
    populate_ = std::thread([from, to] { madvise(from, to - from, MADV_POPULATE_WRITE); });
}

StartHeap::~StartHeap() { RestorePadding(); }

void StartHeap::Release() {
  RestorePadding();
  malloc_trim(0);
}

void StartHeap::RestorePadding() {
  if (populate_.joinable()) populate_.join();
  if (padded_) mallopt(M_TOP_PAD, kMallocTopPad);
  padded_ = false;
}

}  // namespace tamoro
