// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "opening/whole_line.h"

#include "game/check_strip.h"
#include "game/entry.h"

namespace opening {

// Cleans a paste down to one trimmed line and tests it in a fixed order, the first failure giving
// the refusal; the two strip texts below put a length lead before their message. The text stays
// filled in when refused, and the equals offset counts from the trimmed start.
WholeLine wholeLine(std::string_view pasted) {
  WholeLine whole;
  whole.text.reserve(pasted.size());
  for (char c : pasted)
    if (c != '\r') whole.text += c;
  // Goes before the trim, so that in "A=1 \n" the blank ahead of the line feed is at the end and
  // gets dropped too.
  if (!whole.text.empty() && whole.text.back() == '\n') whole.text.pop_back();
  std::size_t begin = 0;
  std::size_t end = whole.text.size();
  while (begin < end && game::isBlank(whole.text[begin])) ++begin;
  while (end > begin && game::isBlank(whole.text[end - 1])) --end;
  whole.text = whole.text.substr(begin, end - begin);
  if (whole.text.empty()) {
    whole.refusal = "Not opened: the text holds no line.";
  } else if (whole.text.find('\n') != std::string::npos) {
    whole.refusal = "Not opened: the text holds more than one line; paste one line at a time.";
  } else if (const std::size_t comment = whole.text.find(';'); comment != std::string::npos) {
    // The game drops everything from a ";" on (game/entry.h): the line would not be what it shows.
    whole.refusal = "Not opened: the \";\" at column " + std::to_string(comment + 1) +
                    " starts a comment that the game drops; take it out first.";
  } else if (whole.equals = whole.text.find('='); whole.equals == std::string::npos) {
    // Here equals is npos, not an offset; after the earlier refusals it is still 0.
    whole.refusal = "Not opened: the line has no \"=\" between a name and its values.";
  } else if (whole.equals == 0) {
    // The trim makes " =5" land here as well.
    whole.refusal = "Not opened: the line has no name before its \"=\".";
  }
  return whole;
}

std::string editedStrip(std::string_view boxText) {
  return game::lengthLead(boxText.size()) + "edited: Return takes it, Escape puts the line back";
}

// Only the size of the box's text is used.
std::string refusedStrip(std::string_view boxText, std::string_view refusal) {
  return game::lengthLead(boxText.size()) + std::string(refusal);
}

}  // namespace opening
