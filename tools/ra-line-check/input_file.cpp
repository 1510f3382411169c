// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Every call to the operating system lives in this file.
#include "input_file.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <filesystem>
#include <system_error>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tool {

#ifdef _WIN32

struct InputFile::Handle {
  std::FILE* file = nullptr;
  bool owned = false;
};

std::unique_ptr<InputFile> InputFile::open(const std::string& path, std::string& problem) {
  auto handle = std::make_unique<Handle>();
  if (path == "-") {
    _setmode(_fileno(stdin), _O_BINARY);
    handle->file = stdin;
    return std::unique_ptr<InputFile>(new InputFile(std::move(handle)));
  }
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec) {
    problem = "cannot open: " + ec.message();
    return nullptr;
  }
  if (std::filesystem::is_directory(status)) {
    problem = "is a directory, not a scenario file";
    return nullptr;
  }
  if (!std::filesystem::is_regular_file(status)) {
    problem = "is not a regular file; give it to standard input with '-' instead";
    return nullptr;
  }
  handle->file = std::fopen(path.c_str(), "rb");
  if (!handle->file) {
    problem = std::string("cannot open: ") + std::strerror(errno);
    return nullptr;
  }
  handle->owned = true;
  return std::unique_ptr<InputFile>(new InputFile(std::move(handle)));
}

InputFile::~InputFile() {
  if (handle_->owned) std::fclose(handle_->file);
}

long InputFile::read(char* buffer, std::size_t size, std::string& problem) {
  const std::size_t n = std::fread(buffer, 1, size, handle_->file);
  if (n == 0 && std::ferror(handle_->file)) {
    problem = std::string("cannot read: ") + std::strerror(errno);
    return -1;
  }
  return static_cast<long>(n);
}

#else

struct InputFile::Handle {
  int fd = -1;
  bool owned = false;
  // Of a regular file: its size when it was opened, and what was read of it.
  bool regular = false;
  off_t size = 0;
  off_t done = 0;
  bool endSeen = false;  // a read came short at that size: the end of the file
};

std::unique_ptr<InputFile> InputFile::open(const std::string& path, std::string& problem) {
  auto handle = std::make_unique<Handle>();
  if (path == "-") {
    handle->fd = STDIN_FILENO;
    return std::unique_ptr<InputFile>(new InputFile(std::move(handle)));
  }
  // Without O_NONBLOCK, opening a FIFO waits for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    problem = std::string("cannot open: ") + std::strerror(errno);
    return nullptr;
  }
  handle->fd = fd;
  handle->owned = true;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    problem = std::string("cannot read: ") + std::strerror(errno);
  } else if (S_ISDIR(st.st_mode)) {
    problem = "is a directory, not a scenario file";
  } else if (S_ISFIFO(st.st_mode)) {
    problem = "is a FIFO (named pipe); give it to standard input with '-' instead";
  } else if (!S_ISREG(st.st_mode)) {
    problem = "is not a regular file; give it to standard input with '-' instead";
  }
  if (!problem.empty()) {
    ::close(fd);
    return nullptr;
  }
  // O_NONBLOCK has no effect on a regular file: it may stay.
  handle->regular = true;
  handle->size = st.st_size;
  return std::unique_ptr<InputFile>(new InputFile(std::move(handle)));
}

InputFile::~InputFile() {
  if (handle_->owned) ::close(handle_->fd);
}

long InputFile::read(char* buffer, std::size_t size, std::string& problem) {
  Handle& h = *handle_;
  // A read of a regular file comes short only at its end: a file of one piece, as most
  // scenario files are, takes one read, not a second one that finds nothing.
  if (h.endSeen) return 0;
#ifdef POSIX_FADV_SEQUENTIAL
  // Read-ahead helps only a file that takes more than one read.
  if (h.regular && h.done == 0 && h.size > static_cast<off_t>(size))
    ::posix_fadvise(h.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
  for (;;) {
    const ssize_t n = ::read(h.fd, buffer, size);
    if (n >= 0) {
      h.done += n;
      h.endSeen = h.regular && n > 0 && static_cast<std::size_t>(n) < size && h.done == h.size;
      return static_cast<long>(n);
    }
    if (errno == EINTR) continue;
    problem = std::string("cannot read: ") + std::strerror(errno);
    return -1;
  }
}

#endif

InputFile::InputFile(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

}  // namespace tool
