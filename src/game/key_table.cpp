// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "game/key_table.h"

#include <algorithm>

namespace game {

namespace {

// Finds keys by linear probing: slotOf starts at the slot the hash's low bits name and walks on to
// the key or a free slot, and both find and insert rest on it. Slots hold offsets into the key
// buffer, not pointers, so they stay right when it reallocates.
std::uint64_t hashOf(std::string_view key) {
  std::uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a
  for (char c : key) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
  return h ^ (h >> 29);
}

}  // namespace

std::size_t KeyTable::slotOf(std::string_view key, std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = hash & mask;
  // Ends because insert keeps at least half the slots free. The bytes are compared too, since
  // different keys can share a hash.
  for (; slots_[at].line != 0; at = (at + 1) & mask) {
    const Slot& s = slots_[at];
    if (s.hash == hash && std::string_view(keys_).substr(s.offset, s.size) == key) break;
  }
  return at;
}

std::size_t KeyTable::find(std::string_view key) const {
  return slots_.empty() ? 0 : slots_[slotOf(key, hashOf(key))].line;
}

std::size_t KeyTable::insert(std::string_view key, std::size_t line) {
  // The mask in slotOf needs a power of two: 256 here, then doubled by grow.
  if (slots_.empty()) slots_.resize(256);
  const std::uint64_t hash = hashOf(key);
  const std::size_t at = slotOf(key, hash);
  if (slots_[at].line != 0) return slots_[at].line;
  // A full table answers 0 as for a new key, so a key refused here reads as new each time.
  if (count_ >= kMaxKeys) return 0;
  slots_[at] = {hash, static_cast<std::uint32_t>(keys_.size()),
                static_cast<std::uint32_t>(key.size()), line};
  keys_.append(key);
  // The 129th key takes the table from 256 slots to 512.
  if (++count_ * 2 > slots_.size()) grow();
  return 0;
}

void KeyTable::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& s : old) {
    if (s.line == 0) continue;
    // The kept keys are distinct, so the first free slot will do without comparing.
    std::size_t at = s.hash & mask;
    while (slots_[at].line != 0) at = (at + 1) & mask;
    slots_[at] = s;
  }
}

void KeyTable::clear() {
  if (count_ == 0) return;
  std::fill(slots_.begin(), slots_.end(), Slot{});
  keys_.clear();
  count_ = 0;
}

}  // namespace game
