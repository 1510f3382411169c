// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// One physical line of a scenario file as the game reads it: the first 127 characters kept,
// a ';' starts a comment, the line trimmed, then a section header or a key=value entry.

#include <cstddef>
#include <string_view>

#include "game/limits.h"

namespace game {

// A physical line without its line end (and without the CR before it). `text` holds at least
// the first 127 characters when the line has them; `length` is the whole line's length, which
// may be longer than what was kept of it.
struct PhysicalLine {
  std::string_view text;
  std::size_t length = 0;
};

struct Entry {
  enum class Kind {
    Blank,       // nothing but blanks or a comment
    Section,     // [name]
    NoEquals,    // text without '=': skipped
    EmptyKey,    // skipped
    EmptyValue,  // skipped
    KeyValue,
  };
  Kind kind = Kind::Blank;
  std::string_view kept;  // the first 127 characters, before trimming
  std::size_t length = 0;
  bool cut = false;                              // the line is longer than the game keeps
  std::size_t comment = std::string_view::npos;  // where a ';' starts a comment
  std::size_t contentBegin = 0;                  // the trimmed text, comment removed
  std::size_t contentEnd = 0;
  std::string_view section;  // for Section
  // For KeyValue (and the skipped kinds where they exist): trimmed key and value.
  std::size_t keyBegin = 0, keyEnd = 0;
  std::size_t valueBegin = 0, valueEnd = 0;

  std::string_view key() const { return kept.substr(keyBegin, keyEnd - keyBegin); }
  std::string_view value() const { return kept.substr(valueBegin, valueEnd - valueBegin); }
  // The name as the game keeps it: 23 characters.
  std::string_view name() const { return key().substr(0, kKeptNameLength); }
};

Entry readEntry(const PhysicalLine& line);
// The same into an entry that is there already, which spares a long run of lines the copy.
void readEntry(const PhysicalLine& line, Entry& e);

constexpr bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

}  // namespace game
