// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "line/cells.h"

namespace line {

std::string Cells::join(int first, int last) const {
  std::size_t length = 0;
  for (int i = first; i <= last; ++i) length += (*this)[i].size();
  std::string out;
  out.reserve(length);
  for (int i = first; i <= last; ++i) out += (*this)[i];
  return out;
}

}  // namespace line
