// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// A scenario file opened for reading: a regular file, or standard input. Anything else (a
// directory, a FIFO, a device) is refused before a byte is read, so that nothing blocks. A
// regular file is read up to the size it had when it was opened, so that a file that grows
// while it is read still comes to an end; standard input is read to its end.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace tool {

class InputFile {
 public:
  // "-" is standard input; other names are UTF-8. On failure returns nullptr and says why in
  // `problem`.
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

#ifdef _WIN32
// The program's arguments, from UTF-16 to UTF-8.
std::vector<std::string> utf8Arguments(int argc, wchar_t** argv);
#endif

}  // namespace tool
