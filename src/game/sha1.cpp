// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "game/sha1.h"

#include <algorithm>
#include <cstring>

namespace game {

namespace {

// Hashes a message in 64-byte blocks: add() folds full blocks into the five state words and holds
// back the remainder, which finish() pads and folds in last. Pieces must arrive in message order,
// but where they are cut does not change the digest. finish() resets nothing, so one object serves
// one message.
constexpr std::uint32_t rotl(std::uint32_t x, int n) {
  return (x << n) | (x >> (32 - n));
}

}  // namespace

void Sha1::add(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t n = bytes.size();
  length_ += n;
  if (partialSize_ > 0) {
    const std::size_t take = std::min(n, partial_.size() - partialSize_);
    std::memcpy(partial_.data() + partialSize_, p, take);
    partialSize_ += take;
    p += take;
    n -= take;
    // Still short of a block: the bytes wait for the next call. With 30 held, a piece of 100 gives
    // 34 here, 64 to the loop below and leaves 2.
    if (partialSize_ < partial_.size()) return;
    block(partial_.data());
    partialSize_ = 0;
  }
  for (; n >= 64; p += 64, n -= 64) block(p);
  std::memcpy(partial_.data(), p, n);
  partialSize_ = n;
}

Sha1::Digest Sha1::finish() {
  const std::uint64_t bits = length_ * 8;
  // There is room for this byte, since add() never leaves a full buffer.
  partial_[partialSize_++] = 0x80;
  // The length needs the last 8 bytes. A remainder of 55 becomes 56 and fits; 56 becomes 57 and
  // takes a second block.
  if (partialSize_ > 56) {
    std::memset(partial_.data() + partialSize_, 0, partial_.size() - partialSize_);
    block(partial_.data());
    partialSize_ = 0;
  }
  std::memset(partial_.data() + partialSize_, 0, 56 - partialSize_);
  // Big-endian, as are the words read in block() and the digest.
  for (int i = 0; i < 8; ++i)
    partial_[56 + static_cast<std::size_t>(i)] = static_cast<unsigned char>(bits >> (56 - 8 * i));
  block(partial_.data());
  Digest out{};
  for (std::size_t i = 0; i < 20; ++i)
    out[i] = static_cast<unsigned char>(state_[i / 4] >> (24 - 8 * (i % 4)));
  return out;
}

void Sha1::block(const unsigned char* p) {
  std::array<std::uint32_t, 80> w;
  for (std::size_t t = 0; t < 16; ++t)
    w[t] = std::uint32_t{p[4 * t]} << 24 | std::uint32_t{p[4 * t + 1]} << 16 |
           std::uint32_t{p[4 * t + 2]} << 8 | std::uint32_t{p[4 * t + 3]};
  for (std::size_t t = 16; t < 80; ++t) w[t] = rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
  std::uint32_t a = state_[0];
  std::uint32_t b = state_[1];
  std::uint32_t c = state_[2];
  std::uint32_t d = state_[3];
  std::uint32_t e = state_[4];
  const auto round = [&](std::uint32_t f, std::uint32_t k, std::uint32_t wt) {
    const std::uint32_t temp = rotl(a, 5) + f + e + k + wt;
    e = d;
    d = c;
    c = rotl(b, 30);
    b = a;
    a = temp;
  };
  std::size_t t = 0;
  for (; t < 20; ++t) round(d ^ (b & (c ^ d)), 0x5A827999u, w[t]);
  for (; t < 40; ++t) round(b ^ c ^ d, 0x6ED9EBA1u, w[t]);
  for (; t < 60; ++t) round((b & c) | (d & (b | c)), 0x8F1BBCDCu, w[t]);
  for (; t < 80; ++t) round(b ^ c ^ d, 0xCA62C1D6u, w[t]);
  // Adding to the old state, not replacing it, chains this block to those before.
  state_[0] += a;
  state_[1] += b;
  state_[2] += c;
  state_[3] += d;
  state_[4] += e;
}

}  // namespace game
