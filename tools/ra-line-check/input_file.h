// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// A scenario file opened for reading: a regular file, or standard input. Anything else (a
// directory, a FIFO, a device) is refused before a byte is read, so that nothing blocks.

#include <cstddef>
#include <memory>
#include <string>

namespace tool {

class InputFile {
 public:
  // "-" is standard input. On failure returns nullptr and says why in `problem`.
  static std::unique_ptr<InputFile> open(const std::string& path, std::string& problem);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Up to `size` bytes; 0 at the end; -1 on an error, which `problem` then names.
  long read(char* buffer, std::size_t size, std::string& problem);

 private:
  struct Handle;
  explicit InputFile(std::unique_ptr<Handle> handle);
  std::unique_ptr<Handle> handle_;
};

}  // namespace tool
