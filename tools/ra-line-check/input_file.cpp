// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Every call to the operating system lives in this file.
#include "input_file.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#endif

namespace tool {

#ifdef _WIN32

struct InputFile::Handle {
  std::FILE* file = nullptr;
  bool owned = false;
  // Of a regular file: what is left of the size it had when it was opened.
  bool regular = false;
  long long left = 0;
};

namespace {

std::filesystem::path fromUtf8(const std::string& name) {
  return std::filesystem::path(
      std::u8string(reinterpret_cast<const char8_t*>(name.data()), name.size()));
}

std::string toUtf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
  out.pop_back();  // the terminating NUL
  return out;
}

}  // namespace

std::vector<std::string> utf8Arguments(int argc, wchar_t** argv) {
  std::vector<std::string> out;
  for (int i = 0; i < argc; ++i) out.push_back(toUtf8(argv[i]));
  return out;
}

std::unique_ptr<InputFile> InputFile::open(const std::string& path, std::string& problem) {
  auto handle = std::make_unique<Handle>();
  if (path == "-") {
    _setmode(_fileno(stdin), _O_BINARY);
    handle->file = stdin;
    return std::unique_ptr<InputFile>(new InputFile(std::move(handle)));
  }
  const std::filesystem::path name = fromUtf8(path);
  std::error_code ec;
  const auto status = std::filesystem::status(name, ec);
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
  handle->file = _wfopen(name.c_str(), L"rb");
  if (!handle->file) {
    problem = std::string("cannot open: ") + std::strerror(errno);
    return nullptr;
  }
  handle->owned = true;
  struct _stat64 st {};
  if (_fstat64(_fileno(handle->file), &st) != 0) {
    problem = std::string("cannot read: ") + std::strerror(errno);
    return nullptr;
  }
  handle->regular = true;
  handle->left = st.st_size;
  return std::unique_ptr<InputFile>(new InputFile(std::move(handle)));
}

InputFile::~InputFile() {
  if (handle_->owned) std::fclose(handle_->file);
}

long InputFile::read(char* buffer, std::size_t size, std::string& problem) {
  Handle& h = *handle_;
  if (h.regular) {
    if (h.left <= 0) return 0;
    size = std::min(size, static_cast<std::size_t>(h.left));
  }
  const std::size_t n = std::fread(buffer, 1, size, h.file);
  if (n == 0 && std::ferror(h.file)) {
    problem = std::string("cannot read: ") + std::strerror(errno);
    return -1;
  }
  h.left -= static_cast<long long>(n);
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
  // A regular file ends at the size it had when it was opened, even while something appends
  // to it; a file of one piece, as most scenario files are, takes one read, not a second one
  // that finds nothing.
  if (h.regular) {
    if (h.done >= h.size) return 0;
    size = std::min(size, static_cast<std::size_t>(h.size - h.done));
  }
#ifdef POSIX_FADV_SEQUENTIAL
  // Read-ahead helps only a file that takes more than one read.
  if (h.regular && h.done == 0 && h.size > static_cast<off_t>(size))
    ::posix_fadvise(h.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
  for (;;) {
    const ssize_t n = ::read(h.fd, buffer, size);
    if (n >= 0) {
      h.done += n;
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
