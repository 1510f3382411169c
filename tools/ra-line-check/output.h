// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// What ra-line-check writes beside its reports: messages made fit for a terminal, and the end
// of standard output, whose failure is an error.

#include <string>
#include <string_view>

namespace tool {

// Every line of the text printable (game::printable), the line feeds between them kept.
std::string printableLines(std::string_view text);

// Flushes and closes standard output. Returns why that or an earlier write failed (`earlier`:
// the errno of a failure already seen, or 0), or an empty text when all went out.
std::string closeStandardOutput(int earlier);

}  // namespace tool
