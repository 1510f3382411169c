// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The process's memory: resident, as the kernel counts it, and the heap in use.

#include <cstddef>
#include <fstream>

#include <malloc.h>
#include <unistd.h>

namespace random_use {

inline std::size_t residentBytes() {
  std::size_t pages = 0;
  std::size_t resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// The bytes that the program has allocated and not yet freed: unlike resident memory, it
// does not hide a slow growth inside pages the allocator had already taken.
inline std::size_t heapInUse() {
  return mallinfo2().uordblks;
}

// AddressSanitizer keeps freed memory in quarantine, so resident memory grows there by design;
// LeakSanitizer checks those builds at exit instead.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kResidentMemoryMeaningful = false;
#else
inline constexpr bool kResidentMemoryMeaningful = true;
#endif

}  // namespace random_use
