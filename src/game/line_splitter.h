// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// A scenario file's bytes, in pieces of any size, made physical lines as the game reads them:
// a line ends at a line feed, and a CR is dropped wherever it stands. The same lines come out
// however the pieces break. A line that lies whole in one piece, with no CR but the one before
// its line feed and no NUL, is handed on where it lies; the others are gathered, their first
// bytes kept.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct SplitLine {
  static constexpr std::size_t npos = std::string_view::npos;
  // The first bytes of the line (at most LineSplitter::kKeep), CRs dropped, NULs in place.
  std::string_view kept;
  std::size_t length = 0;    // of the whole line, CRs dropped
  std::size_t nulAt = npos;  // the first NUL, as a column of the line without CRs
  // The line's first CR that no line feed follows: its column in the file's line, and the
  // column of the line without CRs where it stood.
  std::size_t loneCr = npos;
  std::size_t loneCrColumn = npos;
  // The columns of the line without CRs before which a CR was dropped (the first kKeep of
  // them); the CR before the line feed is none of them.
  std::span<const std::size_t> droppedCrs;
  bool mayHoldNonAscii = true;  // false when the bytes were looked at and are all ASCII

  // Where a column of the line without CRs stands in the file's line.
  std::size_t fileColumn(std::size_t column) const {
    std::size_t crs = 0;
    for (std::size_t at : droppedCrs) crs += at <= column ? 1 : 0;
    return column + crs;
  }
};

// Whether every byte is below 0x80.
bool isAscii(std::string_view bytes);

class LineSplitter {
 public:
  // How much of a line is kept: the game's 127 characters and a little to tell what the cut
  // took.
  static constexpr std::size_t kKeep = 256;

  // Hands every line that the bytes end to `sink` (a callable taking const SplitLine&), in
  // order. With lookForNonAscii false, the bytes are not looked at for bytes of 0x80 and
  // above, and every line may hold them.
  template <typename Sink>
  void feed(std::string_view bytes, bool lookForNonAscii, Sink&& sink);
  // The end of the input: a line begun and not ended goes to `sink`, a CR at its end taken for
  // its line end. Afterwards the splitter is as new.
  template <typename Sink>
  void finish(Sink&& sink);

 private:
  bool lineStarted() const { return physicalLength_ > 0; }
  void append(std::string_view bytes);
  SplitLine gathered() const;
  void lineEndCr();
  void clear();

  std::string buffer_;                               // the kept start of a gathered line
  std::size_t readLength_ = 0, physicalLength_ = 0;  // without and with its CRs
  std::size_t nulAt_ = SplitLine::npos;
  std::size_t loneCr_ = SplitLine::npos, loneCrColumn_ = SplitLine::npos;
  bool crPending_ = false;   // the last byte was a CR; what follows tells whether it ends the line
  bool crRecorded_ = false;  // and it is the last of droppedCrs_
  std::vector<std::size_t> droppedCrs_;
};

template <typename Sink>
void LineSplitter::feed(std::string_view bytes, bool lookForNonAscii, Sink&& sink) {
  // One look at the whole piece spares most lines the looks for NUL and CR bytes.
  const bool mayHoldCrOrNul = std::memchr(bytes.data(), '\r', bytes.size()) != nullptr ||
                              std::memchr(bytes.data(), '\0', bytes.size()) != nullptr;
  const bool pieceMayHoldNonAscii = !lookForNonAscii || !isAscii(bytes);
  while (!bytes.empty()) {
    const void* nl = std::memchr(bytes.data(), '\n', bytes.size());
    const std::size_t n =
        nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - bytes.data()) : bytes.size();
    const std::string_view piece = bytes.substr(0, n);
    bytes.remove_prefix(nl ? n + 1 : n);
    if (nl && !lineStarted()) {
      // The whole line lies in this piece: no copy when it holds no CR but the one at its end
      // and no NUL.
      std::size_t length = n;
      if (length > 0 && piece[length - 1] == '\r') --length;
      if (!mayHoldCrOrNul || (std::memchr(piece.data(), '\r', length) == nullptr &&
                              std::memchr(piece.data(), '\0', length) == nullptr)) {
        SplitLine line;
        line.kept = piece.substr(0, std::min(length, kKeep));
        line.length = length;
        line.mayHoldNonAscii = pieceMayHoldNonAscii;
        sink(static_cast<const SplitLine&>(line));
        continue;
      }
    }
    append(piece);
    if (nl) {
      lineEndCr();
      sink(static_cast<const SplitLine&>(gathered()));
      clear();
    }
  }
}

template <typename Sink>
void LineSplitter::finish(Sink&& sink) {
  if (lineStarted()) {
    lineEndCr();
    sink(static_cast<const SplitLine&>(gathered()));
  }
  clear();
}

}  // namespace game
