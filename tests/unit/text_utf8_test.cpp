// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The UTF-8 decoder under both rules: what each takes for a character.
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using text::Utf8Rule;

TEST(Utf8, EachRuleTakesItsCharacters) {
  struct Case {
    std::string_view bytes;
    std::size_t structure;  // the length each rule takes, 0 for none
    std::size_t strict;
    char32_t code;  // under both rules where they take it
  };
  const std::vector<Case> cases = {
      {"A", 1, 1, U'A'},
      {"\xC3\xA9", 2, 2, 0xE9},
      {"\xE2\x82\xAC", 3, 3, 0x20AC},
      {"\xF0\x9F\x98\x80", 4, 4, 0x1F600},
      {"\xF4\x8F\xBF\xBF", 4, 4, 0x10FFFF},
      {"\xE0\x80\x80", 3, 0, 0},             // written in more bytes than it needs
      {"\xF0\x80\x80\x80", 4, 0, 0},         // the same
      {"\xED\xA0\x80", 3, 0, 0xD800},        // a surrogate
      {"\xF4\x90\x80\x80", 4, 0, 0x110000},  // past U+10FFFF
      {"\xC0\x80", 0, 0, 0},                 // no lead byte
      {"\x80", 0, 0, 0},
      {"\xF5\x80\x80\x80", 0, 0, 0},
      {"\xE2\x82", 0, 0, 0},  // cut short
      {"\xC3(", 0, 0, 0},     // no continuation byte
  };
  for (const Case& c : cases) {
    const text::Utf8Character loose = text::utf8At(c.bytes, 0, Utf8Rule::Structure);
    const text::Utf8Character strict = text::utf8At(c.bytes, 0, Utf8Rule::Strict);
    EXPECT_EQ(loose.length, c.structure) << c.bytes;
    EXPECT_EQ(strict.length, c.strict) << c.bytes;
    if (loose.length > 0) {
      EXPECT_EQ(loose.code, c.code) << c.bytes;
    }
  }
}

}  // namespace
