// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "game/tokens.h"

#include <algorithm>

namespace game {

namespace {

enum class Separators { Comma, CommaOrColon };

template <Separators kSeparators>
constexpr bool separates(char c) {
  return c == ',' || (kSeparators == Separators::CommaOrColon && c == ':');
}

// Where a split stands in the value.
struct Cursor {
  const char* text;
  const char* end;
  std::size_t offset;  // of the value in the physical line
  const char* at;
};

// Fields [from, to) as strtok with these separators finds them; returns where the value ran out
// of fields, or `to`.
template <Separators kSeparators>
int split(Cursor& c, Fields& fields, int from, int to, FieldSplit& found) {
  // Locals, not members: the compiler must assume that a store into a field may change any
  // member, and would reload them for every field.
  const char* const end = c.end;
  // A place's column is its address less this: one addition a column.
  const std::uintptr_t base = c.offset - reinterpret_cast<std::uintptr_t>(c.text);
  const auto column = [base](const char* at) {
    return static_cast<std::size_t>(base + reinterpret_cast<std::uintptr_t>(at));
  };
  std::uint64_t emptyBefore = found.emptyBefore;
  std::uint64_t notPlain = found.notPlain;
  const char* p = c.at;
  int i = from;
  for (; i < to; ++i) {
    const char* const start = p;
    while (p < end && separates<kSeparators>(*p)) ++p;
    if (p == end) break;
    const char* const begin = p;
    Field& field = fields[static_cast<std::size_t>(i)];
    // Most fields are short plain numbers: read them on the way; anything else the slow way.
    const bool negative = *p == '-';
    p += negative;
    const char* const digits = p;
    unsigned value = 0;
    for (; p < end; ++p) {
      const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
      if (digit > 9) break;
      value = value * 10 + digit;
    }
    // 1 to 9 digits up to the separator or the end.
    const auto count = static_cast<std::size_t>(p - digits);
    if ((p == end || separates<kSeparators>(*p)) && count - 1 < 9) {
      const int v = static_cast<int>(value);
      field.number = {negative ? -v : v, true, false};
    } else {
      while (p < end && !separates<kSeparators>(*p)) ++p;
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
    if (p < end) ++p;
  }
  c.at = p;
  found.emptyBefore = emptyBefore;
  found.notPlain = notPlain;
  return i;
}

}  // namespace

FieldSplit splitFields(std::string_view value, std::size_t offset, int commaOnly, Fields& fields) {
  const std::string_view kept = value.substr(0, kKeptLineLength);
  Cursor cursor{kept.data(), kept.data() + kept.size(), offset, kept.data()};
  FieldSplit found;
  const int head = std::min(commaOnly, kMaxFields);
  found.count = split<Separators::Comma>(cursor, fields, 0, head, found);
  if (found.count == head)
    found.count = split<Separators::CommaOrColon>(cursor, fields, head, kMaxFields, found);
  return found;
}

void splitFieldsAgain(std::string_view value, std::size_t offset, std::size_t at, int first,
                      Fields& fields, FieldSplit& found) {
  if (first >= kMaxFields) return;
  const std::string_view kept = value.substr(0, kKeptLineLength);
  const std::size_t from = std::min(at - offset, kept.size());
  Cursor cursor{kept.data(), kept.data() + kept.size(), offset, kept.data() + from};
  const std::uint64_t before = (std::uint64_t{1} << first) - 1;
  found.emptyBefore &= before;
  found.notPlain &= before;
  found.count = split<Separators::Comma>(cursor, fields, first, first + 1, found);
  if (found.count == first + 1)
    found.count = split<Separators::CommaOrColon>(cursor, fields, first + 1, kMaxFields, found);
}

}  // namespace game
