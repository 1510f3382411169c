// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// Reads a whole file, but only a regular one: opening a FIFO or a device could wait forever.

#include <cstddef>
#include <optional>
#include <string>

namespace ui {

// The bytes of the regular file at `path` (symbolic links followed); nothing when it is
// missing, unreadable, not a regular file, or larger than maxBytes.
std::optional<std::string> readRegularFile(const std::string& path, std::size_t maxBytes);

}  // namespace ui
