// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once

#include <string>
#include <vector>

namespace script {

// Runs every file in a fresh program on the named backend; prints the tally last.
int runDriver(int& argc, char** argv, const std::string& backend,
              const std::vector<std::string>& files);

}  // namespace script
