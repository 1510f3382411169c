// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// A shipped scenario's [Digest]: the SHA-1 of the file as the game saves it, which the game
// compares with the digest stored in [Digest] and refuses the scenario when they differ.

#include <cstddef>
#include <string>
#include <string_view>

#include "game/sha1.h"

namespace game {

// The hash of the file in the form the game saves it, fed the sections and entries the game
// keeps, in file order.
class SavedFormDigest {
 public:
  // A section header; it is saved only once it has an entry.
  void section(std::string_view name);
  void entry(std::string_view key, std::string_view value);
  Sha1::Digest finish();

 private:
  void endSection();
  void add(std::string_view bytes);

  static constexpr std::size_t kHeld = 1 << 20;
  Sha1 sha_;
  std::string held_;
  std::string name_;
  bool open_ = false;
};

// The digest stored in [Digest], read from the values of its entries in order as the game
// decodes them: the first 20 bytes.
class StoredDigest {
 public:
  void value(std::string_view text);
  // Whether the game finds a digest at all, and whether it is that one.
  bool present();
  bool matches(const Sha1::Digest& digest);

 private:
  void group(const char* chars, std::size_t n);
  void end();

  Sha1::Digest bytes_{};
  std::size_t size_ = 0;  // of bytes_, at most 20
  char group_[4] = {};
  std::size_t groupSize_ = 0;
  bool ended_ = false;
};

}  // namespace game
