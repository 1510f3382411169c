// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "game/scenario_digest.h"

#include <array>

namespace game {

namespace {

constexpr unsigned char kSkip = 0xFE;  // a character that is no digit: skipped
constexpr unsigned char kEnd = 0xFF;   // '=': the end of its group

constexpr std::array<unsigned char, 256> decoder() {
  std::array<unsigned char, 256> t{};
  for (auto& c : t) c = kSkip;
  constexpr std::string_view digits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (std::size_t i = 0; i < digits.size(); ++i)
    t[static_cast<unsigned char>(digits[i])] = static_cast<unsigned char>(i);
  t['='] = kEnd;
  return t;
}
constexpr std::array<unsigned char, 256> kDecoder = decoder();

}  // namespace

// INI.CPP INIClass::Save: "[name]\r\n", then "key=value\r\n" for each entry, "\r\n" after the
// section; CCINI.CPP Calculate_Message_Digest hashes exactly that. INIClass::Load keeps no
// section without entries.
void SavedFormDigest::section(std::string_view name) {
  endSection();
  name_.assign(name);
}

void SavedFormDigest::entry(std::string_view key, std::string_view value) {
  if (!open_) {
    open_ = true;
    held_.append("[").append(name_).append("]\r\n");
  }
  held_.append(key).append("=").append(value);
  add("\r\n");
}

void SavedFormDigest::endSection() {
  if (open_) add("\r\n");
  open_ = false;
}

// Most files have no [Digest], which comes last: the form waits in a buffer of its own size,
// up to a bound, and is hashed only when a digest asks for it.
void SavedFormDigest::add(std::string_view bytes) {
  held_.append(bytes);
  if (held_.size() < kHeld) return;
  sha_.add(held_);
  held_.clear();
}

Sha1::Digest SavedFormDigest::finish() {
  endSection();
  sha_.add(held_);
  held_.clear();
  return sha_.finish();
}

// INI.CPP INIClass::Get_UUBlock pours the values into a Base64Pipe (B64PIPE.CPP), which cuts
// them into groups of four characters of any kind and decodes each with Base64_Decode
// (BASE64.CPP) into a BufferPipe of the digest's 20 bytes.
void StoredDigest::value(std::string_view text) {
  for (char c : text) {
    group_[groupSize_++] = c;
    if (groupSize_ == 4) {
      group(group_, 4);
      groupSize_ = 0;
    }
  }
}

// Base64_Decode of one group: characters that are no digit are skipped, '=' ends the group,
// and the first byte is written even when no digit came.
void StoredDigest::group(const char* chars, std::size_t n) {
  std::uint32_t packet = 0;
  int count = 0;
  for (std::size_t i = 0; i < n && count < 4; ++i) {
    const unsigned char code = kDecoder[static_cast<unsigned char>(chars[i])];
    if (code == kSkip) continue;
    if (code == kEnd) break;
    packet |= std::uint32_t{code} << (18 - 6 * count);
    ++count;
  }
  const int bytes = count > 3 ? 3 : count > 2 ? 2 : 1;
  for (int i = 0; i < bytes && size_ < bytes_.size(); ++i)
    bytes_[size_++] = static_cast<unsigned char>(packet >> (16 - 8 * i));
}

// Base64Pipe::Flush at the pipe's end decodes what is left.
void StoredDigest::end() {
  if (ended_) return;
  ended_ = true;
  if (groupSize_ > 0) group(group_, groupSize_);
  groupSize_ = 0;
}

// CCINI.CPP CCINIClass::Load: a digest is there when the block gave a byte.
bool StoredDigest::present() {
  end();
  return size_ > 0;
}

// CCINIClass::Load compares all 20 bytes; a shorter block leaves the rest unset, which in
// practice never matches.
bool StoredDigest::matches(const Sha1::Digest& digest) {
  end();
  return size_ == bytes_.size() && bytes_ == digest;
}

}  // namespace game
