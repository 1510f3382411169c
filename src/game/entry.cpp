// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "game/entry.h"

#include "game/limits.h"

namespace game {

namespace {

// READLINE.CPP strtrimcpp trims the whole line of every isspace character.
void trim(std::string_view text, std::size_t& begin, std::size_t& end) {
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
}

// MISCASM.CPP strtrim, which trims a section's name, a key, a value and the text before a
// comment, takes only spaces and tabs.
void trimSpaces(std::string_view text, std::size_t& begin, std::size_t& end) {
  const auto space = [](char c) { return c == ' ' || c == '\t'; };
  while (begin < end && space(text[begin])) ++begin;
  while (end > begin && space(text[end - 1])) --end;
}

}  // namespace

Entry readEntry(const PhysicalLine& line) {
  Entry e;
  readEntry(line, e);
  return e;
}

void readEntry(const PhysicalLine& line, Entry& e) {
  // Member by member: `e = Entry{}` clears the whole entry with a string instruction, which
  // takes longer to start than these stores take.
  e.kind = Entry::Kind::Blank;
  e.section = {};
  e.keyBegin = e.keyEnd = e.valueBegin = e.valueEnd = 0;
  e.length = line.length;
  e.kept = line.text.substr(0, kKeptLineLength);
  if (e.kept.size() > line.length) e.kept = e.kept.substr(0, line.length);
  e.cut = line.length > kKeptLineLength;
  std::size_t begin = 0;
  std::size_t end = e.kept.size();
  trim(e.kept, begin, end);
  // INI.CPP INIClass::Load: a line that begins with '[' and holds a ']' anywhere is a header,
  // comment or not; the name is what stands between them, trimmed. A '[' without a ']' is no
  // header: the line is read as an entry of the section before.
  if (begin < end && e.kept[begin] == '[') {
    const std::size_t close = e.kept.find(']', begin);
    if (close != std::string_view::npos) {
      e.kind = Entry::Kind::Section;
      e.contentBegin = begin;
      e.contentEnd = close + 1;
      std::size_t nameBegin = begin + 1;
      std::size_t nameEnd = close;
      trimSpaces(e.kept, nameBegin, nameEnd);
      e.section = e.kept.substr(nameBegin, nameEnd - nameBegin);
      e.comment = std::string_view::npos;
      return;
    }
  }
  e.comment = e.kept.find(';');
  if (e.comment != std::string_view::npos) {
    end = e.comment;
    trimSpaces(e.kept, begin, end);
  }
  e.contentBegin = begin;
  e.contentEnd = end;
  if (begin == end) return;
  const std::size_t equals = e.kept.find('=', begin);
  if (equals == std::string_view::npos || equals >= end) {
    e.kind = Entry::Kind::NoEquals;
    return;
  }
  e.keyBegin = begin;
  e.keyEnd = equals;
  trimSpaces(e.kept, e.keyBegin, e.keyEnd);
  e.valueBegin = equals + 1;
  e.valueEnd = end;
  trimSpaces(e.kept, e.valueBegin, e.valueEnd);
  if (e.keyBegin == e.keyEnd)
    e.kind = Entry::Kind::EmptyKey;
  else if (e.valueBegin == e.valueEnd)
    e.kind = Entry::Kind::EmptyValue;
  else
    e.kind = Entry::Kind::KeyValue;
}

}  // namespace game
