// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// How much a user can type or paste into a text box or a combo box's edit part. No field of a
// game line takes more than 127 characters, and a huge paste would make every later key press
// lay out the whole text again. Characters are counted as Qt's text boxes count them, in
// UTF-16 code units: a character beyond the Basic Multilingual Plane (an emoji) counts two.

#include <cstddef>
#include <string>
#include <string_view>

namespace form {

inline constexpr std::size_t kMaxTypedUnits = 1024;

// The longest start of the text of whole characters within kMaxTypedUnits; what lies past it
// is not taken.
std::string capTyped(std::string utf8);

}  // namespace form
