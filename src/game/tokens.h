// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The game splits a value with strtok: a run of separators counts as one, so an empty field
// disappears and the later fields shift; each call may name other separators.

#include <cstddef>
#include <string_view>

#include "game/number.h"

namespace game {

struct Field {
  std::size_t begin = 0;  // in the physical line
  std::size_t end = 0;
  Number number;
  // Where the empty field(s) before this one begin, or npos when none came before it.
  std::size_t emptyBefore = std::string_view::npos;
};

enum class Separators { Comma, CommaOrColon };
inline constexpr Separators kCommaOnly = Separators::Comma;
inline constexpr Separators kCommaOrColon = Separators::CommaOrColon;

class FieldReader {
 public:
  // value: the value text; offset: where it starts in the physical line.
  FieldReader(std::string_view value, std::size_t offset) : value_(value), offset_(offset) {}

  // The next field as strtok with these separators finds it; false when none is left, which is
  // where the game would read a field from no text.
  bool next(Separators separators, Field& field);

  // Where the reading stands in the physical line: the end of the value once it is used up.
  std::size_t position() const { return offset_ + pos_; }
  std::size_t end() const { return offset_ + value_.size(); }
  // Whether a field so far had an empty field before it or was no plain number.
  bool irregular() const { return irregular_; }

 private:
  template <Separators kSeparators>
  bool read(Field& field);

  std::string_view value_;
  std::size_t offset_;
  std::size_t pos_ = 0;
  bool irregular_ = false;
};

}  // namespace game
