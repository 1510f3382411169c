// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "form/typed_text.h"

namespace form {

namespace {

struct Character {
  std::size_t bytes;
  std::size_t units;
};

// The UTF-8 character at the text's start; a malformed sequence is taken one byte at a time.
Character firstCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t bytes = 1;
  if (lead >= 0xf0 && lead <= 0xf4)
    bytes = 4;
  else if (lead >= 0xe0)
    bytes = 3;
  else if (lead >= 0xc2 && lead < 0xe0)
    bytes = 2;
  if (bytes == 1 || lead > 0xf4 || text.size() < bytes) return {1, 1};
  for (std::size_t i = 1; i < bytes; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80) return {1, 1};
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
