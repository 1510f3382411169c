// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once

#include <string>

namespace line {

// A whole number as it enters a cell: decimal, minus sign when negative, nothing else.
std::string integerText(long long value);

}  // namespace line
