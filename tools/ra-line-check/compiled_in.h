// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once

#include <string>

namespace tool {

// The code of others that this build carries in the program, each part with its version and
// licence, one a line after a heading and with no line end after the last: what --version
// adds below the program's own version.
std::string compiledInLibraries();

}  // namespace tool
