// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once

#include <cmath>

namespace layout {

// 1440 twips an inch at 96 logical pixels an inch; Qt scales logical pixels on dense screens.
inline constexpr double kTwipsPerPixel = 15.0;

// A half pixel rounds away from zero.
inline int toPixels(double twips) {
  return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

}  // namespace layout
