// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "game/text.h"

namespace tool {

// Escapes messages one line at a time, and closes standard output while keeping the first write
// error seen.
std::string printableLines(std::string_view text) {
  std::string out;
  for (;;) {
    const std::size_t end = text.find('\n');
    out += game::printable(text.substr(0, end));
    if (end == std::string_view::npos) return out;
    out += '\n';
    text.remove_prefix(end + 1);
  }
}

std::string closeStandardOutput(int earlier) {
  int error = earlier;
  // EIO stands in for an errno of 0, which would pass for success below. Clearing errno before
  // each later step keeps an old value from being blamed.
  if (std::ferror(stdout) && error == 0) error = errno != 0 ? errno : EIO;
  errno = 0;
  if (std::fflush(stdout) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  errno = 0;
  if (std::fclose(stdout) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  if (error == 0) return {};
  return std::string("cannot write the output: ") + std::strerror(error);
}

}  // namespace tool
