// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "game/tokens.h"

namespace game {

namespace {

constexpr bool separates(char c, Separators s) {
  return c == ',' || (c == ':' && s == Separators::CommaOrColon);
}

}  // namespace

bool FieldReader::next(Separators separators, Field& field) {
  return separators == Separators::Comma ? read<Separators::Comma>(field)
                                         : read<Separators::CommaOrColon>(field);
}

template <Separators kSeparators>
bool FieldReader::read(Field& field) {
  // Locals, not members, in the loops: the compiler must assume that a char read may change
  // any member, and would reload them at every character.
  const char* const text = value_.data();
  const std::size_t size = value_.size();
  const std::size_t start = pos_;
  std::size_t pos = start;
  while (pos < size && separates(text[pos], kSeparators)) ++pos;
  if (pos == size) {
    pos_ = pos;
    return false;
  }
  const std::size_t begin = pos;
  // Most fields are short plain numbers: read them on the way, without branches on the
  // digits; anything else the slow way.
  const bool negative = text[pos] == '-';
  if (negative) ++pos;
  const std::size_t digitsBegin = pos;
  bool plain = true;
  unsigned value = 0;
  for (; pos < size && !separates(text[pos], kSeparators); ++pos) {
    const unsigned digit = static_cast<unsigned char>(text[pos]) - unsigned{'0'};
    plain &= digit <= 9;
    value = value * 10 + digit;
  }
  const std::size_t digits = pos - digitsBegin;
  field.emptyBefore = begin > start ? offset_ + start : std::string_view::npos;
  field.begin = offset_ + begin;
  field.end = offset_ + pos;
  if (plain && digits > 0 && digits <= 9) {
    const int v = static_cast<int>(value);
    field.number = {negative ? -v : v, true, false};
  } else {
    field.number = readNumber(value_.substr(begin, pos - begin));
    irregular_ = irregular_ || !field.number.asWritten;
  }
  irregular_ = irregular_ || begin > start;
  // strtok ends the field on its separator and goes on after it.
  pos_ = pos < size ? pos + 1 : pos;
  return true;
}

}  // namespace game
