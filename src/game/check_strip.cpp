// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "game/check_strip.h"

#include "game/limits.h"

namespace game {

namespace {

// Turns what checkLine finds into a strip: the text tells the most serious diagnostic behind the
// length lead and counts the others, and the tooltip lists them all in the order checkLine gave.
// An empty line returns before any check.
std::string word(Severity s) {
  return s == Severity::Error ? "Error" : "Warning";
}

}  // namespace

std::string lengthLead(std::size_t length) {
  return std::to_string(length) + " / " + std::to_string(kKeptLineLength) + "  ";
}

CheckStrip checkStrip(LineKind kind, std::string_view line) {
  CheckStrip strip;
  const std::string length = lengthLead(line.size());
  if (line.empty()) {
    strip.text = kNoLineStrip;
    return strip;
  }
  const std::vector<Diagnostic> diagnostics = checkLine(kind, line);
  const Diagnostic* top = mostSerious(diagnostics);
  if (!top) {
    strip.text = length + "The game reads the line as it stands.";
    strip.toolTip = "The game reads the line as it stands.";
    return strip;
  }
  strip.severity = top->severity;
  strip.text = length + word(top->severity) + ": " + top->message;
  // The diagnostic already told is not counted, so three diagnostics end in "(and 2 more)".
  if (diagnostics.size() > 1)
    strip.text += " (and " + std::to_string(diagnostics.size() - 1) + " more)";
  for (const Diagnostic& d : diagnostics) {
    if (!strip.toolTip.empty()) strip.toolTip += "\n";
    // begin counts from 0 and columns from 1: a begin of 4 is told as column 5.
    strip.toolTip +=
        word(d.severity) + ", column " + std::to_string(d.begin + 1) + ": " + d.message;
  }
  return strip;
}

}  // namespace game
