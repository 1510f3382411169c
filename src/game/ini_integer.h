// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once

#include <string_view>

namespace game {

// A value as INI.CPP INIClass::Get_Int reads it: "$1F" and "1Fh" are hexadecimal, anything
// else is read by atoi; text that holds no number reads as 0.
int iniInteger(std::string_view value);

}  // namespace game
