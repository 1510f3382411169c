// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "game/tokens.h"

namespace game {

bool FieldReader::next(std::string_view separators, Field& field) {
  const std::size_t start = pos_;
  while (pos_ < value_.size() && separators.find(value_[pos_]) != std::string_view::npos) ++pos_;
  if (pos_ == value_.size()) return false;
  field.emptyBefore = pos_ > start ? offset_ + start : std::string_view::npos;
  const std::size_t begin = pos_;
  while (pos_ < value_.size() && separators.find(value_[pos_]) == std::string_view::npos) ++pos_;
  field.begin = offset_ + begin;
  field.end = offset_ + pos_;
  field.number = readNumber(value_.substr(begin, pos_ - begin));
  // strtok ends the field on its separator and goes on after it.
  if (pos_ < value_.size()) ++pos_;
  return true;
}

}  // namespace game
