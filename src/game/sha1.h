// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// SHA-1 (FIPS 180-4), fed in pieces of any size. Small and our own: no library that both the
// Linux and the MinGW build carry has it without dragging in more than this file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace game {

class Sha1 {
 public:
  using Digest = std::array<unsigned char, 20>;

  void add(std::string_view bytes);
  // The digest of everything added; the hash is spent afterwards.
  Digest finish();

 private:
  void block(const unsigned char* p);

  std::array<std::uint32_t, 5> state_{0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u,
                                      0xC3D2E1F0u};
  std::array<unsigned char, 64> partial_{};
  std::size_t partialSize_ = 0;
  std::uint64_t length_ = 0;  // bytes
};

}  // namespace game
