// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "game/tokens.h"

#include <algorithm>
#include <cstring>

namespace game {

namespace {

enum class Separators { Comma, CommaOrColon };

template <Separators kSeparators>
constexpr bool separates(char c) {
  return c == ',' || (kSeparators == Separators::CommaOrColon && c == ':');
}

// The value with a comma after it, which ends every field without a look at the length, and
// a character after that, which ends a run of separators.
struct Text {
  std::array<char, kKeptLineLength + 2> chars;
  const char* end;
  std::size_t offset;  // of the value in the physical line
  const char* at;      // where the reading stands

  Text(std::string_view value, std::size_t valueOffset) : offset(valueOffset) {
    const std::size_t size = std::min(value.size(), kKeptLineLength);
    std::memcpy(chars.data(), value.data(), size);
    chars[size] = ',';
    chars[size + 1] = '\0';
    end = chars.data() + size;
    at = chars.data();
  }
};

// Fields [from, to) as strtok with these separators finds them; returns where the value ran out
// of fields, or `to`.
template <Separators kSeparators>
int split(Text& t, Fields& fields, int from, int to, FieldSplit& found) {
  // Locals, not members: the compiler must assume that a store into a field may change any
  // member, and would reload them for every field.
  const char* const chars = t.chars.data();
  const char* const end = t.end;
  const std::size_t offset = t.offset;
  const auto column = [&](const char* at) { return offset + static_cast<std::size_t>(at - chars); };
  std::uint64_t emptyBefore = found.emptyBefore;
  std::uint64_t notPlain = found.notPlain;
  const char* p = t.at;
  int i = from;
  for (; i < to; ++i) {
    const char* const start = p;
    while (separates<kSeparators>(*p)) ++p;
    if (p >= end) break;
    const char* const begin = p;
    Field& field = fields[static_cast<std::size_t>(i)];
    // Most fields are short plain numbers: read them on the way; anything else the slow way.
    const bool negative = *p == '-';
    p += negative;
    const char* const digits = p;
    unsigned value = 0;
    for (;; ++p) {
      const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
      if (digit > 9) break;
      value = value * 10 + digit;
    }
    if (separates<kSeparators>(*p) && p > digits && p - digits <= 9) {
      const int v = static_cast<int>(value);
      field.number = {negative ? -v : v, true, false};
    } else {
      while (!separates<kSeparators>(*p)) ++p;
      field.number = readNumber(std::string_view(begin, static_cast<std::size_t>(p - begin)));
      if (!field.number.asWritten) notPlain |= std::uint64_t{1} << i;
    }
    field.emptyBefore = std::string_view::npos;
    if (begin != start) {
      field.emptyBefore = column(start);
      emptyBefore |= std::uint64_t{1} << i;
    }
    field.begin = column(begin);
    field.end = column(p);
    // strtok ends the field on its separator and goes on after it.
    ++p;
  }
  t.at = p;
  found.emptyBefore = emptyBefore;
  found.notPlain = notPlain;
  return i;
}

}  // namespace

FieldSplit splitFields(std::string_view value, std::size_t offset, int commaOnly, Fields& fields) {
  Text text(value, offset);
  FieldSplit found;
  const int head = std::min(commaOnly, kMaxFields);
  found.count = split<Separators::Comma>(text, fields, 0, head, found);
  if (found.count == head)
    found.count = split<Separators::CommaOrColon>(text, fields, head, kMaxFields, found);
  return found;
}

}  // namespace game
