// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// A value as the game means it, in words: for the diagnostics and --explain alike.

#include <string>
#include <string_view>

#include "game/trigger_rules.h"

namespace game {

// "0 (volatile)": row `index` of a list of names, or the number alone where it has no such row.
template <typename List>
std::string named(const List& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return std::to_string(index);
  return std::to_string(index) + " (" + std::string(list[static_cast<std::size_t>(index)]) + ")";
}

// "1 (Greece)", or the number alone where the list has no such row.
std::string houseNamed(int house);
// "(0 to 19)": the houses there are.
std::string houseRange();
// The data of an event or action as the game reads it: "house 1 (Greece)".
std::string dataNamed(DataKind kind, std::string_view label, int value);
// 264 read as 8: "264 (read as 8)"; the number alone where the game reads it as written.
std::string numberRead(int written, int read);

}  // namespace game
