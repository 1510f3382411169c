// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// A generated map pack: scenario files of about 10 kB, each with a map section, 60 teams and
// 80 triggers, a few of their lines with faults that the checker reports.

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

// Writes `count` files into `folder`; returns their names (relative to the folder) and adds
// their total size to `bytes`.
std::vector<std::string> writeMapPack(const std::string& folder, int count, std::size_t& bytes);

}  // namespace bench
