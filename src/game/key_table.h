// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The keys of one section (or the names of a file's sections) by their exact bytes, as the
// game's index finds them, each with the line it was first met on. Open addressing over the
// keys' hashes, the keys themselves in one buffer: no allocation a key.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class KeyTable {
 public:
  // The most keys kept; later new keys are not remembered.
  static constexpr std::size_t kMaxKeys = 4096;

  // The line of `key` met before, or 0 when it is new; a new key is kept with `line` (from 1).
  std::size_t insert(std::string_view key, std::size_t line);
  // The line of `key`, or 0.
  std::size_t find(std::string_view key) const;
  void clear();

 private:
  struct Slot {
    std::uint64_t hash = 0;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
    std::size_t line = 0;  // 0: a free slot
  };
  void grow();
  // The slot of `key`, or the free slot where it would go.
  std::size_t slotOf(std::string_view key, std::uint64_t hash) const;

  std::vector<Slot> slots_;
  std::string keys_;
  std::size_t count_ = 0;
};

}  // namespace game
