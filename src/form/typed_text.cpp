// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "form/typed_text.h"

#include "text/utf8.h"

namespace form {

namespace {

struct Character {
  std::size_t bytes;
  std::size_t units;
};

// The UTF-8 character at the text's start; a malformed sequence is taken one byte at a time,
// as the replacement character it becomes.
Character firstCharacter(std::string_view text) {
  const std::size_t bytes = text::utf8At(text, 0, text::Utf8Rule::Structure).length;
  if (bytes == 0) return {1, 1};
  return {bytes, bytes == 4 ? 2u : 1u};
}

}  // namespace

std::string capTyped(std::string utf8) {
  std::string_view rest = utf8;
  std::size_t units = 0;
  while (!rest.empty()) {
    const Character c = firstCharacter(rest);
    if (units + c.units > kMaxTypedUnits) break;
    units += c.units;
    rest.remove_prefix(c.bytes);
  }
  utf8.resize(utf8.size() - rest.size());
  return utf8;
}

}  // namespace form
