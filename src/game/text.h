// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// Text taken from a scenario file, made fit to print: scenario files are bytes, not UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

// The text with every byte that is not part of valid UTF-8, and every control character,
// written as \xHH; always valid UTF-8.
std::string printable(std::string_view text);

// Where the first byte that is not valid UTF-8 lies, or npos.
std::size_t firstInvalidUtf8(std::string_view text);

// 'text', printable.
std::string quoted(std::string_view text);

}  // namespace game
