// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// What a paste gives the line box, made one line as the game reads a line of a file, and what
// the check strip says while the box holds text that is not the line.

#include <string>
#include <string_view>

namespace opening {

struct WholeLine {
  std::string text;        // the line, blanks around it dropped
  std::string refusal;     // why it is not one NAME=VALUE line, in plain words; empty when it is
  std::size_t equals = 0;  // where its "=" stands
};

// CR bytes and a trailing line feed dropped, then the blanks around it, as the game drops them.
WholeLine wholeLine(std::string_view pasted);

// The strip while the box holds text of the user's own ("84 / 127  edited: ...").
std::string editedStrip(std::string_view boxText);
// The strip when the box's text could not be opened, with the reason.
std::string refusedStrip(std::string_view boxText, std::string_view refusal);

}  // namespace opening
