// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// Text taken from a scenario file, made fit to print: scenario files are bytes, not UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

// The text with every byte that is not part of valid UTF-8, and every character that acts on a
// terminal or on the order of what is shown instead of showing itself, written as \xHH (each
// byte of it): the C0 and C1 controls, DEL, the bidi embeddings, overrides and isolates, and
// the line and paragraph separators. Always valid UTF-8, and one line.
std::string printable(std::string_view text);

// Where the first byte that is not valid UTF-8 lies, or npos.
std::size_t firstInvalidUtf8(std::string_view text);

// 'text', printable.
std::string quoted(std::string_view text);

// "1st", "2nd", "11th", "81st".
std::string ordinal(int n);

}  // namespace game
