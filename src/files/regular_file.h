// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// A file opened for reading only if it is a regular one, without ever waiting: opening a FIFO
// or a device could wait forever. The file is opened first, without blocking, and then looked
// at through what was opened, so that nothing put in its place between a look and the open
// can be read. It is read up to the size it had when it was opened, so that a file that grows
// meanwhile still comes to an end.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace files {

class RegularFile {
 public:
  enum class Refusal {
    None,        // open, a regular file
    CannotOpen,  // error() says why
    CannotLook,  // opened, but what it is could not be told: error() says why
    Directory,
    Fifo,        // a named pipe (POSIX; Windows tells no pipe apart from the others)
    NotRegular,  // a device, a socket, ...
  };

  // Symbolic links are followed.
  explicit RegularFile(const std::filesystem::path& path);
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  Refusal refusal() const { return refusal_; }
  // The system's reason for CannotOpen, CannotLook or the last failed read, in the words of
  // the C library ("No such file or directory").
  std::string error() const { return error_.message(); }
  // The size the file had when it was opened.
  std::uint64_t size() const { return size_; }

  // Up to `size` bytes, never past the size at opening; 0 there, -1 on an error.
  long long read(char* buffer, std::size_t size);

 private:
#ifdef _WIN32
  void* handle_;
#else
  int fd_;
#endif
  Refusal refusal_ = Refusal::None;
  std::error_condition error_;
  std::uint64_t size_ = 0;
  std::uint64_t done_ = 0;
};

// The bytes of the regular file at `path`; nothing when it is missing, unreadable, not a
// regular file, or larger than maxBytes.
std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace files
