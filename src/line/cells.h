// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// A composition line: a fixed number of text cells, numbered from 1, each holding its own
// leading separator, so the line is the plain concatenation of a run of cells.

#include <string>
#include <vector>

namespace line {

class Cells {
 public:
  explicit Cells(int count) : cells_(static_cast<std::size_t>(count)) {}

  int count() const { return static_cast<int>(cells_.size()); }
  bool contains(int index) const { return index >= 1 && index <= count(); }
  // Throws std::out_of_range outside 1..count(): no handler may write past the record.
  std::string& operator[](int index) { return cells_.at(static_cast<std::size_t>(index - 1)); }
  const std::string& operator[](int index) const {
    return cells_.at(static_cast<std::size_t>(index - 1));
  }

  // Cells first..last joined; an empty run gives the empty string.
  std::string join(int first, int last) const;

 private:
  std::vector<std::string> cells_;
};

}  // namespace line
