// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "game/line_splitter.h"

#include <array>
#include <cstdint>

namespace game {

bool isAscii(std::string_view bytes) {
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;  // the high bit of every byte
  // Four words at a time, whose ORs do not wait for each other: a whole piece is looked at.
  std::array<std::uint64_t, 4> any{};
  std::size_t i = 0;
  for (; i + sizeof any <= bytes.size(); i += sizeof any) {
    for (std::size_t k = 0; k < any.size(); ++k) {
      std::uint64_t word;
      std::memcpy(&word, bytes.data() + i + 8 * k, 8);
      any[k] |= word;
    }
  }
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + i, 8);
    any[0] |= word;
  }
  for (; i < bytes.size(); ++i) any[0] |= static_cast<unsigned char>(bytes[i]);
  return ((any[0] | any[1] | any[2] | any[3]) & kHigh) == 0;
}

// READLINE.CPP Read_Line: a line ends at a line feed, and a CR is dropped wherever it stands.
// A piece of the line being gathered: CRs dropped, the first NUL and the first lone CR noted.
void LineSplitter::append(std::string_view bytes) {
  while (!bytes.empty()) {
    if (crPending_) {
      // A byte after a CR that is no line feed.
      crPending_ = false;
      if (loneCr_ == SplitLine::npos) {
        loneCr_ = physicalLength_ - 1;
        loneCrColumn_ = readLength_;
      }
    }
    const void* cr = std::memchr(bytes.data(), '\r', bytes.size());
    const std::size_t n =
        cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - bytes.data()) : bytes.size();
    const std::string_view run = bytes.substr(0, n);
    if (nulAt_ == SplitLine::npos) {
      if (const void* nul = std::memchr(run.data(), '\0', run.size()))
        nulAt_ = readLength_ + static_cast<std::size_t>(static_cast<const char*>(nul) - run.data());
    }
    if (buffer_.size() < kKeep) buffer_.append(run.substr(0, kKeep - buffer_.size()));
    readLength_ += n;
    physicalLength_ += n;
    if (!cr) break;
    crPending_ = true;
    ++physicalLength_;
    crRecorded_ = droppedCrs_.size() < kKeep;
    if (crRecorded_) droppedCrs_.push_back(readLength_);
    bytes.remove_prefix(n + 1);
  }
}

// A CR that ends the line (before its line feed, or at the end of the input) is no CR dropped
// from inside it: the columns after it do not move.
void LineSplitter::lineEndCr() {
  if (crPending_ && crRecorded_) droppedCrs_.pop_back();
  crPending_ = false;
}

SplitLine LineSplitter::gathered() const {
  SplitLine line;
  line.kept = buffer_;
  line.length = readLength_;
  line.nulAt = nulAt_;
  line.loneCr = loneCr_;
  line.loneCrColumn = loneCrColumn_;
  line.droppedCrs = droppedCrs_;
  return line;
}

void LineSplitter::clear() {
  buffer_.clear();
  readLength_ = physicalLength_ = 0;
  nulAt_ = loneCr_ = loneCrColumn_ = SplitLine::npos;
  crPending_ = false;
  droppedCrs_.clear();
}

}  // namespace game
