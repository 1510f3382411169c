// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// One line of an event script split into its words.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace script {

struct Word {
  std::string text;
  bool quoted = false;
};

struct Line {
  int number = 0;
  std::vector<Word> words;
};

// Splits a line into words: blanks separate them, "#" outside quotes starts a comment, and a
// double-quoted word may hold blanks, with \" and \\ for a quote and a backslash, \r, \n and \t for
// a CR, a line feed and a tab. Returns the reason when the line is malformed.
struct SplitResult {
  std::vector<Word> words;
  std::optional<std::string> error;
};
SplitResult split(std::string_view line);

}  // namespace script
