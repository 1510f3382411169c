// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once

#include <string_view>

namespace line {

// Where authors send word of a fault; both editors name it in their caption.
inline constexpr std::string_view kContactAddress = "bugs@example.org";

}  // namespace line
