// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// An opened value in the list that composes it: its row where the list has one, else the
// value's text over the list with no row selected, as a typed value stands.

#include <string_view>

#include "form/window.h"
#include "game/number.h"

namespace opening {

inline void showInList(form::Window& window, std::string_view combo, int row,
                       std::string_view text) {
  if (row >= 0 && row < static_cast<int>(window.control(combo).rows.size())) {
    window.selectRow(combo, row);
    return;
  }
  window.control(combo).text = std::string(text);
  window.control(combo).selected = -1;
}

// A house as the game keeps it: HousesType is a signed char (DEFINES.H), so the low byte of
// what atoi read, and the game's own editor writes house 1 as -255.
inline int houseRow(const game::Number& number) {
  return game::lowByteSigned(number.value);
}

}  // namespace opening
