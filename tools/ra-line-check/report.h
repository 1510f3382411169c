// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// What ra-line-check prints for each file: compiler-form lines or JSON.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "game/scenario_check.h"

namespace tool {

struct CheckedFile {
  std::string name;     // as given; "<stdin>" for standard input
  std::string problem;  // why it could not be read; empty when it was
  game::FileReport report;
};

class Report {
 public:
  virtual ~Report() = default;
  virtual void file(const CheckedFile& file) = 0;
  virtual void finish() = 0;
};

std::unique_ptr<Report> textReport(std::FILE* out, bool explain);
std::unique_ptr<Report> jsonReport(std::FILE* out, bool explain);

// The name of the line a reference points at, when the game keeps such a line.
std::optional<std::string> referredName(const game::FileReport& report,
                                        const game::Reference& reference);

// "FILE: error: PROBLEM" on standard error, for a file that could not be read; escaped.
void printProblem(const CheckedFile& file);

// "trigger 0 'Start'" or "team 1 'Tanks'".
std::string lineTitle(const game::ExplainedLine& line);

}  // namespace tool
