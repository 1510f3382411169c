// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// A file's report as text, one diagnostic a line, for comparing reports and for messages.

#include <string>

#include "game/scenario_check.h"

inline std::string shown(const game::FileReport& r) {
  std::string out;
  for (const game::FileDiagnostic& d : r.diagnostics)
    out += "  " + std::to_string(d.line) + ":" + std::to_string(d.diagnostic.begin) +
           (d.diagnostic.severity == game::Severity::Error ? " error: " : " warning: ") +
           d.diagnostic.message + "\n";
  return out;
}
