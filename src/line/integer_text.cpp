// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "line/integer_text.h"

namespace line {

std::string integerText(long long value) {
  return std::to_string(value);
}

}  // namespace line
